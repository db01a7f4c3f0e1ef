// The defender's card in second, third or fourth seat: the card the position
// calls for when it follows suit (winning cheaply, covering, unblocking,
// ducking, overtaking to run a suit), or, void in the suit led, a ruff or a
// discard. Every card here is translated.
#include <algorithm>
#include <climits>

#include "engine/model/ut.h"
#include "engine/play/defender_play_situation.h"

namespace {

// Cards of `holding` above `card`, and the lowest of them.
int Above(int holding, int card) { return holding & ~((card << 1) - 1); }
int LowestAbove(int holding, int card)
{
    // Nothing above gives 0. A `card` of 0 also gives 0, not the whole holding, because the mask
    // then clears every bit.
    const int above = Above(holding, card);
    return above & -above;
}

// The unbroken run of `holding` counted down from `card`.
int RunFrom(int holding, int card)
{
    int run = 0;
    for (; card && (holding & card); card >>= 1) ++run;
    return run;
}

// The rank number of a real card: the two is 2, the ace 14.
int RankNumber(int card) { return 14 - sCard::mRanksBelowAce(card); }

}  // namespace

int CDefenderPlaySituation::mCheapestWinner() const
{
    return LowestAbove(mH(m_suitLed), m_translatedWinningRank);
}

// Returns a translated card, or 0 for no preference, which mComputeDefendersAfterLead turns into a
// signal. The seat functions below keep to the same convention.
int CDefenderPlaySituation::mComputePreferredFollowRank(CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    // Once another suit is winning, no card of the suit led can take the trick, and the winning
    // rank belongs to that other suit, so the comparisons below would mean nothing.
    if (m_currentWinningSuit != led) return 0;
    const int h = mH(led);
    const int n = mN(led);
    const int w = m_translatedWinningRank;
    bool ruleOfEleven = true;
    if (mPartnerWins() && w == 1024) {
        if (m_trickIndex > 0)
            ruleOfEleven = false;
        else if (m_cardsInTrick == 2 && mNotrump() && n == 2 && (h & (ACE | KING)))
            return CUt::mHighestCard(h);
    }
    // If the lead is fourth best, eleven minus its rank is the number of higher cards outside the
    // leader's hand. On a seven that is 4: with Q T 3 in the other visible hand and K 9 2 here,
    // two and two account for them all. Real ranks and original hands are needed, since cards
    // already played to the trick still count.
    if (ruleOfEleven && m_trickIndex == 0 && m_cardsInTrick == 2 && mNotrump()) {
        const int lead = m_playRecord(0, 0).rank;
        if (lead <= SEVEN && !m_suitShown[m_player][led]) {
            const int seen = CUt::mCardsHeld(Above(m_otherVisibleOriginalHand.m_holdings[led], lead)) +
                             CUt::mCardsHeld(Above(m_ownOriginalHand.m_holdings[led], lead));
            // Declarer holds no card above the lead.
            if (11 - RankNumber(lead) == seen) return mPartnerWins() || w >= h ? 0 : mCheapestWinner();
        }
    }
    // A holding is compared as a number, so its highest card decides: Q J T together is still less
    // than a lone king. The same comparison is used throughout these rules.
    if (h < w) return 0;
    const int sure = mGetSureOutsideWinners(marks);
    if (m_cardsInTrick == 1) return mSecondPlayerPreferredFollowRank(sure, marks);
    if (m_cardsInTrick == 2) return mThirdPlayerPreferredFollowRank(sure, marks);
    return mFourthPlayerPreferredFollowRank(sure);
}

int CDefenderPlaySituation::mGetSureOutsideWinners(CTestMarks&) const
{
    const eSuit led = m_suitLed;
    const bool after = mAfterDummy();
    if (!mNotrump() && m_trumpsOutstanding > 0) {
        // While trumps are out only trump tricks count as sure, because side winners could be
        // ruffed. The tests run from the strongest holding down and each relies on the ones above
        // having failed, so their order must stay.
        if (led == m_trump) return 0;
        const int t = mH(m_trump);
        const int T = mD(m_trump);
        auto pick = [after](bool dummyHolds, int afterHolds, int afterLacks, int beforeHolds, int beforeLacks) {
            return after ? (dummyHolds ? afterHolds : afterLacks) : (dummyHolds ? beforeHolds : beforeLacks);
        };
        if (t >= 7168) return 3;
        // The seat reverses the answer. With ace, king and jack, playing after a dummy that holds
        // the queen counts 3 tricks, but playing before it counts 2.
        if (t >= 6656) return pick(T & QUEEN, 3, 2, 2, 3);
        if (t >= 6144) return 2;
        if (t >= 5632) return pick(T & KING, 3, 2, 2, 3);
        if (t >= 5120) return pick(T & KING, 2, 1, 1, 2);
        if (t >= 4096) return 1;
        if (t >= 3073) return pick(T & ACE, 2, 1, 1, 2);
        if (t == 3072) return 1;
        if (t >= 2049) {
            if (after) return (T & ACE) || ((t & JACK) && (T & QUEEN)) ? 1 : 0;
            return !(T & ACE) || ((t & JACK) && !(T & QUEEN)) ? 1 : 0;
        }
        return 0;
    }
    int sum = 0;
    for (int x = CLUBS; x <= SPADES; ++x) {
        if (x == led || !(mH(x) & ACE)) continue;
        int b = mH(x);
        const int D = mD(x);
        const int Dn = mDn(x);
        // Own cards below a dummy honour that falls move up into its place.
        auto moveUp = [&b](int below) { b = (b & ~(below * 2 - 1)) | ((b & (below * 2 - 1)) << 1); };
        // A bare king in dummy falls under the ace, so A Q J is treated as A K Q and the run grows
        // from 1 to 3. A short queen or jack is handled the same way, and a doubleton queen-jack
        // moves the lower cards up twice.
        if (D == KING) {
            moveUp(QUEEN);
        } else if ((D & QUEEN) && Dn <= 2) {
            moveUp(JACK);
            if (D & JACK) moveUp(JACK);
        } else if ((D & JACK) && Dn <= 3) {
            moveUp(TEN);
        }
        b &= kFullSuit;
        const int r = RunFrom(b, ACE);
        // When neither the unseen cards nor dummy's outlast the run, the small cards win too: A K
        // Q 5 2 against three unseen and three in dummy counts 5, but against four unseen only 3.
        if (mUn(x) > r)
            sum += r;
        else
            sum += Dn <= r ? mN(x) : r;
    }
    return sum;
}

int CDefenderPlaySituation::mThirdOrFourthPlayerWinCheaply() const
{
    const eSuit led = m_suitLed;
    const int cheapest = mCheapestWinner();
    if (mPartnerWins()) {
        const int w = m_translatedWinningRank;
        const bool early = m_cardsInTrick == 1 || m_cardsInTrick == 2;
        // Each length is reduced by one for an opponent who still has to follow to this trick. The
        // larger, v, is how many rounds the suit must be able to stand afterwards.
        const int k = mUn(led) - (mAfterDummy() && early ? 1 : 0);
        const int m = mDn(led) - (mBeforeDummy() && early ? 1 : 0);
        const int v = std::max(k, m);
        if (mN(led) < v) return 0;
        const int h = mH(led);
        // Partner's card taken out: the own cards below it move up a place.
        const int x = (Above(h, w) | ((h & (w - 1)) << 1)) & ~cheapest;
        // Overtaking is worth it only if the remaining cards hold the top v places, checked up to
        // four. With A K J T over partner's queen, the king is the cheapest winner and x becomes A
        // Q J: v = 1 passes, v = 2 fails for want of the king, and partner's card is left to win.
        if ((v > 0 && !(x & ACE)) || (v > 1 && !(x & KING)) || (v > 2 && !(x & QUEEN)) || (v > 3 && !(x & JACK)))
            return 0;
    }
    return cheapest;
}

int CDefenderPlaySituation::mFourthPlayerPreferredFollowRank(int const& sureWinners) const
{
    const eSuit led = m_suitLed;
    const int w = m_translatedWinningRank;
    const bool noTrumpsOut = mNotrump() || m_trumpsOutstanding == 0;
    // When the outside winners make up what m_undertricks lacks and no ruff threatens, getting the
    // lead to cash them matters more than leaving partner's card to win.
    if (noTrumpsOut && mPartnerWins() && mH(led) > w && sureWinners != 0 && sureWinners + m_undertricks >= 0)
        return mCheapestWinner();
    const int b = mThirdOrFourthPlayerWinCheaply();
    if (b != ACE) return b;
    // The ace is held up when dummy and the winning card together reach king, queen and jack,
    // unseen cards remain and the sure winners are still too few.
    if (mAfterDummy() && noTrumpsOut && mUn(led) != 0 && sureWinners + m_undertricks < 0 && (mD(led) | w) >= 3584)
        return mH(led) & -mH(led);
    return ACE;
}

int CDefenderPlaySituation::mThirdPlayerPreferredFollowRank(int const& sureWinners, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int n = mN(led);
    const int w = m_translatedWinningRank;
    const int total = mDn(led) + mUn(led) + n;
    if (mPartnerWins()) {
        // Overtaking costs nothing when the cards below fill in: with A Q J T over partner's king,
        // the ace wins and Q J T are high afterwards.
        if (h > 5887 && w == KING) return ACE;
        if (h > 6144 && w == QUEEN && total > 10 && (n > 5 || mNotrump())) return KING;
        if (mNotrump() && w == JACK && total > 10) {
            // The short honours are played onto partner's jack so that they do not block a suit of
            // which more than ten cards remain.
            if ((h & 0x1c00) == QUEEN && n == 2) return QUEEN;
            if ((h & 0x1c00) == KQ && n == 3) return KING;
        }
    }
    if (mBeforeDummy()) return mThirdPlayerBeforeDummyPreferredFollowRank(sureWinners, marks);
    return mThirdPlayerAfterDummyPreferredFollowRank(sureWinners);
}

int CDefenderPlaySituation::mThirdPlayerBeforeDummyPreferredFollowRank(int const&, CTestMarks&) const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int D = mD(led);
    const int w = m_translatedWinningRank;
    const int c = mThirdOrFourthPlayerWinCheaply();
    if (D >= w) {
        int b = 0;
        // When dummy can still beat the current card, the target rises from the winning rank to a
        // card of dummy's: against Q 5, A K 3 plays the king, the lowest card above the queen.
        if (mDroppableHonorsInDummy(led)) {
            if (D >= h) return 0;
            b = CUt::mHighestCard(D);
        } else if (D < h) {
            b = CUt::mHighestCard(D);
        } else {
            const int top = D & 0x1e00;
            if (top == 5120 || top == 5632 || top == 2560) {
                const int d = c ? c : mComputeSignalingRank();
                return d < (D & -D) ? 0 : c;
            }
            // Dummy's highest card below its first gap under the top card.
            int gap = CUt::mHighestCard(D) >> 1;
            while (gap && (D & gap)) gap >>= 1;
            // With dummy A K J 4 the scan stops at the missing queen and b is the jack. Holding Q
            // 7, the queen is played; holding T 7, nothing beats the jack and the result is 0.
            b = CUt::mHighestCard(D & (gap - 1));
            // Without a gap the mask gap - 1 has every bit set and would keep dummy's whole
            // holding, so b has to be cleared.
            if (gap == 0) b = 0;
            if (b < w) return c;
            if (b >= h) return 0;
        }
        return LowestAbove(h, b);
    }
    // Dummy can ruff and partner, who has not shown out, still has to play, so no high card is
    // spent. A count of 1 occurs here because second seat also uses these rules.
    if (!mNotrump() && mDn(led) == 0 && mDummyHasTrumps() && m_cardsInTrick == 1 && !mShownOut(mPartner(), led))
        return 0;
    if (m_cardsInTrick != 2 && w < QUEEN && Above(h, w) == ACE) return 0;
    if (m_cardsInTrick == 1 && led == m_trump) return w >= mU(led) || mShownOut(mPartner(), m_trump) ? c : 0;
    return c;
}

int CDefenderPlaySituation::mThirdPlayerAfterDummyPreferredFollowRank(int const& sureWinners) const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int n = mN(led);
    const int D = mD(led);
    const int w = m_translatedWinningRank;
    if (m_trickIndex == 0 && mPartnerWins() && w == QUEEN) {
        if ((h & ACE) && n == 2 && !(D & KING)) return ACE;
        if (mNotrump() && (h & 0x980) > KING && n <= 4) return KING;
    }
    int c = CUt::mHighestCard(h);
    const int d = CUt::mNthHighest(2, h);
    // Over a queen or king in dummy the top card is kept while more tricks are needed. With Q 5 3
    // in dummy and K J 4 here, c drops from king to jack, provided the current winner is no higher
    // than the nine.
    if (!m_suitLedBefore[led] && !(D & ACE) && D > 1023 && d != KING && (!(D & KING) || c == ACE) &&
        sureWinners + m_undertricks < 0) {
        if (w > 255) return mThirdOrFourthPlayerWinCheaply();
        if (d > 255 && !(D == QUEEN && c == ACE)) c = d;
    }
    int e = h;
    if (!mShownOut(m_declarer, led)) {
        // The highest card below c that is neither ours nor dummy's.
        int g = c >> 1;
        while (g && ((h | D) & g)) g >>= 1;
        // Cards above the highest unseen one are equals, so the lowest of them does the work. With
        // K J 4 and dummy Q T 3, the scan from the king stops at the nine, e is K J and the jack
        // is chosen. If no such card exists, g is 0, e is empty and f is 0.
        e = Above(h, g);
    }
    const int f = e & -e;
    if (!mPartnerWins()) return f >= w ? f : mThirdOrFourthPlayerWinCheaply();
    if (mShownOut(m_declarer, led) || f <= w) return 0;
    const int between = (f - 1) & ~((w << 1) - 1);
    // Overtaking partner gains only if some card between the two is not in dummy. With partner's
    // ten and our king, dummy holding Q J makes the king pointless; with the queen alone there,
    // the jack is unaccounted for and the king goes up.
    return (between & ~D) ? f : 0;
}

int CDefenderPlaySituation::mSecondPlayerPreferredFollowRank(int const& sureWinners, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int n = mN(led);
    const int D = mD(led);
    const int Dn = mDn(led);
    const int U = mU(led);
    const int w = m_translatedWinningRank;
    const int lowest = h & -h;
    const bool trumpSuit = !mNotrump();
    const bool sideSuitLed = trumpSuit && led != m_trump;

    if (h == 5120 || h == 5632 || (h > 5632 && led != m_trump))
        return mThirdPlayerPreferredFollowRank(sureWinners, marks);
    if ((D & 0x1c00) == QUEEN && Dn <= 2 && h > 6144) return KING;
    if (led == m_trump && (h & ACE) && D != KING && w != KING) return lowest;
    // A hand starts the trick with 13 minus the trick index cards, so a sum above 10 leaves
    // declarer room for fewer than three cards outside trumps. At index 5 with up to six trumps
    // only two remain, and an ace held back might be ruffed.
    const bool cashTopBeforeRuff =
        (h & ACE) && sideSuitLed && U != 0 && mMaxDeclarerLen(m_trump) + m_trickIndex > 10;

    if (mAfterDummy()) {
        // Declarer cannot follow. If a ruff is possible and partner may still hold the suit, the
        // high cards are kept back.
        if (mMaxDeclarerLen(led) == 0) {
            if (mNotrump() || mMaxDeclarerLen(m_trump) == 0 || mShownOut(mPartner(), led))
                return mThirdPlayerPreferredFollowRank(sureWinners, marks);
            return lowest;
        }
        if (cashTopBeforeRuff) return ACE;
        if ((h & 0x1e00) == KING && w == QUEEN && Dn == 0 && n > 2) return lowest;
        const int H = CUt::mHighestCard(h);
        // This looks for a sequence that can be split cheaply. With K Q J 5 over dummy's nine, and
        // ten and ace unseen, r is the ten, p the jack and limit the ace. King and queen between
        // them count 2, so the jack is played.
        const int r = CUt::mHighestCard((w | U) & (H - 1));
        const int p = LowestAbove(h, r);
        const int higher = Above(w | U, p);
        const int limit = higher ? (higher & -higher) : 8192;
        const int count = CUt::mCardsHeld((D | h) & Above(kFullSuit, p) & (limit - 1));
        if (count >= 2) return p;
        return mSecondHandDetails(sureWinners);
    }

    if (D < w) {
        if (trumpSuit && D == 0 && mDummyHasTrumps() && !mShownOut(mPartner(), led)) return 0;
        if (h > w && n == 2 && (h & 0x1c00) == KING && m_undertricks == 0 &&
            (mShownOut(mPartner(), led) || mShownLength(m_declarer, led) >= mUn(led)))
            return mCheapestWinner();
        if (w <= 1023 && Above(h, w) == ACE) return 0;
        // An unseen trump can beat the card and partner may hold it, so partner is left to win.
        if (led == m_trump && w < U && !mShownOut(mPartner(), m_trump)) return 0;
        return mCheapestWinner();
    }

    if (mDroppableHonorsInDummy(led)) return D >= h ? 0 : LowestAbove(h, CUt::mHighestCard(D));
    const bool kingAlone = D >= KING && D <= 2559;
    // Dummy counts as covering when its top beats ours, or, while tricks are still lacking, when
    // it beats our second-highest card: queen over K 8 2 qualifies, because only the king stands
    // above it.
    const bool covers = D >= h || (m_undertricks < 0 && D >= CUt::mNthHighest(2, h) &&
                                   !(kingAlone && m_suitLedBefore[led] && sideSuitLed));
    if (covers) {
        if (cashTopBeforeRuff) return ACE;
        if ((D & 0x1e00) == JACK && n == 2 && (h & 0x1e00) == QUEEN) return QUEEN;
        if ((D & 0x1c00) == QUEEN && n == 2 && (h & 0x1c00) == KING) return KING;
        // If a small card were played, dummy's jack could win; the queen forces the ace.
        if ((D & 0x1e00) == (ACE | JACK) && (h & 0x1c00) == KQ) return QUEEN;
        if (((D & ACE) != 0) != ((D & KING) != 0) && (h & 0x1e00) == QJ && mShownOut(mPartner(), led)) return JACK;
        if (sureWinners + m_undertricks < 0 || D >= h) return mSecondHandDetails(sureWinners);
    }
    // Our top card beats dummy's best here, so the lowest one that does so is enough.
    return LowestAbove(h, CUt::mHighestCard(D));
}

// Unlike the other seat rules this names a held card in every case. Returning `lowest` fixes the
// small card, where 0 would pass the choice on to mComputeSignalingRank.
int CDefenderPlaySituation::mSecondHandDetails(int const& sureWinners) const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int n = mN(led);
    const int D = mD(led);
    const int Dn = mDn(led);
    const int w = m_translatedWinningRank;
    const int lowest = h & -h;
    const int cheapest = mCheapestWinner();
    const bool after = mAfterDummy();

    if (n >= 4 && (h & 0x1f00) == KING) return lowest;
    // Holding the cards directly above and below the winner, we cover: over a jack, Q T plays the
    // queen and the ten gains a place.
    if ((h & (w << 1)) && (h & (w >> 1))) return w << 1;
    if (w == KING) return ACE;
    // The most cards partner can hold in the suit: the unseen ones less those declarer is known to
    // have. At 0 there is nothing in partner's hand to promote by covering.
    const int m = mShownOut(mPartner(), led) ? 0 : std::max(0, mUn(led) - mShownLength(m_declarer, led));
    const int topPair = h & AK;
    const int P = (h & ACE) ? (topPair & -topPair) : lowest;

    if (w == QUEEN) {
        if (m == 0) return P;
        if (m < 2) return lowest;
        if (after) {
            if (h & ACE) return cheapest;
            return (n != 2 || D == (ACE | JACK)) && (D & JACK) ? lowest : cheapest;
        }
        if (h & ACE) return P;
        if (!(D & ACE)) return lowest;
        // Covering is pointless if dummy's sequence outlasts both defenders. With dummy A J T 9
        // the run below the ace is 3, enough against n = 3 and m = 3, so a small card is played.
        if ((D & JACK) && RunFrom(D, CUt::mHighestCard(D & (ACE - 1))) >= std::max(n - 1, m)) return lowest;
        return cheapest;
    }
    if (w == JACK) {
        if ((mBeforeDummy() && (h & ACE) && (h | D) > 7167) || (m == 0 && (h & ACE)))
            return h > 7167 ? QUEEN : (h & KING) ? KING : ACE;
        if ((h & KING) && (h & QUEEN)) return QUEEN;
        if (m < 3) return lowest;
        if (after) return !(h & ACE) && n != 2 && (D & (QUEEN | TEN)) ? lowest : cheapest;
        if ((D & 0x1c00) == KING && (h & 0x1c00) == ACE) return lowest;
        if (n != 2) {
            if ((D & ACE) && Dn < 3) return lowest;
            if (D >= 5120 && RunFrom((D & 511) | JACK, JACK) >= std::max(n - 1, m)) return lowest;
        }
        return cheapest;
    }
    // Dummy at this value holds the ace, so our holding can only exceed 3071 with both king and
    // queen, and the queen is certain to be there.
    if (w == TEN && D > 4607 && h > 3071 && mBeforeDummy()) return QUEEN;
    if (h & ACE) {
        if (sureWinners + m_undertricks >= 0) return ACE;
        if (!after) return lowest;
        // Declarer or dummy may soon be able to ruff, so the ace is taken now, not held up.
        if (!mNotrump() && led != m_trump && (D == 0 || mMaxDeclarerLen(led) == 1 || mMaxDeclarerLen(led) == 2))
            return ACE;
    }
    if (after) {
        if ((D & ACE) && (h & KING)) return CUt::mHighestCard(h);
        if (D >= 6144 && (h & QUEEN)) return CUt::mHighestCard(h);
    }
    return lowest;
}

sCard CDefenderPlaySituation::mRuffOrDiscard(CTestMarks& marks) const
{
    if (mShouldRuff(marks)) return sCard(m_trump, mRuffingCard());
    // Totals can be negative: an ace kept in the trump suit scores 16 - 26 = -10, so the search
    // must start lower still.
    int best = INT_MIN;
    eSuit bestSuit = NO_SUIT;
    for (int x = CLUBS; x <= SPADES; ++x) {
        const int h = mH(x);
        if (!h) continue;
        const int below = sCard::mRanksBelowAce(h & -h);
        const bool partnerDiscarded = m_discardSignal[mPartner()][x] == SPECIAL_SIGNAL_HIGH_ENCOURAGES;
        const bool keep = partnerDiscarded && h >= 512 && m_trickIndex + 3 < 13 && h >= (1 << (m_trickIndex + 3));
        // The adjustment favours suits whose lowest card is small and can overturn neighbouring
        // scores: a 104 suit with the king as lowest card totals 92, a 96 suit with the two totals
        // 95 and is chosen. For a suit to keep, the penalty is doubled.
        const int total = mScoreDiscard(static_cast<eSuit>(x), marks) + (keep ? 2 * below - 26 : below - 13);
        // On equal totals the earlier suit, counted from clubs, stays chosen.
        if (total > best) {
            best = total;
            bestSuit = static_cast<eSuit>(x);
        }
    }
    if (bestSuit == NO_SUIT) return sCard();
    return sCard(bestSuit, mDiscardRank(bestSuit));
}

bool CDefenderPlaySituation::mShouldRuff(CTestMarks&) const
{
    if (mNotrump() || mN(m_trump) == 0) return false;
    if (m_currentWinningSuit == m_trump) return mShouldOverruff();
    const eSuit led = m_suitLed;
    const int t = mH(m_trump);
    const int T = mD(m_trump);
    const int D = mD(led);
    const int U = mU(led);
    const int w = m_translatedWinningRank;
    const bool early = m_cardsInTrick == 1 || m_cardsInTrick == 2;
    // With dummy's bare king able to ruff after us, A Q of trumps is kept intact.
    if (mBeforeDummy() && early && T == KING && t == 5120 && D == 0) return false;
    if (mUn(m_trump) == 0 && mDn(m_trump) == 0) {
        bool allWinners = true;
        for (int x = CLUBS; x <= SPADES; ++x) {
            const int h = mH(x);
            // Comparing the lowest own card with the best card against it means that each card of
            // the suit must be high.
            if (h && (h & -h) < CUt::mHighestCard(mU(x) | mD(x))) allWinners = false;
        }
        if (allWinners) return true;
    }
    if (m_cardsInTrick == 3) return !mPartnerWins();
    if (mAfterDummy()) {
        if (mPartnerWins() && U < w) return false;
        // Declarer is out of the suit, so the unseen higher card is partner's and can win without
        // a ruff.
        if (m_cardsInTrick == 1 && w < U && mShownOut(m_declarer, led)) return false;
        const bool topTrumpOut = (mU(m_trump) & AK) != 0;
        const bool lonePair = (t & AK) && !(t & QUEEN) && mN(m_trump) == 2;
        return !(topTrumpOut && mUn(m_trump) > 1 && lonePair && mShownOut(m_declarer, led));
    }
    if (mDummyHasTrumps() && D == 0) return t == KING || t >= T;
    if (mPartnerWins()) return D >= w && t != ACE;
    if (m_cardsInTrick == 2) return true;
    if (U < w || D > 7167) return true;
    const bool f = t != ACE;
    const int Un = mUn(led);
    if (D >= 6144) return f || mDn(led) == 2 || Un < 3;
    if (D & ACE) return mDn(led) == 1 || Un < 2 || (Un <= 3 && f);
    return w > 2047 || (w >= 1024 && f);
}

bool CDefenderPlaySituation::mShouldOverruff() const
{
    const int t = mH(m_trump);
    const int T = mD(m_trump);
    const int w = m_translatedWinningRank;
    if (mPartnerWins() || t < w) return false;
    // Ace-jack may be worth two tricks by waiting, so the ace is not spent on an overruff when
    // dummy's trumps lie as tested here.
    if (t == (ACE | JACK) && w >= QUEEN) {
        if (mAfterDummy() && T >= QUEEN) return false;
        if (mBeforeDummy() && T < QUEEN) return false;
    }
    if (mN(m_trump) == 3 && (t & 0x1f00) == (ACE | TEN) && w >= JACK) {
        if (mAfterDummy() && (T | w) >= 3584) return false;
        if (mBeforeDummy() && T < JACK) return false;
    }
    return true;
}

int CDefenderPlaySituation::mRuffingCard() const
{
    const int t = mH(m_trump);
    const int T = mD(m_trump);
    const bool early = m_cardsInTrick == 1 || m_cardsInTrick == 2;
    if (m_currentWinningSuit == m_trump) return LowestAbove(t, m_translatedWinningRank);
    if (mBeforeDummy() && early && mDummyHasTrumps() && mD(m_suitLed) == 0 && !(T == KING && t == 5120) && t >= T)
        return LowestAbove(t, CUt::mHighestCard(T));
    // mShouldRuff has already declined such a doubleton without the queen, so ace-queen or
    // king-queen gets here. Declarer is out of the suit too, so the top trump guards against an
    // overruff.
    if (mAfterDummy() && early && (mU(m_trump) & AK) && mUn(m_trump) > 1 && (t & AK) && mN(m_trump) == 2 &&
        mShownOut(m_declarer, m_suitLed))
        return CUt::mHighestCard(t);
    return t & -t;
}

// A higher score makes the suit more ready to be discarded from: 16 for trumps, 48 and 80 for
// table matches, around 100 for ordinary suits and up to 160 when the card has no further use.
int CDefenderPlaySituation::mScoreDiscard(eSuit const& x, CTestMarks&) const
{
    if (x == m_trump) return 16;
    const int a = mN(x);
    const int h = mH(x);
    const int D = mD(x);
    const int U = mU(x);
    const int w = m_translatedWinningRank;
    const eSuit led = m_suitLed;
    const int position = m_cardsInTrick;

    if (m_trickIndex == 11) {
        const bool nothingElse = mD(led) == 0 && U == 0;
        if (D == 0 && U == 0) return 160;
        if ((position == 1 && mNotrump()) || ((position == 1 || position == 2) && !mNotrump() && !mDummyHasTrumps())) {
            if (nothingElse) return 160;
        } else if (position == 2 && mNotrump()) {
            if (w == ACE && mPartnerWins() && mShownOut(mPartner(), x)) return 160;
            if (nothingElse) return 160;
        } else if (position == 3) {
            if (h != ACE) return 160;
            if (m_currentWinner == m_dummy && D == 0) return 160;
            if (m_currentWinner == m_declarer) {
                if (U == 0) return 160;
                if (!mShownOut(mPartner(), x)) return 152;
            }
        }
    }

    if (m_partnerSignal[x] >= kJackLed && a == 1 && mNotrump()) {
        if (mDn(x) == 0 && mMaxDeclarerLen(x) == 0) return 88;
        if (h == ACE) return 48;
        if (mShownOut(mPartner(), x) || U == 0) return 144;
        return h == KING ? 80 : 88;
    }

    // The guards in the tables matter only while dummy or declarer may be at least as long in the
    // suit as we are.
    if (mDn(x) >= a || mMaxDeclarerLen(x) >= a) {
        const int v = h & 0x1e00;
        const bool plain = m_partnerSignal[x] <= kNothingShown;
        for (int i = 0; i < 7; ++i) {
            const sLengthAndHonors& row = m_harmfulDiscards[i];
            if (row.m_length != a || row.m_honors != v) continue;
            // A holding of honours alone, or one where partner has shown nothing, scores 48 at
            // once. Otherwise dummy must hold the paired key cards: K 5 needs ace and queen there,
            // and without them scores 104 at notrumps.
            if (a == CUt::mCardsHeld(v) || plain) return 48;
            const int keycards = m_dummyHarmfulKeycards[i];
            if ((D & keycards) == keycards) return 48;
            break;
        }
        if (a == 1 && !(h & ACE) && (mShownOut(mPartner(), x) || U == 0)) return 144;
        for (int i = 0; i < 6; ++i) {
            const sLengthAndHonors& row = m_mostlyHarmfulDiscards[i];
            if (row.m_length != a || row.m_honors != v) continue;
            if (a == CUt::mCardsHeld(v) || plain) return 80;
            break;
        }
        if (a == 5 && mDn(x) > 4 && v == 0) return 64;
        if (mNotrump()) return 104;
        // With trumps in hand shorter suits score higher, 118 for a doubleton against 116 for four
        // cards, which hastens a void.
        return mN(m_trump) > 0 ? 120 - a : 96;
    }
    if (!mNotrump() || !(h & ACE)) return 104;
    const int run = RunFrom(h, ACE);
    if (run < mDn(x)) return 104;
    return run >= mMaxDeclarerLen(x) ? 96 : 104;
}

int CDefenderPlaySituation::mDiscardRank(eSuit const& x) const
{
    const int h = mH(x);
    const int a = mN(x);
    const int lowest = h & -h;
    bool shownOutBefore = false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (mShownOut(m_player, s)) shownOutBefore = true;
    // After an earlier show-out the lowest card is used. So it is from fewer than three cards,
    // from a suit headed by the jack or lower, and from a queen-high suit of three.
    if (shownOutBefore || a < 3 || (h <= KING && (h <= QUEEN || a < 4))) return lowest;
    // A first discard from a suit with high cards: a high spot card.
    int r = CUt::mHighestCard(h & 127);
    if (r == lowest && (h & (TEN | NINE))) r = CUt::mHighestCard(h & 511);
    if (r == 0) r = lowest;
    const int fourth = CUt::mNthHighest(4, h);
    // The card is never below fourth best: K 7 4 2 discards the seven, while A K Q J 8 gives up
    // the jack and not the eight.
    return r >= fourth ? r : fourth;
}
