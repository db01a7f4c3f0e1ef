// What the four opening charts (standard, Acol, La Majeure, Forum D) share:
// the auction facts every opening chart reads (seat, vulnerability, the
// riskiness of the profile), their common suitability test, and the rules
// that more than one of their flowcharts runs. A chart's node calls the
// function here; no chart keeps a copy of a shared rule.
#pragma once

#include <initializer_list>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"

enum eOpeningVulnerability : int {
    // Only the opponents are vulnerable.
    VULNERABILITY_FAVOURABLE = 0,
    // Both sides or neither.
    VULNERABILITY_EQUAL = 1,
    // Only the bidder's side is vulnerable.
    VULNERABILITY_UNFAVOURABLE = 2,
};

// The auction and profile facts of a call made while nobody has opened.
struct sOpeningFacts {
    // Reads the player's situation; the auction analysis must have run.
    explicit sOpeningFacts(CInterpSituation const& situation);

    // 0 first seat .. 3 fourth seat.
    int m_seat;
    eOpeningVulnerability m_vulnerability;
    // The profile's opening riskiness, -2 (sound) .. 2 (aggressive).
    int m_openingRiskiness;
    // The profile's preempting riskiness, raised by one in third seat when
    // it is at most 1.
    int m_preemptRiskiness;
};

// An opening chart applies while nobody has opened and the player's own card
// plays one of the chart's systems.
bool OpeningChartSuitable(CInterpSituation const& situation,
                          std::initializer_list<eBiddingConventionCardValue> systems);

// The base of every opening chart's compute situation: the facts above, the
// long suit L of the bidder's hand and the rules the charts share.
class COpeningFamilyComputeSituation : public CChartComputeSituation {
public:
    explicit COpeningFamilyComputeSituation(CBiddingSituation const& situation);

protected:
    // The bidder's situation, analysed.
    CBiddingSituation const& mS() const { return m_situation; }
    // A card slot of the bidder's own card.
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mFourthSeat() const { return m_facts.m_seat == 3; }
    bool mThirdSeat() const { return m_facts.m_seat == 2; }

    // The long suit L (the longest, the higher-ranking among equals) and its
    // length n, holding v, honour count h and high-card points p; X the
    // high-card points outside it.
    eSuit mL() const { return m_situation.m_longestSuit; }
    int mN() const { return m_situation.m_longestLength; }
    int mV() const { return m_situation.m_holding[mL()]; }
    int mH() const { return m_situation.m_suitHonors[mL()]; }
    int mP() const { return m_situation.m_suitHCP[mL()]; }
    int mX() const { return m_situation.m_HCP - mP(); }
    bool mLIsMinor() const { return mL() == CLUBS || mL() == DIAMONDS; }
    // A suit other than L with at least this many cards.
    bool mOtherSuitWithAtLeast(int cards) const;
    // A major other than L with at least this many cards.
    bool mOtherMajorWithAtLeast(int cards) const;
    // The number of suits of exactly this length.
    int mSuitsOfLength(int cards) const;

    // Flannery 2D: five hearts, four spades, 11-15 HCP.
    bool mFlanneryHand() const;
    // Mini Roman 2D: a 4-4-4-1 or 5-4-4-0 hand with 11-15 HCP.
    bool mMiniRomanHand() const;
    // A seven-card major for the four level (Namyats or four of the major).
    bool mNamyatsHand() const;
    // Four of the major, or its Namyats transfer (4C for hearts, 4D for spades)
    // when the hand holds an outside ace or king and enough playing tricks.
    int mNamyatsBid() const;
    // The Benjamin game-forcing 2D.
    bool mBenjaminGameForceHand() const;
    // A strong 2C where the other two-bids are weak.
    bool mStrongTwoClubsOverWeakTwos() const;
    // Whether the hand is worth an opening bid at the one level, by the
    // profile's opening riskiness; the rule of twenty for the aggressive
    // styles. Singletons with high-card points other than the ace and the
    // jack cost one point each in the rule of twenty.
    bool mOpeningHand() const;
    // The two longest suits, the longer first: clubs against diamonds
    // (diamonds among equals), then hearts and spades each taking the first
    // place when strictly longer, or else the second when strictly longer.
    void mTwoLongestSuits(eSuit& first, eSuit& second) const;
    // The vulnerability rows of a weak two in L with riskiness r (the table
    // after the seat, length and strength checks of each chart).
    // fiveForSound: at riskiness -1 and -2 the hand needs 5 HCP.
    bool mWeakTwoTable(int r, bool fiveForSound) const;
    // The level of a preempt in L by its playing tricks: 3 to 5, never four
    // of a minor, never five of a major. raw receives the level before it
    // was bounded.
    int mPreemptLevel(int& raw) const;

    sOpeningFacts m_facts;
};
