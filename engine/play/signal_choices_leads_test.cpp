#include <gtest/gtest.h>

#include <string>

#include "engine/model/calls.h"
#include "engine/model/deal_text.h"
#include "engine/play/card_text_test_support.h"
#include "engine/play/signal_choices.h"
#include "engine/profiles/lead_convention.h"
#include "engine/profiles/pair_profile.h"

namespace {

// The allowed opening leads of one suit for a hand, with a profile whose
// special flags are all off unless a case turns one on.
struct LeadAgreements : ::testing::Test {
    sPairProfile profile;
    int leaderShown = 0, lhoShown = 0, partnerShown = 0, rhoShown = 0;

    LeadAgreements()
    {
        for (bool& flag : profile.m_aSpecialOpeningLeads) flag = false;
        for (bool& flag : profile.m_aSuitPreferenceAgreements) flag = false;
        profile.m_generalCaseEnumerationAgreements.m_trumpParityWhenLeading = 0;
    }
    int mLead(std::string const& pbnHand, eSuit suit, int contract)
    {
        tHand hand;
        EXPECT_TRUE(ParsePbnHand(pbnHand, hand)) << pbnHand;
        const bool odd = (hand.m_lengths[CLUBS] & 1) + (hand.m_lengths[DIAMONDS] & 1) + (hand.m_lengths[HEARTS] & 1) >= 2;
        CTestMarks marks;
        const sPairProfile& p = profile;
        return CSignalChoices::mNewSignalingCardsOpeningLead(
            marks, true, suit, hand, p.m_aChosenUnbidOpeningLeadsAgainstNotrump,
            p.m_aChosenPdSuitOpeningLeadsAgainstNotrump, p.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
            p.m_aChosenOppSuitOpeningLeadsAgainstNotrump, p.m_aChosenUnbidOpeningLeadsAgainstSuit,
            p.m_aChosenPdSuitOpeningLeadsAgainstSuit, p.m_aChosenBothSuitOpeningLeadsAgainstSuit,
            p.m_aSpecialOpeningLeads, p.m_aSuitPreferenceAgreements, p.m_generalCaseEnumerationAgreements,
            leaderShown, lhoShown, partnerShown, rhoShown, contract, odd, p.m_testKind, p.m_testSwitch);
    }
    int& mUnbidNT(int held, int considered, int minLength, int maxLength)
    {
        const int row = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(kExactCards, held, considered, 0,
                                                                                     minLength, maxLength);
        EXPECT_GE(row, 0);
        return profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[row];
    }
    int& mUnbidSuit(int held, int considered, int minLength, int maxLength)
    {
        const int row = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, held, considered, 0,
                                                                                  minLength, maxLength);
        EXPECT_GE(row, 0);
        return profile.m_aChosenUnbidOpeningLeadsAgainstSuit[row];
    }
};

TEST_F(LeadAgreements, ChosenEntriesNameTheCardsOfTheMatchedRow)
{
    // K Q x x x+ against notrump; x x x x against a suit.
    mUnbidNT(KQ, AKQJ10, 5, 13) = 2048;
    EXPECT_EQ(mLead("A52.KQ863.J94.72", HEARTS, THREE_NOTRUMPS), Cards("Q"));
    mUnbidSuit(0, AKQJ10, 4, 4) = 512;
    EXPECT_EQ(mLead("A5.K863.J94.7642", CLUBS, FOUR_SPADES), Cards("2"));
    // Several bits allow several cards.
    mUnbidSuit(0, AKQJ10, 4, 4) = 4096 | 512;
    EXPECT_EQ(mLead("A5.K863.J94.7642", CLUBS, FOUR_SPADES), Cards("72"));
    // Singleton and void.
    EXPECT_EQ(mLead("A52.KQ876.J942.7", CLUBS, FOUR_SPADES), Cards("7"));
    EXPECT_EQ(mLead("A52.KQ876.J9432.", CLUBS, FOUR_SPADES), 0);
}

TEST_F(LeadAgreements, EmptyChoiceAgainstASuitFallsBackOnTheNotrumpTable)
{
    mUnbidSuit(0, AKQJ10, 4, 4) = 0;
    mUnbidNT(0, AKQJ109, 4, 4) = 2048;
    EXPECT_EQ(mLead("A5.K863.J94.7642", CLUBS, FOUR_SPADES), Cards("6"));
}

TEST_F(LeadAgreements, TrumpParity)
{
    struct Case {
        int parity;
        const char* hand;
        const char* allowed;
    } cases[] = {
        {2, "7532.A52.K86.J94", "2"},   // even: lowest
        {2, "752.A52.K863.J94", "5"},   // odd: second-lowest
        {3, "7532.A52.K86.J94", "3"},
        {1, "52.A5432.K863.J9", "2"},   // two cards: lowest
        {1, "7532.A52.K86.J94", "3"},
        {4, "7532.A52.K86.J94", "3"},   // clubs, diamonds and hearts all odd
        {4, "7532.A542.K86.J9", "2"},
        {0, "7532.A52.K86.J94", "3"},   // no agreement: the table's card
    };
    mUnbidSuit(0, AKQJ10, 4, 4) = 1024;  // third highest of x x x x
    mUnbidSuit(0, AKQJ10, 3, 3) = 4096;
    mUnbidSuit(0, AKQJ10, 2, 2) = 4096;
    for (const Case& c : cases) {
        profile.m_generalCaseEnumerationAgreements.m_trumpParityWhenLeading = c.parity;
        EXPECT_EQ(mLead(c.hand, SPADES, FOUR_SPADES), Cards(c.allowed)) << c.parity << " " << c.hand;
    }
}

TEST_F(LeadAgreements, CashOutCardAgainstNotrump)
{
    mUnbidNT(AK, AKQJ, 5, 13) = 512;  // fourth best from A K x x x
    mUnbidNT(AK, AKQJ, 3, 3) = 2048;  // the king from A K x
    // Four top tricks against 3NT do not beat it: only the agreed card.
    EXPECT_EQ(mLead("AK753.AK4.9862.5", SPADES, THREE_NOTRUMPS), Cards("5"));
    // Five do: the card led from A K 2 is allowed as well.
    EXPECT_EQ(mLead("AK753.AKQ.9862.5", SPADES, THREE_NOTRUMPS), Cards("K5"));
    // When that card is below the run, the ace.
    mUnbidNT(AK, AKQJ, 3, 3) = 1024;
    EXPECT_EQ(mLead("AK753.AKQ.9862.5", SPADES, THREE_NOTRUMPS), Cards("A5"));
    // Not against a suit contract.
    mUnbidSuit(AK, AK, 5, 13) = 512;
    EXPECT_EQ(mLead("AK753.AKQ.9862.5", SPADES, FOUR_HEARTS), Cards("5"));
}

TEST_F(LeadAgreements, SpecialLeads)
{
    // Lowest when low: fourth best from Q 8 6 4 2 becomes the two.
    profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[52] = 512;  // H x x x x+
    EXPECT_EQ(mLead("Q8642.A52.K94.72", SPADES, THREE_NOTRUMPS), Cards("4"));
    profile.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = true;
    EXPECT_EQ(mLead("Q8642.A52.K94.72", SPADES, THREE_NOTRUMPS), Cards("2"));
    // The king from A K x at the five level.
    profile.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus] = true;
    mUnbidSuit(AK, AK, 3, 3) = 4096;
    EXPECT_EQ(mLead("AK7.Q52.K942.752", SPADES, FIVE_HEARTS), Cards("K"));
    EXPECT_EQ(mLead("AK7.Q52.K942.752", SPADES, FOUR_HEARTS), Cards("A"));
    // Second from T x x x to ask for a switch to A Q x x.
    profile.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] = true;
    EXPECT_EQ(mLead("T642.AQ52.K94.72", SPADES, THREE_NOTRUMPS), Cards("6"));
}

TEST_F(LeadAgreements, SuitPreferenceWithALikelyRuff)
{
    // Against 4S the opponents showed eight hearts, the leader holds four:
    // partner is likely to ruff, and the spot asks for diamonds (the ace).
    profile.m_aSuitPreferenceAgreements[kSuitPreferenceOpeningLeadWithLikelyRuff] = true;
    lhoShown = 4;
    rhoShown = 4;
    EXPECT_EQ(mLead("75.8632.A942.Q72", HEARTS, FOUR_SPADES), Cards("8"));
    EXPECT_EQ(mLead("75.8632.Q942.A72", HEARTS, FOUR_SPADES), Cards("2"));
}

TEST_F(LeadAgreements, ComputerOpponentStyles)
{
    auto& style = profile.m_generalCaseEnumerationAgreements.m_computerOpponent;
    style = 2;
    EXPECT_EQ(mLead("A742.Q52.K94.752", SPADES, FOUR_HEARTS), Cards("A"));
    EXPECT_EQ(mLead("KQ742.Q52.K94.75", SPADES, FOUR_HEARTS), Cards("K2"));
    style = 5;
    EXPECT_EQ(mLead("KQ7432.Q52.K94.7", SPADES, THREE_NOTRUMPS), Cards("K4"));
}

TEST_F(LeadAgreements, DispatchByWhatTheAuctionShowed)
{
    // Partner's suit against a suit contract: the top of A K x.
    profile.m_aChosenPdSuitOpeningLeadsAgainstSuit[4] = 4096;
    profile.m_aChosenUnbidOpeningLeadsAgainstSuit[22] = 2048;
    EXPECT_EQ(mLead("AK7.Q52.K942.752", SPADES, FOUR_HEARTS), Cards("K"));
    partnerShown = 5;
    EXPECT_EQ(mLead("AK7.Q52.K942.752", SPADES, FOUR_HEARTS), Cards("A"));
    // The opponents' suit against notrump.
    partnerShown = 0;
    lhoShown = 4;
    profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump[16] = 2048;  // K Q J x+
    EXPECT_EQ(mLead("KQJ7.Q52.K942.75", SPADES, THREE_NOTRUMPS), Cards("Q"));
}

TEST_F(LeadAgreements, AlternativeRulesOfTestKind1749)
{
    struct Case {
        const char* name;
        const char* hand;
        eSuit suit;
        int contract;
        const char* normal;
        const char* alternative;
    } cases[] = {
        {"the ten is no honour of H x x x x", "KT642.A52.J94.72", SPADES, THREE_NOTRUMPS, "4", "K"},
        {"a ten doubleton is x x", "T4.A5.QJ9432.K72", SPADES, FOUR_HEARTS, "T", "4"},
        {"K Q x x against a slam: the K Q x card", "KQ76.A52.J94.752", SPADES, SIX_NOTRUMPS, "6", "Q"},
        {"scattered honours, three cards: low", "KJ5.A542.J94.752", SPADES, THREE_NOTRUMPS, "K", "5"},
        {"... with the ace on top as well", "AJ5.A542.J94.752", SPADES, THREE_NOTRUMPS, "A", "A5"},
        {"A Q T 9 x: as Q T 9 x, one card down, and the ace", "AQT95.A52.J94.72", SPADES, FOUR_HEARTS, "A",
         "AQ"},
    };
    profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[52] = 4096;   // H x x x x+
    profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[53] = 512;    // H H x x x+
    profile.m_aChosenUnbidOpeningLeadsAgainstSuit[14] = 2048;      // x x
    profile.m_aChosenUnbidOpeningLeadsAgainstSuit[15] = 4096;      // H x
    mUnbidNT(KQ, AKQJ10, 3, 3) = 2048;                             // K Q x: the queen
    mUnbidNT(KQ, AKQJ10, 4, 4) = 512;                              // K Q x x: fourth best
    mUnbidNT(2560, AKQJ10, 3, 3) = 4096;                           // K J x
    mUnbidNT(4608, AKQJ10, 3, 3) = 4096;                           // A J x
    mUnbidSuit(1408, AKQJ109, 4, 13) = 4096;                       // Q T 9 x+: the queen
    for (const Case& c : cases) {
        profile.m_testKind = 0;
        EXPECT_EQ(mLead(c.hand, c.suit, c.contract), Cards(c.normal)) << c.name;
        profile.m_testKind = 1749;
        EXPECT_EQ(mLead(c.hand, c.suit, c.contract), Cards(c.alternative)) << c.name;
    }
}

TEST(LeadAgreementCards, OrdinalBitmapCountsFromTheTop)
{
    EXPECT_EQ(CSignalChoices::mOrdinalToCards(4096, Cards("KQ863"), 5), Cards("K"));
    EXPECT_EQ(CSignalChoices::mOrdinalToCards(2048 | 256, Cards("KQ863"), 5), Cards("Q3"));
    EXPECT_EQ(CSignalChoices::mOrdinalToCards(1024, Cards("T9"), 2), 0);  // no third card
    EXPECT_EQ(CSignalChoices::mOrdinalToCards(0, Cards("KQ863"), 5), 0);
}

}  // namespace
