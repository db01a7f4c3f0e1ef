// Third hand's play to the partner's lead in the first round of a suit: the
// fixed plays (unblocking, dropping an honour, encouraging with an entryless
// ace) and the choice between an attitude signal, a count signal and
// odd/even carding.
#include "engine/model/calls.h"
#include "engine/play/signal_choices.h"
#include "engine/play/signal_holdings.h"
#include "engine/situations/signaling_arguments.h"

using namespace signal_holdings;

namespace {

// The rank of the second player's card, 0 when it did not follow suit.
int SecondRank(sSignalingArguments const& a)
{
    // A discard or a ruff gives 0, which sets no bit when combined into a mask and compares lower
    // than any real rank.
    const sCard second = a.mSecondCard();
    return second.suit == a.mLedCard().suit ? second.rank : 0;
}

bool SecondPlayerWinning(sSignalingArguments const& a)
{
    // Adding 3 modulo 4 gives the seat just before the player: seat 0 yields 3, seat 2 yields 1.
    return a.m_winner == static_cast<ePlayer>((a.m_player + 3) & 3);
}

bool HoldsTrumps(sSignalingArguments const& a)
{
    // The strain is tested first so that NOTRUMP is not used as an index into the suit lengths.
    return a.mStrain() != NOTRUMP && a.m_hand.m_lengths[a.mStrain()] > 0;
}

// The unblock of a doubleton honour at notrump when partner's honour lead
// loses to the second player: by the led card and third hand's top card,
// whether the defence must not need exactly one or two more tricks, and
// what the dummy may not hold.
struct sUnblock {
    int m_led;
    int m_top;
    // True makes the row depend on the trick count; false lets it apply whatever m_needed is.
    bool m_free;
    // Any single one of these cards in the dummy rules the unblock out; 0 sets no such condition.
    int m_dummyLacks;
};
// Each pair of led card and top card occurs once, so the order of rows does not matter. The nine
// under the jack is absent because "at most one of A K Q" cannot be written as a mask of forbidden
// cards.
constexpr sUnblock kUnblocks[] = {
    {NINE, TEN, true, 0},
    {NINE, QUEEN, true, ACE | KING | TEN},
    {NINE, KING, true, QUEEN | TEN},
    {TEN, JACK, true, 0},
    {TEN, QUEEN, true, ACE | KING | JACK},
    {JACK, QUEEN, true, TEN},
    {JACK, KING, true, TEN},
    {QUEEN, TEN, true, JACK},
    {QUEEN, JACK, true, KING | TEN | NINE},
    {QUEEN, KING, false, JACK},
    {KING, TEN, true, QUEEN},
    {KING, JACK, true, QUEEN},
};

bool Unblocks(sSignalingArguments const& a, int led, int top)
{
    const int d = a.mD();
    const bool free = a.m_needed != 1 && a.m_needed != 2;
    // The nine led under the jack: no ten and at most one of A K Q in the dummy.
    if (led == NINE && top == JACK) return free && !(d & TEN) && Count(d & AKQ) <= 1;
    // The first matching row gives the final answer, even when that answer is false. With the ten
    // led and the queen on top, a dummy holding the ace, king or jack stops the unblock.
    for (const sUnblock& u : kUnblocks)
        if (u.m_led == led && u.m_top == top) return (free || !u.m_free) && !(d & u.m_dummyLacks);
    return false;
}

// Some suit other than this one in which the player can win a trick.
bool HasEntry(sSignalingArguments const& a)
{
    // Only the suit being played is skipped, so a trump ace or king can count as the entry.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == a.m_suit) continue;
        const int h = a.m_hand.m_holdings[suit];
        const int d = a.m_visibleHand.m_holdings[suit];
        if (h & ACE) return true;
        // An ace is always enough, but a king needs at least two cards of the suit in the dummy.
        // With mLeft() the dummy must also lack the ace; otherwise it must hold it.
        if ((h & KING) && a.m_visibleHand.m_lengths[suit] > 1 && (a.mLeft() ? !(d & ACE) : (d & ACE) != 0)) return true;
    }
    return false;
}

// Finds the spot with which to encourage when holding the ace over a possible doubleton lead
// against a suit contract. It writes `cards` only on success, so the caller can go on to later
// rules after a false.
bool EntrylessAce(sSignalingArguments const& a, int& cards)
{
    const int h = a.mH();
    const int n = a.mN();
    const int nD = a.mND();
    const int d = a.mD();
    const sCard led = a.mLedCard();
    if (a.mStrain() == NOTRUMP || a.m_trumpLeadsBefore != 0 || !(h & ACE)) return false;
    const int rest = h & ~ACE;
    const int spots = h & ~AKQJ;
    // Ranks below the led card that are not in this hand, the dummy or the second player's card.
    // If none is left, partner cannot hold a lower card and the lead cannot be the top of a
    // doubleton.
    const int lowUnseen = Below(kFullSuit, led.rank) & ~h & ~SecondRank(a) & ~d;
    // Comparing masks compares their highest cards, as one higher bit outweighs all lower ones
    // together. So the first test asks whether the winning card or the dummy's best beats
    // everything held besides the ace.
    if (!(a.m_winningRank > rest || d > rest) || n <= 2 || !spots || !lowUnseen) return false;
    const int length = nD + n + a.m_declarerMaxShown;
    const bool declarerShort = a.m_declarerMinShown > 1 && a.m_needed > 1;
    // With dummy 3, own hand 3 and declarer at most 5, length is 11: 13 - 11 = 2 passes with
    // mLeft(), but 12 - 11 = 1 fails otherwise. Both cases also need declarer to have shown two
    // cards and more than one trick to be needed.
    const bool fits = a.mLeft() ? nD >= 2 && declarerShort && 13 - length > 1 : nD >= 1 && declarerShort && 12 - length > 1;
    if (!fits || HasEntry(a)) return false;
    // Starts at the highest card below the jack and climbs through touching cards. From A J T 4 it
    // starts at the ten, moves to the jack and stops because the queen is missing. The bound at
    // the ace keeps the shift inside the 13-bit mask.
    int card = Highest(spots);
    while (card < ACE && (h & (card << 1))) card <<= 1;
    cards = card;
    return true;
}

}  // namespace

// Tries the agreed plays in order and stops at the first that applies, so moving a rule changes
// which one wins when two fit. On true, `cards` holds the allowed cards; on false it has not been
// written.
bool CSignalChoices::mThirdHandFixedPlay(sSignalingArguments const& a, int& cards)
{
    const CFixedLenVec26<bool>& f = a.m_aThirdHandAgreements;
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const int nD = a.mND();
    const int led = a.mLedCard().rank;
    const int second = SecondRank(a);
    const bool notrump = a.mStrain() == NOTRUMP;
    const int level = BID_LEVEL(a.m_contract);
    // As masks, J T (768) is below a winning queen (1024), while K 2 (2049) is not. The suit test
    // matters because a ruffing trump's rank says nothing about cards of the led suit.
    const bool belowWinner = h < a.m_winningRank && a.m_winningSuit == a.mLedCard().suit;
    auto play = [&cards](int card) {
        cards = card;
        return true;
    };

    // These compare the whole holding, so one extra small card is enough to switch the rule off.
    if (f[kThirdHandAceThenKingFromAKBare] && h == AK) return play(ACE);
    if (f[kThirdHandKingThenQueenFromKQBare] && h == KQ) return play(KING);
    // The sequences must also be the entire holding: Q J T 9 qualifies, Q J T 9 3 does not.
    if (f[kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence] && SecondPlayerWinning(a) && belowWinner &&
        (h == KQJ10 || h == (QUEEN | JACK | TEN | NINE) || h == (JACK | TEN | NINE | EIGHT)))
        return play(Highest(h));
    // belowWinner means that neither card of the doubleton could win the trick, so the honour
    // given up costs nothing in this round.
    if (f[kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead] && notrump && led >= NINE &&
        SecondPlayerWinning(a) && belowWinner && (h & kTenUp) && n == 2 && Unblocks(a, led, Highest(h)))
        return play(Highest(h));
    if (f[kThirdHandDiscourageAgainstNTWithNoAKQJInEitherHand] && notrump && led <= EIGHT && !(h & AKQJ)) {
        const int ranksAbove = sCard::mRanksBelowAce(led);
        // Shifting by one leaves the led card itself out of the count.
        const int above = AtOrAbove(kFullSuit, led << 1);
        // The result is negative once the higher cards accounted for reach ranksAbove. With
        // ranksAbove 6, five of them leave 0 and the rule is passed over, while six give -1 and
        // the lowest card is played. A winning card from the second player counts as one.
        if (ranksAbove - 1 - (SecondPlayerWinning(a) ? 1 : 0) - Count(d & above) - Count(h & above) < 0)
            return play(Lowest(h));
    }
    // A mask below NINE contains nothing higher than the eight.
    if (f[kThirdHandDiscourageWithThreeWorthlessCards] && led <= EIGHT && h < NINE && n == 3) return play(Lowest(h));
    if (f[kThirdHandEncourageAgainstSuitWithEntrylessAxxOnDoubletonLead] && EntrylessAce(a, cards)) return true;
    if (!notrump) {
        // Reads the lead as coming from ace-king: the ace when the player has shown fewer than
        // three cards below the five level, the king when he has shown three or more or the level
        // is at least five. Seeing the other honour in the dummy or from the second player
        // disproves it.
        const bool aceKing =
            (led == ACE && second != KING && !(d & KING) && a.m_playerMinShown < 3 && level < 5) ||
            (led == KING && second != ACE && !(d & ACE) && (a.m_playerMinShown > 2 || level > 4));
        if (aceKing) {
            // Q J 5 passes, while A Q J and K Q J fail because the comparison covers everything
            // from the ace down to the jack.
            if (f[kThirdHandDropQueenAgainstSuitFromQJplusWhenPdAK] && n > 1 && ExactlyAmong(h, QUEEN | JACK, JACK))
                return play(QUEEN);
            if (f[kThirdHandDropQueenAgainstSuitFromQxWhenPdAKDummyJack] && HoldsTrumps(a) && n == 2 && (h & QUEEN) &&
                !(h & ACE) && (d & JACK))
                return play(QUEEN);
        }
        // The bidding condition is the exact opposite of the one for a king in aceKing, so a king
        // is read as from ace-king or from king-queen, never both.
        if (f[kThirdHandDropJackAgainstSuitFromJ10plusWhenPdKQ] && led == KING && second != QUEEN && !(d & QUEEN) &&
            a.m_playerMinShown < 3 && level < 5 && Holds(h, JACK | TEN) && !(h & ACE))
            return play(JACK);
    }
    if (f[kThirdHandJackFromKJxOrAJxAgainstSuitWhenPdAceOrKingDummyNoQueen] && (led == ACE || led == KING) && nD > 1 &&
        (a.mLeft() ? (d & QUEEN) != 0 : !(d & QUEEN)) && n == 3 && (h & (ACE | KING)) && (h & JACK))
        return play(JACK | (h & ACE));
    return false;
}

// Returns the allowed cards as a mask, choosing from the signal cards `s` and adding the winners
// `w` in most branches. It first settles `encourage` or `count` from the led card, then may turn a
// known attitude into count, and last picks the card by the carding agreement. If both flags are
// set, encourage wins; if neither is, the card discourages.
int CSignalChoices::mThirdHandSignal(sSignalingArguments const& a, int s, int w)
{
    const sGeneralCaseEnumerationAgreements& g = a.m_general;
    const CFixedLenVec26<bool>& f = a.m_aThirdHandAgreements;
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const int nD = a.mND();
    const int led = a.mLedCard().rank;
    const int second = SecondRank(a);
    const int style = a.mStyle();
    const bool oldCode = a.mOldCodeMode();
    const bool known = a.m_lengthKnown;
    const bool right = !a.mLeft();
    const bool notrump = a.mStrain() == NOTRUMP;
    const int level = BID_LEVEL(a.m_contract);
    const int visible = h | d | second;
    const bool anyOfAKQ = (h & AKQ) != 0;
    bool encourage = false;
    bool count = false;

    // Moves cards from the winners to the signal set.
    auto toSignal = [&](int cards) {
        // Only held cards enter the signal set, but all the named ones leave the winners.
        s |= h & cards;
        w &= ~cards;
    };
    // The jack led from A Q 9 over the dummy's long king: the nine stays a winner.
    auto aceQueenNine = [&]() {
        // Requires A Q 9 with no king, jack or ten between them; smaller cards do not matter.
        if (ExactlyAmong(h, ACE | QUEEN | NINE, NINE) && right && (d & KING) && nD > 3) {
            s &= ~NINE;
            w |= NINE;
        }
    };

    // Pure count agreement: the attitude rules for the led card are skipped altogether.
    if (g.m_primaryPartnersLead == 2) {
        count = true;
    } else if (notrump) {
        if (style == 5) {
            encourage = (h & ACE) || (led == ACE && (h & KING));
        } else if (led == ACE) {
            if (!oldCode) {
                count = f[kThirdHandPdAceAgainstNTCountIfNotHonorDrop] && !known;
            } else {
                encourage = (h & KING) || (a.m_aceFromAKxAgainstNT && (h & QUEEN));
            }
        } else if (led == KING) {
            encourage = (h & (ACE | QUEEN)) || (a.m_kingFromKQxAgainstNT && (h & JACK));
            // From T x the ten becomes a possible signal instead of being kept among the winners.
            if (ExactlyAmong(h, TEN, TEN) && n == 2) toSignal(TEN);
        } else if (led == QUEEN) {
            encourage = (h & (ACE | KING | JACK)) || (a.m_queenFromQJxAgainstNT && (h & TEN));
        } else if (led == JACK) {
            encourage = anyOfAKQ;
            aceQueenNine();
            // Moving the nine may have emptied the signal set, leaving only winners to play.
            if (!s) return w;
        } else if (led == TEN) {
            encourage = anyOfAKQ || (oldCode && (h & JACK));
        } else if (led == NINE && !oldCode && !(h & TEN) && second != TEN && !(d & TEN)) {
            encourage = anyOfAKQ;
        } else if (oldCode) {
            encourage = anyOfAKQ;
        } else if (Count(h & AKQJ) >= 3) {
            encourage = true;
        } else {
            // Doubling a single-rank mask gives the next rank up. With the agreement at the ten, t
            // is the jack; if the second player put up the nine, the window is 9 T J. Count is
            // then given unless the dummy holds both T and J, a check that mLeft() skips, and only
            // while the length is unknown.
            const int t = 2 * g.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal;
            const int window = RanksFromTo(second ? second : 1, t);
            if (second < t && (a.mLeft() || !Holds(d | second, window)) && !known) {
                count = true;
            } else {
                // Finds the highest card under the second player's that the dummy lacks, and
                // encourages when holding that card or better. After the queen, with the jack in
                // the dummy, x is the ten: 9 7 discourages, T 7 encourages. If nobody followed, x
                // is 0 and the result is to encourage.
                int x = second >> 1;
                while (x && (d & x)) x >>= 1;
                encourage = !(h < x);
            }
        }
    } else {
        // Whether an ace may come from ace-king depends on who has shown the suit: the player with
        // under three cards, then partner with under three, then both.
        const bool aceFromAK = a.m_playerMinShown < 3    ? a.m_aceFromAKxUnbidAgainstSuit
                               : a.m_partnerMinShown < 3 ? a.m_aceFromAKPdSuitAgainstSuit
                                                         : a.m_aceFromAKBothSuitAgainstSuit;
        const bool trumps = a.m_hand.m_lengths[a.mStrain()] > 0;
        if (style == 6) {
            // Away from the ace, this style encourages with the ace or with an even number of
            // cards.
            if (led != ACE && second != ACE)
                encourage = !(!(h & ACE) && n % 2 == 1);
            else
                encourage = (h & (KING | QUEEN | JACK | TEN)) || (n == 2 && trumps);
        } else if (style == 5) {
            // In the trump suit itself this style returns the low card at once, bypassing the
            // count and carding steps below.
            if (a.m_suit == a.mStrain()) return mLowCard(s, w);
            const bool ledWinning = a.m_winningSuit == a.mLedCard().suit && a.m_winningRank == led;
            const bool aceWinning = a.m_winningSuit == a.mLedCard().suit && a.m_winningRank == ACE;
            encourage = ((led == KING || led == ACE) && n == 2 && trumps) ||
                        (led == KING && (h & (ACE | QUEEN))) || (ledWinning && (h & ACE)) || (aceWinning && (h & KING));
        } else if (led == ACE) {
            if (h & KING) {
                encourage = true;
            } else if (aceFromAK && (h & QUEEN)) {
                encourage = !(style == 9 && nD <= 2);
                // From Q T x the ten is freed so that it can serve as the encouraging card.
                if (encourage && n == 3 && (h & TEN)) toSignal(TEN);
            } else {
                encourage = style == 9 && Holds(h, JACK | TEN);
            }
            // Takes back encouragement from a queen without A, K, J or T, such as Q 7 3 facing J T
            // 6 2 in the dummy.
            if (f[kThirdHandDiscourageAgainstSuitFromQxxplusWhenPdAKDummyStrong] && ExactlyAmong(h, QUEEN, TEN) &&
                n >= 3 && (ExactlyAmong(d, JACK | TEN, TEN) || ExactlyAmong(d, JACK | NINE, NINE)) && nD >= 4)
                encourage = false;
        } else if (led == KING) {
            encourage = (h & (ACE | QUEEN)) || (a.m_kingFromKQxAgainstSuit && (h & JACK));
            if (!aceFromAK && f[kThirdHandCountAgainstSuitWhenPdAKDummyQueenAtFiveLevelPlus] && !known && level > 4 &&
                (d & QUEEN) && !(d & ACE)) {
                count = true;
                // Clearing encourage is necessary, since it is tested before count at the end and
                // would win.
                encourage = false;
            }
        } else if (led == QUEEN) {
            encourage = (h & (ACE | KING | JACK)) || (a.m_queenFromQJxAgainstSuit && (h & TEN));
            if (f[kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ] && !known && (visible & JACK) &&
                !(h & (ACE | KING)) && second != ACE && second != KING && !(d & (ACE | KING))) {
                count = true;
                encourage = false;
            }
        } else if (led == JACK) {
            encourage = anyOfAKQ;
            aceQueenNine();
            if (!s) return w;
        } else if (led == TEN) {
            if (oldCode)
                encourage = (h & (ACE | KING)) || Holds(h, QUEEN | JACK) || ((d & JACK) && (h & QUEEN));
            else
                encourage = anyOfAKQ;
        } else if (led == NINE && !(h & TEN) && second != TEN && !(d & TEN)) {
            encourage = oldCode ? (h & (ACE | KING)) != 0 : anyOfAKQ;
        } else {
            encourage = (h & (ACE | KING)) != 0;
        }

        // Spot leads: a few styles encourage with the queen; a doubleton encourages for a ruff.
        if (led < TEN) {
            if (style == 4 && (h & QUEEN) && right &&
                ((Holds(d, KING | JACK) && second == ACE) || (Holds(d, ACE | JACK) && second == KING)))
                encourage = true;
            if (style == 9 && a.m_winningSuit == a.mLedCard().suit &&
                (a.m_winningRank == KING || a.m_winningRank == ACE) && (h & QUEEN))
                encourage = true;
        }
        // A doubleton with a trump in hand encourages whatever the led card decided, and even
        // overrides count set above. The agreements that follow can withdraw it again.
        if (n == 2 && trumps && style != 4 && style != 5) {
            encourage = true;
            const int dAJ = d & (ACE | JACK);
            if (f[kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ] && led == KING &&
                a.m_playerMinShown <= 2 && level <= 4 && right && !(visible & QUEEN) &&
                (!dAJ || (dAJ == ACE && second == ACE)))
                encourage = false;
            if (f[kThirdHandDiscourageAgainstSuitFromXxWhenPdQJUnknownAK10] && led == QUEEN && right &&
                !(visible & JACK) && (!(d & (ACE | KING)) || !(d & TEN)))
                encourage = false;
            if (f[kThirdHandDiscourageAgainstSuitFromXxWhenPdJ10UnknownAKQ]) {
                const bool excused = (Holds(d, KING | QUEEN) && second == ACE) || ((d & KING) && second == QUEEN) ||
                                     ((d & QUEEN) && second == KING) || (!(d & AKQ) && second == QUEEN) ||
                                     ((d & ACE) && second == QUEEN);
                // As a mask limit this bars a dummy with the ace and the king or queen: A J 4 is
                // 4612 and stays under 5120, while A Q is 5120 and does not.
                if (led == JACK && right && !(visible & TEN) && d < (ACE | QUEEN) && !excused)
                    encourage = false;
                else if (encourage)
                    toSignal(JACK | TEN);
            }
        }
    }

    // With one signal card or none there is nothing to choose between, so everything is allowed.
    if (Count(s) < 2) return w | s;

    // The exception keeps attitude alive in suit contracts below the six level when the suit looks
    // short around the table: partner 4, dummy 3 and 1 make 8, which is under 9, so no switch to
    // count.
    if (f[kThirdHandCountToPdLeadWhenAttitudeKnown] && !known &&
        !(a.m_playerMinShown < 3 && level < 6 && a.m_declarerMinShown != a.m_declarerMaxShown - 1 && !notrump &&
          a.m_partnerMinShown + nD + 1 < 9)) {
        // By the led card: the cards G whose places settle the attitude, how
        // many of them may be unseen (k'), and the cards M whose presence in
        // the dummy settles it too.
        int g = kFullSuit, unseen = 0, m = kFullSuit;
        const bool tenVisible = (visible & TEN) != 0;
        if (led == JACK) {
            g = AKQ;
        } else if (led == TEN) {
            g = AKQJ;
            unseen = (visible & JACK) ? 0 : 2;
            m = AKQ;
        } else if (led == NINE && !tenVisible) {
            g = AKQJ10;
            unseen = 2;
            m = AKQ;
        } else if (notrump) {
            if (led == KING) {
                g = ACE | QUEEN | JACK;
                unseen = 1;
            } else if (led == QUEEN) {
                g = ACE | KING | JACK | TEN;
                unseen = 1;
            } else if (led != ACE) {
                g = AKQJ;
            }
        } else if (led == ACE) {
            g = KQ;
        } else if (led == KING) {
            if ((a.m_playerMinShown > 2 || level > 4) && !(d & ACE)) {
                g = ACE | QUEEN;
                unseen = 1;
            } else {
                g = ACE | JACK;
            }
        } else if (led == QUEEN) {
            g = ACE | KING | TEN;
        }
        // For a king at notrump G is A Q J with one allowed unseen, so a dummy with exactly two of
        // them gives 1 + 2 = 3 and attitude turns into count.
        if (Holds(d, m) || unseen + Count(g & d) == Count(g)) count = true;
    }

    // Encouragement goes first because a doubleton can set it while count is also set.
    if (encourage) {
        switch (g.m_cardingPartnersLead) {
        case 0: return w | Highest(s);
        case 1: return mLowCard(s, w);
        default: return mOddEvenCard(true, s, w, h);
        }
    }
    if (count) {
        // A non-zero setting reverses the count: low from an even number, high from an odd one.
        // Zero means high from even and low from odd, with a doubleton giving its top card.
        if (g.m_cardingCountPartnersLead != 0) {
            if (n % 2 == 0) return mLowCard(s, w);
            return oldCode ? w | Highest(s) : mHighCountCard(s, w, h, oldCode);
        }
        if (n % 2 == 1) return mLowCard(s, w);
        return n == 2 ? w | Highest(s) : mHighCountCard(s, w, h, oldCode);
    }
    // Mirrors the encouraging switch: setting 0 now plays low and setting 1 high.
    switch (g.m_cardingPartnersLead) {
    case 0: return mLowCard(s, w);
    case 1: return w | Highest(s);
    default: return mOddEvenCard(false, s, w, h);
    }
}
