// Reading a guided-play rule file: the deal and auction go into a new table
// supervisor, the options, card rules and discard settings into the set.
#include <cctype>
#include <sstream>

#include "engine/model/calls.h"
#include "engine/model/file_reading.h"
#include "engine/supervisor/table_supervisor.h"
#include "zurediv/rules/guided_play_rule_set.h"

using rule_table::RanksAbove;
using rule_table::RanksBelow;

// What lives only while a file is read: the deal being built, the two
// commands, and where the steps go.
struct CGuidedPlayRuleSet::sReading {
    // Held by reference, so an sReading must be built after mMakeLessonTable, which may replace
    // the table, and must not be stepped once that method has run again.
    CTableSupervisor& m_supervisor;
    CThreadCommunicator& m_communicator;
    // Filled piece by piece by the dealer block and the hand blocks, and carried out when West's
    // hand has been read.
    sCommand m_dealCommand;
    // Reused for the whole auction; from one call to the next only m_call changes.
    sCommand m_callCommand;

    sReading(CTableSupervisor& supervisor, CThreadCommunicator& communicator)
        : m_supervisor(supervisor), m_communicator(communicator)
    {
        m_dealCommand.m_variety = CV_NEXT_DEAL_SPECIFIED;
        m_dealCommand.m_dealNumber = 0;
        m_dealCommand.m_newDealNumber = CVectorOfDigits(0L);
        m_callCommand.m_variety = CV_CALL;
        m_callCommand.m_explained = false;
    }
    // The step's error code.
    int mStep(sCommand const& command) { return static_cast<int>(m_supervisor.mStep(command, m_communicator) >> 32); }
};

// Both sides of the lesson table get this profile. mMakeLessonTable also compares it with the
// profiles of an existing table, so each call must give the same values, or a matching table would
// be dropped and built anew.
sPairProfile CGuidedPlayRuleSet::mLessonProfile()
{
    sPairProfile profile;
    profile.m_playingLevel = sPlayingLevel();
    profile.m_testKind = 0;
    profile.m_testSwitch = false;
    profile.m_doubleDummyCardplay = false;
    profile.m_randomPlay = false;
    profile.m_refineAtLevelZero = false;
    profile.m_overcallingRiskiness = 0;
    profile.m_preemptingRiskiness = 0;
    profile.m_openingRiskiness = 0;
    // The three tables are copied entry by entry below. Their lengths (30, 31 and 14) must agree
    // with the loop bounds, or a loop would read past the end or leave entries out.
    constexpr int kSuit[30] = {0, 2, 3, 3, 2, 0, 2, 3, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
    constexpr int kNotrump[31] = {0, 2, 3, 3, 2, 0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 1,
                                  1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 2, 0};
    constexpr int kGeneral[14] = {1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 30; ++i) profile.m_aOldSignalsAgainstSuit[i] = kSuit[i];
    for (int i = 0; i < 31; ++i) profile.m_aOldSignalsAgainstNT[i] = kNotrump[i];
    for (int i = 0; i < 14; ++i) profile.m_aOldSignalsGeneral[i] = kGeneral[i];
    return profile;
}

// Source type, scoring and profiles are among the properties that mMakeLessonTable tests before it
// keeps a table. A change here needs the same change there, or a table made here would fail the
// test at the next file.
std::unique_ptr<CTableSupervisor> CGuidedPlayRuleSet::mNewSupervisor()
{
    sDealSourceSpecification source(DS_SPECIFIED);
    source.m_firstDealNumber = 0;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    profiles[NORTH_SOUTH] = profiles[EAST_WEST] = mLessonProfile();
    return std::make_unique<CTableSupervisor>(source, RAW_SCORING, CFixedLenVecPlayer4<bool>(true, true, true, true),
                                              profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
                                              CFixedLenVecPlayer4<bool>(false, false, false, false), true,
                                              CTableSupervisor::m_unkeptStatistics);
}

// Leaves a table that waits for a specified deal. A fitting table is reset and kept; otherwise the
// pointer gets a new one and the old table is destroyed, so no reference to the old table may be
// used after this call.
void CGuidedPlayRuleSet::mMakeLessonTable(std::unique_ptr<CTableSupervisor>& supervisor,
                                          CThreadCommunicator& communicator)
{
    // A null pointer fails the first test and leads straight to a new table; the tests after it
    // rely on the pointer being set.
    if (supervisor && supervisor->m_dealSource.m_sourceType == DS_SPECIFIED &&
        supervisor->m_scoreType == RAW_SCORING && !supervisor->m_playerSupervisor &&
        supervisor->mGetPairProfile(NORTH_SOUTH) == mLessonProfile() &&
        supervisor->mGetPairProfile(EAST_WEST) == mLessonProfile()) {
        // The deal in progress is dropped first, then the four seats are set again, since an
        // earlier user of the table may have changed either.
        sCommand command;
        command.m_variety = CV_SKIP_TO_NEXT_DEAL;
        supervisor->mStep(command, communicator);
        command.m_variety = CV_PERMANENTLY_HUMAN;
        for (int seat = NORTH; seat <= WEST; ++seat) {
            command.m_player = static_cast<ePlayer>(seat);
            supervisor->mStep(command, communicator);
        }
        // The results of the steps above are not looked at; this state alone decides whether the
        // reset worked. If it did not, control falls through to a new table.
        if (supervisor->mGetState() == READY_FOR_SPECIFIED_DEAL) return;
    }
    supervisor = mNewSupervisor();
}

// Records a fault and returns to the caller, unlike mRefuse, so it also serves where no handler
// for a refusal is active.
void CGuidedPlayRuleSet::mReportError(std::string const& message, std::string const& token, int line)
{
    RecordRuleFileFault(m_valid, m_fault, message, token, line);
}

// Ends the reading from any depth: the exception is caught in mReadRules. Readers that return a
// value therefore need no return after calling it, and whatever they own at that moment must be
// held by a smart pointer.
void CGuidedPlayRuleSet::mRefuse(std::string const& message, std::string const& token)
{
    mReportError(message, token, m_line);
    throw sRuleFileRefusal();
}

// The set owns the rules through the raw pointers in m_rules, and this is where they are deleted.
// The discard orders, discard lists and lead counts of the seats go as well, since they belong to
// the file being dropped. m_valid, m_fault and m_line stay as they are.
void CGuidedPlayRuleSet::mClear()
{
    for (CRule* rule : m_rules) delete rule;
    m_rules.clear();
    m_useLevelZeroPlay = m_noLevelZeroSignals = false;
    m_eastState = m_westState = m_northState = sSeatPlayState();
}

void CGuidedPlayRuleSet::mReadRuleFile(std::string const& path, std::unique_ptr<CTableSupervisor>& supervisor,
                                       CThreadCommunicator& communicator)
{
    // Read whole within the bounds of a text file, so that an endless file
    // is refused instead of read without end.
    std::string text;
    const eFileRead read = ReadFileWithin(path, text, kTextFileBounds);
    if (read != eFileRead::READ) {
        // A file that cannot be read still drops the rules and the deal of the one read before, so
        // none of them stay in force.
        mClear();
        mMakeLessonTable(supervisor, communicator);
        m_valid = true;
        // No line of the file applies, hence -1; the path that was tried goes in as the token.
        mReportError(read == eFileRead::CANNOT_READ ? "Could not find input file: inputData.in."
                                                    : "The rule file could not be read",
                     path, -1);
        return;
    }
    std::istringstream in(text);
    mReadRules(in, supervisor, communicator);
}

void CGuidedPlayRuleSet::mReadRules(std::istream& in, std::unique_ptr<CTableSupervisor>& supervisor,
                                    CThreadCommunicator& communicator)
{
    // The old rules, fault and deal go before the first token is read. The table must be ready
    // before sReading is built, because that object keeps a reference to it.
    mClear();
    m_valid = true;
    m_fault = sRuleFileFault();
    m_line = 1;
    mMakeLessonTable(supervisor, communicator);
    sReading reading(*supervisor, communicator);
    // This points to a local object, so it is set only around the try block and cleared after it,
    // whether the file was accepted or refused.
    m_reading = &reading;
    try {
        mReadToken(in);  // the first token says nothing
        // An empty token means the end of the input; #END_DEAL_SPEC is passed over and does not
        // stop the loop. The loop enforces no order of blocks, but the deal is made at West's
        // hand, so the dealer block and the other three hands must come before it and the auction
        // after it.
        for (std::string token = mReadToken(in); !token.empty(); token = mReadToken(in)) {
            if (token == "#USE_LEVEL_ZERO_PLAY")
                m_useLevelZeroPlay = true;
            else if (token == "#NO_LEVEL_ZERO_SIGNALS")
                m_noLevelZeroSignals = true;
            else if (token == "#BEGIN_DEALER_VUL_INFO")
                mReadDealerBlock(in);
            else if (token == "#BEGIN_NORTH_HAND")
                mReadHandBlock(in, NORTH);
            else if (token == "#BEGIN_EAST_HAND")
                mReadHandBlock(in, EAST);
            else if (token == "#BEGIN_SOUTH_HAND")
                mReadHandBlock(in, SOUTH);
            else if (token == "#BEGIN_WEST_HAND")
                mReadHandBlock(in, WEST);
            else if (token == "#BEGIN_AUCTION")
                mReadAuctionBlock(in);
            else if (token == "#BEGIN_RULE")
                mReadRuleBlock(in);
            else if (token != "#END_DEAL_SPEC")
                mRefuse("Invalid Rule", token);
        }
        // A read error can end the loop just as the end of the file does; without this test a
        // partly read file would pass as complete.
        if (in.bad()) mRefuse("The rule file could not be read to its end", std::string());
    } catch (sRuleFileRefusal const&) {
    } catch (...) {
        // Anything else thrown while reading, such as std::bad_alloc, becomes an ordinary fault
        // here. A refusal was already recorded by mRefuse, so its own handler is empty.
        mReportError("The rule file could not be read", std::string(), m_line);
    }
    m_reading = nullptr;
    if (!m_valid) {
        // Nothing of a refused file is used: no rules, and no deal on the table.
        const sRuleFileFault fault = m_fault;
        mClear();
        // A deal that was already made at West's hand is removed here. This may destroy the table
        // that the local reading object refers to, but m_reading is null by now and nothing steps
        // through that reference again.
        mMakeLessonTable(supervisor, communicator);
        m_fault = fault;
    }
}

// For use inside a block, where the end of the input is a fault. Callers may rely on the token not
// being empty.
std::string CGuidedPlayRuleSet::mNextToken(std::istream& in)
{
    std::string token = mReadToken(in);
    if (token.empty()) mRefuse("The rule file ends inside a block", token);
    return token;
}

// Consumes one token and compares it exactly, case included. The end of the input matches no
// keyword, so it is refused with the caller's message instead of the one in mNextToken.
void CGuidedPlayRuleSet::mExpect(std::istream& in, char const* keyword, std::string const& message)
{
    const std::string token = mReadToken(in);
    if (token != keyword) mRefuse(message, token);
}

// Fills only the dealer and the vulnerability of the pending deal command; nothing reaches the
// table yet.
void CGuidedPlayRuleSet::mReadDealerBlock(std::istream& in)
{
    mExpect(in, "{", "Missing Open Curly Braces");
    std::string token = mReadToken(in);
    const ePlayer dealer = RuleSeatWord(token);
    if (dealer == NO_PLAYER) mRefuse("Invalid Dealer", token);
    m_reading->m_dealCommand.m_player = dealer;
    token = mReadToken(in);
    // These are references into the command, so the assignments below write straight to it.
    bool& ns = m_reading->m_dealCommand.m_nsVulnerable;
    bool& ew = m_reading->m_dealCommand.m_ewVulnerable;
    if (token == "NONE")
        ns = ew = false;
    else if (token == "NS")
        ns = true, ew = false;
    else if (token == "EW")
        ns = false, ew = true;
    else if (token == "ALL")
        ns = ew = true;
    else
        mRefuse("Invalid Vulnerability", token);
    mExpect(in, "}", "Missing Closing Curly Braces");
    mExpect(in, "#END_DEALER_VUL_INFO", "Missing #END_DEALER_VUL_INFO");
}

void CGuidedPlayRuleSet::mReadHandBlock(std::istream& in, ePlayer const& seat)
{
    // Indexed by seat, so the order must follow the values of NORTH, EAST, SOUTH and WEST.
    static constexpr const char* kEnds[4] = {"#END_NORTH_HAND", "#END_EAST_HAND", "#END_SOUTH_HAND",
                                             "#END_WEST_HAND"};
    mExpect(in, "{", "Missing Open Curly Braces");
    const std::string hand = mNextToken(in);
    // Spades, hearts, diamonds, clubs, separated by ".".
    size_t at = 0;
    // One index runs through the whole hand. For "AK5.QT2..987" spades get A, K, 5 and hearts Q,
    // T, 2; diamonds meet the next dot at once and stay empty, and clubs take 9, 8, 7. A hand that
    // ends early leaves the remaining suits empty.
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        for (; at < hand.size() && hand[at] != '.'; ++at)
            m_reading->m_dealCommand.m_deal.mPutBackCard(seat, sCard(static_cast<eSuit>(suit), mCharToRank(hand, at)));
        // Step over the dot; otherwise the next suit would stop on it at once and get no cards.
        if (at < hand.size()) ++at;
    }
    mExpect(in, "}", "Missing Closing Curly Braces");
    mExpect(in, kEnds[seat], std::string("Missing ") + kEnds[seat]);
    // West's block completes the deal: dealer, vulnerability and the cards gathered so far go to
    // the table here. An error is therefore reported against West's hand even when its cause lies
    // in an earlier block.
    if (seat == WEST && m_reading->mStep(m_reading->m_dealCommand) != TS_NO_ERROR)
        mRefuse("There is an error in inputting the deal information to the table supervisor", hand);
}

void CGuidedPlayRuleSet::mReadAuctionBlock(std::istream& in)
{
    mExpect(in, "{", "Missing Open Curly Braces");
    // Needs the deal to be on the table, since each call is carried out as soon as it is read and
    // the table's answer decides whether it is accepted. The refusals below differ only in the
    // kind of call they name.
    for (std::string token = mNextToken(in); token != "}"; token = mNextToken(in)) {
        const int call = mStringToCall(token);
        m_reading->m_callCommand.m_call = call;
        if (m_reading->mStep(m_reading->m_callCommand) == TS_NO_ERROR) continue;
        if (call == PASS) mRefuse("There is an error in inputting a PASS to the table supervisor", token);
        if (call == DBL) mRefuse("There is an error in inputting a DBL to the table supervisor", token);
        if (call == REDOUBLE) mRefuse("There is an error in inputting a REDOUBLE to the table supervisor", token);
        mRefuse("There is an error in inputting a bid to the table supervisor", token);
    }
    mExpect(in, "#END_AUCTION", "Missing #END_AUCTION");
}

void CGuidedPlayRuleSet::mReadRuleBlock(std::istream& in)
{
    mExpect(in, "{", "Missing Open Curly Braces");
    const std::string keyword = mNextToken(in);
    // The smart pointer keeps the rule while the closing tokens are read, because mNextToken may
    // still throw.
    std::unique_ptr<CRule> rule(mReadRule(in, keyword));
    // The two closing tokens are not examined.
    mNextToken(in);
    mNextToken(in);
    // Rules stay in file order, which mGetCard uses as their priority. The smart pointer lets go
    // only after push_back, so that a failed allocation there still leaves the rule with an owner
    // that deletes it.
    m_rules.push_back(rule.get());
    rule.release();
}

// The opening token must already have been consumed; the closing #END_CARD_LIST is consumed here.
// An empty list is accepted. With patterns set, entries such as >=TS are allowed beside plain
// cards.
std::vector<sCard> CGuidedPlayRuleSet::mReadCardList(std::istream& in, bool patterns)
{
    std::vector<sCard> cards;
    for (std::string token = mNextToken(in); token != "#END_CARD_LIST"; token = mNextToken(in))
        cards.push_back(patterns ? mStringToCardPattern(token) : mStringToCard(token));
    return cards;
}

// The caller becomes the owner of the rule returned. Arguments are read into locals in file order
// because C++ does not fix the order in which constructor arguments are evaluated; at most one
// card or list is read inside a constructor call.
CRule* CGuidedPlayRuleSet::mReadRule(std::istream& in, std::string const& keyword)
{
    auto player = [&] { return mStringToPlayer(mNextToken(in)); };
    auto card = [&] { return mStringToCard(mNextToken(in)); };
    auto pattern = [&] { return mStringToCardPattern(mNextToken(in)); };
    // The token that opens a list is not examined.
    auto list = [&](bool patterns) {
        mNextToken(in);
        return mReadCardList(in, patterns);
    };

    if (keyword == "OPENING_LEAD_RULE") {
        const ePlayer p = player();
        return new COpeningLeadRule(p, card());
    }
    if (keyword == "TRICK_NUMBER_RULE") {
        const ePlayer p = player();
        const int number = mStringToNumber(mNextToken(in));
        return new CTrickNumberRule(p, number, card());
    }
    if (keyword == "TIMES_ON_LEAD_RULE") {
        const ePlayer p = player();
        const int times = mStringToNumber(mNextToken(in));
        return new CTimesOnLeadRule(p, times, list(false));
    }
    if (keyword == "ON_LEAD_RULE") {
        const ePlayer p = player();
        return new COnLeadRule(p, list(false));
    }
    if (keyword == "HISTORY_OF_CARDS_RULE") {
        const ePlayer p = player();
        const std::vector<sCard> history = list(true);
        // The 13 by 4 table has room for 52 cards; a longer list would be written past its end.
        if (history.size() > 52) mRefuse("A history of cards holds more than 52 cards", keyword);
        CFixedLenVec13By4<sCard> tricks;
        // Four cards make a trick: card 9, counted from 0, goes to trick 2, place 1.
        for (size_t i = 0; i < history.size(); ++i) tricks(static_cast<int>(i / 4), static_cast<int>(i % 4)) = history[i];
        // With 10 cards, two tricks are complete and the next one holds two cards, so position is
        // 2.
        const int complete = static_cast<int>(history.size() / 4);
        const int position = static_cast<int>(history.size() % 4);
        return new CHistoryOfCardsRule(p, tricks, card(), complete, position);
    }
    if (keyword == "DISCARD_ORDER_RULE") {
        const ePlayer p = player();
        // Null for South, whose tokens are still read and checked but not stored.
        sSeatPlayState* state = mStateOf(p);
        mNextToken(in);
        int pairs = 0;
        for (std::string token = mNextToken(in); token != "#END_ORDER"; token = mNextToken(in)) {
            // Tested before anything is stored, so pairs is at most 2 when it is used as an index.
            if (pairs == 3) mRefuse("A discard order holds more than three suits", token);
            // Only the first character counts, so S and SPADES both name spades. The next token
            // gives the rank stored with that suit.
            const eSuit suit = mCharToSuit(token, 0);
            const int below = mCharToRank(mNextToken(in), 0);
            if (state) {
                state->m_hasDiscardOrder = true;
                state->m_discardOrder[pairs] = suit;
                state->m_discardBelow[pairs] = below;
            }
            ++pairs;
        }
        return new CDiscardOrderRule(p);
    }
    if (keyword == "DISCARD_LIST_RULE") {
        const ePlayer p = player();
        const std::vector<sCard> cards = list(false);
        if (sSeatPlayState* state = mStateOf(p)) {
            state->m_hasDiscardList = true;
            // Lists for one seat are joined, so a second DISCARD_LIST_RULE adds to the first. A
            // second discard order, by contrast, overwrites from the first pair.
            state->m_discardList.insert(state->m_discardList.end(), cards.begin(), cards.end());
        }
        return new CDiscardListRule(p);
    }
    static constexpr const char* kTrickRules[3] = {"SECOND_HAND_PLAY_RULE1", "THIRD_HAND_PLAY_RULE1",
                                                   "FOURTH_HAND_PLAY_RULE1"};
    static constexpr const char* kConstrainedTrickRules[3] = {"SECOND_HAND_PLAY_WITH_CONSTRAINTS_RULE",
                                                              "THIRD_HAND_PLAY_WITH_CONSTRAINTS_RULE",
                                                              "FOURTH_HAND_PLAY_WITH_CONSTRAINTS_RULE"};
    // One pattern is read for each card played before this hand: second hand (k = 0) reads one,
    // third hand two, fourth hand three. The plain and the constrained forms share this start and
    // part afterwards.
    for (int k = 0; k < 3; ++k) {
        const bool plain = keyword == kTrickRules[k];
        if (!plain && keyword != kConstrainedTrickRules[k]) continue;
        const ePlayer p = player();
        std::vector<sCard> patterns;
        for (int i = 0; i <= k; ++i) patterns.push_back(pattern());
        if (!plain) return mReadConstrainedRule(in, keyword, p, patterns);
        const std::vector<sCard> cards = list(false);
        if (k == 0) return new CSecondHandPlayRule1(p, patterns[0], cards);
        if (k == 1) return new CThirdHandPlayRule1(p, patterns[0], patterns[1], cards);
        return new CFourthHandPlayRule1(p, patterns[0], patterns[1], patterns[2], cards);
    }
    // These two are given no patterns; later the keyword, not the number of patterns, selects
    // them.
    if (keyword == "DISCARD_WITH_CONSTRAINTS_RULE" || keyword == "ON_LEAD_WITH_CONSTRAINTS_RULE") {
        const ePlayer p = player();
        return mReadConstrainedRule(in, keyword, p, {});
    }
    mRefuse("Unrecognized rule", keyword);
}

// At least one constraint is required. On return the rule owns its constraints and the caller owns
// the rule.
CRule* CGuidedPlayRuleSet::mReadConstrainedRule(std::istream& in, std::string const& keyword, ePlayer const& player,
                                                std::vector<sCard> const& patterns)
{
    std::string token = mNextToken(in);
    if (token != "#BEGIN_CONSTRAINT") mRefuse("Missing #BEGIN_CONSTRAINT", token);
    // Smart pointers hold the constraints until the rule exists, so a refusal in a later
    // constraint or in the card list deletes those already read.
    std::vector<std::unique_ptr<CConstraint>> constraints;
    while (token == "#BEGIN_CONSTRAINT") {
        const std::string constraintKeyword = mNextToken(in);
        constraints.emplace_back(mReadConstraint(in, constraintKeyword));
        mNextToken(in);  // the constraint's closing token, not examined
        // Looks one token ahead: another #BEGIN_CONSTRAINT repeats the loop, and anything else
        // must open the card list.
        token = mNextToken(in);
    }
    if (token != "#BEGIN_CARD_LIST") {
        // "SECOND_HAND_PLAY_WITH_CONSTRAINTS_RULE" is named "SECOND_HAND_PLAY_WITH_CONSTRAINTS Rule".
        const std::string name = keyword.substr(0, keyword.size() - std::string("_RULE").size());
        mRefuse("Missing #BEGIN_CARD_LIST in " + name + " Rule", token);
    }
    // mReadCardList expects the opening token to be gone, and here it was consumed as the last
    // token of the loop.
    const std::vector<sCard> cards = mReadCardList(in, false);
    std::vector<CConstraint*> owned;
    // Plain copies for the constructor. Ownership stays with the smart pointers until the rule is
    // built; letting go earlier would leak the constraints if new threw.
    for (auto& constraint : constraints) owned.push_back(constraint.get());
    CRule* rule = nullptr;
    // The two kinds without patterns are tested by keyword first; for the rest the number of
    // patterns, 1, 2 or 3, tells second, third and fourth hand apart.
    if (keyword == "ON_LEAD_WITH_CONSTRAINTS_RULE")
        rule = new COnLeadWithConstraintsRule(player, cards, owned);
    else if (keyword == "DISCARD_WITH_CONSTRAINTS_RULE")
        rule = new CDiscardWithConstraintsRule(player, cards, owned);
    else if (patterns.size() == 1)
        rule = new CSecondHandPlayWithConstraintsRule(player, patterns[0], cards, owned);
    else if (patterns.size() == 2)
        rule = new CThirdHandPlayWithConstraintsRule(player, patterns[0], patterns[1], cards, owned);
    else
        rule = new CFourthHandPlayWithConstraintsRule(player, patterns[0], patterns[1], patterns[2], cards, owned);
    for (auto& constraint : constraints) constraint.release();  // the rule owns them now
    return rule;
}

// The caller takes ownership of the result. The closing token of the constraint is left in the
// stream for mReadConstrainedRule.
CConstraint* CGuidedPlayRuleSet::mReadConstraint(std::istream& in, std::string const& keyword)
{
    if (keyword == "TRICK_CONSTRAINT") {
        CFixedLenVec4<sCard> trick;
        for (int p = 0; p < 4; ++p) trick[p] = mStringToCardPattern(mNextToken(in));
        return new CTrickConstraint(trick);
    }
    if (keyword == "WINNER_CONSTRAINT") return new CWinnerConstraint(mStringToCard(mNextToken(in)));
    if (keyword == "HAS_CARD_BEEN_PLAYED_CONSTRAINT")
        return new CHasCardBeenPlayedConstraint(mStringToCard(mNextToken(in)));
    if (keyword == "IS_CARD_REMAINING_CONSTRAINT") {
        const ePlayer player = mStringToPlayer(mNextToken(in));
        return new CIsCardRemainingConstraint(player, mStringToCard(mNextToken(in)));
    }
    if (keyword == "NUM_CARDS_REMAINING_IN_SUIT_CONSTRAINT") {
        const ePlayer player = mStringToPlayer(mNextToken(in));
        const eSuit suit = mSuitNameToSuit(mNextToken(in));
        // Starting from the widest range lets a one-sided condition keep the other bound: <4 gives
        // 0 to 3, and >=5 gives 5 to 13.
        sRange range{0, 13};
        const std::string token = mNextToken(in);
        if (!mStringToRange(token, range)) mRefuse("invalid number range specified", token);
        return new CNumCardsInSuitConstraint(player, suit, range);
    }
    if (keyword == "RELATIVE_CARDS_REMAINING_IN_SUIT_CONSTRAINT") {
        const ePlayer first = mStringToPlayer(mNextToken(in));
        const int op = mStringToOperator(mNextToken(in));
        const ePlayer second = mStringToPlayer(mNextToken(in));
        // The file gives player, operator, player, suit, while the constructor takes both players
        // before the operator.
        return new CRelativeNumCardsInSuitConstraint(first, second, op, mSuitNameToSuit(mNextToken(in)));
    }
    if (keyword == "TRICKS_WON_CONSTRAINT") {
        const ePartnership partnership = mStringToPartnership(mNextToken(in));
        const int op = mStringToOperator(mNextToken(in));
        return new CNumTricksWonConstraint(partnership, mStringToNumber(mNextToken(in)), op);
    }
    mRefuse("Invalid Constraint", keyword);
}

int CGuidedPlayRuleSet::mCharToRank(std::string const& token, size_t at)
{
    // A position past the end reads as a zero character, which fails every test below and is
    // refused, so callers need not check the length.
    const char c = at < token.size() ? token[at] : '\0';
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return ACE;
    case 'K': return KING;
    case 'Q': return QUEEN;
    case 'J': return JACK;
    case 'T': return TEN;
    default: break;
    }
    // Ranks are single bits, so several can be joined in one mask: 2 gives 1, 5 gives 8 and 9
    // gives 128. There is no form for 10, whose 1 is refused; a ten is written T.
    if (c >= '2' && c <= '9') return 1 << (c - '2');
    const std::string character = c ? std::string(1, c) : std::string();
    mRefuse("A card you have entered in the database is not valid: " + character + " from '" + token + "'.", token);
}

eSuit CGuidedPlayRuleSet::mCharToSuit(std::string const& token, size_t at)
{
    const int suit = at < token.size() ? mCharToStrain(token[at]) : NO_SUIT;
    // Relies on NOTRUMP and NO_SUIT lying above SPADES, so that one comparison refuses N, unknown
    // letters and a missing character.
    if (suit > SPADES) mRefuse("Invalid suit for a card, must be C, D, H, or S", token);
    return static_cast<eSuit>(suit);
}

// Shared by cards and bids, which is why N is accepted and an unknown letter gives NO_SUIT instead
// of a refusal: each caller refuses with its own message.
int CGuidedPlayRuleSet::mCharToStrain(char c)
{
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C': return CLUBS;
    case 'D': return DIAMONDS;
    case 'H': return HEARTS;
    case 'S': return SPADES;
    case 'N': return NOTRUMP;
    default: return NO_SUIT;
    }
}

ePlayer CGuidedPlayRuleSet::mStringToPlayer(std::string const& word)
{
    const ePlayer player = RuleSeatWord(word);
    if (player == NO_PLAYER) mRefuse("Unrecognized player string: " + word, word);
    return player;
}

ePartnership CGuidedPlayRuleSet::mStringToPartnership(std::string const& word)
{
    if (word == "NORTH_SOUTH") return NORTH_SOUTH;
    if (word == "EAST_WEST") return EAST_WEST;
    mRefuse("Invalid partnership", word);
}

eSuit CGuidedPlayRuleSet::mSuitNameToSuit(std::string const& word)
{
    std::string lower = word;
    // Only ASCII letters are changed, so Hearts and HEARTS both match whatever the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "clubs") return CLUBS;
    if (lower == "diamonds") return DIAMONDS;
    if (lower == "hearts") return HEARTS;
    if (lower == "spades") return SPADES;
    mRefuse("Invalid suit for a card, must be clubs, diamonds, hearts, or spades", word);
}

sCard CGuidedPlayRuleSet::mStringToCard(std::string const& token)
{
    // Rank comes first, then suit: QH is the queen of hearts. When both characters are bad, the
    // rank is the one reported.
    const int rank = mCharToRank(token, 0);
    return sCard(mCharToSuit(token, 1), rank);
}

// Returns a card whose rank may be a mask of several ranks. >=TS skips two characters, takes T and
// S, and gives ten to ace of spades; <5H skips one and gives 2, 3 and 4 of hearts. Without a sign
// the token is read as a plain card.
sCard CGuidedPlayRuleSet::mStringToCardPattern(std::string const& token)
{
    const bool above = !token.empty() && token[0] == '>';
    const bool below = !token.empty() && token[0] == '<';
    if (!above && !below) return mStringToCard(token);
    const bool inclusive = token.size() > 1 && token[1] == '=';
    const size_t at = inclusive ? 2 : 1;
    const int rank = mCharToRank(token, at);
    const eSuit suit = mCharToSuit(token, at + 1);
    int ranks = above ? RanksAbove(rank) : RanksBelow(rank);
    if (inclusive) ranks |= rank;
    return sCard(suit, ranks);
}

int CGuidedPlayRuleSet::mStringToNumber(std::string const& token)
{
    // Every number of a rule file counts something (a trick, leads, tricks won): none is negative.
    size_t at = token.size() > 1 && token[0] == '+' ? 1 : 0;
    // Six digits at most keep std::stoi from overflowing. A lone + is refused by the digit test
    // below, because the sign is skipped only when something follows it.
    if (at == token.size() || token.size() - at > 6) mRefuse("Invalid number", token);
    for (size_t i = at; i < token.size(); ++i)
        if (token[i] < '0' || token[i] > '9') mRefuse("Invalid number", token);
    return std::stoi(token);
}

// Only the bounds that the prefix names are changed, so the caller sets the widest range first: 5
// and =5 set both to 5, <5 sets the maximum to 4, <=5 sets it to 5, and >5 sets the minimum to 6.
// On false the range is untouched, because every check comes before the first assignment.
bool CGuidedPlayRuleSet::mStringToRange(std::string const& token, sRange& range)
{
    if (token.empty()) return false;
    std::string rest = token;
    char prefix = '=';
    if (rest[0] == '<' || rest[0] == '>' || rest[0] == '=') {
        prefix = rest[0];
        rest.erase(0, 1);
    }
    bool inclusive = prefix == '=';
    // A second = is taken only after < or >; in ==5 it stays and fails the digit test.
    if (prefix != '=' && !rest.empty() && rest[0] == '=') {
        inclusive = true;
        rest.erase(0, 1);
    }
    if (rest.empty() || rest.size() > 6) return false;
    for (char c : rest)
        if (c < '0' || c > '9') return false;
    const int n = std::stoi(rest);
    if (prefix == '=') {
        range.m_min = range.m_max = n;
    } else if (prefix == '<') {
        range.m_max = inclusive ? n : n - 1;
    } else {
        range.m_min = inclusive ? n : n + 1;
    }
    return true;
}

int CGuidedPlayRuleSet::mStringToOperator(std::string const& token)
{
    // The index is the operator code handed to the constraints: = is 0, > is 1, < is 2, >= is 3
    // and <= is 4. Reordering the array would change what the codes mean.
    static constexpr const char* kOperators[5] = {"=", ">", "<", ">=", "<="};
    for (int op = 0; op < 5; ++op)
        if (token == kOperators[op]) return op;
    mRefuse("invalid operator specified", token);
}

int CGuidedPlayRuleSet::mStringToCall(std::string const& token)
{
    // For pass, double and redouble the first letter alone decides, in upper case only. The
    // auction block reads with mNextToken, so the token is not empty.
    switch (token[0]) {
    case 'P': return PASS;
    case 'X': return DBL;
    case 'R': return REDOUBLE;
    default: break;
    }
    // 3H gives BID(3, HEARTS). Only one letter of the strain is read, so 1N and 1NT are the same
    // bid; 8C and 1Z fall through to the refusal.
    if (token.size() >= 2 && token[0] >= '1' && token[0] <= '7') {
        const int strain = mCharToStrain(token[1]);
        if (strain != NO_SUIT) return BID(token[0] - '0', static_cast<eSuit>(strain));
    }
    mRefuse("Invalid call, unable to convert call from string: " + token, token);
}
