// What the guided-play and guided-bidding rule files share: the token reader,
// the seat words, and the record of the fault that refuses a file.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/model/seats.h"

// The next token: words separated by blanks, tabs and line ends, with "//"
// starting a comment that runs to the end of its line. Every line end passed
// adds one to `line`. The empty string once the input is used up.
std::string ReadRuleToken(std::istream& in, int& line);

// "NORTH", "EAST", "SOUTH", "WEST", exactly; NO_PLAYER for any other word.
ePlayer RuleSeatWord(std::string const& word);

// The fault that refused a rule file: the message, the token it was found
// at and its line (-1 when the file could not be read at all).
struct sRuleFileFault {
    std::string m_message;
    std::string m_token;
    int m_line = 0;

    // "line 12: Missing #END_RULE tag (at 'KS')".
    std::string mText() const;
};

// Keeps the first fault of a reading and marks the rule set invalid.
void RecordRuleFileFault(bool& valid, sRuleFileFault& fault, std::string const& message, std::string const& token,
                         int line);

// Thrown inside a reader to end the reading at the first fault; the reader
// catches it, so it never leaves the reader.
struct sRuleFileRefusal {};
