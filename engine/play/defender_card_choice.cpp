// The defender's card: the analyses in order, the rule card of the lead or
// of the following rules, cashing a solid suit and unblocking, the mapping
// back to real ranks, and the move onto the cards the agreements allow.
#include "engine/model/ut.h"
#include "engine/play/defender_play_situation.h"
#include "engine/play/signal_choices.h"

namespace {

constexpr CDefenderPlaySituation::sLengthAndHonors Row(int length, int honors) { return {length, honors}; }

// The lowest card of the unbroken run of `holding` that starts at its highest card.
int LowestOfTopRun(int holding)
{
    int card = CUt::mHighestCard(holding);
    while ((card >> 1) & holding) card >>= 1;
    return card;
}

}  // namespace

const CFixedLenVec7<CDefenderPlaySituation::sLengthAndHonors> CDefenderPlaySituation::m_harmfulDiscards(
    Row(1, ACE), Row(2, KQ), Row(2, KING), Row(2, KING | JACK), Row(3, QUEEN), Row(3, QJ), Row(4, JACK));
// Entry i belongs to row i of m_harmfulDiscards, so both tables must keep the same order: the
// doubleton king in row 2 is paired with ace and queen in dummy.
const CFixedLenVec7<int> CDefenderPlaySituation::m_dummyHarmfulKeycards(
    KING, ACE | JACK, ACE | QUEEN, ACE | QUEEN | TEN, ACE | KING | JACK, ACE | KING | TEN, ACE | KING | QUEEN | TEN);
const CFixedLenVec6<CDefenderPlaySituation::sLengthAndHonors> CDefenderPlaySituation::m_mostlyHarmfulDiscards(
    Row(2, QUEEN), Row(3, JACK), Row(3, KING), Row(3, KING | JACK), Row(3, KQ), Row(1, KING));

// The early returns answer forced or random cards without running the analyses, and then leave the
// history and replay arguments as the caller passed them.
sCard CDefenderPlaySituation::mHintPlay(CFixedLenVecSuit4<ePrimitiveSignal>& history, int& replayedTricks,
                                        tHand& ownReplayHand, tHand& dummyReplayHand,
                                        CFixedLenVecPartnership2<int>& replayTricksWon, CTestMarks& marks)
{
    if (m_profiles[mPartnershipOf(m_player)].m_randomPlay) return mRandomPlay();
    if (m_trickIndex == 12) {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_hand.m_holdings[s]) return sCard(static_cast<eSuit>(s), m_hand.m_holdings[s] & -m_hand.m_holdings[s]);
        return sCard();
    }
    if (m_cardsInTrick > 0) {
        const eSuit led = m_playRecord(m_trickIndex, 0).suit;
        if (m_hand.m_lengths[led] == 1) return sCard(led, m_hand.m_holdings[led]);
    }
    mGeneralCaseAnalysis(marks);
    mGeneralPlayAnalysis(marks);
    mAfterOpeningLeadAnalysis(marks);
    mSetUpStructuresForNewSignals();
    mDefenderSignalAnalysis(marks);
    mDefenderSpecificAnalysis(marks);
    mGetSignalHistory(history, replayedTricks, ownReplayHand, dummyReplayHand, replayTricksWon, marks);
    return mComputeDefendersPlay(marks);
}

// The follow rules return 0 when the position calls for no particular card; only then does the
// signal choose the rank. A singleton or a void is settled first.
sCard CDefenderPlaySituation::mComputeDefendersAfterLead(CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    if (mN(led) == 1) return sCard(led, mH(led));
    if (mN(led) == 0) return mRuffOrDiscard(marks);
    int card = mComputePreferredFollowRank(marks);
    if (card == 0) card = mComputeSignalingRank();
    return sCard(led, card);
}

sCard CDefenderPlaySituation::mComputeDefendersPlay(CTestMarks& marks) const
{
    const sCard rule = m_cardsInTrick == 0 ? mComputeDefendersLead(marks) : mComputeDefendersAfterLead(marks);
    const eSuit suit = rule.suit;
    if (suit > SPADES) return sCard();
    int card = rule.rank;
    const int d = mH(suit);
    const int n = mN(suit);

    // Cashing a solid suit and unblocking, once the first trick is over.
    if (m_trickIndex > 0) {
        const int g = mUn(suit);
        const int u = mU(suit);
        int dummy = mD(suit);
        int e = mDn(suit);
        const bool dummyStillToPlay = m_cardsInTrick == 0 || (mBeforeDummy() && m_cardsInTrick <= 2);
        // Dummy must still spend a card on this trick, so its lowest is taken off first: K 7 2
        // counts as K 7 with e = 2.
        if (dummyStillToPlay && dummy) {
            dummy &= dummy - 1;
            --e;
        }
        const bool leading = m_cardsInTrick == 0;
        const bool considered =
            d <= ACE || (e < n && (leading || (suit == m_suitLed && m_currentWinningSuit == suit)));
        if (considered) {
            bool solid = false;
            // Solid means that below the ace there are enough cards above dummy's best, and above
            // the best unseen card, to outlast each holding. With A K Q 4 against dummy's
            // remaining J and unseen T 9, king and queen give 2 >= 1 and 2 >= 2, so the ace is
            // led.
            if (d > ACE && g < n) {
                const int rest = d & ~ACE;
                const int aboveDummy = CUt::mCardsHeld(rest & ~((CUt::mHighestCard(dummy) << 1) - 1));
                const int aboveUnseen = CUt::mCardsHeld(rest & ~((CUt::mHighestCard(u) << 1) - 1));
                solid = aboveDummy >= e && aboveUnseen >= g;
            }
            const bool unblock = (leading || mPartnerWins()) && (mShownOut(m_declarer, suit) || u == 0) && e == 0 &&
                                 (g >= n || (g == 0 && n != 0));
            if (unblock && d)
                card = leading ? CUt::mHighestCard(d) : LowestOfTopRun(d);
            else if (solid)
                card = leading ? ACE : LowestOfTopRun(d);
        }
    }

    // The real card in the same place as the translated one.
    int real = 0;
    if (card != 0 && (card & (card - 1)) == 0 && (d & card)) {
        // Translation changes ranks but not order, so the count of own cards below identifies the
        // card. If translated K J 9 stands for real Q T 5, the jack has one card below it;
        // clearing the five leaves the ten as lowest.
        const int place = CUt::mCardsHeld(d & (card - 1));
        int holding = m_hand.m_holdings[suit];
        for (int i = 0; i < place; ++i) holding &= holding - 1;
        real = holding & -holding;
    }
    if (real == 0) return sCard(suit, 0);
    return sCard(suit, mMoveOntoAllowed(real, mAllowedCards(suit, marks), m_hand.m_holdings[suit]));
}

int CDefenderPlaySituation::mMoveOntoAllowed(int const& rule, int const& allowed, int const& holding)
{
    // An empty allowed set, or one naming a card not held, is ignored as a whole, so the result is
    // a held card whenever the rule card is.
    if (allowed == 0 || rule == 0 || (allowed & ~holding) || (allowed & rule)) return rule;
    if ((allowed & (allowed - 1)) == 0) return allowed;
    const int highest = CUt::mHighestCard(allowed);
    const int lowest = allowed & -allowed;
    if (rule > highest) return highest;
    if (rule < lowest) return lowest;
    // Between two allowed cards: the higher one when it is equal to the rule
    // card (every card between them held), else the lowest allowed.
    const int between = (highest - 1) & ~((rule << 1) - 1);
    // With the eight as rule card and J and 4 allowed, J T 9 8 4 plays the jack, since ten and
    // nine are held; J 9 8 4 plays the four.
    return (holding & between) == between ? highest : lowest;
}

int CDefenderPlaySituation::mAllowedCards(eSuit const& suit, CTestMarks& marks) const
{
    sSignalingArguments arguments;
    mFillSignalingArguments(arguments, suit, true);
    arguments.m_marks = &marks;
    return CSignalChoices::mNewSignalingCardsAfterOpeningLead(arguments);
}
