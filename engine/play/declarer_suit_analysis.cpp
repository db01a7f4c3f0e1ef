// The declaring side's judgement of every suit of its two hands, and of the
// plan over all suits. Every holding read here is translated (the highest
// card still out is the ace bit) and every count is in halves.
#include <algorithm>

#include "engine/model/ut.h"
#include "engine/play/declarer_holding.h"
#include "engine/play/declarer_play_situation.h"

using namespace declarer_holding;

// Holdings are bit masks compared as numbers, so the highest card decides. The gap is the highest
// rank below the side's top card that neither hand holds. The way is open when `to` reaches above
// that gap and above the lowest card of `from`. With ace-two facing queen-three the king is the
// gap, so the queen's hand cannot be reached, while the ace's hand can.
bool CDeclarerPlaySituation::mSuitEntryBlocked(int const& from, int const& to)
{
    if (from == 0 || to == 0) return true;
    const int top = CUt::mHighestCard((from | to) & kFullSuit);
    const int defenders = (top - 1) & ~(from | to);
    // The second test catches a hand with no low card to lead: with a bare ace-king facing the
    // queen there is no gap above the queen, yet the lowest card led is the king, so the suit is
    // blocked.
    return !(to >= defenders && to >= Lowest(from));
}

// The tests run from the strongest pattern to the weakest, and each relies on the earlier ones
// having returned, so their order must be kept. Ace-king against a defender with three trumps
// gives 6 - 4 = 2, one full loser.
int CDeclarerPlaySituation::mTrumpLosersX2(int const& top, int const& longDefenderX2, CTestMarks&)
{
    const int d = longDefenderX2;
    const int t = top & kTopMask;
    if (t >= AKQJ) return 0;
    if (t >= AKQ) return d > 6 ? d - 6 : 0;
    if (t >= AK) return d > 4 ? d - 4 : 0;
    // This has to come before the `>= AQJ` test, which would accept the same holding and charge 4
    // instead of 2 against four trumps.
    if (t == AQJT) return d > 2 ? 2 : 0;
    if (t >= AQJ) return d > 6 ? d - 4 : (d > 2 ? 2 : 0);
    if (t >= ACE) return d > 2 ? d - 2 : 0;
    // A king-high translated holding means that the ace is still out, so the king-queen patterns
    // cost at least one full trick however the trumps split.
    if (t == KQJ10) return 2;
    if (t >= KQJ) return d > 6 ? d - 4 : 2;
    if (t >= KQ) return d > 4 ? d - 2 : 2;
    if (t == QJT || t == KJT) return std::min(d, 4);
    return d;
}

// Works on real ranks, since the play record and the original hands are not translated. Later
// tricks in a suit overwrite the mark of earlier ones, so the latest trick that the side led and
// that was not ruffed decides.
void CDeclarerPlaySituation::mFinesseHistory()
{
    const int declaringSide = mPartnershipOf(m_declarer);
    CFixedLenVecSuit4<int> played;
    for (int t = 0; t < m_trickIndex; ++t) {
        const eSuit led = m_playRecord(t, 0).suit;
        // The trick being judged is added before the defenders' remaining cards are worked out, so
        // a king that fell in this very trick no longer counts as outstanding.
        for (int p = 0; p < 4; ++p) played[m_playRecord(t, p).suit] |= m_playRecord(t, p).rank;
        // The winner of a trick leads the next one.
        const ePlayer leader = m_trickLeaders[t];
        // For the last finished trick this reads the entry of the trick now in progress, so the
        // current leader must already be recorded.
        const ePlayer winnerSeat = m_trickLeaders[t + 1];
        // Cards are stored in playing order, so the seat distance modulo four is the index: leader
        // 3 and winner 1 give (1 - 3) & 3 = 2, the third card.
        const sCard& winner = m_playRecord(t, (winnerSeat - leader) & 3);
        // Tricks the defenders led, and tricks won by a ruff, tell nothing.
        if (mPartnershipOf(leader) != declaringSide || winner.suit != led) continue;
        const int dealt = m_ownOriginalHand.m_holdings[led] | m_otherVisibleOriginalHand.m_holdings[led];
        const int defenders = kFullSuit & ~(played[led] | dealt);
        // A queen that wins while a defender keeps the king sets the mark. An ace that wins later
        // beats what is left and clears it again.
        if (mPartnershipOf(winnerSeat) == declaringSide && winner.rank < CUt::mHighestCard(defenders)) {
            m_finesseWorked[led] = true;
            m_finesseLeader[led] = leader;
        } else {
            m_finesseWorked[led] = false;
        }
    }
}

// Takes the run of top cards, limits it to the longer hand's length, and then to the number of
// rounds that can be cashed. A run of three in a five-card hand gives min(6, 10) = 6; against a
// 3-2 split that stays 6 without a ruffing danger and drops to 4 with one.
int CDeclarerPlaySituation::mCashableWinnersX2(eSuit const& suit) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int both = m_translatedOwnHand.m_holdings[suit] | m_partnerHand.m_holdings[suit];
    int cash = std::min(2 * TopSequence(both), p.m_longLengthX2);
    const int trumpsOut = m_trump == NOTRUMP ? 0 : m_translatedUnseenCards.m_holdings[m_trump];
    // While the defenders hold trumps other than a lone ace, cashing stops when the shorter
    // defender runs out, because he could ruff the next round.
    if (m_trumpsOutstanding > 0 && trumpsOut != 0 && trumpsOut != ACE)
        return std::min(cash, p.m_shortDefenderX2);
    return std::min(cash, p.m_longDefenderX2);
}

// A king-queen suit whose short hand blocks the long hand's winners once the
// ace is knocked out. The test compares lengths in halves on both sides:
// after the long hand's extra winners are cashed, the short hand (own or
// partner's) has discarded (C' - shorter) halves, and the suit is marked
// when that leaves it shorter than the other hand in some other suit.
void CDeclarerPlaySituation::mBlockedKingQueen(eSuit const& suit)
{
    sSuitParams& p = m_suitParams[suit];
    // Limits the rule to king-queen-high suits with at most two cards in the short hand and at
    // least three tricks left. A count found earlier from ace-high winners is kept.
    if (p.m_blockedWinnersX2 != 0 || p.m_sideTop < KQ || p.m_sideTop >= ACE || p.m_shortLengthX2 > 4 ||
        m_trickIndex > 10)
        return;
    const int cash = mCashableWinnersX2(suit);
    if (p.m_shortLengthX2 >= cash) return;
    // The long hand's winners matter only if that hand can be reached outside the blocked run. The
    // flags hold what the suits analysed up to now have added, so the result depends on the order
    // of analysis.
    if (!((p.m_ownLengthX2 <= 4 && m_partnerFlags.m_hasEntry) || (p.m_partnerLengthX2 <= 4 && m_ownFlags.m_hasEntry)))
        return;
    const int discards = cash - p.m_shortLengthX2;
    bool blocked = false;
    if (p.m_ownLengthX2 == p.m_shortLengthX2) {
        // With one discard (2 halves) and three cards in both hands of a side suit, 6 - 2 = 4 is
        // below 6, so the suit is marked.
        for (int i = CLUBS; i <= SPADES && !blocked; ++i)
            if (i != m_trump && 2 * m_translatedOwnHand.m_lengths[i] - discards < 2 * m_partnerHand.m_lengths[i])
                blocked = true;
    } else {
        for (int i = CLUBS; i <= SPADES && !blocked; ++i)
            if (i != m_trump && i != suit &&
                2 * m_partnerHand.m_lengths[i] - discards < 2 * m_translatedOwnHand.m_lengths[i])
                blocked = true;
    }
    if (blocked) {
        p.m_blockedWinnersX2 = discards;
        p.m_blockedKind = 2;
    }
}

// E is the hand to be reached and F the hand that leads. The result is in halves: 1 is an entry
// that depends on the position of a card, 2 a sure one, more for repeated crossings. The suit's
// entry field must be zero beforehand, because a suit without an entry returns without writing it.
void CDeclarerPlaySituation::mGetSuitEntries(eSuit const& suit, int const& topLosersX2, int const& hand,
                                             sFlags& flags, CTestMarks& marks)
{
    sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    const int E = hand == 1 ? own : partner;
    const int F = hand == 1 ? partner : own;
    const int nE = hand == 1 ? p.m_ownLengthX2 / 2 : p.m_partnerLengthX2 / 2;
    const int nF = hand == 1 ? p.m_partnerLengthX2 / 2 : p.m_ownLengthX2 / 2;
    const int out = m_translatedUnseenCards.m_holdings[suit];
    const int shorter = p.m_shortLengthX2 / 2;
    const bool isTrump = suit == m_trump;
    const bool defendersHoldTrumps = m_trump != NOTRUMP && m_translatedUnseenCards.m_holdings[m_trump] != 0;

    int e = 0;
    // With a singleton in one hand, one crossing is possible at most. When the defenders have no
    // trumps left, the block test is skipped for the trump suit.
    if (shorter == 1 && topLosersX2 <= 1) {
        e = ((!isTrump || defendersHoldTrumps) && mSuitEntryBlocked(F, E)) ? 0 : 2;
    } else if (shorter <= 1 || topLosersX2 > 3) {
        // Ace facing queen has to be handled before the block test, which would see the missing
        // king above the queen and report no entry. If the king is the only card out, the ace
        // drops it and the queen is sure; otherwise she is worth a half.
        e = 0;
    } else if ((F & AKQ) == ACE && (E & AKQ) == QUEEN && nF >= 3 && nE >= 2) {
        e = out == KING ? 2 : 1;
    } else if ((F & AKQ) == ACE && (E & AKQ) == QUEEN && nF >= 2 && nE >= 2 && out == KING) {
        e = 2;
    } else if (mSuitEntryBlocked(F, E)) {
        e = 0;
    } else if (p.m_sideTop < KQ) {
        // Without king-queen or better between the hands, the crossing rests on a finesse or on
        // the position of an honour, so it counts a half.
        e = 1;
    } else {
        const int top = E & AKQJ;
        const bool fAce = (F & ACE) != 0;
        const bool fKing = (F & KING) != 0;
        const bool fQueen = (F & QUEEN) != 0;
        // Each crossing uses a card from both hands, so the shorter hand limits the count.
        // Ace-king-jack facing the queen is worth 6, but with a doubleton in one hand min(6, 4)
        // leaves two entries.
        const int cap = p.m_shortLengthX2;
        if (top == AKQJ) e = std::min(8, cap);
        else if (top == AKQ) e = std::min(6, cap);
        else if (top == AKJ) e = std::min(fQueen ? 6 : 4, cap);
        else if (top == AK) e = std::min(4, cap);
        else if (top == AQJ) e = std::min(fKing ? 6 : (shorter <= 2 ? 3 : 4), cap);
        else if (top == AQ) e = fKing ? 4 : 3;
        else if (top & ACE) e = 2;
        else if (top == KQJ) e = fAce ? (nF <= 3 ? 4 : 6) : (nF > 2 ? 4 : 2);
        else if (top == KQ) e = fAce ? (nF > 2 ? 4 : 2) : 3;
        else if (top == KJ) e = fAce && nF > 2 ? (fQueen ? 4 : 3) : (fAce || fQueen ? 2 : 1);
        else if (top == KING) e = fAce ? 2 : 1;
        else e = p.m_sideTop < AKQ ? 1 : 2;
    }

    // Crossing on a trump must not cost a trump trick.
    if (e > 0 && isTrump && p.m_longDefenderX2 >= 4 && (p.m_sideTop & ACE)) {
        // Plays the crossing out: F gives its lowest trump, E its highest, and the longer defender
        // one card. King and a small one facing ace-queen and a small one, against three trumps,
        // has no loser before; afterwards ace-queen against two trumps has 4 - 2 = 2, so the entry
        // is refused.
        const int after = ((F & ~Lowest(F)) | (E & ~CUt::mHighestCard(E))) & kTopMask;
        if (mTrumpLosersX2(after, p.m_longDefenderX2 - 2, marks) > mTrumpLosersX2(p.m_sideTop, p.m_longDefenderX2, marks))
            e = 0;
    }
    if (e <= 0) return;

    (hand == 1 ? p.m_ownEntriesX2 : p.m_partnerEntriesX2) = e;
    // The flags are raised here and not lowered, so they gather over the suits; the caller clears
    // them before the first one.
    flags.m_hasEntry = true;
    if (!isTrump) flags.m_sideEntry = true;
    if (e > 1) {
        flags.m_hasSureEntry = true;
        if (!isTrump) flags.m_sureSideEntry = true;
    }
}

// Fills one suit's record from scratch and adds to the flags of both hands. In a trump contract
// the trump suit must have been analysed first, because the ruffs below read its split and the
// spare-trump flags. The numbered steps build on each other: the top losers feed the entries, the
// further tricks and the losers.
void CDeclarerPlaySituation::mGetSuitInfo(eSuit const& suit, CTestMarks& marks)
{
    sSuitParams& p = m_suitParams[suit];
    p = sSuitParams();
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    const int out = m_translatedUnseenCards.m_holdings[suit];
    const bool trumpContract = m_trump != NOTRUMP;
    const bool isTrump = suit == m_trump;
    const bool trumpsUnplayed = m_trumpsOutstanding > 0;

    // 1. Top honours and lengths.
    p.m_ownTop = own & kTopMask;
    p.m_partnerTop = partner & kTopMask;
    p.m_sideTop = p.m_ownTop | p.m_partnerTop;
    const int top = p.m_sideTop;
    p.m_ownLengthX2 = 2 * m_translatedOwnHand.m_lengths[suit];
    p.m_partnerLengthX2 = 2 * m_partnerHand.m_lengths[suit];
    p.m_shortLengthX2 = std::min(p.m_ownLengthX2, p.m_partnerLengthX2);
    p.m_longLengthX2 = std::max(p.m_ownLengthX2, p.m_partnerLengthX2);
    p.m_outstandingX2 = 2 * m_translatedUnseenCards.m_lengths[suit];
    const int longer = p.m_longLengthX2 / 2;
    const int shorter = p.m_shortLengthX2 / 2;
    // A king alone in one hand falls to the ace, so the steps below count it weaker than a guarded
    // king.
    const bool bareKing = own == KING || partner == KING;

    // 2. The defenders' split: all in one hand once either has shown out,
    // else the longer of what the auction showed and an even split.
    if (m_knownVoid[m_lho][suit] || m_knownVoid[m_rho][suit]) {
        p.m_longDefenderX2 = p.m_outstandingX2;
    } else {
        const int unseen = m_translatedUnseenCards.m_lengths[suit];
        const bool justFollowed = (m_cardsInTrick == 1 || m_cardsInTrick == 2) &&
                                  m_playRecord(m_trickIndex, m_cardsInTrick - 1).suit == suit;
        // If the defender who has just played put down a card of this suit, he has one fewer left.
        // Four unseen cards then give (4 + 2) / 2 = 3, a 3-1 split, instead of the 2-2 that k = 1
        // would give.
        const int k = justFollowed ? 2 : 1;
        const int shown = std::max(m_shownMinLengths[m_lho][suit], m_shownMinLengths[m_rho][suit]);
        // The final minimum keeps the longer holding within the cards really out, for example when
        // no card is unseen and k is 2.
        p.m_longDefenderX2 = std::min(std::max(2 * shown, 2 * ((unseen + k) / 2)), p.m_outstandingX2);
    }
    p.m_shortDefenderX2 = p.m_outstandingX2 - p.m_longDefenderX2;

    // 3. Losers to the defenders' higher honours.
    int topLosers = 4;
    // The pattern tests run downwards, and odd values are half losers: ace-king against three
    // cards gives 1, since a third round may or may not be lost. Holdings below these tests keep
    // the starting value of 4.
    if (top >= AKQ) topLosers = 0;
    else if (top >= AK) topLosers = p.m_longDefenderX2 >= 6 ? 1 : 0;
    else if (top >= ACE) topLosers = p.m_longDefenderX2 >= 4 ? 1 : 0;
    else if (top >= KQ) topLosers = longer == 1 ? 4 : 2;
    else if (top >= KJ || (top >= KING && !isTrump && trumpsUnplayed)) topLosers = bareKing ? 4 : 3;
    // A defender cannot take more rounds than he has cards, so against a single outstanding card
    // the count is at most 2.
    topLosers = std::min(topLosers, p.m_longDefenderX2);

    // 4. Top tricks by honour pattern.
    const int bareKingRule = bareKing ? 0 : 1;
    if (top >= AKQJ) p.m_topTricksX2 = 8;
    else if (top >= AKQ) p.m_topTricksX2 = 6;
    else if (top >= AK) p.m_topTricksX2 = 4;
    else if (top >= ACE) p.m_topTricksX2 = 2;
    else if (top >= KQ) p.m_topTricksX2 = longer <= 1 ? bareKingRule : 2;
    else if (top >= KJT) p.m_topTricksX2 = longer >= 3 ? 2 : bareKingRule;
    else if (top >= KING) p.m_topTricksX2 = bareKingRule;
    else if (top >= QJT) p.m_topTricksX2 = longer >= 3 ? 2 : 0;
    if (out == ACE || out == AK) p.m_topTricksX2 = 0;

    // 5. Sure winners from the top.
    if (top & ACE) {
        p.m_topSequenceX2 = 2 * TopSequence(top);
        // Once the run outlasts the long hand or exhausts the defenders, the low cards win too.
        // Ace-king with two cards outstanding (4 >= 4) makes a five-card hand worth 10.
        if (p.m_topSequenceX2 >= p.m_longLengthX2 || p.m_topSequenceX2 >= p.m_outstandingX2) {
            p.m_sureWinnersX2 = p.m_longLengthX2;
            if (trumpsUnplayed) topLosers = 0;
        } else {
            p.m_sureWinnersX2 = p.m_topSequenceX2;
        }
    }

    // 6. Further tricks from honours.
    int H = 0;
    // Position tricks matter only while the sure winners do not already exhaust the longer
    // defender.
    if (p.m_sureWinnersX2 < p.m_longDefenderX2 && top >= QT) {
        switch (top) {
        // The decimal bounds are holdings as bits. With the ten at 256 and the nine at 128, 1151
        // is the queen with cards below the nine, and 384 is ten-nine. The test therefore finds
        // queen and ten in different hands without the nine, which is worth nothing here.
        case QT: H = (own <= 1151 && partner < 384) || (own <= 383 && partner < 1152) || shorter <= 2 ? 0 : 1; break;
        case QJ: H = longer <= 2 ? 0 : 1; break;
        case QJT: H = longer <= 2 ? 0 : 2; break;
        case KING:
        case KJ: H = shorter == 0 || bareKing ? 0 : 1; break;
        case KT: H = bareKing ? 0 : 1; break;
        case KJT: H = bareKing ? 2 : 3; break;
        case KQ: H = longer == 1 ? 0 : 2; break;
        // The same kind of bound: 3199 is king-queen with cards below the nine. If the ten lies in
        // the other hand and the nine is missing, the count is 2 instead of 3.
        case KQT: H = (own <= 3199 && partner < 384) || (own <= 383 && partner <= 3199) ? 2 : 3; break;
        case KQJ: H = 4; break;
        case KQJ10: H = 6; break;
        case AJT: H = shorter >= 3 ? 1 : 0; break;
        case AQ: H = shorter >= 2 ? 1 : 0; break;
        case AQT:
            H = shorter <= 1 ? 0 : ((own <= 5247 && partner < 384) || (own <= 383 && partner < 5248) ? 1 : 2);
            break;
        case AQJ: H = (own <= 5631 && partner < 5632) || shorter <= 1 ? 2 : 3; break;
        case AQJT: H = 5; break;
        case AKJ: H = p.m_ownTop == AK || p.m_partnerTop == AK ? 0 : (shorter >= 3 ? 1 : 0); break;
        case AKJ10: H = shorter >= 3 ? 3 : 0; break;
        case AKQ10:
            H = (own <= 7295 && partner < 384) || (own > 383 && p.m_longDefenderX2 <= 6) ||
                        (own <= 383 && (partner < 7296 || p.m_longDefenderX2 <= 6))
                    ? 0
                    : 1;
            break;
        default: H = 0; break;  // A, AT, AJ, AK, AKT, AKQ, AKQJ and more
        }
    }

    // 7. Tricks from knocking out a higher card with a sequence.
    switch (top) {
    case KQJ10: p.m_sequenceTricksX2 = longer <= 2 ? 2 : (longer == 3 ? 4 : 6); break;
    case KQJ: p.m_sequenceTricksX2 = longer <= 2 ? 2 : 4; break;
    case KQ:
    case KQT: p.m_sequenceTricksX2 = longer == 1 ? 0 : 2; break;
    case QJT: p.m_sequenceTricksX2 = longer <= 2 ? 0 : 2; break;
    case QJ: p.m_sequenceTricksX2 = longer >= 2 ? 1 : 0; break;
    default: break;
    }

    // 8. Further tricks from length and honours.
    const int G = std::max(0, p.m_longLengthX2 - p.m_longDefenderX2);
    const int J = G + H;
    // R is the room left in the long hand after losers and sure winners. King-queen-jack in a
    // three-card suit against a doubleton has G = 2 and H = 4, but R = 6 - 2 - 0 = 4, so the
    // further tricks are cut to 4 and the length part drops to 0.
    const int R = std::max(0, p.m_longLengthX2 - topLosers - p.m_sureWinnersX2);
    if (J < R) {
        p.m_lengthTricksX2 = G;
        p.m_extraTricksX2 = J;
    } else {
        p.m_lengthTricksX2 = H < R ? R - H : 0;
        p.m_extraTricksX2 = R;
    }
    p.m_sequenceTricksX2 = std::min(p.m_sequenceTricksX2, p.m_extraTricksX2);

    // 9. Winners the short hand blocks.
    const int cash = (top & ACE) ? mCashableWinnersX2(suit) : 0;
    // Three cashable winners facing a doubleton leave 6 - 4 = 2 here, one winner that needs
    // another way into the long hand.
    p.m_blockedWinnersX2 = std::max(0, cash - p.m_shortLengthX2);

    // 10. Entries, ruffs and losers, seen from partner's hand, then from the own hand.
    const int trumpLongDefenderX2 = trumpContract ? m_suitParams[m_trump].m_longDefenderX2 : 0;
    // Each pass sets that hand's entries, then its ruffs, then its losers. The ruffs are added to
    // the entry field, so they must come after mGetSuitEntries, which assigns it.
    for (int hand = 0; hand <= 1; ++hand) {
        sFlags& flags = hand == 1 ? m_ownFlags : m_partnerFlags;
        const tHand& mine = hand == 1 ? m_translatedOwnHand : m_partnerHand;
        const int lengthX2 = hand == 1 ? p.m_ownLengthX2 : p.m_partnerLengthX2;
        const int otherLengthX2 = hand == 1 ? p.m_partnerLengthX2 : p.m_ownLengthX2;
        const int trumpsX2 = trumpContract ? 2 * mine.m_lengths[m_trump] : 0;
        mGetSuitEntries(suit, topLosers, hand, flags, marks);

        int rounds = p.m_longDefenderX2;
        // A hand with trumps must follow only until it is void, so its own length can replace the
        // longer defender's.
        if (trumpContract && !isTrump && lengthX2 < rounds && trumpsX2 > 0) rounds = lengthX2;

        if (trumpsUnplayed) {
            if (isTrump) {
                if (trumpsX2 > 0) flags.m_hasTrumps = true;
                // The hand must not hold more trumps than the other one, and giving up its lowest
                // trump must leave the trump losers no higher than before.
                if (trumpsX2 > 0 && otherLengthX2 >= lengthX2 && p.m_longDefenderX2 > 0) {
                    const int without = top & ~Lowest(mine.m_holdings[suit]);
                    if (mTrumpLosersX2(without, p.m_longDefenderX2, marks) <=
                        mTrumpLosersX2(top, p.m_longDefenderX2, marks))
                        flags.m_spareTrump = true;
                }
            } else if (lengthX2 < otherLengthX2 && trumpsX2 > 0) {
                const bool handHoldsAce = (mine.m_holdings[suit] & ACE) != 0;
                const bool aceElsewhere = (top & ACE) && !handHoldsAce;
                // Ruffs are near enough with a void or singleton, or with a doubleton when the
                // other hand has the ace.
                if (lengthX2 <= 2 || (lengthX2 == 4 && aceElsewhere)) {
                    // The third limit stops the count once the shorter defender could ruff as
                    // well. A void with two trumps, facing six cards, against a shorter defender
                    // with three gives min(4, 12, 6) = 4, two ruffs.
                    const int ruffs =
                        std::min({trumpsX2, otherLengthX2 - lengthX2, p.m_shortDefenderX2 - lengthX2});
                    if (ruffs > 0) {
                        (hand == 1 ? p.m_ownEntriesX2 : p.m_partnerEntriesX2) += ruffs;
                        flags.m_hasEntry = true;
                        flags.m_sideEntry = true;
                        // The entry is sure when at least one full ruff is there, no loser comes
                        // before it, and the trumps can afford it or outnumber the longer
                        // defender's.
                        if (ruffs > 1 && (lengthX2 == 0 || (lengthX2 == 2 && (top & ACE))) &&
                            (flags.m_spareTrump || trumpsX2 > trumpLongDefenderX2)) {
                            flags.m_hasSureEntry = true;
                            flags.m_sureSideEntry = true;
                        }
                    }
                    p.m_ruffCountX2 = ruffs;
                }
            }
        }

        const int beyondSure = std::max(0, rounds - p.m_sureWinnersX2);
        // Position tricks reduce the losers, but not below the top losers nor above the rounds
        // that remain. With 6 rounds, 2 sure, H = 1 and top losers 1, the result is max(1, 4 - 1)
        // = 3.
        int losers = std::min(std::max(topLosers, beyondSure - H), beyondSure);
        if (top == AQJT && longer >= 4 && losers > 0) losers = 1;
        (hand == 1 ? p.m_losersOwnViewX2 : p.m_losersPartnerViewX2) = losers;
    }

    // 11. Losers one hand's trumps can ruff.
    if (trumpContract) {
        const int ownTrumpsX2 = 2 * m_translatedOwnHand.m_lengths[m_trump];
        const int partnerTrumpsX2 = 2 * m_partnerHand.m_lengths[m_trump];
        const bool defendersVoid = m_suitParams[m_trump].m_outstandingX2 == 0;
        // Ruffing helps when the shorter hand's view has fewer losers. For the trump suit both
        // views are equal, because its rounds are not shortened, so neither branch applies.
        if (p.m_losersPartnerViewX2 < p.m_losersOwnViewX2) {
            if (p.m_partnerLengthX2 < p.m_ownLengthX2 && partnerTrumpsX2 > 0 &&
                (m_partnerFlags.m_spareTrump || defendersVoid))
                p.m_ownLosersRuffedX2 = std::min(
                    {p.m_ownLengthX2 - p.m_partnerLengthX2, partnerTrumpsX2, p.m_losersOwnViewX2});
        } else if (p.m_losersOwnViewX2 < p.m_losersPartnerViewX2 && p.m_ownLengthX2 < p.m_partnerLengthX2 &&
                   ownTrumpsX2 > 0 && (m_ownFlags.m_spareTrump || defendersVoid)) {
            p.m_partnerLosersRuffedX2 =
                std::min({p.m_partnerLengthX2 - p.m_ownLengthX2, ownTrumpsX2, p.m_losersPartnerViewX2});
        }
    }

    // 12. King-queen suits blocked by the short hand.
    mBlockedKingQueen(suit);

    // 13, 14. Losers, and losers to the defenders' honours.
    p.m_losersX2 = std::min(p.m_losersOwnViewX2, p.m_losersPartnerViewX2);
    p.m_topLosersX2 = (top & ACE) ? 0 : topLosers;
    // A value of 4 stands for a suit without high tops and is replaced by the counted losers,
    // which must therefore be complete by this point.
    if (p.m_topLosersX2 > 3) {
        if (top < QJ)
            p.m_topLosersX2 = top >= (JACK | TEN) && longer >= 4 && p.m_losersX2 >= 7 ? 6 : p.m_losersX2;
        else
            p.m_topLosersX2 = longer >= 3 && p.m_losersX2 > 4 ? 4 : p.m_losersX2;
    }
    if (top == QJ && longer == 3 && shorter == 2 && own != QJ && partner != QJ) p.m_topLosersX2 = 4;

    // 15, 16. Further tricks that complete the long hand count as sure.
    if (p.m_extraTricksX2 + p.m_sureWinnersX2 == p.m_longLengthX2) {
        // Equality means that no top loser stands in the way of the long hand's cards. It is done
        // after the loser counts, which use the sure winners as they were before this addition.
        p.m_sureWinnersX2 += p.m_extraTricksX2;
        p.m_extraTricksX2 = 0;
        p.m_sequenceTricksX2 = 0;
        p.m_lengthTricksX2 = 0;
    }
    p.m_finesseTricksX2 = p.m_extraTricksX2 - p.m_sequenceTricksX2 - p.m_lengthTricksX2;

    // 17. Low from the own hand to partner's masters.
    const bool noRuffFirst = !trumpContract || m_suitParams[m_trump].m_outstandingX2 == 0 || p.m_shortDefenderX2 > 0;
    // `out < partner` says that partner's highest card beats whatever the defenders hold in the
    // suit. The lead must be a card that partner can overtake, and a defender's ruff must not be
    // due yet.
    p.m_leadToPartnerMasters = own != 0 && partner != 0 && p.m_finesseTricksX2 == 0 && out < partner && !isTrump &&
                               noRuffFirst && Lowest(own) < partner && top >= AK;
}

// Adds up, in halves, side winners to cash (W), ruffs in the own hand (R1), ruffs in partner's
// hand (R2) and trumps left over (L). The three flags are cleared first, so an early return means
// that there is no crossruff.
void CDeclarerPlaySituation::mCrossruffPlan()
{
    m_crossruff = false;
    m_crossruffTakesAll = false;
    m_crossruffTrumpsToSpare = false;
    if (m_trump == NOTRUMP || m_cardsInTrick != 0) return;
    const int ownTrumpsX2 = 2 * m_translatedOwnHand.m_lengths[m_trump];
    const int partnerTrumpsX2 = 2 * m_partnerHand.m_lengths[m_trump];
    int W = 0, R1 = 0, R2 = 0;
    // The ruffs that the shorter hand (with trumps `trumpsX2`) must take for
    // the suit's losers in the longer hand; -1 when the plan cannot work.
    auto ruffs = [](int longX2, int shortX2, int trumpsX2, int sure, int d) {
        const int E = std::min(longX2 - shortX2, trumpsX2);
        const int D = longX2 - sure;
        // C is the number of rounds both defenders follow beyond the sure winners. With a side
        // suit of four facing one, three trumps, one sure winner and d = 4, E and D are 6 and C is
        // 2: one ruff. If trumps or the difference in length run short before the losers do, the
        // plan fails.
        int C = d - sure;
        if (std::min(E, D) < C) {
            if (E < D) return -1;
            C = std::min(E, D);
        }
        return std::max(C, 0);
    };
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == m_trump) continue;
        const sSuitParams& p = m_suitParams[s];
        int d = p.m_shortDefenderX2;
        // An even split of two or more cards each is counted one card shorter, so 3-3 is planned
        // as two rounds.
        if (d > 2 && d == p.m_longDefenderX2) d -= 2;
        if (p.m_sureWinnersX2 > 7) return;  // a long side suit to run is no crossruff
        W += std::min(d, p.m_sureWinnersX2);
        const bool partnerRuffs = p.m_partnerLengthX2 < p.m_ownLengthX2 && partnerTrumpsX2 > 0;
        const bool ownRuffs = p.m_ownLengthX2 < p.m_partnerLengthX2 && ownTrumpsX2 > 0;
        if (partnerRuffs) {
            const int c = ruffs(p.m_ownLengthX2, p.m_partnerLengthX2, partnerTrumpsX2, p.m_sureWinnersX2, d);
            if (c < 0) return;
            R2 += c;
        }
        if (ownRuffs) {
            const int c = ruffs(p.m_partnerLengthX2, p.m_ownLengthX2, ownTrumpsX2, p.m_sureWinnersX2, d);
            if (c < 0) return;
            R1 += c;
        }
        // A suit that neither hand can ruff must be covered by sure winners for the shorter hand's
        // whole length.
        if (!partnerRuffs && !ownRuffs && p.m_sureWinnersX2 < p.m_shortLengthX2) return;
    }
    // The suits were summed separately, each against the full trump holding, so the totals may
    // exceed the trumps held.
    R1 = std::min(R1, ownTrumpsX2);
    R2 = std::min(R2, partnerTrumpsX2);
    // Leftover trumps of the two hands fall together, so the longer remainder alone makes tricks.
    const int L = std::max({ownTrumpsX2 - R1, partnerTrumpsX2 - R2, 0});
    const sSuitParams& trumps = m_suitParams[m_trump];
    m_crossruffTrumpsToSpare = ownTrumpsX2 - R1 >= trumps.m_longDefenderX2 &&
                               partnerTrumpsX2 - R2 >= trumps.m_longDefenderX2 && trumps.m_longDefenderX2 > 0 &&
                               trumps.m_sureWinnersX2 >= trumps.m_longDefenderX2;
    const int remainingX2 = 2 * (13 - m_trickIndex);
    // Both hands must ruff. At the third trick 22 halves remain: ruffs of 6 and 6, winners of 8
    // and leftover trumps of 2 just reach it, but without the winners 14 is too few for the
    // stronger flag.
    if (R1 > 0 && R2 > 0 && R1 + R2 + W + L >= remainingX2) {
        m_crossruff = true;
        m_crossruffTakesAll = R1 + R2 + L >= remainingX2;
    }
}

// The hand with fewer trumps does the ruffing, so that the longer trumps stay whole. It reads
// m_crossruff and has to run after mCrossruffPlan.
void CDeclarerPlaySituation::mRuffingPlan()
{
    m_ruffPlanX2 = 0;
    m_voidRuffRisk = false;
    if (m_trump == NOTRUMP || m_cardsInTrick != 0 || m_crossruff) return;
    const int ownTrumps = m_translatedOwnHand.m_lengths[m_trump];
    const int partnerTrumps = m_partnerHand.m_lengths[m_trump];
    // Partner ruffs the own losers (first) or the own hand ruffs partner's;
    // `shortest` counts the ruffing hand's length as the shorter length.
    auto partnerRuffing = [this](bool shortest) {
        int sum = 0;
        for (int s = CLUBS; s <= SPADES; ++s) {
            const sSuitParams& p = m_suitParams[s];
            if (s == m_trump || p.m_ownLosersRuffedX2 <= 0) continue;
            if (p.m_partnerLengthX2 == 0 && p.m_shortDefenderX2 >= 4) m_voidRuffRisk = true;
            const int length = shortest ? p.m_shortLengthX2 : p.m_partnerLengthX2;
            // The first part is the rounds lost before the ruffing hand is void. A doubleton with
            // one sure winner and two losers to ruff gives (4 - 2) + 4 = 6.
            sum += std::max(0, length - p.m_sureWinnersX2) + p.m_ownLosersRuffedX2;
        }
        return sum;
    };
    auto ownRuffing = [this](bool shortest) {
        int sum = 0;
        for (int s = CLUBS; s <= SPADES; ++s) {
            const sSuitParams& p = m_suitParams[s];
            if (s == m_trump || p.m_partnerLosersRuffedX2 <= 0) continue;
            const int length = shortest ? p.m_shortLengthX2 : p.m_ownLengthX2;
            sum += std::max(0, length - p.m_sureWinnersX2) + p.m_partnerLosersRuffedX2;
        }
        return sum;
    };
    // With equal trumps both plans are worked out and the smaller is taken. Partner's plan can set
    // m_voidRuffRisk even when the other one wins.
    if (partnerTrumps < ownTrumps) m_ruffPlanX2 = partnerRuffing(false);
    else if (ownTrumps < partnerTrumps) m_ruffPlanX2 = ownRuffing(false);
    else m_ruffPlanX2 = std::min(partnerRuffing(true), ownRuffing(true));
    m_ruffPlanX2 += m_suitParams[m_trump].m_losersX2;
}

void CDeclarerPlaySituation::mTrumpsToDraw()
{
    if (m_trump == NOTRUMP) return;
    const int ownTrumps = m_translatedOwnHand.m_lengths[m_trump];
    const int partnerTrumps = m_partnerHand.m_lengths[m_trump];
    if (ownTrumps == 0 && partnerTrumps == 0) return;
    const int out = m_translatedUnseenCards.m_holdings[m_trump];
    if (out == 0 || out == ACE) return;
    const bool lhoOut = m_knownVoid[m_lho][m_trump];
    const bool rhoOut = m_knownVoid[m_rho][m_trump];
    const int partner = m_partnerHand.m_holdings[m_trump];
    // Drawing is wanted when the defenders' trumps are below ace-queen, or when neither defender
    // has shown out. Otherwise the left-hand defender must hold them alone, with partner having
    // the king or better, not bare, and trumps in both hands.
    if (out < AQ || (!lhoOut && !rhoOut) ||
        (rhoOut && !lhoOut && (partner & kTopMask) >= KING && ownTrumps > 0 && partnerTrumps > 0 && partner != KING))
        m_partnerFlags.m_modeFlag = true;
}

void CDeclarerPlaySituation::mDeclarerSpecificAnalysis(CTestMarks& marks)
{
    // 1. Which suits hold a finesse that worked, and who led it.
    for (int s = CLUBS; s <= SPADES; ++s) {
        // Cleared because a copied situation brings the source's marks with it, and the history
        // writes only to suits that were led.
        m_finesseWorked[s] = false;
        m_finesseLeader[s] = NO_PLAYER;
    }
    mFinesseHistory();

    // 2. At notrump, a first trick that the defenders won below declaring
    // side's top card was held up: the defenders will attack that suit.
    if (m_trump == NOTRUMP && m_trickIndex > 0) {
        const ePlayer winner = m_trickLeaders[1];
        if (mPartnershipOf(winner) != mPartnershipOf(m_declarer)) {
            const eSuit led = m_openingLeadSuit;
            const sCard& won = m_playRecord(0, (winner - m_trickLeaders[0]) & 3);
            const int dealt = m_ownOriginalHand.m_holdings[led] | m_otherVisibleOriginalHand.m_holdings[led];
            // Real ranks are compared: if a queen won the first trick although the side was dealt
            // the ace, the suit is taken as held up.
            if (won.suit == led && won.rank < CUt::mHighestCard(dealt)) m_holdUpSuit = led;
        }
    }

    // 3. Every suit, trumps first because the others read them.
    m_ownFlags = sFlags();
    m_partnerFlags = sFlags();
    m_ownEntriesX2 = 0;
    m_partnerEntriesX2 = 0;
    const bool trumpContract = m_trump != NOTRUMP;
    auto analyse = [&](eSuit suit) {
        mGetSuitInfo(suit, marks);
        m_ownEntriesX2 += m_suitParams[suit].m_ownEntriesX2;
        m_partnerEntriesX2 += m_suitParams[suit].m_partnerEntriesX2;
    };
    if (trumpContract) analyse(m_trump);
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != m_trump) analyse(static_cast<eSuit>(s));

    // 4. Tricks played and sure tricks S; top losers T.
    const int ownTrumps = trumpContract ? m_translatedOwnHand.m_lengths[m_trump] : 0;
    const int partnerTrumps = trumpContract ? m_partnerHand.m_lengths[m_trump] : 0;
    // Starts from the tricks already played, by either side, and counts each trump of the longer
    // hand as a trick.
    int S = 2 * m_trickIndex + (trumpContract ? m_suitParams[m_trump].m_longLengthX2 : 0);
    int T = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == m_trump) continue;
        const sSuitParams& p = m_suitParams[s];
        // Sure winners count only if they can be reached: the own hand has a card of the suit, or
        // partner has an entry somewhere.
        if (m_partnerFlags.m_hasEntry || p.m_ownLengthX2 > 0) S += p.m_sureWinnersX2;
        int losers = p.m_topLosersX2;
        // In a suit without sure winners, a hand with trumps loses no more rounds than it has
        // cards there, since it can ruff afterwards.
        if (trumpContract && p.m_sureWinnersX2 == 0) {
            if (ownTrumps > 0) losers = std::min(losers, p.m_ownLengthX2);
            if (partnerTrumps > 0) losers = std::min(losers, p.m_partnerLengthX2);
        }
        T += losers;
    }

    // 5. What is missing for all the tricks.
    if (S < 26) {
        // Thirteen tricks are 26 halves. S = 20 leaves 5 missing; S = 25 also leaves 0, but does
        // not set the all-sure flags.
        m_missingX2 = 25 - S;
    } else {
        m_missingX2 = 0;
        m_ownFlags.m_spareTrump = m_partnerFlags.m_spareTrump = false;
        m_ownFlags.m_allSure = m_partnerFlags.m_allSure = true;
    }

    // 6. Safe play: cash the sure tricks when they are enough, or when the
    // losers are too many for anything but safety; never after a finesse
    // has worked.
    const int needed = m_contractLevel + 6;
    // S includes the defenders' tricks, so they are subtracted before the third test compares the
    // total with the contract.
    bool safe = m_missingX2 == 0 || (trumpContract && m_missingX2 + 1 < T) ||
                (m_trumpsOutstanding == 0 && m_declarerSideTricks < needed && S / 2 - m_defenderTricks >= needed &&
                 m_missingX2 < T + 1);
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_finesseWorked[s]) safe = false;
    m_ownFlags.m_modeFlag = safe;

    // 7. The undertricks the top losers promise.
    const int allTopLosers = T + (trumpContract ? m_suitParams[m_trump].m_topLosersX2 : 0);
    // At level 4 with two tricks lost and top losers of 5 halves, 2 + 4 - 7 + 3 = 2 undertricks
    // are expected.
    m_projectedUndertricks = m_defenderTricks + m_contractLevel - 7 + (allTopLosers + 1) / 2;

    // 8. No ruff is spare once the defenders hold no trumps.
    if (trumpContract && m_suitParams[m_trump].m_outstandingX2 == 0)
        m_ownFlags.m_spareTrump = m_partnerFlags.m_spareTrump = false;

    // 9 to 11. The crossruff, the ruffing plan, and drawing trumps.
    mCrossruffPlan();
    mRuffingPlan();
    mTrumpsToDraw();
}

bool CDeclarerPlaySituation::mDefenderRuffingWhenPartnerMustCash(eSuit const& suit, eKnowledge const& knowledge,
                                                                 CTestMarks&) const
{
    if (m_trump == NOTRUMP || suit == m_trump || m_trumpsOutstanding == 0 || !m_partnerFlags.m_modeFlag ||
        knowledge == KNOWLEDGE_NO)
        return false;
    if (knowledge == KNOWLEDGE_UNKNOWN && suit < m_trump && m_translatedOwnHand.m_lengths[m_trump] == 0) return false;
    const int partnerTrumps = m_partnerHand.m_holdings[m_trump];
    // A void partner whose lowest trump beats the defenders' highest can ruff without being
    // overruffed, so the danger does not arise.
    if (m_partnerHand.m_lengths[suit] == 0 && partnerTrumps != 0 &&
        Lowest(partnerTrumps) > CUt::mHighestCard(m_translatedUnseenCards.m_holdings[m_trump]))
        return false;
    const sSuitParams& p = m_suitParams[suit];
    // Equivalent to the shorter defender holding less than one full card of the suit, so that he
    // could ruff the next round.
    return p.m_outstandingX2 < p.m_longDefenderX2 + 2;
}

// The numbered tests are a priority list in which the first match decides. Tests further down rely
// on the patterns already returned, such as ace-king and better.
bool CDeclarerPlaySituation::mLeadPreferred(eSuit const& suit, int const& lead, int const& other,
                                            int const& leadLengthX2, int const& otherLengthX2,
                                            ePlayer const& opponent, ePlayer const& leader) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int top = p.m_sideTop;
    const int leadTop = lead & kTopMask;
    const int otherTop = other & kTopMask;
    // 1. Nothing to lead, or nothing to finesse against.
    if (lead == 0 || p.m_longDefenderX2 <= 2) return false;
    // 2. The second hand has shown out: the finesse against the fourth is sure.
    if (m_knownVoid[opponent][suit] && p.m_sureWinnersX2 < p.m_outstandingX2 &&
        p.m_sureWinnersX2 >= p.m_outstandingX2 - 2 &&
        (((otherTop & AKQ) == AQ && !(leadTop & KING)) || ((otherTop & AKQJ) == AKJ && !(leadTop & QUEEN))))
        return true;
    // 3. Solid tops need no lead from either side.
    if (top >= AK || (top & AKQJ) == KQJ || (top >= QJT && top < KING)) return false;
    // 4. A finesse that worked is repeated from the same hand.
    if (m_finesseWorked[suit] && p.m_outstandingX2 >= 4 && (otherTop & ACE) && lead != 0 && other != ACE)
        return m_finesseLeader[suit] == leader;
    // 5. A short side suit of the hand with trumps.
    if (m_trump != NOTRUMP && suit != m_trump && leadLengthX2 <= 2 &&
        (leader == m_player ? m_translatedOwnHand : m_partnerHand).m_lengths[m_trump] > 0 &&
        ((top & ACE) || top < KING))
        return false;
    // 6. Lead towards the honours of the other hand.
    if (top < AQJ) {
        if (top < KING) {
            // With a lone queen among the top cards, or queen-ten, the lead should come from the
            // hand that has no jack or better, up to the queen.
            if (top < QJ) return (top & QUEEN) && leadTop < JACK;
            return p.m_longDefenderX2 >= 6 && leadTop < JACK;
        }
        // A low lead towards a guarded king makes the defender in front of it play first. With
        // king-queen this is worth the trouble only if a defender has at least three cards.
        if (top < ACE)
            return leadTop < QUEEN && otherLengthX2 >= 4 && (!(top & QUEEN) || p.m_longDefenderX2 >= 6);
        // Ace-queen facing length: the lead hand needs three cards and the other exactly two
        // including the queen, so that the finesse can be taken.
        return top >= AQ && leadLengthX2 >= 6 && otherLengthX2 == 4 && p.m_longDefenderX2 >= 4 &&
               (otherTop & QUEEN);
    }
    // 7. AQJ and better without the king.
    return p.m_shortLengthX2 >= 4 && p.m_longDefenderX2 >= 4 && (otherTop & ACE);
}

bool CDeclarerPlaySituation::mPlayerLeadPreferred(eSuit const& suit) const
{
    const sSuitParams& p = m_suitParams[suit];
    // When the own hand leads, the right-hand defender plays last. If he is void, the missing
    // honour sits in front of partner's tenace, so his void is the one to test.
    return mLeadPreferred(suit, m_translatedOwnHand.m_holdings[suit], m_partnerHand.m_holdings[suit],
                          p.m_ownLengthX2, p.m_partnerLengthX2, m_rho, m_player);
}

bool CDeclarerPlaySituation::mPartnerLeadPreferred(eSuit const& suit) const
{
    const sSuitParams& p = m_suitParams[suit];
    // The mirror image: when partner leads, the left-hand defender plays last, after the own hand.
    return mLeadPreferred(suit, m_partnerHand.m_holdings[suit], m_translatedOwnHand.m_holdings[suit],
                          p.m_partnerLengthX2, p.m_ownLengthX2, m_lho, m_partner);
}
