// The defender's lead after the first trick: every suit it may sensibly lead
// gets a score (the trump suit by its own rules, the others for the auction,
// length, honours, the play so far and dummy; a few positions get a fixed
// score that beats every ordinary one), and the card within the suit follows
// the rules for honour sequences, tenaces and small cards.
#include <algorithm>

#include "engine/model/ut.h"
#include "engine/play/defender_play_situation.h"

namespace {

// Counts the unbroken sequence downwards from card: king-queen-jack-nine counted from the king
// gives 3. The result is 0 when card is 0 or is not held.
int RunFrom(int holding, int card)
{
    int run = 0;
    for (; card && (holding & card); card >>= 1) ++run;
    return run;
}

// Finds the lowest card held strictly above card, or 0 if there is none: ace-jack against a queen
// gives the ace.
int LowestAbove(int holding, int card)
{
    const int above = holding & ~((card << 1) - 1);
    return above & -above;
}

int RankNumber(int card) { return 14 - sCard::mRanksBelowAce(card); }

}  // namespace

// The unseen cards lie with partner or declarer, so declarer can hold at most what partner's shown
// minimum leaves over: 5 unseen with 3 shown by partner gives 2. Callers test the result for 0,
// hence the clamp.
int CDefenderPlaySituation::mMaxDeclarerLen(eSuit const& suit) const
{
    if (mShownOut(m_declarer, suit)) return 0;
    return std::max(0, mUn(suit) - mShownLength(mPartner(), suit));
}

bool CDefenderPlaySituation::mPartnerKnownRuffingWithoutDeclarerOverruff(eSuit const& suit) const
{
    // Partner must be able to hold a trump; if declarer's shown length covers every unseen trump,
    // none is left for partner.
    if (mNotrump() || mShownOut(mPartner(), m_trump) || mUn(m_trump) <= mShownLength(m_declarer, m_trump))
        return false;
    // With no card unseen, partner and declarer are both void. Partner plays after declarer only
    // when this defender sits on declarer's right, so only then is an overruff impossible.
    if (mUn(suit) == 0) return mAfterDummy();
    // Some cards of the suit are unseen here. If partner is out of it, or declarer's shown length
    // accounts for them all, declarer has to follow while partner ruffs.
    if (mShownOut(mPartner(), suit)) return true;
    return mShownLength(m_declarer, suit) >= mUn(suit);
}

bool CDefenderPlaySituation::mPartnerKnownNotRuffing(eSuit const&) const
{
    // Only trumps are examined; the suit is ignored. A false result means that partner may still
    // hold a trump, not that a ruff is known.
    return mNotrump() || mShownOut(mPartner(), m_trump) || mShownLength(m_declarer, m_trump) >= mUn(m_trump);
}

bool CDefenderPlaySituation::mDroppableHonorsInDummy(eSuit const& suit) const
{
    const int d = mD(suit);
    const int lowest = d & -d;
    // Adding the lowest bit to an unbroken run carries past its top and leaves no shared bit:
    // king-queen is 3072 + 1024 = 4096, which passes, while king-jack is 2560 + 512 = 3072, which
    // still shares the king. A single honour passes as well.
    return (mDn(suit) == 1 || mDn(suit) == 2) && lowest >= JACK && ((d + lowest) & d) == 0;
}

sCard CDefenderPlaySituation::mComputeDefendersLead(CTestMarks& marks) const
{
    const bool trumpContract = !mNotrump();
    // The best signal partner has given in a suit worth leading.
    int best = -1;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const eSuit suit = static_cast<eSuit>(s);
        const int h = mH(s);
        const int D = mD(s);
        const int Dn = mDn(s);
        if (m_partnerSignal[s] <= best || mN(s) == 0) continue;
        if (mMaxDeclarerLen(suit) == 0 && (D & ACE)) continue;
        if ((D & KING) && Dn > 1 && mPartnerKnownNotRuffing(suit)) continue;
        // Dummy would win whatever is led here, so the suit counts only if this defender still has
        // a trump in a trump contract.
        if (m_dummyAllWinners && D != 0 && !(trumpContract && mN(m_trump) > 0)) continue;
        if (trumpContract && ((Dn == 0 && mDummyHasTrumps()) || (mUn(s) == 0 && mUn(m_trump) > 0))) continue;
        // From declarer's right the lead comes round to dummy last, so dummy's ace-queen, a bare
        // ace backed by trumps, or an ace over our king makes the suit unattractive.
        if (mAfterDummy() && (((D & ACE) && (D & QUEEN)) || (D == ACE && mDummyHasTrumps()) || ((h & KING) && D > ACE)))
            continue;
        best = m_partnerSignal[s];
    }

    CFixedLenVecSuit4<int> scores(0);
    for (int s = CLUBS; s <= SPADES; ++s) {
        const eSuit suit = static_cast<eSuit>(s);
        const int h = mH(s);
        if (mN(s) == 0) continue;
        // If every suit was passed over, best is still -1 and any signal of -1 or more counts. A
        // suit passed over above also counts when its signal reaches best.
        const bool signalled = m_partnerSignal[s] >= best;
        // In bits, h > 6143 means that both ace and king are held. The mask 0x780 keeps queen,
        // jack, ten and nine, and 1664 is queen-jack-nine, so queen-jack needs the ten or nine to
        // pass.
        const bool eligible =
            signalled || suit == m_trump ||
            (trumpContract && (h & ACE) && (mDn(s) > 0 || mDn(m_trump) == 0) &&
             (mMaxDeclarerLen(suit) >= 1 || mMaxDeclarerLen(m_trump) == 0)) ||
            h > 6143 || mPartnerKnownRuffingWithoutDeclarerOverruff(suit) ||
            ((h & ACE) && mDn(s) <= 1 && mUn(s) <= 1) || mShownLength(mPartner(), s) > 2 ||
            (mNotrump() && ((h & ACE) || ((h & KING) && (h & QUEEN)) || (h & 0x780) >= 1664));
        // An ineligible suit keeps score 0 but still takes part in the final comparison, so a lead
        // is found even when no suit is eligible.
        if (!eligible) continue;
        int score = signalled ? 23 : 20;
        if (suit == m_trump) {
            score = 20;
            mScoreTrumpLead(score, marks);
        } else {
            // The order matters: mScorePlay may replace what the first three built up, and its
            // early returns end only that step. mScoreDummy runs last and can still adjust or
            // overwrite a fixed score.
            mScoreAuction(suit, score);
            mScoreLength(suit, score);
            mScoreHonors(suit, score, marks);
            mScorePlay(suit, score, marks);
            mScoreDummy(suit, score);
        }
        scores[s] = score;
    }

    // The previous trick: its suit, and whether our side led it.
    const int previous = m_trickIndex - 1;
    const eSuit previousSuit = previous >= 0 ? m_playRecord(previous, 0).suit : NO_SUIT;
    const bool previousOurs =
        previous >= 0 && mPartnershipOf(m_trickLeaders[previous]) == mPartnershipOf(m_player);
    int bestScore = -512;
    int bestSuit = NOTRUMP;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (mN(s) == 0) continue;
        bool take = scores[s] > bestScore;
        if (scores[s] == bestScore) {
            // Ties go first to the suit our side led to the previous trick, then to partner's
            // higher signal, then to the higher holding. In that last comparison the previous
            // trick's suit keeps its place whichever side led it.
            if (s == previousSuit && previousOurs)
                take = true;
            else if (!(bestSuit == previousSuit && previousOurs) && m_partnerSignal[s] > m_partnerSignal[bestSuit])
                take = true;
            else if (bestSuit != previousSuit && m_partnerSignal[s] == m_partnerSignal[bestSuit] &&
                     mH(s) > mH(bestSuit))
                take = true;
        }
        if (take) {
            bestScore = scores[s];
            bestSuit = s;
        }
    }
    // bestSuit still holds its starting value only when the hand has no cards left.
    if (bestSuit > SPADES) return sCard();
    const eSuit suit = static_cast<eSuit>(bestSuit);
    return sCard(suit, mGetCardToLead(suit, marks));
}

void CDefenderPlaySituation::mScoreTrumpLead(int& score, CTestMarks&) const
{
    const eSuit t = m_trump;
    const int h = mH(t);
    const int n = mN(t);
    const int D = mD(t);
    const int Dn = mDn(t);
    const int Un = mUn(t);
    // The only other trump left is the ace, which would capture our bare king.
    if (h == KING && n == 1 && (D | mU(t)) == ACE) {
        score = 1;
        return;
    }
    if (Dn == 0 && Un == 0) {
        score = 1;
        return;
    }
    // Our run from the top is at least as long as dummy's trumps and the unseen ones, so leading
    // it draws them all. Partner must be out of trumps, or the one unseen trump must be possibly
    // declarer's.
    if ((h & ACE) && RunFrom(h, ACE) >= std::max(Dn, Un) &&
        (mShownOut(mPartner(), t) || (Un == 1 && !mShownOut(m_declarer, t)))) {
        score = 105;
        return;
    }
    // 7168 is ace-king-queen; three or more trumps headed by the queen or better but short of that
    // are kept back.
    if (h >= QUEEN && n >= 3 && h < 7168) {
        score = 5;
        return;
    }
    // The most trumps partner can hold, the counterpart of mMaxDeclarerLen.
    const int partnerTrumps = mShownOut(mPartner(), t) ? 0 : std::max(0, Un - mShownLength(m_declarer, t));
    if (h == KING && partnerTrumps != 0 && ((mAfterDummy() && D > ACE) || (mBeforeDummy() && D < ACE))) {
        score = 5;
        return;
    }
    // A doubleton queen is held back only if partner may have two trumps; a doubleton king or ace
    // is held back regardless, except ace-king.
    if (n == 2 && h >= QUEEN && h != AK && (partnerTrumps >= 2 || h >= KING)) {
        score = 5;
        return;
    }
    // Tricks count from 0, so index 11 is the lead with two cards left; the reasons to avoid or
    // favour trumps below no longer apply there.
    if (m_trickIndex != 11) {
        if (Dn == 0 || mMaxDeclarerLen(t) == 0) {
            score = 5;
            return;
        }
        if (Dn <= 3) {
            if (h & ACE) {
                score += 2;
            } else {
                // Dummy could ruff a side suit declarer still holds.
                for (int x = CLUBS; x <= SPADES; ++x)
                    if (x != t && mDn(x) <= 1 && mDn(x) < mMaxDeclarerLen(static_cast<eSuit>(x))) {
                        score += 2;
                        break;
                    }
            }
        }
    }
    if (h == ACE || h == AK) score = 112;
}

void CDefenderPlaySituation::mScoreLength(eSuit const& suit, int& score) const
{
    const int n = mN(suit);
    if (m_suitLedBefore[suit]) {
        if (!mNotrump()) return;
        // x estimates how many of our cards outlast the other hands. Unless partner is out, one
        // unseen card is assumed to be partner's: with n 4, 4 unseen and 2 in dummy, x is min(4 +
        // 1 - 4, 4 - 2) = 1, worth 1 point.
        int x = mShownOut(mPartner(), suit) ? n - mUn(suit) : n + 1 - mUn(suit);
        x = std::min(x, n - mDn(suit));
        if (x > 1)
            score += 3;
        else if (x == 1)
            score += 1;
        return;
    }
    if (n >= 4) {
        score += 1;
        if (n >= 5 && m_contractLevel <= 5 && mNotrump() &&
            (m_translatedOwnHand.mCountHighCardPoints() > 6 || mH(suit) >= 3072))
            score += 1;
    }
    // A singleton gains only if there are trumps to ruff with later: three of them, or two
    // including the top one.
    if (n == 1 && !mNotrump()) {
        const int trumps = mN(m_trump);
        if ((trumps >= 2 && (mH(m_trump) & ACE)) || trumps >= 3) score += 2;
    }
}

void CDefenderPlaySituation::mScoreHonors(eSuit const& suit, int& score, CTestMarks&) const
{
    const int h = mH(suit);
    const int b = h & 0x1e00;
    const bool ledBefore = m_suitLedBefore[suit];
    const bool trumpContract = !mNotrump();
    const int partnerShown = mShownLength(mPartner(), suit);
    if (b >= 6144) {
        // In notrump, ace-king alone in an unled suit gets these 20 points and leaves on the next
        // line; with the queen or jack as well it goes on to collect 10 more.
        if (mNotrump() && m_undertricks >= -1) score += 20;
        if (mNotrump() && !ledBefore && b < 6656) return;
        score += 10;
    } else if (b == 5120) {
        // This is ace-queen without the jack. In an unled side suit at level 5 or lower, with
        // little shown by partner, the deductions add up to 4 + 2 + 1 = 7, because leading from
        // the tenace gives it away.
        if ((h & (TEN | NINE)) || mUn(suit) <= 2) score += 1;
        if (partnerShown > 2) {
            score += 2;
            return;
        }
        if (!ledBefore && trumpContract) score -= 4;
        if (m_contractLevel > 5) {
            score -= 1;
        } else {
            score -= 2;
            if (!ledBefore) score -= 1;
        }
    } else if (b & ACE) {
        // Plain ace-queen was handled above, so among these holdings only ace-queen-jack has the
        // queen.
        if ((h & QUEEN) && trumpContract && !ledBefore) score -= 4;
        if (m_contractLevel > 5)
            score += 1;
        else if (partnerShown <= 2 && !ledBefore)
            score -= 1;
    } else if (b == 3584) {
        score += 2;
    } else if (b == 3072) {
        if (trumpContract) score += 1;
    } else if (b == 2560) {
        // King-jack is another tenace: unled in a trump contract, with at most two cards shown by
        // partner, it loses 3 in all.
        if (trumpContract && !ledBefore) score -= 2;
        if (partnerShown <= 2) score -= 1;
    } else if (b == 2048) {
        if (mN(suit) <= 3 && partnerShown <= 2) score -= 1;
    } else if (b == 1536) {
        if (h & TEN) score += 1;
    }
}

void CDefenderPlaySituation::mScorePlay(eSuit const& suit, int& score, CTestMarks&) const
{
    const ePartnership declaringSide = mPartnershipOf(m_declarer);
    const int previous = m_trickIndex - 1;
    // The declaring side has just led this suit and dummy is at least as long as the unseen cards,
    // so continuing it would help their plan.
    if (previous >= 0 && mPartnershipOf(m_trickLeaders[previous]) == declaringSide &&
        m_playRecord(previous, 0).suit == suit && mDn(suit) >= mUn(suit))
        score -= 2;
    // A known ruff replaces everything scored so far; mScoreDummy repeats this test so that it
    // does not overwrite the score in most of its branches.
    if (mPartnerKnownRuffingWithoutDeclarerOverruff(suit)) {
        score = 112;
        return;
    }

    // What partner's card at the first trick says of the opening-lead suit.
    if (mBeforeDummy() && suit == m_openingLeadSuit && !mShownOut(mPartner(), suit)) {
        // A card of another suit becomes 0. This defender made the opening lead, so the first
        // trick's order is own card, dummy, partner, declarer.
        auto rankIn = [suit](sCard const& card) { return card.suit == suit ? card.rank : 0; };
        const int lead = rankIn(m_playRecord(0, 0));
        const int dummyCard = rankIn(m_playRecord(0, 1));
        const int partnerCard = rankIn(m_playRecord(0, 2));
        const int declarerCard = rankIn(m_playRecord(0, 3));
        bool ledSince = false;
        for (int t = 1; t < m_trickIndex; ++t)
            if (m_playRecord(t, 0).suit == suit) ledSince = true;
        // Partner's card is read as a signal only if it was below the higher of the lead and
        // dummy's card, with one of these high enough to explain why partner did not contest the
        // trick.
        if (partnerCard < (lead | dummyCard) && (lead >= JACK || dummyCard >= KING) && !ledSince) {
            // Keeps the lower cards that neither we nor dummy were dealt, less the one declarer
            // played. If partner plays the seven, we and dummy had the four and two, and declarer
            // plays the three, the five and six stay hidden: count 2, so partner's seven looks
            // encouraging and earns 10.
            int hidden = (partnerCard - 1) & ~(m_ownOriginalHand.m_holdings[suit] |
                                               m_otherVisibleOriginalHand.m_holdings[suit]);
            if (!mShownOut(m_declarer, suit)) hidden &= ~declarerCard;
            const int count = CUt::mCardsHeld(hidden & kFullSuit);
            if (count == 0)
                score -= 1;
            else if (count == 1)
                score += partnerCard < declarerCard ? 1 : 0;
            else
                score += 10;
        }
    }

    // Declarer's discards in notrump, up to the first trick our side led in
    // a suit we still hold.
    bool declarerDiscarded = false;
    if (mNotrump()) {
        bool declarerShownOut = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (mShownOut(m_declarer, s)) declarerShownOut = true;
        if (declarerShownOut) {
            bool ranToEnd = true;
            for (int t = 0; t < m_trickIndex; ++t) {
                const eSuit led = m_playRecord(t, 0).suit;
                // The scan stops here, but a discard already found still counts: it forfeits the 3
                // points below yet keeps the later deductions for declarer's leads of the suit
                // from applying.
                if (mPartnershipOf(m_trickLeaders[t]) != declaringSide && mN(led) > 0) {
                    ranToEnd = false;
                    break;
                }
                // Seats run round the table, so the masked difference is declarer's place in the
                // trick: declarer 0 with leader 3 gives -3 & 3 = 1.
                const sCard card = m_playRecord(t, (m_declarer - m_trickLeaders[t]) & 3);
                if (card.suit != led && card.suit == suit) declarerDiscarded = true;
            }
            if (declarerDiscarded && ranToEnd) score += 3;
        }
    }

    // Partner's leads of the suit.
    int partnerLeads = 0;
    int firstLead = 0;
    int secondLead = 0;
    for (int t = 0; t < m_trickIndex; ++t)
        if (m_trickLeaders[t] == mPartner() && m_playRecord(t, 0).suit == suit) {
            ++partnerLeads;
            if (partnerLeads == 1) firstLead = m_playRecord(t, 0).rank;
            if (partnerLeads == 2) secondLead = m_playRecord(t, 0).rank;
        }
    if (partnerLeads > 0) score += 3;
    // Partner cashed the ace and then led below the king, and we lack the top remaining card, so
    // the bonus just given is taken back.
    if (partnerLeads == 2 && firstLead == ACE && secondLead < KING && !(mH(suit) & ACE)) score -= 3;

    if (mNotrump() && m_contractLevel >= 2 && suit == m_openingLeadSuit && m_declarerSideTricks == 0) {
        score = 96;
        return;
    }
    for (int t = 1; t < m_trickIndex; ++t)
        if (mPartnershipOf(m_trickLeaders[t]) == declaringSide && m_playRecord(t, 0).suit == suit &&
            !declarerDiscarded)
            score -= 2;
    if (suit == m_holdUpSuit) {
        score = 96;
        return;
    }
    // The fixed scores below apply only while m_undertricks is not negative; otherwise the
    // ordinary total stands.
    if (m_undertricks < 0) return;
    if (m_partnerSignal[suit] > kNothingShown) {
        score = 88;
        return;
    }
    // We hold the top remaining card, or declarer is out and dummy lacks it. The score drops from
    // 96 to 80 when declarer may be void with a trump left to ruff.
    if ((mH(suit) & ACE) || (mShownOut(m_declarer, suit) && !(mD(suit) & ACE))) {
        const bool declarerMayRuff =
            !mNotrump() && m_trumpsOutstanding > 0 && mMaxDeclarerLen(m_trump) > 0 && mMaxDeclarerLen(suit) == 0;
        score = declarerMayRuff ? 80 : 96;
    }
}

void CDefenderPlaySituation::mScoreDummy(eSuit const& suit, int& score) const
{
    const int h = mH(suit);
    const int D = mD(suit);
    const int Dn = mDn(suit);
    const int Un = mUn(suit);
    const bool trumpContract = !mNotrump();
    const bool dummyAce = (D & ACE) != 0;
    const bool partnerRuffs = mPartnerKnownRuffingWithoutDeclarerOverruff(suit);

    if (m_trickIndex == 11 && mNotrump() && dummyAce) {
        score = 5;
        return;
    }
    if (dummyAce && m_dummyAllWinners && (mNotrump() || mN(m_trump) == 0)) {
        score = 1;
        return;
    }
    bool skipThreats = false;
    if (mMaxDeclarerLen(suit) == 0 && (h & QUEEN) && (D & KING) && (D & JACK) && !partnerRuffs) {
        if (mNotrump()) {
            skipThreats = true;
        } else if (mUn(m_trump) > 0) {
            score = 5;
            return;
        }
    }

    // Dummy's long side suits that threaten discards.
    if (!skipThreats && trumpContract && suit != m_trump && !mShownOut(m_declarer, suit) &&
        (D != 0 || mDn(m_trump) == 0)) {
        // A threat is a suit where dummy is longer than we are and longer than half the unseen
        // cards, rounded up: 4 in dummy, 3 here and 5 unseen qualifies, since 4 > 3.
        auto threatWithAce = [this](int x) {
            return (mD(x) & ACE) && mDn(x) > mN(x) && mDn(x) > (mUn(x) + 1) / 2;
        };
        // Dummy's ace does not exclude a suit here, so one that passes the previous test passes
        // this one too unless declarer has shown out. The withAce branch below is therefore
        // reached only with declarer out of such a suit.
        auto threatWithoutOurAce = [this](int x) {
            return mDn(x) > mN(x) && mDn(x) > (mUn(x) + 1) / 2 && !mShownOut(m_declarer, x) && !(mH(x) & ACE);
        };
        bool withAce = false;
        bool without = false;
        for (int x = CLUBS; x <= SPADES; ++x) {
            if (x == m_trump) continue;
            withAce = withAce || threatWithAce(x);
            without = without || threatWithoutOurAce(x);
        }
        const bool ownThreat = threatWithAce(suit) || threatWithoutOurAce(suit);
        const bool open = !dummyAce && !mShownOut(mPartner(), suit);
        // Cashing or setting up tricks elsewhere becomes urgent before declarer can discard on
        // dummy's length; leading the threatening suit itself earns nothing.
        if (!ownThreat) {
            if (without) {
                if (h & ACE)
                    score += 2;
                else if (open)
                    score += 1;
            } else if (withAce) {
                if (h & ACE)
                    score += 3;
                else if (open)
                    score += 2;
            }
        }
    }

    bool toFinal = false;
    if (mDroppableHonorsInDummy(suit)) {
        score += 1;
        // h and D share no card, so this asks whose top card is higher. If it is dummy's, the
        // extra point is taken back and the rest skipped, except that declarer's void facing
        // dummy's ace goes to the last line.
        if (h < D) {
            score -= 1;
            if (!(mMaxDeclarerLen(suit) == 0 && dummyAce)) return;
            toFinal = true;
        }
    }

    if (!toFinal) {
        // Our winners outlast both declarer and dummy, so the suit runs; 120 is the highest fixed
        // score.
        if (mNotrump() && (h & ACE) && RunFrom(h, ACE) >= std::max(mMaxDeclarerLen(suit), Dn)) {
            score = 120;
            return;
        }
        if (trumpContract && D == 0 && mDummyHasTrumps() && mMaxDeclarerLen(m_trump) > 0) {
            const int dummyTrumps = mDn(m_trump);
            // Leading into dummy's ruff is rejected unless partner ruffs too or it shortens dummy
            // usefully: we need at least as many trumps as dummy, three unseen cards, and a
            // declarer not known to be void.
            const bool stop = (!partnerRuffs || m_trickIndex >= 7) &&
                              (mN(m_trump) < dummyTrumps || Un < 3 || mShownOut(m_declarer, suit) ||
                               (dummyTrumps < mUn(m_trump) && (dummyTrumps < mShownLength(m_declarer, m_trump) ||
                                                               mShownOut(mPartner(), m_trump))));
            if (stop) {
                if (m_partnerSignal[suit] == kHighLow && mBeforeDummy() && m_trickIndex == 2 &&
                    !mPartnerKnownNotRuffing(suit)) {
                    score += 1;
                } else {
                    score = 5;
                    return;
                }
            }
        }
        if (trumpContract && (Dn <= 1 || mMaxDeclarerLen(suit) <= 1) && (h & ACE) &&
            mShownLength(m_declarer, suit) <= 1) {
            bool dummyBare = mDn(m_trump) == 0;
            for (int x = CLUBS; x <= SPADES && dummyBare; ++x)
                if (x != suit && (mD(x) & AK)) dummyBare = false;
            if ((D <= 3071 && mBeforeDummy()) || (D <= 2047 && mAfterDummy()) || dummyBare || Dn <= 1) {
                // Fewer unseen cards mean an earlier ruff, so the ace becomes more urgent: 6
                // unseen give 98 and 3 give 101.
                score = 104 - Un;
                return;
            }
        }
        // Sets a low base without returning, so the adjustments for dummy's honours still apply to
        // it.
        if (mMaxDeclarerLen(suit) == 0 && dummyAce && (!partnerRuffs || m_trickIndex >= 7)) {
            if (mNotrump())
                score = 15;
            else if ((mDummyHasTrumps() && mMaxDeclarerLen(m_trump) > 0) || mShownOut(mPartner(), m_trump) ||
                     mShownLength(m_declarer, m_trump) >= mUn(m_trump))
                score = 15;
        }
        // Fixed scores above 80 survive dummy's long suit headed by ace-queen or better.
        if (D > 5119 && Dn > 3 && score <= 80 && mNotrump()) {
            score = 5;
            return;
        }
        const int d = D & 0x1e00;
        if (d < 7168) {
            const bool after = mAfterDummy();
            if (d == 6144) {
                if (after) score -= 1;
            } else if (d == 3584 || d == 4096) {
            } else if (d >= 2048) {
                // From declarer's right dummy plays last, behind our lead, so its honours cost
                // points, more so when our own would be caught. From declarer's left the lead goes
                // through them, which gains a point if we have nothing above the jack.
                if (after)
                    score -= (h > 2047 || (h > 1023 && D > 2559)) ? 3 : 2;
                else
                    score += h <= 1023 ? 1 : -1;
            } else if (d == 1024 || d == 1536) {
                if (after) score -= 1;
            } else {
                // Dummy has at most the jack: good to lead round to, poor to lead through.
                score += after ? 1 : -1;
            }
            return;
        }
    }
    // Reached with ace-king-queen in dummy, or by toFinal; only a partner who can ruff saves the
    // suit.
    if (!partnerRuffs) score = 5;
}

// Returns a translated rank and expects at least one card in the suit.
int CDefenderPlaySituation::mGetCardToLead(eSuit const& suit, CTestMarks&) const
{
    const int h = mH(suit);
    const int n = mN(suit);
    const int D = mD(suit);
    const int Dn = mDn(suit);
    const int U = mU(suit);
    const int Un = mUn(suit);
    const int H = CUt::mHighestCard(h);
    const int Lo = h & -h;
    const bool ledBefore = m_suitLedBefore[suit];
    const bool topsPlayed = (m_playedCards[suit] & AK) != 0;
    if (m_signalHistory[suit] == THREE_SMALL_LEAD_SIGNAL || n == 1) return H;

    // Returning partner's small opening lead in notrump by the rule of eleven.
    if (m_trickIndex == 1 && mNotrump() && suit == m_openingLeadSuit && mAfterDummy()) {
        const int lead = m_playRecord(0, 0).rank;
        if (lead <= SEVEN && !m_suitShown[m_player][suit]) {
            // By the rule of eleven, a lead of the five leaves 6 higher cards outside partner's
            // hand; 2 dealt to dummy and 3 to us leave declarer 1. The original hands are used
            // because the rule counts the cards before any were played.
            const int declarerAbove = 11 - RankNumber(lead) -
                                      CUt::mCardsHeld(m_otherVisibleOriginalHand.m_holdings[suit] & ~((lead << 1) - 1)) -
                                      CUt::mCardsHeld(m_ownOriginalHand.m_holdings[suit] & ~((lead << 1) - 1));
            if ((declarerAbove == 0 || declarerAbove == 1) && D < U) return n > 3 || H < QUEEN ? Lo : H;
        }
    }

    int card = 0;
    if (suit == m_trump) {
        card = (h & ACE) || RunFrom(h, H) >= 2 ? H : Lo;
    } else {
        bool sequenceRules = true;
        if (h & ACE) {
            // A side ace in a trump contract is not underled. The king is led from ace-king, but
            // the ace from a fresh doubleton or once a top card has been played.
            if (!mNotrump()) return (h & KING) && !topsPlayed && (n > 2 || ledBefore) ? KING : ACE;
            // With at most two unseen cards including the king, the ace may drop it and make the
            // queen good.
            if (m_undertricks >= 0 || ((h & QUEEN) && Un <= 2 && (U & KING))) return ACE;
            if (n == 2) {
                card = H;
                sequenceRules = false;
            } else if ((U & KING) && Un > 2 && !mShownOut(mPartner(), suit)) {
                // The king is out and partner may have it, so the ace is kept for a later round.
                return Lo;
            }
        } else if (n == 2) {
            card = H;
            sequenceRules = false;
        }
        if (sequenceRules) {
            const int run = RunFrom(h, H);
            // Touching small cards in a fresh suit do not count as a sequence. The masks then pick
            // out ace-queen-jack for the queen, and ace-jack-ten or king-jack-ten for the jack.
            if ((h < TEN && !ledBefore) || run <= 1) {
                if (!ledBefore && (h & 0x1e00) == 5632)
                    card = QUEEN;
                else if (!ledBefore && ((h & 0x1f00) == 4864 || (h & 0x1f00) == 2816))
                    card = JACK;
                else if (ledBefore || m_signalHistory[suit] != NO_PRIMITIVE_SIGNAL)
                    card = Lo;
                else if (n >= 5)
                    card = CUt::mNthHighest(4, h);
                else if (n == 4)
                    card = h > 511 ? Lo : CUt::mNthHighest(2, h);
                else
                    card = h > 511 ? CUt::mNthHighest(3, h) : CUt::mNthHighest(2, h);
            } else {
                if (ledBefore && mNotrump() && (h & 0x1e00) == 3584 && !(D & ACE) && !mShownOut(mPartner(), suit))
                    return JACK;
                if (h <= 6143 || ledBefore)
                    card = H;
                else
                    card = topsPlayed ? H : KING;
            }
        }

        // Dummy's honours that will fall, and a suit dummy or declarer is short in.
        if (mDroppableHonorsInDummy(suit) && card < D && ((h & ACE) || Dn == 1)) {
            // Takes the cheapest card that beats dummy's top honour: king-eight against a lone
            // queen gives the king. If none does, the lowest is led.
            card = LowestAbove(h, CUt::mHighestCard(D));
            if (card == 0) card = Lo;
        }
        // A side ace in a trump contract has already returned, so this serves notrump: the top is
        // cashed unless dummy has king-queen here and an ace or king elsewhere.
        if ((Dn < 2 || mMaxDeclarerLen(suit) <= 1) && (h & ACE)) {
            bool dummyHighElsewhere = false;
            for (int x = CLUBS; x <= SPADES; ++x)
                if (x != suit && mD(x) >= KING) dummyHighElsewhere = true;
            if (!(D >= 3072 && dummyHighElsewhere)) card = h < 6144 || ledBefore ? H : KING;
        }
    }
    // Every card we hold is below the lowest unseen one, so a jack or better would be wasted. With
    // nothing unseen the right side is 0 and the choice stands.
    if (card > 511 && h < (U & -U)) card = Lo;
    return card;
}
