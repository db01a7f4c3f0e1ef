// Two judgements the signalling rules consult: whether the dummy's suit
// makes a count signal obviously useful, and how much a defender wants a
// suit led (the Lavinthal and revolving discards compare two suits by it).
#include "engine/model/ut.h"
#include "engine/play/signal_choices.h"

namespace {

bool Holds(int holding, int cards) { return (holding & cards) == cards; }

}  // namespace

bool CSignalChoices::mObviousCountSituation(CTestMarks&, eSuit const& suit, CFixedLenVec13By4<sCard> const& play,
                                            CFixedLenVec<ePlayer, 14> const&, int const& trickIndex,
                                            int const& position, tHand const& hand, ePlayer const&, ePlayer const&,
                                            eSuit const&, int const& ledBefore)
{
    // Count is useful just for a long suit on its first lead, and position 0 means there is no
    // card on the table yet.
    if (ledBefore != 0 || position == 0 || hand.m_lengths[suit] <= 3) return false;
    // An ace in another suit would be a side entry. This also rules out the ace of the suit
    // itself, so the masks below need not exclude it.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (hand.m_holdings[s] & ACE) return false;
    bool aceOnTable = false;
    for (int p = 0; p < position; ++p) {
        const sCard& card = play(trickIndex, p);
        aceOnTable = aceOnTable || (card.suit == suit && card.rank == ACE);
    }
    const int h = hand.m_holdings[suit];
    const int toJack = h & AKQJ;
    const int toTen = h & AKQJ10;
    // K Q J and K Q 10 lose their point once the ace has appeared in this trick; K J 10 and Q J 10
    // count regardless.
    return (toJack == (KING | QUEEN | JACK) && !aceOnTable) || (toTen == (KING | QUEEN | TEN) && !aceOnTable) ||
           toTen == (KING | JACK | TEN) || toTen == (QUEEN | JACK | TEN);
}

int CSignalChoices::mStrengthOfEncouragement(CTestMarks&, eSuit const& suit, CFixedLenVec13By4<sCard> const& play,
                                             int const& trickIndex, int const& position, tHand const& hand,
                                             tHand const& dummy, ePlayer const& player, ePlayer const& declarer)
{
    int played = 0;
    // In the current trick just the seats before position have played, so reading stops there.
    for (int t = 0; t <= trickIndex; ++t)
        for (int p = 0; p < (t < trickIndex ? 4 : position); ++p)
            if (play(t, p).suit == suit) played |= play(t, p).rank;
    // Both holdings are translated with the same played cards, so t and d remain comparable.
    const int t = CUt::mTranslatedHolding(hand.m_holdings[suit], played);
    const int d = CUt::mTranslatedHolding(dummy.m_holdings[suit], played);
    const bool kjNoQ = Holds(t, KING | JACK) && !(t & QUEEN);
    const bool qtNoJ = Holds(t, QUEEN | TEN) && !(t & JACK);

    // This player sits directly after declarer, so dummy plays behind him. The tests run from
    // strongest to weakest and the first match wins: A Q scores 14000 if dummy lacks the king, but
    // 12000 if dummy has it.
    if (mNextPlayer(declarer) == player) {
        if (Holds(t, ACE | QUEEN) && !(t & KING) && !(d & KING)) return 14000;
        if (Holds(t, AK)) return 13000;
        if (t & ACE) return 12000;
        if (kjNoQ && !(d & (ACE | QUEEN))) return 11000;
        if (kjNoQ && !(d & QUEEN)) return 10000;
        if (Holds(t, KQ)) return 9000;
        if (t & KING) return 8000;
        if (qtNoJ && !(d & (ACE | KING | JACK))) return 7000;
        if (qtNoJ && !(d & (KING | JACK))) return 6000;
        // Without a high honour the mask itself is the score, so weak suits compare by their
        // highest cards; the negative scores rank below those.
        if (!(t & QUEEN)) return t;
        const bool oneOfAK = ((d & ACE) != 0) != ((d & KING) != 0);
        if (oneOfAK && (d & (JACK | TEN))) return -1000;
        return 5000;
    }
    // Here the player acts after dummy, so A Q is best when dummy does hold the king.
    if (Holds(t, ACE | QUEEN) && !(t & KING) && (d & KING)) return 14000;
    if (Holds(t, AK)) return 13000;
    if (t & ACE) return 12000;
    if ((d & KING) && !(d & (ACE | QUEEN | JACK))) return -1000;
    // The king is in the player's own hand, so d can reach A Q as a number just when dummy has
    // both cards. The A K J test below relies in the same way on the player holding the queen.
    if (kjNoQ && d >= (ACE | QUEEN)) return 11000;
    if (kjNoQ && (d & QUEEN)) return 10000;
    if (Holds(t, KQ)) return 9000;
    if (t & KING) return 8000;
    if ((d & QUEEN) && !(d & AK)) return -4000;
    if (Holds(d, ACE | QUEEN) && !(d & KING)) return -2000;
    if (qtNoJ && d >= (AK | JACK)) return 7000;
    if (qtNoJ && Holds(d, KING | JACK)) return 6000;
    if (t & QUEEN) return 5000;
    if (Holds(d, AK | JACK) && !(d & QUEEN)) return -3000;
    if (Holds(d, KING | JACK) && !(d & (ACE | QUEEN))) return -5000;
    return t;
}
