// The declaring side's lead: every suit gets a score and a candidate card,
// and the best scoring suit is led. The card comes from a family of tactic
// operations (cash the tops, lead low towards high cards, finesse, cross
// to partner), each of which also writes the plan that the leader's
// partner follows when it plays third. Every card here is translated.
#include <algorithm>

#include "engine/play/declarer_holding.h"
#include "engine/play/declarer_play_situation.h"

using namespace declarer_holding;

namespace {

// Ranks from the ace down to the six: the "top eight ranks" of a holding.
constexpr int kTopEight = 0x1fe0;

// Takes one step off `further`, with zero as the floor. mComputeDeclarersLead turns `further` into
// a score bonus after the card is chosen, so an operation that calls this makes its suit less
// attractive. The floor keeps that bonus from turning into a penalty.
void GiveUpTrick(int& further) { further = std::max(0, further - 1); }

}  // namespace

// ---------------------------------------------------------------- simple leads

int CDeclarerPlaySituation::mLeadHighestCard(eSuit const& suit, eTactic& tactic, int&) const
{
    // The own top card is meant to do the work, so partner is told to play low under it. On a void
    // the result is 0, which callers read as "no card".
    tactic = TACTIC_PLAY_LOW;
    return Highest(m_translatedOwnHand.m_holdings[suit]);
}

// Same card as the other low leads below; what differs is the tactic, which here tells partner to
// put up a high card in third seat.
int CDeclarerPlaySituation::mLeadLowestCardAndPlayHighest(eSuit const& suit, eTactic& tactic, int&) const
{
    tactic = TACTIC_PLAY_HIGH;
    return Lowest(m_translatedOwnHand.m_holdings[suit]);
}

int CDeclarerPlaySituation::mLeadLowestCardAndPlayLowest(eSuit const& suit, eTactic& tactic, int&) const
{
    tactic = TACTIC_PLAY_LOW;
    return Lowest(m_translatedOwnHand.m_holdings[suit]);
}

// Used by the crossruff for a suit in which partner is void and holds trumps. A low card is
// enough, because the trick is to be won by the ruff.
int CDeclarerPlaySituation::mLeadLowestCardAndRuffLow(eSuit const& suit, eTactic& tactic, int&) const
{
    tactic = TACTIC_RUFF_LOW;
    return Lowest(m_translatedOwnHand.m_holdings[suit]);
}

int CDeclarerPlaySituation::mLeadLowestCardAndFinesse(eSuit const& suit, eTactic& tactic, int&) const
{
    tactic = TACTIC_FINESSE;
    return Lowest(m_translatedOwnHand.m_holdings[suit]);
}

// Picks the card for a lead through the left defender towards partner. Three special shapes are
// tried first and the ordinary low card with partner playing high comes last. It leaves `further`
// alone, so mPlayTopsFor, which has none, can use it too.
int CDeclarerPlaySituation::mLowTowardsHighCard(eSuit const& suit, eTactic& tactic) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    // The tops are compared as whole patterns: partner has queen and ten and no other of the five
    // top ranks, while the own hand has none of them. The second shape is queen-nine opposite the
    // ten. In both, partner finesses instead of simply putting up the queen.
    if ((p.m_partnerTop == QT && p.m_ownTop == 0) || ((partner & kTopEight) == (QUEEN | NINE) && p.m_ownTop == TEN)) {
        tactic = TACTIC_FINESSE;
        return Lowest(own);
    }
    // Ten-nine opposite a guarded queen: the ten is led, and partner covers only as far as needed
    // to win.
    if (Count(partner) >= 2 && p.m_partnerTop == QUEEN && (own & kTopEight) == (TEN | NINE)) {
        tactic = TACTIC_WIN_CHEAPLY;
        return Highest(own);
    }
    // The side lacks just the queen of the five top ranks and the own hand has exactly one of ace
    // and king. With K3 opposite AJT4 the king is led first and partner plays low, keeping ace,
    // jack and ten together in the long hand. This applies when partner has less than two whole
    // entries, since the X2 values count in halves.
    if (Count(partner) >= 4 && Count(own) <= 3 && p.m_sideTop == (AKJ | TEN) && Count(own & AK) == 1 &&
        suit != m_trump && m_partnerEntriesX2 <= 3) {
        tactic = TACTIC_PLAY_LOW;
        return Highest(own);
    }
    tactic = TACTIC_PLAY_HIGH;
    return Lowest(own);
}

// Adapter that gives the card choice above the same signature as the other lead operations;
// `further` is not touched.
int CDeclarerPlaySituation::mLeadLowTowardsHigh(eSuit const& suit, eTactic& tactic, int&) const
{
    return mLowTowardsHighCard(suit, tactic);
}

// ------------------------------------------------------------ tactic operations

int CDeclarerPlaySituation::mPlayTopsFor(eSuit const& suit, eTactic* tactic, bool secondSeat,
                                          CTestMarks&) const
{
    // Decides from which hand the top cards are taken: `highest` wins in the own hand,
    // `lowTowardsHigh` wins in partner's. The tests run from special endings to general length
    // rules, and whatever matches none of them ends in `highest` at the bottom.
    const sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    const int out = m_translatedUnseenCards.m_holdings[suit];
    const int ownLength = Count(own);
    const int partnerLength = Count(partner);
    // The tactic pointer may be null when just the card is wanted. The local variable then absorbs
    // the writes, so the branches need no null test.
    eTactic scratch = TACTIC_NONE;
    eTactic& t = tactic ? *tactic : scratch;
    auto highest = [&] {
        t = TACTIC_PLAY_LOW;
        return Highest(own);
    };
    auto lowTowardsHigh = [&] { return mLowTowardsHighCard(suit, t); };
    if (partner) {
        // The short own hand has the queen, partner has the ace, and one card is still out.
        // Leading the queen and playing high from partner gets the blocking honour out of the
        // short hand, so partner's longer holding can run.
        if (ownLength < partnerLength && Count(out) == 1 && p.m_sideTop == AQJT && (partner & ACE) &&
            (own & QUEEN)) {
            t = TACTIC_PLAY_HIGH;
            return QUEEN;
        }
        // A single-bit card compares below a mask exactly when that mask holds a higher card, so
        // `out < partner` says that partner's singleton beats everything the defenders have. The
        // entry equality says that partner has no entries outside this suit, which makes this the
        // way across.
        if (!secondSeat && partnerLength == 1 && out < partner && Lowest(own) < partner && m_trumpsOutstanding == 0 &&
            m_partnerEntriesX2 == p.m_partnerEntriesX2) {
            // Partner must be able to go on winning once in. In the other suits partner holds,
            // even the lowest card has to beat both the own cards and the unseen ones: ace-king
            // with the queen out passes, ace-two fails.
            bool partnerMasters = true;
            for (int s = CLUBS; s <= SPADES; ++s) {
                const int ps = m_partnerHand.m_holdings[s];
                if (s == suit || !ps) continue;
                if (Lowest(ps) < (m_translatedOwnHand.m_holdings[s] | m_translatedUnseenCards.m_holdings[s]))
                    partnerMasters = false;
            }
            if (partnerMasters) {
                t = TACTIC_PLAY_HIGH;
                return Lowest(own);
            }
        }
        // The run is counted from the highest card the two hands hold between them, whether or not
        // that is the ace. The test below needs it one card longer than the longest defender
        // holding: with m_longDefenderX2 at 6, a run of four gives 8 >= 8. Partner's lower
        // singleton then falls under the own top.
        const int run = TopSequence(own | partner);
        if (partnerLength == 1 && suit != m_trump && 2 * run >= p.m_longDefenderX2 + 2 && own > partner &&
            (m_ownEntriesX2 < 3 || (m_ownEntriesX2 <= 4 && !(own & ACE))))
            return highest();
        // The two calls differ just in argument order, so they ask about opposite directions. The
        // crossing pass of mComputeDeclarersLead uses the own-first form before it tries to reach
        // partner; if that form reports a block here, the code drops to `highest`.
        if (mSuitEntryBlocked(partner, own)) return lowTowardsHigh();
        if (!mSuitEntryBlocked(own, partner)) {
            const int shorter = std::min(ownLength, partnerLength);
            const int longer = std::max(ownLength, partnerLength);
            if (shorter <= 1) {
                // Without the ace the run is not made of masters, so it counts as zero:
                // king-queen-jack gives a run of three but r = 0.
                const int r = (p.m_sideTop & ACE) ? run : 0;
                if (r <= Count(out) && r <= longer) {
                    if (2 * r > p.m_longDefenderX2 || (suit != m_trump && p.m_topSequenceX2 >= 6)) {
                        // The run can exhaust the defenders here, so what matters is which hand
                        // may be left on lead. An own singleton goes across if partner has no
                        // whole entry in another suit. A longer own holding is cashed from the top
                        // if the own hand has less than one whole entry elsewhere.
                        bool partnerSureEntry = false;
                        for (int s = CLUBS; s <= SPADES; ++s)
                            if (s != suit && m_suitParams[s].m_partnerEntriesX2 >= 2) partnerSureEntry = true;
                        if (ownLength == 1 && !partnerSureEntry) return lowTowardsHigh();
                        if (ownLength > 1 && m_ownEntriesX2 - p.m_ownEntriesX2 < 2) return highest();
                    }
                    if (partnerLength == 1) return lowTowardsHigh();
                } else if (ownLength == 1) {
                    return lowTowardsHigh();
                }
            } else if (ownLength >= partnerLength) {
                // With two or more cards in both hands, the high cards come from the shorter hand
                // first, so that the longer one can continue the suit. Own Q84 opposite AK
                // therefore leads low; own AK opposite Q84 falls through to `highest`.
                return lowTowardsHigh();
            }
        }
    } else if (m_trump != NOTRUMP && m_partnerHand.m_holdings[m_trump] && p.m_ownTop < KQ) {
        // Partner is void but has a trump, so a low card is led and the own honours are kept. The
        // mask test lets king-jack through and stops at king-queen or at a holding with the ace.
        t = TACTIC_PLAY_LOW;
        return Lowest(own);
    }
    return highest();
}

// The leader's form of mPlayTopsFor: not second seat, so the branch that crosses to partner's
// master singleton is open.
int CDeclarerPlaySituation::mPlayTops(eSuit const& suit, eTactic& tactic, int&, CTestMarks& marks) const
{
    return mPlayTopsFor(suit, &tactic, false, marks);
}

// For suits that are to be developed by length. Touching cards at the own top go to mPlayTops, an
// own ace is normally led out, and weaker holdings are led low towards partner.
int CDeclarerPlaySituation::mTopOfSequence(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    if (TopSequence(own) >= 2) return mPlayTops(suit, tactic, further, marks);
    // When length promises less than the extra tricks hoped for, the estimate is lowered by one
    // step.
    if (m_suitParams[suit].m_lengthTricksX2 < further) GiveUpTrick(further);
    // The second condition makes an exception for an own ace opposite a queen doubleton without
    // the king: a low card goes towards the queen. A void own hand also takes this branch and
    // yields 0.
    if (Highest(own) < ACE || (Count(partner) == 2 && (partner & QUEEN) && !(partner & KING)))
        return mLeadLowTowardsHigh(suit, tactic, further);
    return mLeadHighestCard(suit, tactic, further);
}

// Fallback choice between building length and cashing.
int CDeclarerPlaySituation::mSelectCard(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    const sSuitParams& p = m_suitParams[suit];
    // Without the ace there is nothing to cash at once. With it, length is still played for if a
    // defender may have three or more cards, the longer hand has at least three, and no
    // outstanding trump can interfere. Ace-queen-jack is left out of that second case.
    if (!(p.m_sideTop & ACE) || ((p.m_sideTop & AKQJ) != AQJ && p.m_longDefenderX2 >= 6 && p.m_longLengthX2 >= 6 &&
                                 (m_trumpsOutstanding == 0 || suit == m_trump)))
        return mTopOfSequence(suit, tactic, further, marks);
    GiveUpTrick(further);
    return mPlayTops(suit, tactic, further, marks);
}

namespace {

// Shared body of both finesses; the caller's tactic is what tells them apart. Partner plays third,
// after the left defender, so a finesse can work only if that defender may still hold the missing
// card.
int FinesseOrFromTheTop(CDeclarerPlaySituation const& s, eSuit const& suit, eTactic& tactic, int& further,
                        CTestMarks& marks, eTactic finesse)
{
    const int own = s.m_translatedOwnHand.m_holdings[suit];
    if (s.m_knownVoid[s.m_lho][suit]) {
        // The finesse is pointless: the honour it aims at is on the right.
        if (Count(own) >= 3) return s.mTopOfSequence(suit, tactic, further, marks);
        // With one or two own cards there is no length to build, so the estimate drops a step and
        // the tops are taken.
        GiveUpTrick(further);
        return s.mPlayTops(suit, tactic, further, marks);
    }
    tactic = finesse;
    return Lowest(own);
}

}  // namespace

int CDeclarerPlaySituation::mSimpleFinesse(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    return FinesseOrFromTheTop(*this, suit, tactic, further, marks, TACTIC_FINESSE);
}

int CDeclarerPlaySituation::mSimpleFinesseAndWaste(eSuit const& suit, eTactic& tactic, int& further,
                                                   CTestMarks& marks) const
{
    return FinesseOrFromTheTop(*this, suit, tactic, further, marks, TACTIC_FINESSE_AND_WASTE);
}

int CDeclarerPlaySituation::mFinesseWithTenIfHeld(eSuit const& suit, eTactic& tactic, int& further,
                                                  CTestMarks& marks) const
{
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    // The own nine counts like the ten when partner has the ten, because the two are then
    // neighbours. The called method may still turn back to a low lead: 953 opposite KJT leads the
    // three, since partner's cards are all honours.
    if ((own & TEN) || ((own & NINE) && (partner & TEN))) return mLeadHonorAndFinesse(suit, tactic, further, marks);
    return mSimpleFinesse(suit, tactic, further, marks);
}

int CDeclarerPlaySituation::mLeadHonorAndFinesse(eSuit const& suit, eTactic& tactic, int& further,
                                                 CTestMarks& marks) const
{
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    if (Count(partner) != 1) {
        // Partner has nothing below the ten, so a high own lead would crush honours together. A
        // low card is led if the own cards are all lower or the own hand is longer. An own queen
        // blocks this unless partner's lowest is at least the queen or partner has at most two
        // cards.
        if (partner && Lowest(partner) >= TEN && (own < Lowest(partner) || Count(partner) < Count(own)) &&
            (!(own & QUEEN) || Lowest(partner) >= QUEEN || Count(partner) <= 2))
            return mSimpleFinesse(suit, tactic, further, marks);
        // The own top card is led through the left defender and partner plays just high enough to
        // win. With that defender known to be void there is nothing to trap, and the length rules
        // take over.
        if (!m_knownVoid[m_lho][suit]) {
            tactic = TACTIC_WIN_CHEAPLY;
            return Highest(own);
        }
        if (Count(own) >= 3) return mTopOfSequence(suit, tactic, further, marks);
    }
    // Reached with a singleton in partner's hand, or with the left defender void and at most two
    // own cards.
    GiveUpTrick(further);
    return mPlayTops(suit, tactic, further, marks);
}

// Returns 0 on purpose when the suit should be led from the other side. The caller then has no
// card for this suit, lowers its value if partner is short of entries, and may end in the crossing
// pass.
int CDeclarerPlaySituation::mCrossToPartner(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    const int own = m_translatedOwnHand.m_holdings[suit];
    if (Count(own) != 1) {
        if (!m_partnerFlags.m_hasEntry) return mSelectCard(suit, tactic, further, marks);
        // A lead from partner's hand makes the right defender play second, ahead of the own
        // honours. That gains nothing once this defender is known to be void, so a card is then
        // led from here after all.
        if (!m_knownVoid[m_rho][suit]) return 0;
        if (Count(own) >= 3) return mTopOfSequence(suit, tactic, further, marks);
    }
    GiveUpTrick(further);
    return mPlayTops(suit, tactic, further, marks);
}

// ------------------------------------------------------------ the card to lead

int CDeclarerPlaySituation::mGetCardToLead(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    const int out = m_translatedUnseenCards.m_holdings[suit];
    // Zero means that this suit offers no lead from the own hand; the honour cases below return it
    // too, through mCrossToPartner.
    if (!own) return 0;
    const int top = p.m_sideTop;
    const int ownTop = p.m_ownTop;
    // After a finesse has worked, the trump-drawing and cashing shortcuts are skipped, so that the
    // honour pattern below can choose the finesse again. It takes at least two cards still out and
    // the ace with partner.
    const bool repeatFinesse = m_finesseWorked[suit] && Count(out) >= 2 && (partner & ACE);
    if (!repeatFinesse) {
        if (suit == m_trump && Count(own) >= 2 && Count(partner) >= 2 && p.m_ownEntriesX2 >= 2 &&
            p.m_partnerEntriesX2 >= 2 && p.m_losersX2 == 0 && p.m_shortLengthX2 >= p.m_longDefenderX2 &&
            (p.m_longDefenderX2 != p.m_shortDefenderX2 || p.m_outstandingX2 < p.m_shortLengthX2) &&
            p.m_longDefenderX2 >= 4) {
            // Draw trumps, winning in the hand that is to keep the lead.
            if (p.m_ownEntriesX2 >= 4) return mLeadHighestCard(suit, tactic, further);
            if (p.m_partnerEntriesX2 >= 4) return mLeadLowTowardsHigh(suit, tactic, further);
            // If the hands have equal entries, neither test fires. The losers are zero at this
            // point, so the next condition sends the suit to mPlayTops.
            if (m_partnerEntriesX2 < m_ownEntriesX2) return mLeadHighestCard(suit, tactic, further);
            if (m_ownEntriesX2 < m_partnerEntriesX2) return mLeadLowTowardsHigh(suit, tactic, further);
        }
        // The sure winners may fall half a unit short of the longest defender holding: 5 against 6
        // is enough. In a side suit m_modeFlag lowers the demand to having some sure winner.
        if (p.m_sureWinnersX2 >= p.m_longDefenderX2 - 1 ||
            (p.m_sureWinnersX2 > 0 && m_ownFlags.m_modeFlag && suit != m_trump) || p.m_losersX2 == 0)
            return mPlayTops(suit, tactic, further, marks);
        if (!partner) {
            // Partner is void, so no finesse is possible; the ace is taken straight away, and
            // without it mSelectCard decides.
            if (own & ACE) return ACE;
            return mSelectCard(suit, tactic, further, marks);
        }
    }
    // The cases below name just the ace, king, queen and jack; the ten is tested separately
    // through `top`.
    const int top4 = top & AKQJ;
    if (top < QJ) {
        // Comparing masks with queen-jack catches queen-ten as well as lone lower honours.
        // Jack-ten goes to mSelectCard, which without an ace tries the sequence; queen-ten is led
        // low.
        if ((top & JACK) && !(top & QUEEN)) return mSelectCard(suit, tactic, further, marks);
        return mLeadLowTowardsHigh(suit, tactic, further);
    }
    switch (top4) {
    case KING:
        // An own king is better led up to from partner's hand, whereas partner's king can be led
        // towards from here.
        if (own & KING) return mCrossToPartner(suit, tactic, further, marks);
        return mLeadLowTowardsHigh(suit, tactic, further);
    case KJ:
        // An own top below the jack puts both king and jack with partner, so the finesse is taken
        // from this side.
        if (Highest(own) < JACK) return mFinesseWithTenIfHeld(suit, tactic, further, marks);
        if (own & KING) return mCrossToPartner(suit, tactic, further, marks);
        if (top & TEN) return mLeadHonorAndFinesse(suit, tactic, further, marks);
        return mLeadLowTowardsHigh(suit, tactic, further);
    case AJ:
        if (!(ownTop & AKQJ)) return mFinesseWithTenIfHeld(suit, tactic, further, marks);
        if (!(top & TEN)) return mPlayTops(suit, tactic, further, marks);
        // Ace-jack-ten, but the longest defender holding is at most two cards. Tops may bring the
        // honours down, so the cheaper line is taken unless that length is above one card and the
        // nine is already on our side.
        if (p.m_longDefenderX2 <= 4 && (p.m_longDefenderX2 <= 2 || (out & NINE))) {
            GiveUpTrick(further);
            return mPlayTops(suit, tactic, further, marks);
        }
        if (own & ACE) return mCrossToPartner(suit, tactic, further, marks);
        return mLeadHonorAndFinesse(suit, tactic, further, marks);
    case AQ:
        if ((own & AQ) == AQ) {
            if (partner) return mCrossToPartner(suit, tactic, further, marks);
            return mPlayTops(suit, tactic, further, marks);
        }
        // Own ace, queen doubleton opposite: a low card goes towards the queen while the own ace
        // stays behind.
        if ((own & ACE) && Count(partner) == 2 && Count(own) >= 3) return mLeadLowTowardsHigh(suit, tactic, further);
        if ((partner & AQ) == AQ) {
            // Ace-queen-nine opposite the ten, with five or more cards out: running the ten lets
            // partner stay low if it is not covered.
            if ((partner & kTopEight) == (AQ | NINE) && ownTop == TEN && Count(out) >= 5) {
                tactic = TACTIC_WIN_CHEAPLY;
                return TEN;
            }
            return mSimpleFinesse(suit, tactic, further, marks);
        }
        // A guarded own queen is led up to from partner's hand, which holds the ace.
        if ((own & QUEEN) && (partner & ACE) && Count(own) == 2 && Count(partner) >= 3)
            return mCrossToPartner(suit, tactic, further, marks);
        // The remaining splits of ace and queen offer no good finesse from here, so the estimate
        // drops before the tops are played.
        GiveUpTrick(further);
        return mPlayTops(suit, tactic, further, marks);
    case AQJ: {
        if (Highest(own) <= TEN) return mFinesseWithTenIfHeld(suit, tactic, further, marks);
        if (own & ACE) return mCrossToPartner(suit, tactic, further, marks);
        const bool entriesElsewhere = m_partnerEntriesX2 > p.m_partnerEntriesX2;
        // The jack is not spent as a lead when partner lacks the ten and the two hands do not have
        // both nine and eight behind it; a low card is led instead. This needs an entry with
        // partner outside the suit.
        if (entriesElsewhere && (ownTop & AKQJ) == JACK && !(partner & TEN) &&
            !(((own | partner) & (NINE | EIGHT)) == (NINE | EIGHT)))
            return mSimpleFinesse(suit, tactic, further, marks);
        // A bare jack and no outside entry: the special tactic is passed on, so that partner's
        // third-hand play can differ from that of an ordinary finesse.
        if (own == JACK && !entriesElsewhere) return mSimpleFinesseAndWaste(suit, tactic, further, marks);
        return mLeadHonorAndFinesse(suit, tactic, further, marks);
    }
    case AKJ:
        if (Highest(own) < JACK) return mFinesseWithTenIfHeld(suit, tactic, further, marks);
        if (Highest(own) > QUEEN) {
            // The own hand has the jack with just one of ace and king, for example ace-jack
            // opposite the king. A low lead wins with partner's honour and leaves the ace and jack
            // behind. Otherwise the own top honour is cashed first.
            if (ownTop < AK && (ownTop & JACK)) return mLeadLowTowardsHigh(suit, tactic, further);
            return mLeadHighestCard(suit, tactic, further);
        }
        if (top & TEN) return mLeadHonorAndFinesse(suit, tactic, further, marks);
        return mLeadLowTowardsHigh(suit, tactic, further);
    // Takes the patterns with no finesse of their own, such as ace-king, king-queen-jack or a lone
    // ace.
    default: return mPlayTops(suit, tactic, further, marks);
    }
}

// ---------------------------------------------------------------- suit scores

int CDeclarerPlaySituation::mCrossruffScoreRankTactic(eSuit const& suit, int& score, eTactic& tactic,
                                                      CTestMarks& marks) const
{
    const sSuitParams& p = m_suitParams[suit];
    // Local copy: what the lead operations do to `further` has no effect on a crossruff score.
    int further = p.m_extraTricksX2;
    if (!m_translatedOwnHand.m_holdings[suit]) {
        score = 0;
        return 0;
    }
    if (suit == m_trump) {
        if (!m_crossruffTrumpsToSpare) {
            // The two trump scores bracket the side suits. Spare trumps at 160 are meant to come
            // before ruffs and cashes; with none to spare, 112 puts trumps behind both.
            score = 112;
            return mLeadLowTowardsHigh(suit, tactic, further);
        }
        score = 160;
        return mPlayTops(suit, tactic, further, marks);
    }
    // An even split counts one card less when it is above one card, so 6 and 6 give d = 4. A
    // larger d means the suit can go round more often before a defender runs out.
    int d = p.m_shortDefenderX2;
    if (p.m_shortDefenderX2 == p.m_longDefenderX2 && d > 2) d -= 2;
    const bool partnerRuffs = !m_partnerHand.m_holdings[suit] && m_partnerHand.m_holdings[m_trump];
    // Cashing is ruled out when a defender may be out already, when there is no sure winner, or
    // when the crossruff takes the rest anyway. What remains is a ruff by partner, and that needs
    // d above 1 unless the crossruff takes everything.
    if (d <= 1 || p.m_sureWinnersX2 == 0 || m_crossruffTakesAll) {
        if (!partnerRuffs || (d <= 1 && !m_crossruffTakesAll)) {
            score = 1;
            return 0;
        }
        score = d + 144;
        return mLeadLowestCardAndRuffLow(suit, tactic, further);
    }
    // Sure winners are cashed ahead of trump leads without spares but behind ruffs: with d = 6 a
    // cash scores 134 and a ruff 150.
    score = d + 128;
    return mPlayTops(suit, tactic, further, marks);
}

namespace {

// A lead towards honours in the other hand of the side.
bool LeadTowardsPartnerHonours(int top, int own, int partner, int outCount)
{
    // Mask order does the work here: `top < KQ` means no ace and no king-queen pair, and `top <
    // AK` means that ace and king are not both held, so ace-queen-jack-ten still passes.
    const int partnerCount = Count(partner);
    if ((partner & KING) && top < KQ && partnerCount >= 2) return true;
    if ((partner & (ACE | KING | JACK)) && top < AKQ && outCount > 4) return true;
    if (top < AK && outCount >= 3) {
        if ((partner & ACE) && (own & QJ) == QJ && partnerCount >= 2) return true;
        if (((partner & AJ) == AJ && (own & QUEEN)) || (partner & AQ) == AQ) return true;
    }
    return false;
}

}  // namespace

// Runs through rules in order of priority and returns at the first match. A return of 0 sets the
// score alone, and the caller then asks mGetCardToLead for the card; rules that need a particular
// card return it themselves. Moving a rule changes which score wins.
int CDeclarerPlaySituation::mNormalScoreRankTactic(eSuit const& suit, int& score, eTactic& tactic, int& further,
                                                   CTestMarks& marks) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    const int out = m_translatedUnseenCards.m_holdings[suit];
    // Only a suit missing from both hands is worthless. One that is missing just here is still
    // scored, since partner may be the one to lead it.
    if (!own && !partner) {
        score = 0;
        return 0;
    }
    const bool trumpContract = m_trump != NOTRUMP;
    const int trumpsOut = trumpContract ? m_translatedUnseenCards.m_holdings[m_trump] : 0;
    bool ownLosersRuffable = false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_suitParams[s].m_ownLosersRuffedX2 > 0) ownLosersRuffable = true;
    // A near miss of the target lifts an otherwise idle trump lead from 1 to 31.
    const int missingScore = m_missingX2 == 1 ? 31 : 1;

    if (suit == m_trump) {
        const sSuitParams& t = p;
        if (!trumpsOut) {
            score = ownLosersRuffable ? 1 : missingScore;
            return 0;
        }
        // One trump is out and our side lacks the ace, so a trump lead may lose a trick just to
        // remove it. That is worth 48 only if nothing is missing, the longer trump hand has two
        // cards, and the side suits held have sure winners and no planned ruffs.
        if (Count(trumpsOut) == 1 && !(t.m_sideTop & ACE)) {
            bool allSideSure = true;
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (s == m_trump) continue;
                const sSuitParams& q = m_suitParams[s];
                if ((q.m_ownLengthX2 || q.m_partnerLengthX2) &&
                    (q.m_sureWinnersX2 == 0 || q.m_ownLosersRuffedX2 > 0 || q.m_partnerLosersRuffedX2 > 0))
                    allSideSure = false;
            }
            if (m_missingX2 == 0 && t.m_longLengthX2 >= 4 && allSideSure) score = 48;
            else score = ownLosersRuffable ? 1 : missingScore;
            return 0;
        }
        const bool lhoOut = m_knownVoid[m_lho][m_trump];
        const bool rhoOut = m_knownVoid[m_rho][m_trump];
        // The defenders have at least the ace with the king or queen, and a trump lead cannot trap
        // them: a known void puts the honours badly, one of our hands has no trump, or partner's
        // king is bare.
        if (Count(trumpsOut) >= 2 && trumpsOut >= AQ &&
            (lhoOut || (rhoOut && !(partner & KING)) || !own || !partner || partner == KING)) {
            score = ownLosersRuffable ? 1 : missingScore;
            return 0;
        }
        // Drawing trumps gets 112 if the planned ruffs leave a trump over in the short hand and
        // m_voidRuffRisk is clear, or if the short hand outlasts the longest defender by more than
        // a card. Lengths 8 against 4 pass, as 4 < 6; 6 against 4 do not.
        score = ((m_ruffPlanX2 < t.m_shortLengthX2 && !m_voidRuffRisk) ||
                 t.m_longDefenderX2 < t.m_shortLengthX2 - 2)
                    ? 112
                    : 64;
        return 0;
    }

    // Null in notrump; the rule that reads it tests for a trump contract earlier in the same
    // condition.
    const sSuitParams* trumps = trumpContract ? &m_suitParams[m_trump] : nullptr;
    const int ownTrumps = trumpContract ? m_translatedOwnHand.m_holdings[m_trump] : 0;
    const int partnerTrumps = trumpContract ? m_partnerHand.m_holdings[m_trump] : 0;
    const bool safe = m_ownFlags.m_modeFlag;

    // 1. Lead towards partner's honours while the own trump is too weak to draw.
    if (!safe && own && trumpContract && trumpsOut && trumpsOut != ACE && Count(ownTrumps) == 1 &&
        ownTrumps < Highest(trumpsOut) && !m_finesseWorked[m_trump] &&
        m_ownEntriesX2 - p.m_ownEntriesX2 - trumps->m_ownEntriesX2 <= 1 &&
        LeadTowardsPartnerHonours(p.m_sideTop, own, partner, Count(out)) &&
        !LeadTowardsPartnerHonours(trumps->m_sideTop, ownTrumps, partnerTrumps, Count(trumpsOut))) {
        // An own ace opposite partner's void in another side suit cancels this rule. Otherwise the
        // lead scores 72, above an ordinary trump lead at 64 but below an urgent one at 112.
        bool aceOppositeVoid = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != suit && s != m_trump && (m_translatedOwnHand.m_holdings[s] & ACE) && !m_partnerHand.m_holdings[s])
                aceOppositeVoid = true;
        if (!aceOppositeVoid) {
            score = 72;
            return 0;
        }
    }
    // 2. A singleton towards partner's guarded king, to ruff later.
    if (Count(own) == 1 && own != ACE && Count(partner) >= 2 && Highest(partner) == KING &&
        m_partnerFlags.m_spareTrump && ownLosersRuffable) {
        // Own entries are counted in the other side suits, leaving out those whose losers must be
        // ruffed. The rule holds with at most one whole entry, when the ruff has to be prepared
        // soon.
        int entries = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != suit && s != m_trump && m_suitParams[s].m_ownLosersRuffedX2 == 0)
                entries += m_suitParams[s].m_ownEntriesX2;
        if (entries <= 2) {
            score = 104;
            return 0;
        }
    }
    // Equal lengths make the own hand the short one.
    const bool shortHandIsOwn = p.m_ownLengthX2 <= p.m_partnerLengthX2;
    const int shortHandTrumps = shortHandIsOwn ? ownTrumps : partnerTrumps;
    if (p.m_blockedWinnersX2 > 0 && trumpContract) {
        // 3. Blocked winners with trumps in the short hand.
        if (shortHandTrumps) {
            // With just the ace out, one trump lead clears the defenders' trumps; each unit of
            // m_blockedKind costs ten points.
            if (trumpsOut == ACE) {
                score = 150 - 10 * p.m_blockedKind;
                return 0;
            }
            if ((trumpsOut & ACE) && Count(trumpsOut) > 1 && p.m_shortDefenderX2 > p.m_shortLengthX2) {
                // The run is the number of trumps the defenders hold unbroken from the ace, so
                // ace-king-ten gives 2. Another side suit is skipped if its sure winners reach
                // m_blockedKind plus twice that run: with kind 0 and run 2, the limit is 4.
                const int run = TopSequence(trumpsOut);
                for (int s = CLUBS; s <= SPADES; ++s) {
                    if (s == suit || s == m_trump) continue;
                    const sSuitParams& q = m_suitParams[s];
                    if (!q.m_ownLengthX2 || !q.m_partnerLengthX2) continue;
                    if (q.m_sureWinnersX2 >= p.m_blockedKind + 2 * run) continue;
                    const int shortThere = shortHandIsOwn ? q.m_ownLengthX2 : q.m_partnerLengthX2;
                    const int longThere = shortHandIsOwn ? q.m_partnerLengthX2 : q.m_ownLengthX2;
                    if (shortThere < p.m_blockedWinnersX2 + longThere) {
                        score = 150 - 10 * p.m_blockedKind;
                        return 0;
                    }
                }
            }
        }
        // 4. Unblock the own singleton honour.
        if (p.m_shortDefenderX2 > p.m_shortLengthX2 && Count(own) == 1 && out < own && Lowest(partner) < out &&
            Count(partner) > 1 && Count(ownTrumps) >= Count(partnerTrumps) && (!(partner & QUEEN) || partner < own)) {
            // The unblocking lead is made when partner has no whole entry in another side suit
            // that is free of own ruffs. The card is returned at once, as the singleton itself is
            // the point of the rule.
            bool otherSureEntry = false;
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != suit && s != m_trump && m_suitParams[s].m_partnerEntriesX2 >= 2 &&
                    m_suitParams[s].m_ownLosersRuffedX2 == 0)
                    otherSureEntry = true;
            if (!otherSureEntry) {
                score = 150;
                return mLeadHighestCard(suit, tactic, further);
            }
        }
        // 5. Partner the short hand: count the own entries that survive.
        if (partner && Lowest(partner) < own && p.m_partnerLengthX2 < p.m_ownLengthX2 &&
            p.m_shortDefenderX2 > p.m_partnerLengthX2) {
            // e adds up the own entries in suits with at least one whole entry and no ruffs
            // planned for partner. e2 keeps those where the defenders hold the highest card and no
            // void with trumps can take care of it. If e equals e2, the counted entries all lie
            // under such a card.
            int e = 0, e2 = 0;
            bool f = false, g = false, ownViewLosers = false;
            for (int s = CLUBS; s <= SPADES; ++s) {
                const sSuitParams& q = m_suitParams[s];
                const int outS = m_translatedUnseenCards.m_holdings[s];
                const bool defendersTop = outS > (m_translatedOwnHand.m_holdings[s] | m_partnerHand.m_holdings[s]);
                if (q.m_partnerLosersRuffedX2 == 0 && q.m_ownEntriesX2 >= 2) {
                    e += q.m_ownEntriesX2;
                    const bool voidWithTrumps = (!q.m_ownLengthX2 && ownTrumps) || (!q.m_partnerLengthX2 && partnerTrumps);
                    if (defendersTop && !voidWithTrumps) e2 += q.m_ownEntriesX2;
                }
                // Trumps count towards the entries above, but not towards the losers below.
                if (s == m_trump) continue;
                if (q.m_losersPartnerViewX2 > 0) {
                    f = true;
                    if (defendersTop && q.m_ownLengthX2 >= q.m_partnerLengthX2 &&
                        (q.m_partnerLengthX2 || (!ownTrumps && !partnerTrumps)))
                        g = true;
                }
                if (q.m_losersOwnViewX2 > 0) ownViewLosers = true;
            }
            // With trumps gone or the own ace of trumps held, having no entry is not enough by
            // itself: there must also be losers from the own point of view.
            const bool noEntries = (!trumpsOut || (ownTrumps & ACE)) ? (e == 0 && ownViewLosers) : e == 0;
            if (f && (noEntries || (e == e2 && g && p.m_blockedKind == 0))) {
                score = 150;
                return 0;
            }
        }
        // 6. Blocked winners while trumps are still out.
        if (m_trumpsOutstanding > 0) {
            if (!trumpsOut || trumpsOut == KING) {
                score = 40 - 4 * p.m_blockedKind;
                return 0;
            }
            // The fewer side entries the own hand has beside its spare trump, the higher the suit
            // ranks: no side entry gives 104 or 112, an unsure one 96, and a sure one falls
            // through to the loop.
            if (p.m_blockedKind == 0 && m_ownFlags.m_spareTrump) {
                if (!m_ownFlags.m_sideEntry) {
                    score = partner < own ? 112 : 104;
                    return 0;
                }
                if (!m_ownFlags.m_sureSideEntry) {
                    score = 96;
                    return 0;
                }
            }
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (s == suit || s == m_trump) continue;
                const sSuitParams& q = m_suitParams[s];
                if (q.m_sureWinnersX2 || q.m_extraTricksX2 || !q.m_ownLengthX2 || !q.m_partnerLengthX2) continue;
                // Losers are taken from the view of the shorter hand; with equal lengths partner's
                // view is used. A suit with fewer losers than the blocked suit has blocked winners
                // and losers together triggers the lower score.
                const int losers = q.m_ownLengthX2 < q.m_partnerLengthX2 ? q.m_losersOwnViewX2 : q.m_losersPartnerViewX2;
                if (losers < p.m_blockedWinnersX2 + p.m_losersX2) {
                    score = 40 - 4 * p.m_blockedKind;
                    return 0;
                }
            }
        }
    }
    // 7. Lead from the own hand while it has no other way in.
    if (!m_ownFlags.m_sideEntry && mPlayerLeadPreferred(suit) && m_ownFlags.m_spareTrump &&
        (((p.m_sideTop & ACE) && p.m_shortDefenderX2 > 0) || ((p.m_sideTop & KING) && p.m_shortDefenderX2 >= 4)) &&
        (!trumpContract || !mPlayerLeadPreferred(m_trump))) {
        // An ace needs some length with the shorter defender and a king at least two cards there,
        // so that the trick is not ruffed before the honour can score.
        score = 80;
        return 0;
    }
    // 8. Cash the winners opposite partner's void.
    if (p.m_sureWinnersX2 > 0 && !partner &&
        (p.m_sureWinnersX2 + 2 >= p.m_longDefenderX2 || m_trumpsOutstanding > 0) && !m_ownFlags.m_hasEntry) {
        // A defender out of both this suit and trumps cannot ruff, even though cards of the suit
        // are still out.
        bool shownOutOfBoth = false;
        for (ePlayer d : {m_lho, m_rho})
            if (trumpContract && m_knownVoid[d][suit] && m_knownVoid[d][m_trump] && out) shownOutOfBoth = true;
        // Cashing opposite a void needs one of these: no trumps at all, partner's lowest trump as
        // high as the best one out, enough cards out with no known void, or the defender found
        // above. Otherwise later rules judge the suit.
        if (!trumpContract || (partnerTrumps && Lowest(partnerTrumps) >= Highest(trumpsOut)) ||
            (Count(out) > 2 && !m_knownVoid[m_lho][suit] && !m_knownVoid[m_rho][suit]) || shownOutOfBoth) {
            score = 104;
            return mPlayTops(suit, tactic, further, marks);
        }
    }
    // 9. Own losers for partner to ruff.
    if (p.m_ownLosersRuffedX2 > 0 && m_partnerFlags.m_spareTrump) {
        if (!partner) {
            // With partner void the ruff is ready, and more cards out raise the score:
            // m_outstandingX2 of 16 gives 88.
            score = p.m_outstandingX2 / 2 + 80;
            return mLeadLowTowardsHigh(suit, tactic, further);
        }
        if (Count(partner) == 1) {
            score = 95;
            return 0;
        }
        if (Count(partner) == 2) {
            // Two cards must go before partner can ruff. More than half a sure winner keeps the
            // score at 95; without it, 72. With three or more cards this rule gives nothing.
            score = p.m_sureWinnersX2 > 1 ? 95 : 72;
            return 0;
        }
    }
    // 10. Partner's losers for the own trumps to ruff.
    if (p.m_partnerLosersRuffedX2 > 0 && m_ownFlags.m_spareTrump &&
        (mPlayerLeadPreferred(suit) ||
         (Count(own) <= 1 && (m_partnerFlags.m_sideEntry || Count(ownTrumps) >= 2)))) {
        // The own hand can have up to one card here even if the lead is not preferred from this
        // side, provided it has two trumps or partner has a side entry.
        score = 80;
        return 0;
    }
    // 11. Partner void.
    if (!partner) {
        if (p.m_sureWinnersX2 > 0 && p.m_losersX2 == 0) {
            score = 56;
            // Without an entry the own hand cannot come back for the extra tricks, so they must
            // not add to the score.
            if (!m_ownFlags.m_hasEntry) further = 0;
            return mPlayTops(suit, tactic, further, marks);
        }
        if (!partnerTrumps && p.m_sureWinnersX2 == 0) {
            score = 16;
            return 0;
        }
    }
    // 12. A suit that runs from the longer hand.
    if (own && partner && Count(own) != Count(partner) && p.m_sureWinnersX2 >= p.m_losersX2) {
        // Own bare king, or ace-queen without the king, with the top three honours between the
        // hands: the honours are split so that the suit does not run smoothly, and the rule is
        // passed over.
        const bool awkward = (p.m_sideTop & AKQ) == AKQ && (own == KING || (own & AKQ) == AQ);
        const int shortHand = Count(own) < Count(partner) ? own : partner;
        const int longHand = Count(own) < Count(partner) ? partner : own;
        // Even the lowest card of the short hand must beat what is out, and the long hand must
        // then still have a master: king-queen opposite ace-jack-ten, with the nine highest out.
        if (!awkward && out < Lowest(shortHand) && out < Highest(longHand)) {
            score = 48;
            return 0;
        }
    }
    // 13. Sure winners.
    if (p.m_sureWinnersX2 > 0) {
        if (safe) {
            score = (m_ownFlags.m_hasEntry || (own & ACE)) ? 32 : 24;
            return mPlayTops(suit, tactic, further, marks);
        }
        if (m_finesseWorked[suit] && own && partner && std::max(Count(own), Count(partner)) >= 2) {
            // A finesse that worked is repeated from the hand that led it; from the other hand it
            // ranks lower.
            score = m_finesseLeader[suit] == m_player ? 64 : 40;
            return 0;
        }
        score = m_missingX2 == 1 ? 32 : 16;
        return 0;
    }
    score = 16;
    return 0;
}

// ---------------------------------------------------------------- the lead

int CDeclarerPlaySituation::mCrossingCard(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const
{
    const sSuitParams& p = m_suitParams[suit];
    const int own = m_translatedOwnHand.m_holdings[suit];
    const int partner = m_partnerHand.m_holdings[suit];
    // Losers are summed over the four suits, trumps included. The blocked figure is the largest
    // one among suits of kind 0 where the own hand is shorter.
    int losers = 0, blocked = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const sSuitParams& q = m_suitParams[s];
        losers += q.m_losersX2;
        if (q.m_blockedKind == 0 && q.m_ownLengthX2 < q.m_partnerLengthX2)
            blocked = std::max(blocked, q.m_blockedWinnersX2);
    }
    // A side suit whose own losers want partner's length: partner no
    // shorter (or at most one card shorter), this suit counting only when
    // the own hand holds few cards of it.
    auto sideSuitWithLosers = [&](int shorterByX2, bool doubletonOnly) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == m_trump) continue;
            const sSuitParams& q = m_suitParams[s];
            // The shortage is in doubled cards, so 2 lets partner be one card shorter.
            if (q.m_partnerLengthX2 < q.m_ownLengthX2 - shorterByX2 || q.m_losersOwnViewX2 <= 0) continue;
            if (s != suit || (doubletonOnly ? Count(own) == 2 : Count(own) <= 3)) return true;
        }
        return false;
    };
    bool flag = sideSuitWithLosers(0, true);
    // The looser search is made just when more than one and a half blocked winners are at stake.
    if (blocked > 3 && !flag) flag = sideSuitWithLosers(2, false);
    // The division drops halves, so the undertricks must fall in a narrow band: 5 losers give the
    // range from 2 up to but not including 3, and 4 losers give 1 up to 2. With no losers both
    // bounds are 0 and the test fails.
    if (blocked >= 1 && flag && m_projectedUndertricks >= (losers - 1) / 2 && m_projectedUndertricks < (losers + 1) / 2)
        return mLeadLowestCardAndPlayHighest(suit, tactic, further);
    if (Count(own) >= 2) {
        // Partner has ace-queen without the king and nothing high is here, or the own queen faces
        // ace-jack. The crossing then doubles as a finesse; it takes two own cards so that the
        // suit can be led again.
        if ((p.m_ownTop < KING && (p.m_partnerTop & AKQ) == AQ) ||
            ((p.m_ownTop & AKQ) == QUEEN && (p.m_partnerTop & AKQJ) == AJ))
            return mSimpleFinesse(suit, tactic, further, marks);
        // Queen-jack opposite the ace: an honour is led so that a missing king can be caught on
        // the way across.
        if (Count(partner) >= 2 && (own & (KING | QJ)) == QJ && (partner & AK) == ACE)
            return mLeadHonorAndFinesse(suit, tactic, further, marks);
    }
    return mLeadLowTowardsHigh(suit, tactic, further);
}

// Works in passes, and the first that yields a card ends the search. Scores from the ordinary pass
// are kept unadjusted, because the crossing pass weighs them again in its own way.
sCard CDeclarerPlaySituation::mComputeDeclarersLead(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks) const
{
    // 1. The crossruff.
    if (m_crossruff) {
        // Starting at -1 lets the first suit in even with a score of 0. On equal scores a later
        // suit replaces the best just when the best has no card.
        int bestScore = -1, bestCard = 0;
        eSuit best = NO_SUIT;
        for (int s = CLUBS; s <= SPADES; ++s) {
            const eSuit suit = static_cast<eSuit>(s);
            int score = 0;
            const int card = mCrossruffScoreRankTactic(suit, score, tactics[suit], marks);
            if (score > bestScore || (score == bestScore && !bestCard)) {
                bestScore = score;
                bestCard = card;
                best = suit;
            }
        }
        // If the best suit has no card, the crossruff is dropped and the ordinary scoring starts
        // over.
        if (bestCard) return sCard(best, bestCard);
    }

    // 2. Every suit scored.
    CFixedLenVecSuit4<int> scores, cards, furthers, additions;
    int bestValue = 0;
    eSuit best = NO_SUIT;
    bool bestPartnerPreferred = false;
    const bool trumpsGone = m_trumpsOutstanding == 0;
    // The bonus is limited by what the contract still lacks: 3 missing and 2 losers leave room for
    // 2, so a `further` of 4 adds 2. With 5 losers the room is negative and nothing is added.
    auto addition = [this](sSuitParams const& p, int further) {
        const int room = m_missingX2 + 1 - p.m_losersX2;
        return room >= 0 ? std::min(room, further) : 0;
    };
    for (int s = CLUBS; s <= SPADES; ++s) {
        const eSuit suit = static_cast<eSuit>(s);
        const sSuitParams& p = m_suitParams[suit];
        int further = p.m_extraTricksX2;
        int score = 0;
        int card = mNormalScoreRankTactic(suit, score, tactics[suit], further, marks);
        // Both calls share `further` by reference, so the bonus has to be computed after them to
        // include any tricks given up.
        if (!card) card = mGetCardToLead(suit, tactics[suit], further, marks);
        additions[suit] = addition(p, further);
        score += additions[suit];
        // A suit likely to be ruffed drops to 1 but keeps its card. A suit with a void on our side
        // and ruffs planned is exempt, since the ruffing is then our own aim.
        if (mDefenderRuffingWhenPartnerMustCash(suit, KNOWLEDGE_UNKNOWN, marks) &&
            ((p.m_ownLengthX2 && p.m_partnerLengthX2) || (!p.m_ownLosersRuffedX2 && !p.m_partnerLosersRuffedX2)))
            score = 1;
        scores[suit] = score;
        cards[suit] = card;
        furthers[suit] = further;
        // The adjustments below go into v alone. With trumps gone, fewer losers raise it: 4 in
        // doubled units add 11.
        int v = score;
        if (trumpsGone) v += 13 - p.m_losersX2 / 2;
        const bool partnerPreferred = mPartnerLeadPreferred(suit);
        // The suit needs partner on lead, and partner has less than two whole entries to get
        // there, so it loses three points.
        if ((partnerPreferred || !card) && m_partnerEntriesX2 <= 3) v -= 3;
        // On a tie, a suit with a card beats one without, and a lead that suits this hand beats
        // one that partner should make.
        if (best == NO_SUIT || v > bestValue ||
            (v == bestValue && (!cards[best] || (card && bestPartnerPreferred && !partnerPreferred)))) {
            best = suit;
            bestValue = v;
            bestPartnerPreferred = partnerPreferred;
        }
    }
    // 3. A suit better led from partner's hand: get there with a low card
    // to partner's masters.
    if (cards[best] && bestPartnerPreferred) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            const eSuit suit = static_cast<eSuit>(s);
            // The first such suit in order from clubs is taken, even if it is not the best scoring
            // one; it serves only as the bridge.
            if (!m_suitParams[suit].m_leadToPartnerMasters) continue;
            int further = furthers[suit];
            return sCard(suit, mLeadLowestCardAndPlayHighest(suit, tactics[suit], further));
        }
    }
    if (cards[best]) return sCard(best, cards[best]);

    // 4. No suit gave a card: the crossing pass.
    const sSuitParams* trumpParams = m_trump != NOTRUMP ? &m_suitParams[m_trump] : nullptr;
    int bestScore = 0, bestCard = 0;
    best = NO_SUIT;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const eSuit suit = static_cast<eSuit>(s);
        const sSuitParams& p = m_suitParams[suit];
        int score = scores[suit];
        int further = furthers[suit];
        int card = 0;
        // Trumps keep their score just when they are the way to partner, who has no side entry;
        // otherwise they fall to 1.
        if (suit == m_trump && !(!m_partnerFlags.m_sideEntry && p.m_partnerEntriesX2 > 0)) score = 1;
        if (p.m_partnerEntriesX2 > 0 && !mDefenderRuffingWhenPartnerMustCash(suit, KNOWLEDGE_YES, marks)) {
            if (suit == m_trump) {
                // Bit 64 is set in the scores 64 and 112 of a worthwhile trump lead. Weaker ones
                // are replaced by the flat 19.
                if (!(score & 64)) score = 19;
                if (p.m_longLengthX2 == 2) score = 1;
                // Three trumps in the short hand can spare one for crossing, but 750 still leaves
                // trumps below the 1000 given to side suits.
                if (p.m_shortLengthX2 == 6) score += 750;
            } else {
                if (m_trump != NOTRUMP) {
                    // The factor makes the suit's own score outweigh the small length terms added
                    // below.
                    score *= 6;
                    const int trumpsOut = m_translatedUnseenCards.m_holdings[m_trump];
                    if (trumpsOut && trumpsOut != ACE) {
                        if (p.m_partnerLengthX2) {
                            int d = p.m_shortDefenderX2;
                            // The short partner hand is to ruff, so its cards shorten the time
                            // before a defender may ruff as well: 6 with a partner length of 4
                            // becomes 4.
                            if (p.m_partnerLengthX2 < p.m_ownLengthX2 && p.m_ruffCountX2 > 0) d -= p.m_partnerLengthX2 / 2;
                            score += d;
                        } else {
                            score += 6;
                        }
                    }
                }
                score += 1000;
            }
            if (m_trumpsOutstanding > 0 && !mSuitEntryBlocked(m_translatedOwnHand.m_holdings[suit],
                                                              m_partnerHand.m_holdings[suit]) &&
                m_translatedOwnHand.m_holdings[suit])
                card = mCrossingCard(suit, tactics[suit], further, marks);
        }
        if (!card && m_translatedOwnHand.m_holdings[suit]) {
            // A card that does not cross ranks low. The score is made odd and cut to a remainder
            // from 1 to 15, so 1096 becomes 1097 and then 9, which also removes a 1000 given
            // above.
            if (!(score & 1)) ++score;
            score %= 16;
            card = mSelectCard(suit, tactics[suit], further, marks);
        }
        if (trumpParams && suit == m_trump && score > 10) score -= 10;
        // In the earlier notrump tricks, long suits with few cards out are favoured: four cards
        // opposite three with six out give 10 + 4 + 3 - 6 + 20 = 31. Twice the bonus from extra
        // tricks is then taken off.
        if (m_trump == NOTRUMP && m_trickIndex <= 7 && m_translatedOwnHand.m_holdings[suit])
            score += 10 + p.m_ownLengthX2 / 2 + p.m_partnerLengthX2 / 2 - p.m_outstandingX2 / 2 + 20 -
                     2 * addition(p, further);
        if (!card) continue;
        // On equal scores the first suit stays, except in notrump, where more top tricks decide.
        if (best == NO_SUIT || score > bestScore ||
            (score == bestScore && m_trump == NOTRUMP && p.m_topTricksX2 > m_suitParams[best].m_topTricksX2)) {
            best = suit;
            bestScore = score;
            bestCard = card;
        }
    }
    // Reached when no suit produced a card, as with an empty own hand. What is thrown is a string
    // literal, so a handler must catch `const char*`.
    if (best == NO_SUIT) throw "CDeclarerPlaySituation::mComputeDeclarersLead()";
    return sCard(best, bestCard);
}
