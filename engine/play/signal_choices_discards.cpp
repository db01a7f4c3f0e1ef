// The cards a defender may play when not following suit: the trump echo
// when ruffing, and the discard signals (attitude, count, odd/even,
// Lavinthal and revolving suit preference). K is the set of cards kept out
// of the signal (the honours), S the spots that may carry it.
#include "engine/model/calls.h"
#include "engine/play/signal_choices.h"
#include "engine/play/signal_holdings.h"
#include "engine/situations/signaling_arguments.h"

using namespace signal_holdings;

namespace {

// One card per run of touching cards, the lowest of each run.
int LowestOfEachRun(int h)
{
    // Works downwards so that a card is tested while its lower neighbour is still in h. K Q J 7
    // loses the king, then the queen, leaving J 7; working upwards would remove the queen first
    // and so keep the king.
    for (int c = ACE; c > Lowest(h); c >>= 1)
        if ((h & c) && (h & (c >> 1))) h &= ~c;
    return h;
}

int Ruff(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    // Under the old code a second or later ruff follows the pattern of the earlier cards, or
    // allows the whole holding when there is none.
    if (a.mOldCodeMode() && a.m_playedBefore > 0) {
        int cards = 0;
        return CSignalChoices::mLeadPatternContinuation(a, cards) ? cards : h;
    }
    int allowed = h;
    const int parity = a.m_general.m_trumpParityWhenRuffing;
    // An echo needs two spots below the ten and a first play in the suit; parity 0 turns it off.
    if (parity != 0 && a.m_playedBefore == 0 && Count(Below(h, TEN)) >= 2) {
        const bool echo = (parity == 1 && n > 2) || (parity == 2 && n % 2 == 1) || (parity == 3 && n % 2 == 0) ||
                          (parity == 4 && a.m_oddHandForVinje);
        if (echo) {
            // Dropping the lowest card makes the ruff high. With K 6 5 3 the 3 goes, then the 5
            // because the 6 touches it, leaving K 6; without that second step LowestOfEachRun
            // would answer with the 5.
            allowed &= ~Lowest(allowed);
            // The run that now starts the holding keeps only its top card.
            for (int c = Lowest(allowed); allowed & (c << 1); c <<= 1) allowed &= ~c;
        }
    }
    return LowestOfEachRun(allowed);
}

// A count signal in the discarded suit.
int DiscardCount(sSignalingArguments const& a, int s, int k)
{
    const int h = a.mH();
    const bool oddLength = a.mN() % 2 == 1;
    const bool oldCode = a.mOldCodeMode();
    // Setting 0 shows an odd length with a low card and an even length with a high one; other
    // settings swap the two.
    if (a.m_general.m_cardingCountDiscard == 0) {
        if (oddLength) return CSignalChoices::mLowCard(s, k);
        return CSignalChoices::mHighCountCard(s, k, h, oldCode, !oldCode);
    }
    if (!oddLength) return CSignalChoices::mLowCard(s, k);
    return CSignalChoices::mHighCountCard(s, k, h, oldCode);
}

// Count by the eight-up, seven-down split, for the styles that keep giving
// count on later discards.
int LaterDiscardCount(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int k = h & ~kSevenDown;
    const int s = h & kSevenDown;
    // With setting 0, Q 7 5 2 has even length, so the result is Q 7; 7 5 2 has odd length and
    // gives the 2. Cards from the eight up stay allowed either way.
    const bool lowFirst = (a.mN() % 2 == 1) == (a.m_general.m_cardingCountDiscard == 0);
    return k | (lowFirst ? Lowest(s) : Highest(s));
}

// The two suits that are neither the led suit nor the discarded one, the
// lower-ranking first, and which of them the player would rather have led.
struct sOtherSuits {
    eSuit m_lower = NO_SUIT;
    eSuit m_higher = NO_SUIT;
    eSuit m_preferred = NO_SUIT;
};

sOtherSuits OtherSuits(sSignalingArguments const& a)
{
    sOtherSuits o;
    // Exactly two suits remain provided the discard is not in the led suit. With hearts led and a
    // diamond discarded, clubs become the lower and spades the higher.
    const eSuit led = a.mLedCard().suit;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == led || suit == a.m_suit) continue;
        (o.m_lower == NO_SUIT ? o.m_lower : o.m_higher) = static_cast<eSuit>(suit);
    }
    CTestMarks local;
    CTestMarks& marks = a.m_marks ? *a.m_marks : local;
    auto strength = [&](eSuit suit) {
        return CSignalChoices::mStrengthOfEncouragement(marks, suit, a.m_play, a.m_trickIndex, a.m_position, a.m_hand,
                                                        a.m_visibleHand, a.m_player, a.m_declarer);
    };
    // Equal strengths go to the lower suit.
    o.m_preferred = strength(o.m_higher) > strength(o.m_lower) ? o.m_higher : o.m_lower;
    return o;
}

int Discard(sSignalingArguments const& a)
{
    const sGeneralCaseEnumerationAgreements& g = a.m_general;
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const int style = a.mStyle();
    const bool oldCode = a.mOldCodeMode();

    // A suit already played from continues its pattern first. If there is none, the old code
    // allows the whole holding, while the other styles go on to the rules below.
    if (a.m_playedBefore > 0) {
        int cards = 0;
        if (CSignalChoices::mLeadPatternContinuation(a, cards)) return cards;
        if (oldCode) return h;
    } else if (a.m_discards > 0 && style != 5) {
        // These styles signal with their first discard alone, so a later discard in a fresh suit
        // leaves here; style 5 is exempt and goes on.
        if (style == 6) return h;
        if (style == 4) return Lowest(h);
        if (oldCode || style == 2 || style == 9 || style == 11) return LaterDiscardCount(a);
    }

    const int primary = g.m_primaryDiscard;
    if (primary == 0) return h;
    if ((primary == 1 || primary == 4) && a.m_aDiscardingAgreements[kDiscardingHighestFromFourHonorSequence] &&
        (ExactlyAmong(h, AKQJ, JACK) || ExactlyAmong(h, KQJ10, TEN) ||
         ExactlyAmong(h, QUEEN | JACK | TEN | NINE, NINE) || ExactlyAmong(h, JACK | TEN | NINE | EIGHT, EIGHT)))
        return Highest(h);
    // A doubleton with nothing above the ten asks for a ruff, provided the player still has a
    // trump. The notrump test must come before the length lookup, since NOTRUMP is no suit to
    // index by. From 9 4, primary 2 gives the 4 and the others the 9.
    if (primary >= 1 && primary <= 3 && a.m_aDiscardingAgreements[kDiscardingAgainstSuitEncourageWithDoubletonForRuff] &&
        n == 2 && h < JACK && a.mStrain() != NOTRUMP && a.m_hand.m_lengths[a.mStrain()] > 0)
        return primary == 2 ? Lowest(h) : Highest(h);

    int k = h & kTenUp;
    int s = h & kNineDown;
    // Style 5 stops signalling from the tenth trick on (indexes start at 0) and signals with the
    // seven or lower.
    if (style == 5) {
        if (a.m_trickIndex > 8) return h;
        k = h & ~kSevenDown;
        s = h & kSevenDown;
    } else if (style == 11) {
        k = h & ~kSevenDown;
        s = h & kSevenDown;
    }
    // From A 10 4 the split leaves the 4 as the lone spot, too few to signal with; moving the ten
    // across makes 10 or 4 a real choice.
    if (Holds(k, ACE | TEN) && !a.mLeft() && !(d & kTenUp) && n == 3 && !oldCode) {
        k &= ~TEN;
        s |= TEN;
    }
    // Held cards touching the top spot join the signal set: with J 10 9 3 the ten and jack move
    // over, so a high signal may be the jack.
    if (a.m_aGeneralCaseAgreements[kGeneralCaseEncourageForContinuationEvenWithDiscouragingHolding] && s)
        for (int up = Highest(s) << 1; up <= ACE && (h & up); up <<= 1) {
            s |= up;
            k &= ~up;
        }
    // A high or low signal needs two spots to choose between.
    if (Count(s) < 2) return h;

    if (primary == 5 || primary == 6) {
        if (a.m_discards > 0) return h;
        const sOtherSuits o = OtherSuits(a);
        bool high = false;
        if (primary == 5) {
            high = o.m_preferred == o.m_higher;
        } else {
            // The high card asks for the next suit up, wrapping from spades to clubs and stepping
            // over the led suit. Discarding a diamond on a heart lead, high asks for spades and
            // low for clubs.
            int next = (a.m_suit + 1) % 4;
            if (next != o.m_lower && next != o.m_higher) next = (a.m_suit + 2) % 4;
            high = next == o.m_preferred;
        }
        return k | (high ? Highest(s) : Lowest(s));
    }
    if (primary == 3) return DiscardCount(a, s, k);

    // Attitude and odd/even.
    if (a.m_playedBefore == 0 && a.m_aDiscardingAgreements[kDiscardingWithoutHonorInDummyStrongSuitGiveCount] &&
        !(h & (ACE | KING)) &&
        (((ExactlyAmong(d, ACE | QUEEN | JACK, JACK) || ExactlyAmong(d, KQ | JACK, JACK)) && a.mND() > 4) ||
         d >= AKQJ))
        return DiscardCount(a, s, k);
    const bool ledOnceByDeclarerSide =
        a.m_ledBefore == 1 && a.m_ledBeforeByPlayer == 0 && a.m_ledBeforeByPartner == 0;
    // Attitude belongs to the player's first card in the suit, or to the second if the earlier one
    // fell on a lead by declarer's side.
    if (a.m_playedBefore == 0 || (a.m_playedBefore == 1 && ledOnceByDeclarerSide)) {
        // Holdings compare as masks, highest card first: against a threshold of A 9 2, A 10 3
        // encourages and A 8 7 does not.
        const bool encourage =
            ((h & ACE) && h > g.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard) ||
            ((h & KING) && h > g.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard) ||
            ((h & QUEEN) && h > g.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard);
        if (primary == 4) return CSignalChoices::mOddEvenCard(encourage, s, k, h);
        // Primary 1 encourages with a high spot, primary 2 with a low one. The cards in k stay
        // allowed beside the signal.
        const bool high = encourage == (primary == 1);
        return k | (high ? Highest(s) : Lowest(s));
    }
    const int low = CSignalChoices::mLowCard(s, k);
    if (style == 5) return low;
    // Attitude has been given by now, so count follows unless the length is already known.
    if (a.m_playedBefore == 1 || (a.m_playedBefore == 2 && ledOnceByDeclarerSide && !oldCode))
        return a.m_lengthKnown ? low : DiscardCount(a, s, k);
    return low;
}

}  // namespace

int CSignalChoices::mDiscardOrRuffCards(sSignalingArguments const& a)
{
    // At notrump the strain equals no suit, so the card goes to Discard.
    return a.m_suit == a.mStrain() ? Ruff(a) : Discard(a);
}
