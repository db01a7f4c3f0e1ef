// The scripted card play of a guided lesson deal. Its rule file gives the
// deal, the auction so far, two play options and the card rules; reading it
// creates the deal's table supervisor with the deal and the auction stepped
// in. Whenever North, East or West is to play, the first rule in file order
// that applies gives the card; otherwise the engine's hint does (option
// "#USE_LEVEL_ZERO_PLAY") or the set's own lead, second-, third- and
// fourth-hand choice.
//
// The file is outside input: a faulty file is refused as a whole. The set
// then holds no rules and no options (m_valid false, m_fault naming the
// line), and the supervisor handed back waits for a deal.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/bidding/core/meaning.h"
#include "engine/model/card.h"
#include "engine/model/deal.h"
#include "zurediv/rules/constrained_rules.h"
#include "zurediv/rules/rule.h"
#include "zurediv/rules/rule_file_tokens.h"

class CTableSupervisor;
class CThreadCommunicator;
struct sCommand;
struct sPairProfile;

class CGuidedPlayRuleSet {
public:
    // Reads the file at `path` and hands the deal's supervisor to `supervisor`;
    // every step goes through `communicator`. The supervisor is a new one, or
    // the one `supervisor` holds when that is a lesson table (mMakeLessonTable).
    CGuidedPlayRuleSet(std::string const& path, std::unique_ptr<CTableSupervisor>& supervisor,
                       CThreadCommunicator& communicator);
    ~CGuidedPlayRuleSet();
    CGuidedPlayRuleSet(const CGuidedPlayRuleSet&) = delete;
    CGuidedPlayRuleSet& operator=(const CGuidedPlayRuleSet&) = delete;

    // The card for the seat to act in the card play. Counts a lead for West,
    // East or North when a rule or the own lead answers; with the engine's
    // card it steps the supervisor with a hint command.
    sCard mGetCard(CTableSupervisor& supervisor, CThreadCommunicator& communicator);

    bool m_useLevelZeroPlay = false;
    bool m_noLevelZeroSignals = false;
    std::vector<CRule*> m_rules;
    sSeatPlayState m_eastState;
    sSeatPlayState m_westState;
    sSeatPlayState m_northState;
    bool m_valid = true;
    sRuleFileFault m_fault;

    // The reading: in place of what the set holds; the constructor's body.
    void mReadRuleFile(std::string const& path, std::unique_ptr<CTableSupervisor>& supervisor,
                       CThreadCommunicator& communicator);
    void mReadRules(std::istream& in, std::unique_ptr<CTableSupervisor>& supervisor,
                    CThreadCommunicator& communicator);
    // Records the first fault and clears m_valid.
    void mReportError(std::string const& message, std::string const& token, int line);
    // A new supervisor for a lesson deal, waiting for it, every seat a person's.
    static std::unique_ptr<CTableSupervisor> mNewSupervisor();
    // Makes `supervisor` a lesson table waiting for a deal, every seat a
    // person's: the table it holds, its deal abandoned, when that is a lesson
    // table, else a new one. Building a table is costly; reading one file
    // after another reuses it.
    static void mMakeLessonTable(std::unique_ptr<CTableSupervisor>& supervisor, CThreadCommunicator& communicator);
    // The pair profile of both partnerships of a lesson deal.
    static sPairProfile mLessonProfile();

    // The play state of West, East or North; nullptr for South.
    sSeatPlayState* mStateOf(ePlayer const& player);

private:
    // The engine's hint card, adjusted when the option "#NO_LEVEL_ZERO_SIGNALS" is set.
    sCard mEngineCard(CTableSupervisor& supervisor, CThreadCommunicator& communicator) const;
    // The set's own choice when no rule applies.
    sCard mOwnCard(CTableSupervisor const& supervisor);

    // The reading's state and steps.
    int m_line = 1;
    struct sReading;
    sReading* m_reading = nullptr;
    std::string mReadToken(std::istream& in) { return ReadRuleToken(in, m_line); }
    // The next token inside a block, where the end of the input is a fault.
    std::string mNextToken(std::istream& in);
    void mExpect(std::istream& in, char const* keyword, std::string const& message);
    [[noreturn]] void mRefuse(std::string const& message, std::string const& token);
    void mClear();
    void mReadDealerBlock(std::istream& in);
    void mReadHandBlock(std::istream& in, ePlayer const& seat);
    void mReadAuctionBlock(std::istream& in);
    void mReadRuleBlock(std::istream& in);
    CRule* mReadRule(std::istream& in, std::string const& keyword);
    CRule* mReadConstrainedRule(std::istream& in, std::string const& keyword, ePlayer const& player,
                                std::vector<sCard> const& patterns);
    CConstraint* mReadConstraint(std::istream& in, std::string const& keyword);
    std::vector<sCard> mReadCardList(std::istream& in, bool patterns);

    // Token converters; a token they cannot read refuses the file.
    int mCharToRank(std::string const& token, size_t at);
    eSuit mCharToSuit(std::string const& token, size_t at);
    static int mCharToStrain(char c);
    ePlayer mStringToPlayer(std::string const& word);
    ePartnership mStringToPartnership(std::string const& word);
    eSuit mSuitNameToSuit(std::string const& word);
    sCard mStringToCard(std::string const& token);
    sCard mStringToCardPattern(std::string const& token);
    int mStringToNumber(std::string const& token);
    int mStringToOperator(std::string const& token);
    int mStringToCall(std::string const& token);

public:
    // A count range ("3", "=3", "<3", "<=3", ">3", ">=3") written into `range`;
    // false, with `range` unchanged, for any other token.
    static bool mStringToRange(std::string const& token, sRange& range);
};
