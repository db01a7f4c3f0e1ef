// The declaring side's card in second, third and fourth seat: following
// suit by the seat's rules (third hand by the plan its partner's lead left),
// or, void in the suit led, a ruff, an overruff or a discard. Every card
// here is translated; the card choice maps it back to the real rank.
#include <algorithm>

#include "engine/play/declarer_holding.h"
#include "engine/play/declarer_play_situation.h"

using namespace declarer_holding;

// Picks the card by seat once the simple cases are gone. A rank is one bit and a holding the union
// of its ranks, so holdings compare as integers: the highest differing card decides. The seat
// methods can therefore count on at least two cards of the suit, one of them above the winning
// card.
sCard CDeclarerPlaySituation::mComputeDeclarersAfterLead(CFixedLenVecSuit4<eTactic> const& tactics,
                                                         CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const int own = m_translatedOwnHand.m_holdings[led];
    if (own == 0) return mRuffOrDiscard(tactics, marks);
    if (Count(own) == 1) return sCard(led, own);
    // King and three together are still less than an ace, so this one comparison says that no own
    // card can win. Once the trick has been ruffed, following suit cannot win either.
    if (own < m_translatedWinningRank || m_currentWinningSuit != led) return sCard(led, Lowest(own));
    switch (m_cardsInTrick) {
    case 1: return sCard(led, mSecondPlayer(tactics, marks));
    case 2: return sCard(led, mThirdPlayer(tactics, marks));
    default: return sCard(led, mFourthPlayer(tactics, marks));
    }
}

// Gives the lowest card that beats the current winner when a defender is winning, and the lowest
// of the suit when nothing beats it or partner is winning already.
int CDeclarerPlaySituation::mDeclarerWinCheaply(CTestMarks&) const
{
    const eSuit led = m_suitLed;
    const int own = m_translatedOwnHand.m_holdings[led];
    const int w = m_translatedWinningRank;
    const int above = LowestAbove(own, w);
    if (m_currentWinner != m_partner) return above ? above : Lowest(own);
    // Partner wins: overtake only to unblock A Q J (10) into the own long
    // hand when partner has no card of the suit left and no other entry is needed.
    const bool unblock = ((own | w) & 0x1600) == 0x1600 && m_ownEntriesX2 == m_suitParams[led].m_ownEntriesX2 &&
                         (own & 0x1700) >= AQT && m_partnerHand.m_holdings[led] == 0;
    return unblock && above ? above : Lowest(own);
}

int CDeclarerPlaySituation::mThirdPlayer(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const int own = m_translatedOwnHand.m_holdings[led];
    const int partner = m_partnerHand.m_holdings[led];
    const int out = m_translatedUnseenCards.m_holdings[led];
    const int w = m_translatedWinningRank;
    const bool partnerWinning = m_currentWinner == m_partner;
    // A plan other than none or claim is followed as it stands. Without one, the cards decide: an
    // ace or king to beat is handled cheaply, partner's unbeatable card gets a low one, and
    // ace-queen without the king finesses.
    eTactic t = tactics[led];
    if (t == TACTIC_NONE || t == TACTIC_CLAIM) {
        if (w > QUEEN) return mDeclarerWinCheaply(marks);
        t = TACTIC_PLAY_HIGH;
        if (partnerWinning) {
            if (out < w) {
                t = TACTIC_PLAY_LOW;
            } else if ((own & AKQ) == AQ) {
                if (w > JACK) return mDeclarerWinCheaply(marks);
                t = TACTIC_FINESSE;
            }
        } else if ((own & AKQ) == AQ && (out & (ACE | KING))) {
            t = TACTIC_FINESSE;
        }
    }
    switch (t) {
    case TACTIC_WIN_CHEAPLY: return mDeclarerWinCheaply(marks);
    case TACTIC_PLAY_HIGH:
        // A high card is meant to keep the last player from winning cheaply. If that player is
        // known to be void in the suit, the cheapest winner does the same work.
        if (!m_knownVoid[m_lho][led]) return Highest(own);
        if (partner) return mDeclarerWinCheaply(marks);
        return LowestAbove(own, w) ? LowestAbove(own, w) : Lowest(own);
    case TACTIC_PLAY_LOW: return Lowest(own);
    default: break;
    }
    // The finesses.
    if (m_knownVoid[m_rho][led]) return Highest(own);
    if (m_knownVoid[m_lho][led]) return mDeclarerWinCheaply(marks);
    // Finds the highest unseen card below the own top, then the highest own card below that. Ace,
    // queen and three with the king unseen give the queen. With ace and ten against an unseen
    // king, f is the ten; if the jack is already winning, f falls short and the ace is played.
    int f = HighestBelow(own, HighestBelow(out, Highest(own)));
    if (f < w) return Highest(own);
    // The deeper finesse comes under two missing cards, such as the ten from ace-queen-ten with
    // king and jack out. It needs a low card to beat, two more cards with partner, four unseen and
    // an own entry.
    if (w <= 255 && Count(partner) >= 2 && Count(out) >= 4 && m_ownFlags.m_hasEntry) {
        if ((own & kTopMask) == AQT) f = TEN;
        else if ((own & 0x1fe0) == (AQ | NINE) && (partner & TEN)) f = NINE;
    }
    if (t == TACTIC_FINESSE_AND_WASTE || m_currentWinner == m_rho) return f;
    // Partner's card wins: finesse only against a defender's card between.
    return (out & Between(w, f)) ? f : Lowest(own);
}

// Tells whether to hold up the top card in notrump. The answer is yes only while the trick index
// is 0 or 1, and the second and fourth seats both ask it.
bool CDeclarerPlaySituation::mDuck() const
{
    const eSuit led = m_suitLed;
    if (m_trickIndex > 1 || m_trump != NOTRUMP || m_cardsInTrick == 0) return false;
    // NOTRUMP in m_holdUpSuit means that no particular suit is set, so a hold-up in the suit led
    // stays possible.
    if (m_holdUpSuit != NOTRUMP && led != m_holdUpSuit) return false;
    const sSuitParams& p = m_suitParams[led];
    const int own = m_translatedOwnHand.m_holdings[led];
    const int partner = m_partnerHand.m_holdings[led];
    const int out = m_translatedUnseenCards.m_holdings[led];
    const int w = m_translatedWinningRank;
    const int both = (p.m_ownLengthX2 + p.m_partnerLengthX2) / 2;
    // The own hand must have the highest card left, and it must be the sole one that beats w: ace,
    // six and three against a king pass. Five cards between the two hands are allowed only when
    // the side's tops are below ace-jack. Ace, jack and a third card against the queen are
    // excluded at the end.
    return own > (partner | out | w) && w > SecondHighest(own) && !m_ownFlags.m_modeFlag && p.m_sideTop <= 4863 &&
           both <= 5 && (both < 5 || p.m_sideTop < AJ) && p.m_shortDefenderX2 > 0 && m_projectedUndertricks < 0 &&
           !(w == QUEEN && Count(own) == 3 && (own & AJ) == AJ);
}

// True when spending the given card gains nothing over partner's cards: they all beat it, or
// partner's nearest card above or below is joined to it by ranks in the own hand. With queen and
// jack here and the ten with partner, the queen and the ten are equals.
bool CDeclarerPlaySituation::mPartnerHasEqualOrForcedBetter(int const& card, CTestMarks&) const
{
    const eSuit led = m_suitLed;
    const int own = m_translatedOwnHand.m_holdings[led];
    const int partner = m_partnerHand.m_holdings[led];
    if (partner && Lowest(partner) > card) return true;
    if (!partner) return false;
    const int above = LowestAbove(partner, card);
    if (above && (Between(card, above) & ~own) == 0) return true;
    if (Lowest(partner) >= card) return false;
    const int below = HighestBelow(partner, card);
    return below && (Between(below, card) & ~own) == 0;
}

int CDeclarerPlaySituation::mSecondLowTowardsHigh() const
{
    // The tactic is an output the call requires; it is dropped here and just the card is used.
    eTactic tactic = TACTIC_NONE;
    return mLowTowardsHighCard(m_suitLed, tactic);
}

int CDeclarerPlaySituation::mSecondPlayTops(CTestMarks& marks) const
{
    return mPlayTopsFor(m_suitLed, nullptr, true, marks);
}

// Runs through numbered rules in order, and the first one that fits returns. Until then r is the
// fallback: the lowest card, or the slightly higher one from rule 1. A defender has led, so
// mDeclarerWinCheaply here means the lowest card above the one led.
int CDeclarerPlaySituation::mSecondPlayer(CFixedLenVecSuit4<eTactic> const&, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const sSuitParams& p = m_suitParams[led];
    const int own = m_translatedOwnHand.m_holdings[led];
    const int partner = m_partnerHand.m_holdings[led];
    const int out = m_translatedUnseenCards.m_holdings[led];
    const int w = m_translatedWinningRank;
    const int top = p.m_sideTop;
    const int h = Highest(own);
    const int h2 = SecondHighest(own);
    const int ownLength = Count(own);
    const int partnerLength = Count(partner);
    const bool safe = m_ownFlags.m_modeFlag;
    int r = Lowest(own);

    // 1. A card just above the one led costs nothing when no defender's
    // card lies between it and the own lowest.
    if (r < w && w < h) {
        // Own ace, five and two against a four: if neither the three nor the four is unseen, the
        // five replaces the two and may win at no cost.
        const int d = LowestAbove(own, w);
        if ((out & Between(r, d)) == 0) r = d;
    }
    // 2. Partner's cards all beat the own.
    if (partner && h < Lowest(partner)) return r;
    // 3. A doubleton king is played second.
    if ((top == KING || top == KT) && ownLength == 2 && (own & KING)) return KING;
    // 4. Safe play.
    if (safe && led != m_trump) {
        // King, nine and three over a five put in the nine; because w is below the second highest
        // card, the king need not be spent.
        if ((top & AKQJ) == KING && (own & KING) && ownLength >= 3 && w < h2) return mDeclarerWinCheaply(marks);
        if (!((top & AKQJ) == KJ && Highest(partner) >= TEN && w < partner)) r = mSecondPlayTops(marks);
        return r;
    }
    // 5.1 Partner's singleton honour beside the ace-queen: keep low while a
    // side suit needs partner's length for its losers.
    if (partnerLength == 1 && (top & AKQ) == AQ && partner >= JACK && w != KING) {
        // The parameters are doubled, so adding 2 stands for one more card. Two losers (4) with
        // two cards at partner's (4) fail to reach 6 and keep the hand low; with three cards (6)
        // the suit raises no objection.
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == led || s == m_trump) continue;
            const sSuitParams& q = m_suitParams[s];
            if (q.m_losersX2 > 0 && q.m_partnerLengthX2 < q.m_losersX2 + 2) return r;
        }
    }
    // 5.2 The finesse of the queen over the card led.
    const bool canRuffOrNotrump = m_ownFlags.m_spareTrump || m_trump == NOTRUMP ||
                                  m_partnerHand.m_lengths[m_trump] == 0;
    if ((top & AKQ) == AQ && (own & AKQ) == AQ && partnerLength <= 1 && w < QUEEN && canRuffOrNotrump &&
        Count(out) >= 2)
        return QUEEN;
    // 5.3 Unblock the doubleton honour opposite length.
    if (ownLength == 2 && partnerLength >= 3 && top >= AKQ && h >= JACK && !(partner & TEN)) return h;
    // 5.4 Solid tops, or nothing to finesse with.
    if (top >= AK || (own & kTopMask) < AQ || w == KING) {
        bool flag;
        if (mSuitEntryBlocked(own, partner)) {
            flag = p.m_losersX2 == 0;
        } else {
            if (top == AQ && (own & AKQJ) == QUEEN) return h;
            flag = p.m_sureWinnersX2 >= p.m_longLengthX2;
        }
        if (flag) return mSecondPlayTops(marks);
        if ((top & AKQ) == KQ && ownLength == 2 && (own & KQ) && partnerLength >= 3) return h;
        // The second highest card is put in if it beats the lead and partner has no equal. Unless
        // the projected undertricks are negative, it stays back when both ranks just above it are
        // unseen: a ten is kept while jack and queen are out.
        if (w < h2 && !mPartnerHasEqualOrForcedBetter(h2, marks) && Lowest(partner) < h2 &&
            (m_projectedUndertricks < 0 || !(out & (h2 << 1)) || !(out & (h2 << 2))))
            return h2;
        if (!mPartnerHasEqualOrForcedBetter(h, marks)) {
            const bool duck = mDuck();
            // With the ranks directly above and below the card led, as jack and nine around a ten,
            // covering keeps the lower one useful.
            if ((own & (w << 1)) && (own & (w >> 1))) return mDeclarerWinCheaply(marks);
            if (!duck && (w > QUEEN || (w == JACK && ((own & KQ) || partner < JACK)))) return mDeclarerWinCheaply(marks);
            if (duck && w == JACK && (own & KQ)) return mDeclarerWinCheaply(marks);
            if (h == ACE && m_projectedUndertricks >= 0) return ACE;
            if (h == JACK && (top & AKQ) == AK) return JACK;
        }
        return r;
    }
    // 5.5 The own ace-queen without the king.
    if ((own & kTopMask) >= AQ && top < AK && w != KING) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == led || s == m_trump) continue;
            const sSuitParams& q = m_suitParams[s];
            if (q.m_blockedWinnersX2 > 0 && q.m_blockedKind == 0 &&
                (q.m_partnerLengthX2 < q.m_ownLengthX2 || m_partnerFlags.m_hasEntry))
                return ACE;
        }
        // Twelve is a full suit less the card led; a smaller sum means the suit has been played
        // before, and the ace goes up.
        if (Count(out) + partnerLength + ownLength < 12 || partnerLength <= 1) return ACE;
        if (!mPartnerHasEqualOrForcedBetter(QUEEN, marks)) return QUEEN;
    }
    return r;
}

int CDeclarerPlaySituation::mFourthPlayer(CFixedLenVecSuit4<eTactic> const&, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    const int own = m_translatedOwnHand.m_holdings[led];
    const int partner = m_partnerHand.m_holdings[led];
    const int w = m_translatedWinningRank;
    const int outCount = Count(m_translatedUnseenCards.m_holdings[led]);
    const bool partnerWinning = m_currentWinner == m_partner;
    if (mDuck()) return Lowest(own);
    // Unblock the own short honours under partner's winner.
    if (Count(partner) >= Count(own) && partnerWinning && TopSequence(own | partner | w) >= outCount + 2 &&
        partner < CUt::mNthHighest(Count(own) - 1, own))
        return Highest(own);
    if (partner || !partnerWinning) return mDeclarerWinCheaply(marks);
    // Partner, now void, wins: overtake to run the suit from the own hand.
    if (TopSequence(own) < outCount + 1 && TopSequence(own | w) < outCount + 2) return mDeclarerWinCheaply(marks);
    return LowestAbove(own, w) ? LowestAbove(own, w) : Lowest(own);
}

// Expects the trick to be ruffed already, so that w is a trump. Rank 0 means no overruff, either
// because partner is winning or because no own trump is higher.
sCard CDeclarerPlaySituation::mOverruff() const
{
    const int trumps = m_trump == NOTRUMP ? 0 : m_translatedOwnHand.m_holdings[m_trump];
    if (m_currentWinner == m_partner || trumps < m_translatedWinningRank) return sCard(NO_SUIT, 0);
    return sCard(m_trump, LowestAbove(trumps, m_translatedWinningRank));
}

// Decides whether to ruff and how high; a card of rank 0 tells mRuffOrDiscard to discard instead.
// The early part looks for reasons not to ruff, the later part guards against an overruff by the
// left-hand defender.
sCard CDeclarerPlaySituation::mRuff() const
{
    const sCard none(NO_SUIT, 0);
    if (m_trump == NOTRUMP) return none;
    const int trumps = m_translatedOwnHand.m_holdings[m_trump];
    if (!trumps) return none;
    const eSuit led = m_suitLed;
    if (m_currentWinningSuit != led) return mOverruff();
    const int partner = m_partnerHand.m_holdings[led];
    const int out = m_translatedUnseenCards.m_holdings[led];
    const int w = m_translatedWinningRank;
    const bool partnerWinning = m_currentWinner == m_partner;
    const int partnerTrumps = m_partnerHand.m_holdings[m_trump];
    const int lowest = Lowest(trumps);
    if (m_cardsInTrick == 1) {
        if (partner > (out | w)) return none;
        if (!partner && Count(partnerTrumps) < Count(trumps)) return none;
    } else if (m_cardsInTrick == 3) {
        if (partnerWinning) return none;
        return sCard(m_trump, lowest);
    } else if (partnerWinning) {
        if (out < w || m_knownVoid[m_lho][led]) return none;
        const int wp = (w | partner) & kTopMask;
        // Only the ace can beat partner's king-queen holding, so a loser may be thrown and the ace
        // let through. The doubled loser counts decide: 4 in partner's view and 6 in the own fail
        // alone, but with king-queen-jack the extra 2 makes them level and the ruff is declined.
        if ((out & Above(w) & ~ACE) == 0 && wp >= KQ && !m_ownFlags.m_modeFlag && m_partnerFlags.m_hasEntry &&
            Count(out) >= 2) {
            const int extra = wp >= KQJ ? 2 : 0;
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (s == m_trump) continue;
                const sSuitParams& q = m_suitParams[s];
                if (q.m_losersX2 > 0 && q.m_losersPartnerViewX2 + extra >= q.m_losersOwnViewX2) return none;
            }
        }
    }
    // High enough to beat the trumps the next hands may hold.
    if (m_knownVoid[m_lho][m_trump]) return sCard(m_trump, lowest);
    // n is how many trumps the left-hand defender is assumed to hold. Known void in the suit led,
    // he gets the longer defender's share rounded up, so a doubled 5 gives 3; with nothing known
    // he is given all the unseen trumps.
    int n;
    if (m_knownVoid[m_lho][led]) n = (m_suitParams[m_trump].m_longDefenderX2 + 1) / 2;
    else if (m_shownMinLengths[m_lho][led] > 0) return sCard(m_trump, lowest);
    else n = Count(m_translatedUnseenCards.m_holdings[m_trump]);
    if (m_cardsInTrick == 2)
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_suitParams[s].m_partnerLosersRuffedX2 > 0) return sCard(m_trump, lowest);
    if (n <= 0) return sCard(m_trump, lowest);
    const int side = trumps | partnerTrumps;
    // Own queen, jack and four, partner's ace and n = 2 make x the queen. The jack just below it
    // is in hand and the lowest unseen trump from there up is the king, so the jack is played and
    // the queen kept.
    const int x = CUt::mNthHighest(n, side);
    if (!x || lowest >= x) return sCard(m_trump, lowest);
    const int below = x >> 1;
    if ((side & below) && trumps >= below) {
        const int from = Lowest(trumps & (Above(below) | below));
        const int theirs = Lowest(m_translatedUnseenCards.m_holdings[m_trump] & (Above(below) | below));
        if (!theirs || from < theirs) return sCard(m_trump, from);
    }
    // With king, nine and three here, the ace at partner's and n = 2, x is the king and the queen
    // is missing, so the nine is the highest trump below x.
    const int high = HighestBelow(trumps, x);
    return sCard(m_trump, high ? high : lowest);
}

sCard CDeclarerPlaySituation::mRuffOrDiscard(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const
{
    const eSuit led = m_suitLed;
    // The planned low ruff skips the overruff checks of mRuff, but not once the trick has been
    // ruffed.
    if (m_trump != NOTRUMP && tactics[led] == TACTIC_RUFF_LOW && m_currentWinningSuit == led &&
        m_translatedOwnHand.m_holdings[m_trump])
        return sCard(m_trump, Lowest(m_translatedOwnHand.m_holdings[m_trump]));
    const sCard ruff = mRuff();
    if (ruff.rank) return ruff;
    int best = 0;
    eSuit bestSuit = NO_SUIT;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int holding = m_translatedOwnHand.m_holdings[s];
        if (!holding) continue;
        const eSuit suit = static_cast<eSuit>(s);
        const int merit = mScoreDiscard(suit, marks) + sCard::mRanksBelowAce(Lowest(holding)) - 13;
        // Merit can be negative, so the first suit held is taken whatever its score. A tie keeps
        // the earlier suit, counting up from clubs.
        if (bestSuit == NO_SUIT || merit > best) {
            best = merit;
            bestSuit = suit;
        }
    }
    if (bestSuit == NO_SUIT) throw "CDeclarerPlaySituation::mRuffOrDiscard()";
    return sCard(bestSuit, Lowest(m_translatedOwnHand.m_holdings[bestSuit]));
}

namespace {

// The holding with one card taken out and the cards below it moved up one rank.
int Squeezed(int holding, int card) { return (holding & Above(card)) | ((holding & (card - 1)) << 1); }

}  // namespace

// Rates throwing the lowest card of a suit; higher is better. It takes the card out of a copy,
// repeats the analysis there and compares the suit before (p) and after (q). The first loss found
// sets the score, so the order of the tests matters.
int CDeclarerPlaySituation::mScoreDiscard(eSuit const& suit, CTestMarks& marks) const
{
    if (suit == m_trump) return 16;
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int card = Lowest(own);

    // What the side would hold without the card.
    CDeclarerPlaySituation copy(*this);
    // The three hands are closed up over the same rank so that they stay comparable: when a three
    // goes, a deuce elsewhere becomes the three and a five stays.
    copy.m_translatedOwnHand.m_holdings[suit] = Squeezed(own, card);
    --copy.m_translatedOwnHand.m_lengths[suit];
    copy.m_translatedVisibleHand.m_holdings[suit] = Squeezed(m_partnerHand.m_holdings[suit], card);
    copy.m_translatedUnseenCards.m_holdings[suit] = Squeezed(m_translatedUnseenCards.m_holdings[suit], card);
    if (m_cardsInTrick > 0 && m_currentWinningSuit != NO_SUIT) {
        int& partner = copy.m_translatedVisibleHand.m_holdings[m_currentWinningSuit];
        if (partner) partner = Squeezed(partner, Highest(partner));
    }
    copy.mDeclarerSpecificAnalysis(marks);
    const sSuitParams& p = m_suitParams[suit];
    const sSuitParams& q = copy.m_suitParams[suit];

    int b = 0;
    const bool ruffed = m_currentWinningSuit != m_suitLed;
    if (m_cardsInTrick == 2 && !ruffed && m_currentWinningSuit != NO_SUIT) {
        const sSuitParams& blocked = copy.m_suitParams[m_currentWinningSuit];
        // When the winning suit is blocked, a good second discard counts too: a follow-up worth
        // 112 adds 16. Starting at this suit avoids trying a pair in both orders, and the
        // recursion ends because the copy has one card fewer at each level.
        if (blocked.m_blockedWinnersX2 >= 2 && blocked.m_blockedKind == 0) {
            int second = 0;
            bool any = false;
            for (int s = suit; s <= SPADES; ++s) {
                if (s == m_trump || !copy.m_translatedOwnHand.m_holdings[s]) continue;
                const int merit = copy.mScoreDiscard(static_cast<eSuit>(s), marks);
                if (!any || merit > second) second = merit;
                any = true;
            }
            b = second > 96 ? second - 96 : 0;
        }
    }
    if (m_trump == NOTRUMP && m_trickIndex <= 10) {
        if (p.m_topTricksX2 == 1 && q.m_topTricksX2 == 0) return b + 32;
        if (p.m_topTricksX2 >= 2 && q.m_topTricksX2 == 0) return b + 16;
    }
    const int before = m_trump == NOTRUMP ? p.m_topLosersX2 : p.m_losersX2;
    const int after = m_trump == NOTRUMP ? q.m_topLosersX2 : q.m_losersX2;
    // Getting rid of a full loser lowers the doubled count by 2 and scores 160; without b, no
    // other outcome exceeds 128.
    if (after < before) return b + 16 * (before - after) + 128;

    const int partner = m_partnerHand.m_holdings[suit];
    const int out = m_translatedUnseenCards.m_holdings[suit];
    const int all = own | partner | out;
    // A lone master that partner cannot replace is kept while defenders hold the suit. From trick
    // index 11 on it may go if partner is winning and no unseen card of the suit led beats him.
    if (own == Highest(all) && !partner && m_trumpsOutstanding == 0 && out &&
        (m_trickIndex <= 10 || m_currentWinner != m_partner ||
         (!ruffed && m_cardsInTrick > 0 && m_suitLed != NO_SUIT &&
          m_translatedUnseenCards.m_holdings[m_suitLed] > m_translatedWinningRank)))
        return b + 32;
    if (Count(own) == 2 && ((q.m_sideTop >= AK && (own & AK)) || (q.m_sideTop >= AKQ && (own & QUEEN))))
        return b + 48;
    // A full own entry lost is tested here, ahead of the winners; half an entry is weighed further
    // down and costs less.
    if (p.m_ownEntriesX2 - q.m_ownEntriesX2 >= 2) return b + 32;
    if (q.m_sureWinnersX2 < p.m_sureWinnersX2) return b + 48;
    if (q.m_partnerEntriesX2 < p.m_partnerEntriesX2) {
        bool otherPartnerEntries = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != suit && m_suitParams[s].m_ruffCountX2 > 0 && m_suitParams[s].m_partnerEntriesX2 > 0)
                otherPartnerEntries = true;
        // Losing partner's entries is forgiven when they were all ruffs and another suit still
        // offers a ruffing entry.
        if (!(p.m_ruffCountX2 == p.m_partnerEntriesX2 && otherPartnerEntries))
            return b + (p.m_partnerEntriesX2 == 1 ? 72 : 64);
    }
    if (q.m_ownEntriesX2 < p.m_ownEntriesX2) return b + 72;
    // Extra tricks count only as far as the losers leave room: missing 4, losers 2 and extra 4
    // give min(3, 4) = 3, and the result never drops below 0.
    auto value = [](CDeclarerPlaySituation const& s, sSuitParams const& params) {
        return std::max(0, std::min(s.m_missingX2 + 1 - params.m_losersX2, params.m_extraTricksX2));
    };
    if (value(copy, q) < value(*this, p))
        return b + 80 + (p.m_sureWinnersX2 < q.m_longDefenderX2 - 2 ? 16 : 0);
    if (Count(own) <= 1) return b + 112;
    // Nothing measurable is lost, so the card is a good discard, slightly better when the next
    // lowest card is below the queen.
    return b + 112 + (Lowest(own & ~card) < QUEEN ? 16 : 0);
}
