#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/model/ut.h"
#include "engine/play/declarer_play_situation.h"
#include "engine/play/declarer_test_support.h"

namespace {

using tParams = CDeclarerPlaySituation::sSuitParams;

constexpr int kAQJ = ACE | QUEEN | JACK;
constexpr int kAQJ10 = kAQJ | TEN;

struct sCase {
    const char* what;
    const char* deal;
    int contract;
    const char* play;
    std::function<void(CDeclarerPlaySituation const&)> check;
};

void Check(sCase const& c)
{
    SCOPED_TRACE(c.what);
    sPlayTable table;
    ASSERT_TRUE(SouthDeclares(table, c.contract, c.deal, c.play));
    CDeclarerPlaySituation s = DeclarerSituation(table);
    Analyse(s);
    c.check(s);
}

// Deals from North. South declares; the play so far leads to the seat to
// play, whose analysis is checked.
constexpr const char* kFinesseDeal = "N:AQ32.432.432.432 K54.JT98.JT9.T98 876.AKQ.AKQ.AKQJ JT9.765.8765.765";
// North's bare heart king against South's four small hearts, in spades.
constexpr const char* kBareKingDeal = "N:.K.KQJ32.AKQJ432 T98.AQJT.T98.T98 AKQJ32.5432.A54. 7654.9876.76.765";
// The same with the king guarded: K 5 opposite three small.
constexpr const char* kGuardedKingDeal = "N:.K5.KQJ32.AKQJ43 T98.AQJT.T98.T98 AKQJ32.432.A54.2 7654.9876.76.765";
// South's five spades over North's three.
constexpr const char* kSpareTrumpDeal = "N:543.5432.QJ8.AKQ T98.AQJ.KT9.JT98 AKQJ2.K.A432.432 76.T9876.765.765";
// South holds every top card: with trumps all sure winners.
constexpr const char* kAllSureDeal = "N:432.432.432.5432 987.QJT9.JT9.JT9 AKQJT.AK.AKQ.AKQ 65.8765.8765.876";
// A 5 4 of hearts in South opposite North's doubleton queen.
constexpr const char* kAceQueenDeal = "N:543.Q2.654.AKQJ5 QJT9.KJT9.QJT.T9 AK2.A54.AK32.432 876.8763.987.876";
// The same plan with a four-trick club suit A K Q J opposite 4 3.
constexpr const char* kLongSideSuitDeal = "N:T9876..A65432.43 5.KQJT9.KQJT.T98 AKQJ2.A543..AKQJ 43.8762.987.7652";
// Four hearts: South's trump K 2 opposite North's Q J 5 4 3, the ace out.
constexpr const char* kBlockedTrumpDeal = "N:A76.QJ543.A76.A6 KQJ.AT9.KQJ.KQJT 5432.K2.5432.432 T98.876.T98.9875";
// The same with North's clubs as long as South's.
constexpr const char* kBlockedTrumpClubsDeal = "N:A76.QJ543.A7.A65 KQJ.AT9.KQJ.KQJT 5432.K2.5432.432 T98.876.T986.987";
// Notrump: South's K Q of hearts opposite North's J 4 3 2, North's club ace an entry.
constexpr const char* kBlockedDeal = "N:654.J432.876.A32 KQJ7.AT9.KQ.KQJT A32.KQ.A5432.654 T98.8765.JT9.987";
// North and South exchanged: the short hand is partner's.
constexpr const char* kBlockedPartnerDeal = "N:A32.KQ.A5432.654 KQJ7.AT9.KQ.KQJT 654.J432.876.A32 T98.8765.JT9.987";

TEST(DeclarerSuitAnalysis, EdgeCasesOfThePlaySoFar)
{
    const std::vector<sCase> cases{
        // South led a spade to North's queen, which held: repeat from South.
        {"finesse worked", kFinesseDeal, THREE_NOTRUMPS, "H7 H2 H8 HA S6 S9 SQ S4 H3 H9 HK H6",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_TRUE(s.m_finesseWorked[SPADES]);
             EXPECT_EQ(s.m_finesseLeader[SPADES], SOUTH);
             EXPECT_FALSE(s.m_finesseWorked[HEARTS]);  // the king was the top heart out
             EXPECT_TRUE(s.mPlayerLeadPreferred(SPADES));
             EXPECT_FALSE(s.mPartnerLeadPreferred(SPADES));
             EXPECT_FALSE(s.m_ownFlags.m_modeFlag);  // no safe play after a finesse worked
         }},
        // The second finesse lost to East's king: the suit's history is gone.
        {"finesse lost", kFinesseDeal, THREE_NOTRUMPS, "H7 H2 H8 HA S6 S9 SQ S4 H3 H9 HK H6 S7 ST S2 SK HJ",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_FALSE(s.m_finesseWorked[SPADES]);
         }},
        // West's jack held the first trick below North's ace.
        {"hold-up at notrump", kFinesseDeal, THREE_NOTRUMPS, "SJ S2 S5 S6 ST",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, NORTH);
             EXPECT_EQ(s.m_holdUpSuit, SPADES);
         }},
        {"first trick won", kFinesseDeal, THREE_NOTRUMPS, "H7 H2 H8 HA",
         [](CDeclarerPlaySituation const& s) { EXPECT_EQ(s.m_holdUpSuit, NOTRUMP); }},
        {"hold-up in a suit contract", kFinesseDeal, FOUR_HEARTS, "SJ S2 S5 S6 ST",
         [](CDeclarerPlaySituation const& s) { EXPECT_EQ(s.m_holdUpSuit, NOTRUMP); }},
        // North, to play to West's club lead, holds the bare heart king.
        {"bare king", kBareKingDeal, FOUR_SPADES, "C5",
         [](CDeclarerPlaySituation const& s) {
             const tParams& h = s.m_suitParams[HEARTS];
             EXPECT_EQ(h.m_topTricksX2, 0);
             EXPECT_EQ(h.m_extraTricksX2, 0);
             EXPECT_EQ(h.m_topLosersX2, 4);
         }},
        {"guarded king", kGuardedKingDeal, FOUR_SPADES, "C5",
         [](CDeclarerPlaySituation const& s) {
             const tParams& h = s.m_suitParams[HEARTS];
             EXPECT_EQ(h.m_topTricksX2, 1);
             EXPECT_EQ(h.m_finesseTricksX2, 1);
             EXPECT_EQ(h.m_topLosersX2, 3);
         }},
        // North's three trumps are spare while the defenders hold trumps...
        {"trumps out: spare", kSpareTrumpDeal, FOUR_SPADES, "H6 H2 HA HK CJ",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_TRUE(s.m_partnerFlags.m_spareTrump);
             EXPECT_TRUE(s.m_partnerFlags.m_modeFlag);  // trumps to draw
             EXPECT_GT(s.m_missingX2, 0);
         }},
        // ...and no longer once they have none.
        {"trumps drawn: none spare", kSpareTrumpDeal, FOUR_SPADES,
         "H6 H2 HA HK CJ C2 C5 CA S3 S8 SA S6 SK S7 S4 S9 SQ H7 S5 ST",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_FALSE(s.m_ownFlags.m_spareTrump);
             EXPECT_FALSE(s.m_partnerFlags.m_spareTrump);
             EXPECT_FALSE(s.m_partnerFlags.m_modeFlag);
             EXPECT_GT(s.m_missingX2, 0);
         }},
        // North to play to the opening lead: every trick is sure.
        {"all sure", kAllSureDeal, FOUR_SPADES, "H8",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_missingX2, 0);
             EXPECT_TRUE(s.m_ownFlags.m_modeFlag);
             EXPECT_TRUE(s.m_ownFlags.m_allSure && s.m_partnerFlags.m_allSure);
             EXPECT_FALSE(s.m_ownFlags.m_spareTrump || s.m_partnerFlags.m_spareTrump);
         }},
        // South, with A 5 4, leads towards North's Q 2.
        {"AQ opposite Qx", kAceQueenDeal, THREE_NOTRUMPS, "S8 S3 S9 SA",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_TRUE(s.mPlayerLeadPreferred(HEARTS));
             EXPECT_FALSE(s.mPartnerLeadPreferred(HEARTS));
         }},
        {"crossruff", kCrossruffDeal, FOUR_SPADES, "S4 S6 S5 S2 D2 DK S3 D6",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_TRUE(s.m_crossruff);
             EXPECT_FALSE(s.m_crossruffTakesAll);
             EXPECT_EQ(s.m_ruffPlanX2, 0);  // no ruffing plan beside a crossruff
         }},
        // Counted as the crossruff above the plan would cover the 11 tricks
        // left, but clubs alone give four tricks.
        {"crossruff with a long side suit", kLongSideSuitDeal, FOUR_SPADES, "S3 S6 S5 S2 D2 DK SJ D7",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_suitParams[CLUBS].m_sureWinnersX2, 8);
             EXPECT_FALSE(s.m_crossruff);
         }},
        // South, to play fourth to the first trick, is short in trumps.
        {"king-queen trumps not blocked", kBlockedTrumpDeal, FOUR_HEARTS, "S8 SA SJ",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedWinnersX2, 0);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedKind, 0);
         }},
        {"king-queen blocked in the own hand", kBlockedDeal, THREE_NOTRUMPS, "S8 S4 S7 SA",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedWinnersX2, 2);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedKind, 2);
         }},
        {"king-queen blocked in partner's hand", kBlockedPartnerDeal, THREE_NOTRUMPS, "S8 S2 SJ S4 SK",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_player, SOUTH);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedWinnersX2, 2);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedKind, 2);
         }},
        {"king-queen trumps blocked", kBlockedTrumpClubsDeal, FOUR_HEARTS, "S8 SA SJ",
         [](CDeclarerPlaySituation const& s) {
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedWinnersX2, 2);
             EXPECT_EQ(s.m_suitParams[HEARTS].m_blockedKind, 2);
         }},
    };
    for (const sCase& c : cases) Check(c);
}

// Classic holdings of one suit at notrump, the defenders holding the rest of
// it and neither having shown out: South's clubs and North's are replaced.
TEST(DeclarerSuitAnalysis, HoldingsAtNotrump)
{
    struct Case {
        const char* what;
        int own, partner;
        int topTricks, sure, extra, sequence, finesse, losers, topLosers, ownEntries, partnerEntries;
    };
    const Case cases[] = {
        // Three top tricks; the small cards cannot reach North.
        {"AKQ opposite 432", AKQ, FOUR | THREE | DEUCE, 6, 6, 0, 0, 0, 2, 0, 6, 0},
        // Half a trick from the finesse of the queen.
        {"AQ4 opposite 32", ACE | QUEEN | FOUR, THREE | DEUCE, 2, 2, 1, 0, 1, 5, 0, 3, 0},
        // Two tricks once the ace is knocked out.
        {"KQJ opposite 432", KQ | JACK, FOUR | THREE | DEUCE, 2, 0, 4, 4, 0, 4, 2, 4, 0},
        {"AJT opposite 432", ACE | JACK | TEN, FOUR | THREE | DEUCE, 2, 2, 1, 0, 1, 5, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sPlayTable table;
        table.mContract(THREE_NOTRUMPS, SOUTH);
        ASSERT_TRUE(table.mDeal(kFinesseDeal));
        table.mPlay("H7 H2 H8 HA");
        CDeclarerPlaySituation s = DeclarerSituation(table);
        Analyse(s);
        ASSERT_EQ(s.m_player, SOUTH);
        const int out = kFullSuit & ~(c.own | c.partner);
        s.m_translatedOwnHand.m_holdings[CLUBS] = c.own;
        s.m_translatedOwnHand.m_lengths[CLUBS] = CUt::mCardsHeld(c.own);
        s.m_translatedVisibleHand.m_holdings[CLUBS] = c.partner;
        s.m_translatedVisibleHand.m_lengths[CLUBS] = CUt::mCardsHeld(c.partner);
        s.m_translatedUnseenCards.m_holdings[CLUBS] = out;
        s.m_translatedUnseenCards.m_lengths[CLUBS] = CUt::mCardsHeld(out);
        CTestMarks marks;
        s.mGetSuitInfo(CLUBS, marks);
        const tParams& p = s.m_suitParams[CLUBS];
        EXPECT_EQ(p.m_topTricksX2, c.topTricks);
        EXPECT_EQ(p.m_sureWinnersX2, c.sure);
        EXPECT_EQ(p.m_extraTricksX2, c.extra);
        EXPECT_EQ(p.m_sequenceTricksX2, c.sequence);
        EXPECT_EQ(p.m_finesseTricksX2, c.finesse);
        EXPECT_EQ(p.m_losersX2, c.losers);
        EXPECT_EQ(p.m_topLosersX2, c.topLosers);
        EXPECT_EQ(p.m_ownEntriesX2, c.ownEntries);
        EXPECT_EQ(p.m_partnerEntriesX2, c.partnerEntries);
        EXPECT_EQ(p.m_blockedWinnersX2, 0);
    }
}

// East has led a club; the auction showed six clubs with West, so East is
// taken to be out of them, and the defenders still hold trumps.
TEST(DeclarerSuitAnalysis, DefenderRuffingWhenPartnerMustCash)
{
    sPlayTable table;
    table.m_meanings[WEST].m_length[CLUBS].m_min = 6;
    ASSERT_TRUE(table.mDeal(kSpareTrumpDeal));
    table.mPlay("H6 H2 HA HK CJ");
    CDeclarerPlaySituation s = DeclarerSituation(table);
    Analyse(s);
    ASSERT_EQ(s.m_player, SOUTH);
    ASSERT_TRUE(s.m_partnerFlags.m_modeFlag);
    CTestMarks marks;
    EXPECT_TRUE(s.mDefenderRuffingWhenPartnerMustCash(CLUBS, KNOWLEDGE_YES, marks));
    EXPECT_TRUE(s.mDefenderRuffingWhenPartnerMustCash(CLUBS, KNOWLEDGE_UNKNOWN, marks));
    EXPECT_FALSE(s.mDefenderRuffingWhenPartnerMustCash(CLUBS, KNOWLEDGE_NO, marks));
    EXPECT_FALSE(s.mDefenderRuffingWhenPartnerMustCash(SPADES, KNOWLEDGE_YES, marks));
    EXPECT_FALSE(s.mDefenderRuffingWhenPartnerMustCash(DIAMONDS, KNOWLEDGE_YES, marks));  // split 3-3
}

TEST(DeclarerSuitAnalysis, SuitEntryBlocked)
{
    struct Case {
        int from, to;
        bool blocked;
    };
    const Case cases[] = {
        {0, ACE, true},
        {DEUCE, 0, true},
        {THREE | DEUCE, AK, false},
        {ACE | DEUCE, KING, false},             // the king wins the two: the ace is the side's own
        {QUEEN, THREE | DEUCE, true},           // small cards win nothing
        {KQ, JACK | FIVE | FOUR | THREE | DEUCE, true},  // nothing of `to` beats the queen led
        {KING | DEUCE, QUEEN | JACK | FIVE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDeclarerPlaySituation::mSuitEntryBlocked(c.from, c.to), c.blocked) << c.from << " to " << c.to;
}

TEST(DeclarerSuitAnalysis, TrumpLosers)
{
    struct Case {
        int top, longDefenderX2, losersX2;
    };
    const Case cases[] = {
        {AKQJ10, 10, 0}, {AKQ, 8, 2},        {AKQ, 6, 0},        {AK | TEN, 6, 2},   {AK, 4, 0},
        {kAQJ10, 4, 2},  {kAQJ10, 2, 0},     {kAQJ, 8, 4},       {kAQJ, 4, 2},  {ACE | TEN, 6, 4},
        {ACE, 2, 0},     {KQJ10, 8, 2},      {KQ | JACK, 8, 4},  {KQ | JACK, 6, 2},  {KQ, 6, 4},
        {KQ | TEN, 4, 2}, {QJ | TEN, 6, 4},  {KING | JACK | TEN, 2, 2}, {KING | JACK, 6, 6}, {0, 8, 8},
    };
    for (const Case& c : cases) {
        CTestMarks marks;
        EXPECT_EQ(CDeclarerPlaySituation::mTrumpLosersX2(c.top, c.longDefenderX2, marks), c.losersX2)
            << c.top << " against " << c.longDefenderX2;
    }
}

// The what-if copies of the discard rules analyse their own cards: the copy's
// partner's hand is its own, not the source's.
TEST(DeclarerSuitAnalysis, CopyHasItsOwnPartnerHand)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kSpareTrumpDeal));
    table.mPlay("H6 H2 HA HK CJ");
    CDeclarerPlaySituation source = DeclarerSituation(table);
    Analyse(source);
    CDeclarerPlaySituation copy(source);
    EXPECT_EQ(&copy.m_partnerHand, &copy.m_translatedVisibleHand);
    EXPECT_TRUE(copy.m_partnerHand == source.m_partnerHand);
    EXPECT_EQ(copy.m_suitParams[SPADES].m_sureWinnersX2, source.m_suitParams[SPADES].m_sureWinnersX2);
    EXPECT_EQ(copy.m_partnerFlags.m_spareTrump, source.m_partnerFlags.m_spareTrump);

    copy.m_translatedVisibleHand.m_holdings[DIAMONDS] = 0;
    copy.m_translatedVisibleHand.m_lengths[DIAMONDS] = 0;
    CTestMarks marks;
    copy.mGetSuitInfo(DIAMONDS, marks);
    EXPECT_EQ(copy.m_suitParams[DIAMONDS].m_partnerLengthX2, 0);
    EXPECT_EQ(source.m_suitParams[DIAMONDS].m_partnerLengthX2, 6);
}

}  // namespace
