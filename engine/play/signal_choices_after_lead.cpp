// The cards a defender may play after the opening lead under the
// partnership's carding agreements: the dispatch between leading, following
// suit, discarding and ruffing, and the rules for following suit (the
// signal set S of cards that may carry a signal and the winner set W of
// cards that may matter for the trick).
#include "engine/model/calls.h"
#include "engine/play/signal_choices.h"
#include "engine/play/signal_holdings.h"
#include "engine/situations/signaling_arguments.h"

using namespace signal_holdings;

namespace {

// The spots of the signal set: the nine down, or the seven down in the old
// code unless the style keeps the nine-down range there.
int Spots(sSignalingArguments const& a, bool keepsNine)
{
    return a.mOldCodeMode() && !keepsNine ? a.mH() & kSevenDown : a.mH() & kNineDown;
}

// Style 2's signal set: the seven down, the eight when it touches the seven,
// the nine when it touches that eight.
int SevenUpByTouch(int h)
{
    // The steps build on each other: 9 8 7 3 gives all four cards, while 9 8 3 gives only the 3,
    // because without the seven neither higher spot touches the set.
    int s = h & kSevenDown;
    if (Holds(h, SEVEN | EIGHT)) s |= EIGHT;
    if ((s & EIGHT) && (h & NINE)) s |= NINE;
    return s;
}

// Both fields are holding masks that start empty, so an early return can leave the winners at 0.
// They may share a card until the caller tidies them.
struct sSets {
    int m_signal = 0;
    int m_winners = 0;
};

// The signal set and the winner set of a player following to the first
// round of a suit (the first case that applies).
sSets SignalAndWinnerSets(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const int style = a.mStyle();
    const int position = a.m_position;
    const bool third = position == 2;
    const bool oldCode = a.mOldCodeMode();
    const sCard led = a.mLedCard();
    const bool ruffed = a.m_winningSuit != led.suit;
    const int v = a.m_winningRank;
    sSets sets;
    int& s = sets.m_signal;
    int& w = sets.m_winners;

    // Ranks are single bits, so h < v means that even the highest card held is below the winning
    // one.
    if (style == 5 && (third || n == 2) && (ruffed || h < v || h == (NINE | EIGHT))) {
        s = h & kNineDown;
        return sets;
    }
    const bool keepsNine469 = style == 4 || style == 9 || style == 6;
    // The trick cannot be won by following suit, so the winner set stays empty and only the range
    // of signal cards is chosen.
    if (ruffed || h < v) {
        s = Spots(a, keepsNine469);
        if (style == 2) {
            if (ruffed || !(third || position == 1 || n < 3 || Nth(2, h) >= NINE)) {
                s = SevenUpByTouch(h);
            } else {
                s = h & kEightDown;
            }
            // Extends the signal set upward one touching card at a time, so the order of the tests
            // matters: T 9 8 3 starts as 8 3, then gains the nine and then the ten, while T 9 3
            // stays at the 3.
            if (!ruffed) {
                if ((s & SEVEN) && (h & EIGHT)) s |= EIGHT;
                if ((s & EIGHT) && (h & NINE)) s |= NINE;
                if ((s & NINE) && (h & TEN)) s |= TEN;
            }
        }
        if (style == 9 && (s & NINE)) s |= h & TEN;
        if (style == 6 && !third) s = h & kEightDown;
        return sets;
    }
    // The hand can beat a low winning card here. The floor is the lowest rank that counts as a
    // winner; the cases below raise it when a card that beats v now is still better used as a
    // spot.
    if (v < NINE) {
        int floor = v;
        // Fourth hand plays last, so every card above v wins the trick and no raised floor is
        // needed; the signal comes from the losers.
        if (position == 3) {
            w = AtOrAbove(h, floor);
            const int rest = h & ~w;
            s = rest & (oldCode && style != 2 ? kSevenDown : kNineDown);
            if (style == 2) {
                s = rest & kSevenDown;
                if ((s & SEVEN) && (h & EIGHT)) s |= EIGHT;
                if ((s & EIGHT) && (h & NINE)) s |= NINE;
            }
            return sets;
        }
        if (style == 2) {
            // Keeps an eight or nine that continues from the seven out of the winners: Q 8 7 3
            // splits into Q and 8 7 3, Q 9 7 3 into Q 9 and 7 3, and Q 8 3 into Q 8 and 3.
            if (third) floor = !(h & SEVEN) ? EIGHT : (h & EIGHT) ? TEN : NINE;
            w = AtOrAbove(h, floor);
            s = h & ~w;
            return sets;
        }
        const bool right = !a.mLeft();
        if (position == 1 && !(h & kTenUp)) {
            // The notrump test comes before the length lookup, so the strain is used as a suit
            // index only when there is a trump suit.
            const bool dummyCanRuff =
                a.mND() == 0 && a.mStrain() != NOTRUMP && a.m_visibleHand.m_lengths[a.mStrain()] > 0;
            if (right || (d & kTenUp) || dummyCanRuff) {
                s = h;
                return sets;
            }
        }
        if (right) {
            // A four, five or six that beats v is treated as a spot: with K 6 4 3 over a 2, the
            // floor becomes seven, leaving K as winner and 6 4 3 as signals.
            if (style != 6 && floor < SEVEN) floor = SEVEN;
            w = AtOrAbove(h, floor);
            s = h & ~w;
            if (style == 5)
                for (int spot = SIX; spot <= EIGHT; spot <<= 1)
                    if ((s & spot) && (h & (spot << 1))) s |= spot << 1;
        } else {
            // On declarer's left the dummy plays after this hand, so its cards raise the floor: up
            // to seven if its highest card reaches that far, then to its lowest card, since a card
            // below that loses to whatever the dummy follows with.
            if (floor < SEVEN && floor < Highest(d)) floor = Highest(d) < SEVEN ? Highest(d) : SEVEN;
            if (floor < Lowest(d)) floor = Lowest(d);
            w = AtOrAbove(h, floor);
            // With a floor of nine or more, the cards below it could include a ten or an honour,
            // so the signal set is cut to the spots. Such a card then belongs to neither set.
            s = floor < NINE ? h & ~w : Spots(a, style == 5);
        }
        return sets;
    }
    // The ace cannot be the winning card here, as any hand without it took the h < v branch, so
    // the shift stays within the suit.
    w = AtOrAbove(h, v << 1);
    s = Spots(a, keepsNine469 || style == 5);
    if (style == 2) s = SevenUpByTouch(h);
    if (style == 9 && (s & NINE)) s |= h & TEN;
    if (style == 6 && !third) s = h & kEightDown;
    return sets;
}

// Keeps one card of each group of equal cards among the winners: touching
// cards, and cards with nothing between them that could still matter.
int OneCardPerGroup(sSignalingArguments const& a, int w)
{
    const bool secondOrThird = a.m_position == 1 || a.m_position == 2;
    const int d = a.mD();
    const int winning = a.m_winningSuit == a.mLedCard().suit ? a.m_winningRank : 0;
    // Walks down from the ace and drops the higher card of each equal pair, so the lowest of a
    // group remains: K Q J leaves the jack.
    for (int c = ACE; w && c > Lowest(w); c >>= 1) {
        if (!(w & c)) continue;
        if (w & (c >> 1)) {
            w &= ~c;
            continue;
        }
        if (!secondOrThird || a.mOldCodeMode()) continue;
        const int next = Highest(Below(w, c));
        // The ranks strictly between two winners. On declarer's left, declarer has already played,
        // so only the dummy's cards or the winning card can separate them. On the right, declarer
        // plays later, so the dummy must hold every rank between: K T are equal when it has Q J.
        const int between = Below(kFullSuit, c) & ~RanksFromTo(1, next);
        const bool equal = a.mLeft() ? !(between & (d | winning)) : Holds(d, between);
        if (equal) w &= ~c;
    }
    return w;
}

// Second hand's honour from touching honours, when the agreements ask for it.
bool SecondHandHonour(sSignalingArguments const& a, int& cards)
{
    const sGeneralCaseEnumerationAgreements& g = a.m_general;
    const int h = a.mH();
    const int d = a.mD();
    if (a.m_position != 1 || g.m_secondHandRequireHonorFromTouchingHonors != 2 ||
        g.m_secondHandPlayFromTouchingHonors != 2 || a.mLeft() || Highest(h) <= a.mLedCard().rank)
        return false;
    const bool shortDeclarer = a.m_declarerMinShown < 4;
    // The last argument is the lowest rank compared, so smaller cards are ignored. A broken
    // sequence counts only if the dummy holds the missing card, and three touching cards suffice
    // only while declarer has shown fewer than four.
    const bool matches =
        ExactlyAmong(h, KING | QUEEN | JACK | TEN, TEN) || ExactlyAmong(h, QUEEN | JACK | TEN | NINE, NINE) ||
        ExactlyAmong(h, JACK | TEN | NINE | EIGHT, EIGHT) ||
        (ExactlyAmong(h, KING | QUEEN | JACK | NINE, NINE) && (d & TEN)) ||
        (ExactlyAmong(h, QUEEN | JACK | TEN | EIGHT, EIGHT) && (d & NINE)) ||
        (ExactlyAmong(h, JACK | TEN | NINE | SEVEN, SEVEN) && (d & EIGHT)) ||
        (shortDeclarer && (ExactlyAmong(h, KING | QUEEN | JACK, JACK) || ExactlyAmong(h, QUEEN | JACK | TEN, TEN) ||
                           ExactlyAmong(h, JACK | TEN | NINE, NINE)));
    if (!matches) return false;
    if (!(h & KING)) {
        cards = Highest(h);
        return true;
    }
    // Every pattern with the king also has the queen and jack, so the walk starts at the jack and
    // ends at the lowest touching card: K Q J T gives the ten, K Q J 9 the jack.
    int card = JACK;
    while ((h & (card >> 1)) && card > 1) card >>= 1;
    cards = card;
    return true;
}

bool HoldsExactlyThreeOfAKQJ(int d) { return Count(d & AKQJ) == 3; }
bool LongSolidDummy(int d)
{
    const int top = Count(d & AKQJ109);
    return HoldsExactlyThreeOfAKQJ(d) || top == 4 || top == 5;
}

// Second or fourth hand after the opponents led: trump echo, Smith echo,
// count, or a low card.
int OpponentsLead(sSignalingArguments const& a, int s, int w)
{
    // The caller passes at least two signal cards, so low and high can differ. The winners are
    // part of each answer, because a signal never forbids trying to win the trick.
    const sGeneralCaseEnumerationAgreements& g = a.m_general;
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const int style = a.mStyle();
    const bool oldCode = a.mOldCodeMode();
    const bool trumps = a.m_suit == a.mStrain();
    const bool known = a.m_lengthKnown;
    const int low = CSignalChoices::mLowCard(s, w);
    const int high = CSignalChoices::mHighCountCard(s, w, h, oldCode);

    enum { kCount, kNoCount } signal = kNoCount;
    bool decided = false;
    // A known length cancels the echo except in old code mode. With 8 5 3 and setting 2, the odd
    // length echoes with the 5; setting 3 wants an even length and gives the 3.
    if (trumps && !(known && !oldCode) && g.m_trumpParityToOpponentLead != 0) {
        bool echo = false;
        switch (g.m_trumpParityToOpponentLead) {
        case 1: echo = n >= 3; break;
        case 2: echo = n % 2 == 1; break;
        case 3: echo = n % 2 == 0; break;
        default: echo = a.m_oddHandForVinje; break;
        }
        if (!echo) return low;
        return w | (oldCode ? Highest(s) : SecondLowest(s));
    }
    if (a.mStrain() == NOTRUMP) {
        const bool left = a.mLeft();
        // The setting is chosen by seat: the opening leader sits on declarer's left, its partner
        // on the right. An earlier lead by declarer's side rules the Smith echo out.
        const bool smith = ((g.m_smithSignalByLeader != 0 && left) || (g.m_smithSignalByLeadersPartner != 0 && !left)) &&
                           a.m_declarerSideLeads == 0;
        bool giveSmith = false;
        if (smith) {
            // Setting 2 puts Smith first outright. Otherwise it gives way when the dummy's holding
            // makes count the more useful message, judged differently in old code mode.
            if (g.m_againstNTSignalCountToOpponentLead == 2) {
                giveSmith = true;
            } else if (!oldCode) {
                giveSmith = !(HoldsExactlyThreeOfAKQJ(d) || Count(d & AKQJ109) == 4 || Count(d & AKQJ109) == 5);
            } else {
                CTestMarks local;
                CTestMarks& marks = a.m_marks ? *a.m_marks : local;
                giveSmith = !CSignalChoices::mObviousCountSituation(
                    marks, a.m_suit, a.m_play, a.m_leaders, a.m_trickIndex, a.m_position, a.m_visibleHand, a.m_player,
                    a.m_declarer, static_cast<eSuit>(a.mStrain()), a.m_ledBefore);
            }
        }
        if (giveSmith) {
            const eSuit first = a.m_play(0, 0).suit;
            const int held = a.m_hand.m_holdings[first];
            bool highSignal = false;
            if (!left) {
                const sCard mine = a.m_play(0, 2);
                // If East did not follow to the first trick, the rank is 0 and no held card is
                // excluded. After playing the queen, a remaining king counts as above it, so
                // setting 2 signals high.
                const int above = AtOrAbove(held, (mine.suit == first ? mine.rank : 0) << 1);
                highSignal = (above && g.m_smithSignalByLeadersPartner == 2) ||
                             (!held && g.m_smithSignalByLeadersPartner == 1);
            } else {
                const bool top = (held & Highest(kFullSuit & ~a.m_openingLeadSuitPlayed)) != 0;
                highSignal = (top && g.m_smithSignalByLeader == 2) || (!top && g.m_smithSignalByLeader == 1);
            }
            if (!highSignal) return low;
            return oldCode ? w | Highest(s) : high;
        }
        // Setting 1 normally withholds count, but gives it when partner has shown out or the dummy
        // has a long strong suit, provided the length is not already known.
        if (g.m_againstNTSignalCountToOpponentLead == 1 && !known &&
            (a.m_shownOut[mPartnerOf(a.m_player)][a.m_suit] || (a.mND() >= 4 && LongSolidDummy(d)))) {
            signal = kCount;
            decided = true;
        }
        if (!decided) signal = g.m_againstNTSignalCountToOpponentLead != 0 || known ? kNoCount : kCount;
    } else {
        signal = (trumps && style != 11) || g.m_againstSuitSignalCountToOpponentLead != 0 || known ? kNoCount : kCount;
    }

    if (signal == kNoCount) {
        if (style == 4) return low;
        return oldCode ? w | s : low;
    }
    const sCard led = a.mLedCard();
    const sCard second = a.mSecondCard();
    const sCard third = a.m_play(a.m_trickIndex, 2);
    // From Q 9 7 3 the ordinary count would spend the 7. Once the ten, king and ace fall on this
    // trick, the 3 is played instead.
    if (a.m_position == 3 && a.mLeft() && n == 4 && ExactlyAmong(h, QUEEN | NINE | SEVEN, SEVEN) && led.rank == TEN &&
        second.suit == led.suit && second.rank == KING && third.suit == led.suit && third.rank == ACE)
        return low;
    // This carding reverses the count: even is low and odd is high. The line below is the usual
    // way, so 8 6 4 3 plays the 6 and 8 6 4 the 4.
    if (oldCode && g.m_cardingCountDiscard == 1) return n % 2 == 0 ? low : w | Highest(s);
    return n % 2 == 1 ? low : high;
}

// Following to the first round of the suit.
int FirstRound(sSignalingArguments const& a)
{
    const int h = a.mH();
    const sGeneralCaseEnumerationAgreements& g = a.m_general;
    // The suit has not been led before, so a card already played from it was a discard or ruff.
    // Old code mode then makes no further signal, unless a trump echo may apply.
    if (a.mOldCodeMode() && a.m_playedBefore > 0 && (a.m_suit != a.mStrain() || g.m_trumpParityToOpponentLead == 0))
        return h;
    const bool third = a.m_position == 2;
    int cards = 0;
    if (third && CSignalChoices::mThirdHandFixedPlay(a, cards)) return cards;

    sSets sets = SignalAndWinnerSets(a);
    int& s = sets.m_signal;
    int& w = sets.m_winners;
    // Lets a doubleton signal high-low by adding its top card to the signal set; the ten qualifies
    // only at a suit contract.
    if (a.mStyle() == 11 && a.mN() == 2) {
        const int top = Highest(h);
        if (top <= NINE || (top == TEN && a.mStrain() != NOTRUMP)) s |= top;
    }
    // One spot cannot carry a message, so every other card becomes a winner candidate and none is
    // lost between the sets.
    if (Count(s) < 2) w = h & ~s;
    // As masks, d < (ACE | KING) means the dummy lacks at least one of the two. From Q J 5 the
    // jack is removed, leaving the queen. This must precede the grouping below, which would keep
    // the jack instead.
    if (a.m_position == 1 && !a.mLeft() && g.m_secondHandPlayFromTouchingHonors == 2 &&
        Highest(h) > a.mLedCard().rank &&
        ((ExactlyAmong(h, QUEEN | JACK, JACK) && a.mD() < (ACE | KING)) ||
         (ExactlyAmong(h, JACK | TEN, TEN) && a.mD() < AKQ))) {
        for (int c = (h & QUEEN) ? JACK : TEN; h & c; c >>= 1) {
            w &= ~c;
            s &= ~c;
        }
    }
    w = OneCardPerGroup(a, w);
    // Cards touching the top signal card move from the winners to the signals: with J T 9 4 and 9
    // 4 as signals, the ten and jack join them.
    if (s)
        for (int up = Highest(s) << 1; up <= ACE && (h & up); up <<= 1) {
            s |= up;
            w &= ~up;
        }
    if (SecondHandHonour(a, cards)) return cards;

    if (third) {
        if (g.m_primaryPartnersLead != 0) return CSignalChoices::mThirdHandSignal(a, s, w);
        return w | s;
    }
    if (Count(s) < 2) return w | s;
    return OpponentsLead(a, s, w);
}

}  // namespace

int CSignalChoices::mNewSignalingCardsAfterOpeningLead(sSignalingArguments const& a)
{
    const int h = a.mH();
    if (a.mN() <= 1) return h;
    const int style = a.mStyle();
    // Trick indexes start at 0, so style 11 signals through the seventh trick and style 9 through
    // the sixth.
    if ((style == 11 && a.m_trickIndex > 6) || (style == 9 && a.m_trickIndex > 5)) return h;
    // Leading is handled first because there is no led card to compare with yet. Only then can a
    // discard or ruff be told from following suit.
    if (a.m_position == 0) return mLaterLeadCards(a);
    if (a.m_suit != a.mLedCard().suit) return mDiscardOrRuffCards(a);
    // Later rounds carry no fresh signal. Only a promise made by the player's own earlier lead can
    // bind the card: after the 5 from 8 5 2, the 8 must follow if that lead was agreed.
    if (a.m_ledBefore > 0) {
        int cards = 0;
        return mLeadPatternContinuation(a, cards) ? cards : h;
    }
    return FirstRound(a);
}
