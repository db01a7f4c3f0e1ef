// The scripted calls of a guided auction, read from its rule file. The first
// rule in file order that applies gives the call; otherwise the engine's hint
// for the seat to act does.
//
// The file is outside input: a faulty file is refused as a whole (no rules,
// m_valid false, m_fault naming the line) and the auction is the engine's.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/model/seats.h"
#include "zurediv/rules/bidding_rule.h"
#include "zurediv/rules/rule_file_tokens.h"

class CTableSupervisor;
class CThreadCommunicator;

class CGuidedBiddingRuleSet {
public:
    explicit CGuidedBiddingRuleSet(std::string const& path);
    ~CGuidedBiddingRuleSet();
    CGuidedBiddingRuleSet(const CGuidedBiddingRuleSet&) = delete;
    CGuidedBiddingRuleSet& operator=(const CGuidedBiddingRuleSet&) = delete;

    // The call for the seat to act. Steps the supervisor with a hint command
    // only when no rule applies.
    int mGetCall(CTableSupervisor& supervisor, CThreadCommunicator& communicator) const;

    std::vector<CBiddingRule*> m_rules;
    bool m_valid = true;
    sRuleFileFault m_fault;

    // Reads the rule file in place of the rules held; the constructor's reading.
    void mReadRuleFile(std::string const& path);
    void mReadRules(std::istream& in);
    // Records the first fault and clears m_valid.
    void mReportError(std::string const& message, std::string const& token, int line);

private:
    int m_line = 1;
    // A call token ("P", "X", "R", "1C" .. "7N", either case); any other token refuses the file.
    int mStringToCall(std::string const& token);
    // A seat word; any other word refuses the file.
    ePlayer mStringToPlayer(std::string const& token);
    std::string mReadToken(std::istream& in) { return ReadRuleToken(in, m_line); }
    // Reports the fault and ends the reading.
    [[noreturn]] void mRefuse(std::string const& message, std::string const& token);
    void mReadRuleBlock(std::istream& in);
    void mClearRules();
};
