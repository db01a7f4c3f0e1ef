/*
 * Reads scripted auction calls from a rule file and answers with them. The file is loaded whole
 * and split into tokens, and each rule block becomes a rule object that the set owns. A fault
 * found while parsing throws sRuleFileRefusal, which mReadRules catches before dropping the rules
 * read so far, so callers see m_valid and m_fault instead of an exception. Answering asks the
 * rules in file order and turns to the supervisor's hint when none applies.
 */
#include "zurediv/rules/guided_bidding_rule_set.h"

#include <cctype>
#include <sstream>

#include "engine/model/calls.h"
#include "engine/model/file_reading.h"
#include "engine/supervisor/table_supervisor.h"

CGuidedBiddingRuleSet::CGuidedBiddingRuleSet(std::string const& path) { mReadRuleFile(path); }

CGuidedBiddingRuleSet::~CGuidedBiddingRuleSet() { mClearRules(); }

void CGuidedBiddingRuleSet::mClearRules()
{
    // The set owns its rules through plain pointers. The list is emptied straight after, so that
    // no later clearing deletes them twice.
    for (CBiddingRule* rule : m_rules) delete rule;
    m_rules.clear();
}

int CGuidedBiddingRuleSet::mGetCall(CTableSupervisor& supervisor, CThreadCommunicator& communicator) const
{
    for (CBiddingRule const* rule : m_rules)
        if (rule && rule->mCheck(supervisor)) return rule->mGetCall();
    // The hint is left in the supervisor by the step, so it has to be read after mStep.
    sCommand hint;
    hint.m_variety = CV_HINT_CALL;
    supervisor.mStep(hint, communicator);
    return supervisor.mGetHintCall();
}

void CGuidedBiddingRuleSet::mReportError(std::string const& message, std::string const& token, int line)
{
    RecordRuleFileFault(m_valid, m_fault, message, token, line);
}

void CGuidedBiddingRuleSet::mRefuse(std::string const& message, std::string const& token)
{
    mReportError(message, token, m_line);
    throw sRuleFileRefusal();
}

void CGuidedBiddingRuleSet::mReadRuleFile(std::string const& path)
{
    // Read whole within the bounds of a text file, so that an endless file
    // is refused instead of read without end.
    std::string text;
    const eFileRead read = ReadFileWithin(path, text, kTextFileBounds);
    if (read != eFileRead::READ) {
        // No line was reached, hence -1; the path is passed as the token.
        mReportError(read == eFileRead::CANNOT_READ ? "Could not find input file: inputData.in."
                                                    : "The rule file could not be read",
                     path, -1);
        return;
    }
    std::istringstream in(text);
    mReadRules(in);
}

void CGuidedBiddingRuleSet::mReadRules(std::istream& in)
{
    mClearRules();
    m_valid = true;
    m_fault = sRuleFileFault();
    m_line = 1;
    try {
        // A file that starts directly with #BEGIN_RULE loses that word here, and its "{" is then
        // refused as "Invalid Rule".
        mReadToken(in);  // the first token says nothing
        for (std::string token = mReadToken(in); !token.empty(); token = mReadToken(in)) {
            if (token == "#BEGIN_RULE")
                mReadRuleBlock(in);
            else if (token != "#END_DEAL_SPEC")
                mRefuse("Invalid Rule", token);
        }
        // A read error yields an empty token just as the end of the input does; without this test
        // a file cut short would pass as complete.
        if (in.bad()) mRefuse("The rule file could not be read to its end", std::string());
    } catch (sRuleFileRefusal const&) {
        mClearRules();
    } catch (...) {
        mReportError("The rule file could not be read", std::string(), m_line);
        mClearRules();
    }
}

void CGuidedBiddingRuleSet::mReadRuleBlock(std::istream& in)
{
    std::string token = mReadToken(in);
    if (token != "{") mRefuse("Missing Open Curly Braces", token);
    const std::string kind = mReadToken(in);
    CBiddingRule* rule = nullptr;
    if (kind == "AUCTION_RULE") {
        token = mReadToken(in);
        if (token != "#BEGIN_AUCTION_TO_THIS_POINT") mRefuse("Missing #BEGIN_AUCTION_TO_THIS_POINT", token);
        std::vector<int> auction;
        for (token = mReadToken(in); token != "#END_AUCTION_TO_THIS_POINT"; token = mReadToken(in)) {
            // The end of the input would otherwise reach mStringToCall and be reported as an
            // invalid call.
            if (token.empty()) mRefuse("Missing #END_AUCTION_TO_THIS_POINT", token);
            auction.push_back(mStringToCall(token));
        }
        const int call = mStringToCall(mReadToken(in));
        rule = new CAuctionRule(auction, call);
    } else if (kind == "TIMES_BID_RULE") {
        const ePlayer player = mStringToPlayer(mReadToken(in));
        token = mReadToken(in);
        // One digit only: "9" is the highest count, and "10" is refused.
        if (token.size() != 1 || token[0] < '0' || token[0] > '9')
            mRefuse("Invalid number of previous bids for player", token);
        const int call = mStringToCall(mReadToken(in));
        rule = new CTimesBidRule(token[0] - '0', player, call);
    } else {
        mRefuse("Unrecognized rule", kind);
    }
    // Stored before the closing tokens are checked, so that mClearRules frees the rule if one of
    // them is missing.
    m_rules.push_back(rule);
    token = mReadToken(in);
    if (token != "}") mRefuse("Missing Close Curly Braces", token);
    token = mReadToken(in);
    if (token != "#END_RULE") mRefuse("Missing #END_RULE tag", token);
}

int CGuidedBiddingRuleSet::mStringToCall(std::string const& token)
{
    if (token.size() == 1) {
        switch (token[0]) {
        case 'P': case 'p': return PASS;
        case 'X': case 'x': return DBL;
        case 'R': case 'r': return REDOUBLE;
        default: break;
        }
    } else if (token.size() == 2 && token[0] >= '1' && token[0] <= '7') {
        // The position in this string becomes the eSuit value, so its order must match that
        // enumeration: "2H" finds H at 2.
        const std::string strains = "CDHSN";
        // The cast keeps a negative char from toupper, which is undefined for it.
        const size_t strain = strains.find(static_cast<char>(std::toupper(static_cast<unsigned char>(token[1]))));
        if (strain != std::string::npos) return BID(token[0] - '0', static_cast<eSuit>(strain));
    }
    mRefuse("Invalid call, unable to convert call from string: " + token, token);
}

ePlayer CGuidedBiddingRuleSet::mStringToPlayer(std::string const& token)
{
    const ePlayer player = RuleSeatWord(token);
    if (player == NO_PLAYER) mRefuse("Unrecognized player string: " + token, token);
    return player;
}
