/*
 * Splits rule file text into tokens while counting lines, and turns the first fault into a
 * readable message.
 */
#include "zurediv/rules/rule_file_tokens.h"

#include <cctype>
#include <istream>
#include <limits>

std::string ReadRuleToken(std::istream& in, int& line)
{
    for (;;) {
        for (int c = in.peek(); c != std::char_traits<char>::eof() && std::isspace(c); c = in.peek()) {
            // Blanks are taken one at a time so line ends can be counted; the line end after a
            // token stays unread, so `line` still names that token's line.
            if (c == '\n') ++line;
            in.get();
        }
        std::string token;
        if (!(in >> token)) return std::string();
        if (token.compare(0, 2, "//") != 0) return token;
        // A comment: the rest of its line goes, the line end with it.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        ++line;
    }
}

ePlayer RuleSeatWord(std::string const& word)
{
    if (word == "NORTH") return NORTH;
    if (word == "EAST") return EAST;
    if (word == "SOUTH") return SOUTH;
    if (word == "WEST") return WEST;
    return NO_PLAYER;
}

std::string sRuleFileFault::mText() const
{
    // A negative line leaves out the "line N: " prefix.
    std::string text = m_line >= 0 ? "line " + std::to_string(m_line) + ": " + m_message : m_message;
    if (!m_token.empty()) text += " (at '" + m_token + "')";
    return text;
}

void RecordRuleFileFault(bool& valid, sRuleFileFault& fault, std::string const& message, std::string const& token,
                         int line)
{
    // Later faults are dropped because `valid` is already false.
    if (valid) fault = sRuleFileFault{message, token, line};
    valid = false;
}
