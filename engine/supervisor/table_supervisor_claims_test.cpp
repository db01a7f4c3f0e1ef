#include <gtest/gtest.h>

#include <vector>

#include "engine/model/clock.h"
#include "engine/supervisor/position_test_support.h"

namespace {

constexpr sCard C(eSuit suit, int rank) { return sCard(suit, rank); }

struct sSentence {
    int kind;
    sCard card;
    sCard other;
    bool operator==(const sSentence&) const = default;
};

std::ostream& operator<<(std::ostream& out, sSentence const& s)
{
    return out << '{' << s.kind << ' ' << s.card << ' ' << s.other << '}';
}

std::vector<sSentence> Sentences(sClaimDescription const& description)
{
    std::vector<sSentence> sentences;
    for (int i = 0; i < description.m_numSentences; ++i) {
        const sClaimSentence& s = description.m_sentences[i];
        sentences.push_back({s.m_kind, s.m_card, s.m_otherCard});
    }
    return sentences;
}

struct sClaim {
    ePlayer who;
    std::vector<sSentence> sentences;
};

sClaim WhoCanClaim(CTableSupervisor const& table)
{
    sClaimDescription description;
    description.m_numSentences = 5;  // whatever it held before
    const ePlayer who = table.mWhoCanClaimRestOfTricks(description);
    return {who, Sentences(description)};
}

sClaim ClaimIn(const char* pbn, int trump, ePlayer leader, ePlayer declarer)
{
    auto table = PlayTable();
    LoadPosition(*table, Ending(pbn, trump, leader), declarer);
    return WhoCanClaim(*table);
}

TEST(Claims, DeclarersLineOfPlay)
{
    // Notrump: the ace and king of spades opposite two low ones.
    sClaim claim = ClaimIn("N:32... QJ... AK... T9...", NOTRUMP, SOUTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences,
              (std::vector<sSentence>{{CS_CASH, C(SPADES, ACE), sCard()}, {CS_CASH, C(SPADES, KING), sCard()}}));

    // Hearts trumps: A K Q 2 opposite J 4 3, the ten and nine out.
    claim = ClaimIn("N:.J43..A 432.T.. .AKQ2.. .9.432.", HEARTS, SOUTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_LEAD_TO, C(HEARTS, DEUCE), C(HEARTS, JACK)},
                                                       {CS_LEAD_TO, C(HEARTS, THREE), C(HEARTS, ACE)},
                                                       {CS_TRUMPS_KNOWN_DRAWN, sCard(), sCard()},
                                                       {CS_DECLARER_ALL_TRUMP, sCard(), sCard()}}));

    // Spades trumps with no trump out: drawn, and declarer holds only trumps.
    claim = ClaimIn("N:...32 .QJ.. AK... ..QJ.", SPADES, SOUTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_TRUMPS_DRAWN, sCard(), sCard()},
                                                       {CS_DECLARER_ALL_TRUMP, sCard(), sCard()}}));

    // Spades trumps, none out, and no side suit held in both hands: a crossruff.
    claim = ClaimIn("N:QJ..2. .QJ..2 K.AK.. ..AKQ.", SPADES, SOUTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_TRUMPS_DRAWN, sCard(), sCard()},
                                                       {CS_CROSSRUFF, sCard(), sCard()},
                                                       {CS_RUFF, C(HEARTS, KING), C(SPADES, JACK)},
                                                       {CS_RUFF, C(DIAMONDS, DEUCE), C(SPADES, KING)},
                                                       {CS_DUMMY_ALL_TRUMP, sCard(), sCard()}}));

    // Dummy on lead claims for declarer.
    claim = ClaimIn("N:AK... QJ... 32... T9...", NOTRUMP, NORTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences.size(), 2u);
}

TEST(Claims, DeferredDiscardsAreFilledAtTheEnd)
{
    // Dummy has no spade: each of declarer's spades draws a discard, chosen at
    // the end from the lowest card of the first suit dummy still holds.
    const sClaim claim = ClaimIn("N:.2.2.2 JT9... AKQ... .AKQ..", NOTRUMP, SOUTH, SOUTH);
    EXPECT_EQ(claim.who, SOUTH);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_CASH_DISCARDING, C(SPADES, ACE), C(CLUBS, DEUCE)},
                                                       {CS_CASH_DISCARDING, C(SPADES, KING), C(DIAMONDS, DEUCE)},
                                                       {CS_CASH_DISCARDING, C(SPADES, QUEEN), C(HEARTS, DEUCE)}}));
}

TEST(Claims, DefenderOnLead)
{
    // East holds the top cards: the spades are cashed from the top, the ace of hearts is good.
    sClaim claim = ClaimIn("N:54.KQ.. AK3.A.. .JT98.. .7654..", NOTRUMP, EAST, SOUTH);
    EXPECT_EQ(claim.who, EAST);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_CASH_SUIT_DOWN, C(SPADES, 0), sCard()},
                                                       {CS_HAND_GOOD, sCard(), sCard()}}));
    // In a trump contract with every trump gone the trumps are drawn first.
    claim = ClaimIn("N:432... AKQ... 765... T98...", HEARTS, EAST, SOUTH);
    EXPECT_EQ(claim.who, EAST);
    EXPECT_EQ(claim.sentences, (std::vector<sSentence>{{CS_TRUMPS_DRAWN, sCard(), sCard()},
                                                       {CS_HAND_GOOD, sCard(), sCard()}}));
    // Top spades, but dummy still holds hearts that East cannot beat.
    claim = ClaimIn("N:.432.. AKQ... ..432. ...432", NOTRUMP, EAST, SOUTH);
    EXPECT_EQ(claim.who, NO_PLAYER);
    EXPECT_TRUE(claim.sentences.empty());
}

TEST(Claims, NobodyClaims)
{
    struct Case {
        const char* why;
        const char* pbn;
        ePlayer leader;
        std::vector<sCard> trick;
        CFixedLenVecPlayer4<bool> human;
    };
    const CFixedLenVecPlayer4<bool> computer(false, false, false, false);
    const Case cases[] = {
        {"one trick left", "N:2... Q... A... T...", SOUTH, {}, computer},
        {"a card in the trick", "N:32.2.. QJ.3.. AK.4.. T9...", WEST, {C(SPADES, EIGHT)}, computer},
        {"human declarer", "N:32... QJ... AK... T9...", SOUTH, {}, CFixedLenVecPlayer4<bool>(false, false, true, false)},
        {"dummy on lead for a human declarer", "N:AK... QJ... 32... T9...", NORTH, {},
         CFixedLenVecPlayer4<bool>(false, false, true, false)},
    };
    for (const Case& c : cases) {
        auto table = PlayTable(CFixedLenVecPartnership2<sPairProfile>(), c.human);
        LoadPosition(*table, Ending(c.pbn, NOTRUMP, c.leader, c.trick), SOUTH);
        const sClaim claim = WhoCanClaim(*table);
        EXPECT_EQ(claim.who, NO_PLAYER) << c.why;
        EXPECT_TRUE(claim.sentences.empty()) << c.why;
    }

    // A defender before the first trick is complete.
    auto table = PlayTable();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", deal));
    table->mBringUpToOpeningLeadWithDeal(deal, sContract{NORTH, BID(1, NOTRUMP), UNDOUBLED});
    EXPECT_EQ(table->m_playerToAct, EAST);
    EXPECT_EQ(WhoCanClaim(*table).who, NO_PLAYER);
}

TEST(Claims, TricksASideTakes)
{
    auto table = PlayTable();
    // East on lead takes all three tricks with the king and queen of spades.
    LoadPosition(*table, Ending("N:.AKQ.. KQ2... J..32. ...432", NOTRUMP, EAST), SOUTH);
    CThreadCommunicator communicator;
    EXPECT_EQ(table->mGetNumClaimTricks(EAST_WEST, communicator), 3);
    EXPECT_EQ(table->mGetNumClaimTricks(NORTH_SOUTH, communicator), 0);
    // The king of spades led: South, to play, wins nothing more.
    LoadPosition(*table, Ending("N:.AKQ.. Q2... J..32. ...432", NOTRUMP, EAST, {C(SPADES, KING)}), SOUTH);
    EXPECT_EQ(table->mGetNumClaimTricks(NORTH_SOUTH, communicator), 0);
    EXPECT_EQ(table->mGetNumClaimTricks(EAST_WEST, communicator), 3);
    // No claim count outside the play or in the player-supervisor mode.
    table->m_playerSupervisor = true;
    EXPECT_EQ(table->mGetNumClaimTricks(EAST_WEST, communicator), 0);
    table->m_playerSupervisor = false;
    table->m_playInProgress = false;
    EXPECT_EQ(table->mGetNumClaimTricks(EAST_WEST, communicator), 0);
}

int64_t gTicks = 0;
int64_t JumpingClock() { return gTicks += 1000; }

TEST(Claims, OutOfTimeThePlayIsPlayedOut)
{
    const char* const deal = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";
    const sContract contract{EAST, BID(2, SPADES), UNDOUBLED};
    auto start = [&](CTableSupervisor& table) {
        CDeal hands;
        ASSERT_TRUE(ParsePbnDeal(deal, hands));
        table.mBringUpToOpeningLeadWithDeal(hands, contract);
        table.mStepPlay(C(HEARTS, THREE));  // South leads
        table.mStepPlay(C(HEARTS, FOUR));
        table.m_state = DURING_CARDPLAY;
    };
    // What the computer players make of the rest, step by step, by rules
    // only as the play-out's own table plays.
    CFixedLenVecPartnership2<sPairProfile> rulesOnly;
    for (sPairProfile& profile : rulesOnly) profile.m_refineAtLevelZero = false;
    auto reference = PlayTable(rulesOnly);
    start(*reference);
    sCommand forward;
    forward.m_variety = CV_STEP_FORWARD;
    while (reference->m_playInProgress) reference->mStep(forward, CTableSupervisor::m_uncommunicativeCommunicator);
    const int expected = reference->m_tricksWon[EAST_WEST];

    auto table = PlayTable();
    start(*table);
    // Every reading of the clock is ten seconds later: the solve runs out of time at its first check.
    SetClockSourceForThisThread(JumpingClock);
    const int tricks = table->mGetNumClaimTricks(EAST_WEST, CTableSupervisor::m_uncommunicativeCommunicator);
    SetClockSourceForThisThread(nullptr);
    EXPECT_EQ(tricks, expected);
    EXPECT_EQ(table->m_trick, 0);
    EXPECT_EQ(table->m_cardsInTrick, 2);
    EXPECT_TRUE(table->m_playInProgress);
}

}  // namespace
