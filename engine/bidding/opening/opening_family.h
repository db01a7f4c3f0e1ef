// What the four opening charts (standard, Acol, La Majeure, Forum D) share:
// the auction facts every opening chart reads (seat, vulnerability, the
// riskiness of the profile), their common suitability test, and the rules
// that more than one of their flowcharts runs. A chart's node calls the
// function here; no chart keeps a copy of a shared rule.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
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
    CBiddingConventionCard const& mRanges() const { return m_situation.m_ourProfile.m_conventionCard; }
    bool mFourthSeat() const { return m_facts.m_seat == 3; }
    bool mThirdSeat() const { return m_facts.m_seat == 2; }
    bool mTwoLevel(eBiddingConventionCardValue value) const { return mCard(TWO_LEVEL_OPENINGS) == value; }
    bool mArtificial(eBiddingConventionCardValue value) const
    {
        return mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == value;
    }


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
    // How many of the ace, king and queen L holds.
    int mTopHonours() const;
    // A suit other than L with at least this many cards.
    bool mOtherSuitWithAtLeast(int cards) const;
    // A major other than L with at least this many cards.
    bool mOtherMajorWithAtLeast(int cards) const;
    // A suit other than L without a card.
    bool mOtherSuitVoid() const;
    // The number of suits of exactly this length.
    int mSuitsOfLength(int cards) const;
    // The aces held outside L.
    int mOutsideAces() const;

    // No suit shorter than two or longer than five, and at most one doubleton
    // unless fiveFourTwoTwo lets 5-4-2-2 in.
    bool mNotrumpShape(bool fiveFourTwoTwo) const;
    // The card's 5-4-2-2 agreement for notrump openings.
    bool mFiveFourTwoTwo() const { return mCard(ALLOW_FIVE_FOUR_TWO_TWO_NT) == IS_ON; }
    // No five-card major, or the card lets one into 1NT.
    bool mMajorsFitNotrump() const;
    // Gambling 3NT on a minor of seven or more: ace-king-queen, or ace-king-jack
    // with eight cards, and no ace or king outside.
    bool mGamblingMinor() const;
    // 3NT on a solid minor of seven or more: ace-king-queen (with seven
    // cards also the jack when sevenNeedsJack), and no quick trick outside.
    bool mSolidMinorOnly(bool sevenNeedsJack) const;
    // Flannery 2D: five hearts, four spades, 11-15 HCP.
    bool mFlanneryHand() const;
    // Mini Roman 2D: a 4-4-4-1 or 5-4-4-0 hand with 11-15 HCP.
    bool mMiniRomanHand() const;
    // A seven-card major for the four level (Namyats or four of the major).
    bool mNamyatsHand() const;
    // Four of the major, or its Namyats transfer (4C for hearts, 4D for spades)
    // when the hand holds an outside ace or king and enough playing tricks.
    int mNamyatsBid() const;
    // A game-forcing two-bid (the Benjamin 2D, the Acol 2C): a balanced
    // hand with at least minTP, or nine playing tricks with two quick tricks
    // outside L.
    bool mGameForceHand(int minTP) const;
    // A strong 2C where the other two-bids are weak.
    bool mStrongTwoClubsOverWeakTwos() const;
    // A strong two-suiter: L of strong quality with a second suit of five or
    // more, each good enough for a strong two-bid.
    bool mStrongTwoSuiter() const;
    // A fourth-seat two-bid: a six-card L other than clubs with two of its
    // top three honours and three honours in all, 10-14 HCP and 12-16 TP.
    bool mFourthSeatTwoBidHand() const;
    // The fourth-seat two-bid of the Acol and La Majeure charts: not in
    // diamonds when 2D is Flannery.
    bool mFourthSeatWeakTwoHand() const;
    // A six-card diamond suit that 2D may show, or a six-card major.
    bool mWeakTwoSuitAvailable() const;
    // The card plays a weak two-bid in L: weak twos or Benjamin, and in
    // diamonds neither Benjamin nor Flannery nor Mini Roman takes 2D.
    bool mWeakTwoInLOnCard() const;
    // A Benjamin weak two in a major: L a six-card major with minHCP to 10
    // HCP (9 or more in fourth seat) and at most 13 TP, with no four cards in
    // the other major when otherMajorRefuses, then the weak-two checks from
    // soundHCP.
    bool mBenjaminWeakMajor(int minHCP, int soundHCP, bool otherMajorRefuses) const;
    // The weak two in L, or pass: 3+ HCP (9+ in fourth seat), then the
    // weak-two checks (fiveForSound as in mWeakTwoTable).
    int mWeakTwoBid(bool fiveForSound = true) const;
    // Whether the hand is worth an opening bid at the one level, by the
    // profile's opening riskiness; the rule of twenty for the aggressive
    // styles. In the rule of twenty a singleton with high-card points other
    // than the ace and the jack costs one point, or, with
    // fullSingletonPoints, every singleton but the ace costs its points.
    bool mOpeningHand(bool fullSingletonPoints) const;
    // The first rungs of every opening chart's one-level rule: with no suit
    // longer than four, a hand below a 1NT range that starts at 12 or less
    // passes; 13 HCP opens; riskiness -2 passes the rest; 12 HCP with 14 TP,
    // or in third seat 11 HCP with a five-card major, opens; riskiness -1
    // passes the rest; 14 TP opens. Empty when the chart's own rungs are to
    // decide.
    std::optional<bool> mFirstOpeningRungs() const;
    // The light rungs of the standard, Acol and La Majeure rules, once the
    // first rungs leave the hand open: two quick tricks with 13 TP or 12 HCP,
    // both majors of five with 10 HCP, two quick tricks with 12 TP and a
    // five-card major, in third seat 10 HCP with two quick tricks or a
    // five-card major, and in fourth seat five spades with HCP and spades
    // adding to 15 or more.
    bool mLightOpeningRungs() const;
    // The rule of twenty's count: the high-card points, less those of short
    // honours, plus the lengths of the two longest suits.
    int mRuleOfTwentyCount(bool fullSingletonPoints, eSuit& first, eSuit& second) const;
    // The two longest suits, the longer first: clubs against diamonds
    // (diamonds among equals), then hearts and spades each taking the first
    // place when strictly longer, or else the second when strictly longer.
    void mTwoLongestSuits(eSuit& first, eSuit& second) const;
    // A weak two in L once the seat and strength checks are met: no second
    // suit of five, some high-card points in L, and at riskiness below 2
    // at least minHCP and the vulnerability table.
    bool mWeakTwoSuit(int minHCP, bool fiveForSound) const;
    // The vulnerability rows of a weak two in L with riskiness r (the table
    // after the seat, length and strength checks of each chart).
    // fiveForSound: at riskiness -1 and -2 the hand needs 5 HCP.
    bool mWeakTwoTable(int r, bool fiveForSound) const;
    // The level of a preempt in L by its playing tricks: 3 to 5, never four
    // of a minor, never five of a major. raw receives the level before it
    // was bounded.
    int mPreemptLevel(int& raw) const;
    // How a preempt weighs the high cards outside L (X, with A the aces
    // there) at riskiness 0 and below.
    enum ePreemptOutsideRule {
        // Pass with X of 6, or X of 5 and no ace.
        PREEMPT_OUTSIDE_SIX_OR_FIVE_WITHOUT_ACE,
        // Pass with X of 6 and an ace.
        PREEMPT_OUTSIDE_SIX_WITH_ACE,
    };
    // A preempt in L at the level of its playing tricks, or pass, judged by
    // the riskiness, the vulnerability and the suit's intermediates; no
    // preempt with more than maxHCP.
    int mPreemptBid(int maxHCP = 11, ePreemptOutsideRule outside = PREEMPT_OUTSIDE_SIX_OR_FIVE_WITHOUT_ACE) const;
    // A fourth-seat preempt: with nine playing tricks or more, L at the level
    // of the playing tricks less six (three to seven), else pass.
    int mFourthSeatPreempt() const;
    // A three-level preempt judged by the riskiness and vulnerability alone:
    // a second suit of five, too many points outside L or a bare suit refuse.
    bool mPlainPreemptHand() const;

    sOpeningFacts m_facts;
};

// The base of every opening chart's explanation: a view of the situation of
// the call explained, built for one question, and the meanings that more than
// one chart gives its calls.
class COpeningFamilyInterpSituation {
public:
    explicit COpeningFamilyInterpSituation(CInterpSituation const& situation);

    CInterpSituation const& m_situation;
    CBiddingConventionCard::tValues const& m_ourCard;
    CBiddingConventionCard const& m_card;
    sOpeningFacts m_facts;

protected:
    bool mFourthSeat() const { return m_facts.m_seat == 3; }
    bool mThirdSeat() const { return m_facts.m_seat == 2; }
    bool mIsOn(eBiddingConventionCardSlot slot) const { return m_ourCard[slot] == IS_ON; }

    static void mAtLeast(sRange& range, int least) { range.m_min = least; }
    static void mAtMost(sRange& range, int most) { range.m_max = most; }
    static void mBetween(sRange& range, int least, int most) { range = sRange{least, most}; }
    // The suit's honour count and high-card points at least these.
    static void mHonours(CMeaning& meaning, int suit, int honours, int points);
    // The majors other than the suit hold at most three cards.
    static void mNoOtherFourCardMajor(CMeaning& meaning, int suit);
    // A call explained by one meaning.
    static CCallInfo mOnly(CMeaning const& meaning);
    // A pass while nobody has opened: at most 12 TP and 11 HCP.
    static CMeaning mPassMeaning();
    // 5NT: notrump shown, nothing more.
    static CCallInfo mFiveNotrumpMeaning();

    // Notrump shown with lo-hi HCP, the minors 2 to minorMost cards and the
    // majors 2 to majorMost; balanced unless the card lets 5-4-2-2 in when
    // balanced is asked for.
    CMeaning mNotrumpMeaning(int lo, int hi, int minorMost, int majorMost, bool balanced) const;
    // The longest a major may be in a 1NT opening: five when the card allows it.
    int mNotrumpMajorMost() const { return mIsOn(ALLOW_FIVE_CARD_MAJOR_1NT) ? 5 : 4; }
    // 1NT in the card's range, announced: balanced, the minors 2 to minorMost
    // cards and the majors as the card allows; with tpInRange also the TP in
    // the range or one above it.
    CCallInfo mOneNotrumpMeaning(int minorMost, bool tpInRange) const;
    // Flannery 2D: five hearts and four spades, 11-15 HCP.
    CCallInfo mFlanneryMeaning(bool spadesShown) const;
    // Mini Roman 2D: one short suit and four or five cards in each other.
    CCallInfo mMiniRomanMeaning() const;
    // The 2D of Flannery (as mFlanneryMeaning) or Mini Roman when the card
    // plays one; empty for other calls and agreements.
    std::optional<CCallInfo> mFlanneryOrMiniRomanMeaning(int call, bool spadesShown) const;
    // The strong 2C over weak twos: three ways to be strong, no suit shown.
    CCallInfo mStrongTwoClubsMeaning() const;
    // Benjamin's strong 2C (20-23 TP, forcing) or 2D (23 TP or nine playing
    // tricks, game forcing), alerted; the bid's own suit shown when suitShown.
    CCallInfo mBenjaminStrongMeaning(int call, bool suitShown) const;
    // One of a suit with five-card majors, each alternative a copy of b: 1C
    // five clubs, or three or four with at most three diamonds; 1D four
    // diamonds, or three with at most three clubs; 1H and 1S five cards.
    static CCallInfo mFiveCardMajorOneBid(int call, CMeaning const& b);
    // A fourth-seat two-bid: six good cards and 10-14 HCP.
    CMeaning mFourthSeatTwoBidMeaning(int suit) const;
    // A fourth-seat Benjamin two-bid: the fourth-seat two-bid with at most
    // three cards in each other suit.
    CMeaning mFourthSeatBenjaminMeaning(int suit) const;
    // A weak two in the suit with that length, refined by the adjusted
    // preempting riskiness and the vulnerability.
    CMeaning mWeakTwoMeaning(int suit, sRange length) const;
    // A two-bid of a card with weak twos: 2C the strong 2C, any other the
    // weak two with that length, or in fourth seat the fourth-seat two-bid.
    CCallInfo mWeakTwosMeaning(int call, sRange length) const;
    // Gambling 3NT: a solid seven-card minor and no ace or king outside.
    CCallInfo mGamblingMeaning(int hcpMin, int hcpMax, int suitHCP) const;
    // Namyats on: 4C and 4D a strong seven-card major, 4H and 4S a weaker one.
    CCallInfo mNamyatsMeaning(int call) const;
    // 4NT, asking for aces.
    CCallInfo mAceAskMeaning(bool labelled) const;
    // A slam (or another high bid) in the strain: five cards in a suit and
    // the playing tricks of its level, or 11 in fourth seat when fourthSeatRow.
    CMeaning mHighLevelMeaning(int call, bool fourthSeatRow) const;
    // Four-level and higher openings of the standard and Forum D charts.
    CCallInfo mFourLevelAndAbove(int call) const;
};
