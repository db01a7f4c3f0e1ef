/*
 * Chooses the opening leader's card in three stages: each suit held gets a score, the holding in
 * the best suit gives a rule card, and that card is moved, within the suit, onto one the
 * partnership's agreements allow. A pair set to random play skips all three and gets a card drawn
 * from the hand. Holdings are masks with one bit per rank, so comparing two of them as numbers
 * compares their top cards first, and many tests here rely on that. The random seed is the only
 * state here that lasts from one lead to the next.
 */
#include "engine/play/opening_lead_situation.h"

#include <atomic>

#include "engine/model/calls.h"
#include "engine/model/ut.h"
#include "engine/play/signal_choices.h"
#include "engine/situations/after_opening_lead_situation.h"

namespace {

int Lowest(int holding) { return holding & -holding; }

// The number of cards in the unbroken run down from the highest card.
int Sequence(int holding)
{
    int run = 0;
    // Stops at the first gap: A K 7 5 gives 2, K J T gives 1, and an empty holding gives 0.
    for (int card = CUt::m_highestCard[static_cast<std::size_t>(holding & kFullSuit)]; card & holding; card >>= 1)
        ++run;
    return run;
}

}  // namespace

COpeningLeadSituation::COpeningLeadSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CVectorCMeaningFacade const& callMeanings,
    CThreadCommunicator& communicator, bool const& contractFromAuction, int const& contract, eSuit const& trump,
    ePlayer const& declarer, ePlayer const& dummy)
    : CAnyPlayingSituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder, doubling,
                           scoreType, profiles, hand, interpretations, meanings, callInfos, communicator,
                           contractFromAuction, contract, trump, declarer, dummy),
      m_callMeanings(callMeanings)
{
}

sCard COpeningLeadSituation::mHintOpeningLead(CTestMarks& marks)
{
    const sPairProfile& profile = m_profiles[mPartnershipOf(m_player)];
    // Returns before the analyses, so neither the suit scores nor the agreements affect a random
    // lead.
    if (profile.m_randomPlay) return mRandomOpeningLead();

    mGeneralCaseAnalysis(marks);
    mGeneralPlayAnalysis(marks);
    const sCard rule = mComputeOpeningLead(marks);
    const eSuit suit = rule.suit;
    // Thirteen cards in four suits make either one or three odd lengths. Two odd ones among these
    // three suits therefore mean three in all, and spades need no test: 5-3-3-2 is true in any
    // order, 4-4-3-2 is false.
    const bool oddLength =
        (m_hand.m_lengths[CLUBS] & 1) + (m_hand.m_lengths[DIAMONDS] & 1) + (m_hand.m_lengths[HEARTS] & 1) >= 2;
    const int allowed = CSignalChoices::mNewSignalingCardsOpeningLead(
        marks, true, suit, m_hand, profile.m_aChosenUnbidOpeningLeadsAgainstNotrump,
        profile.m_aChosenPdSuitOpeningLeadsAgainstNotrump, profile.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
        profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump, profile.m_aChosenUnbidOpeningLeadsAgainstSuit,
        profile.m_aChosenPdSuitOpeningLeadsAgainstSuit, profile.m_aChosenBothSuitOpeningLeadsAgainstSuit,
        profile.m_aSpecialOpeningLeads, profile.m_aSuitPreferenceAgreements,
        profile.m_generalCaseEnumerationAgreements, m_shownMinLengths[m_player][suit],
        m_shownMinLengths[m_lho][suit], m_shownMinLengths[m_partner][suit], m_shownMinLengths[m_rho][suit],
        BID(m_contractLevel, m_trump), oddLength, profile.m_testKind, profile.m_testSwitch);
    return sCard(suit, mMoveOntoAllowed(rule.rank, allowed, m_hand.m_holdings[suit]));
}

// Keeps the rule card when there is nothing to move to, when the allowed set names a card not
// held, or when the card is already allowed.
int COpeningLeadSituation::mMoveOntoAllowed(int const& card, int const& allowed, int const& holding)
{
    if (allowed == 0 || card == 0 || (allowed & ~holding) || (card & allowed)) return card;
    const int highest = CUt::mHighestCard(allowed);
    const int lowest = Lowest(allowed);
    if (highest == lowest) return allowed;
    if (card > highest) return highest;
    if (card < lowest) return lowest;
    // Between: the card and the set's highest card are equals when the
    // leader holds every card between them.
    const int between = (highest - 1) & ~((card << 1) - 1);
    // For the jack with K T allowed, only the queen lies between; from K Q J T the king is led.
    // With A T allowed and A Q J T held, the king is missing, so the ten is led.
    return (holding & between) == between ? highest : lowest;
}

// Trumps and side suits are scored on different scales: a side suit starts at 23, while trumps
// reach 11 at most.
sCard COpeningLeadSituation::mComputeOpeningLead(CTestMarks&) const
{
    int bestScore = 0;
    int bestSuit = NO_SUIT;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const eSuit suit = static_cast<eSuit>(s);
        // A void has no card for mGetCardToLead to choose.
        if (m_hand.m_lengths[suit] == 0) continue;
        int score = 20;
        if (suit == m_trump) {
            mScoreTrumpLead(score);
        } else {
            score = 23;
            mScoreAuction(suit, score);
            mScoreLength(suit, score);
            // Comes last because some honour holdings set the score outright and must override the
            // auction and length adjustments.
            mScoreHonors(suit, score);
        }
        // Equal scores go to the numerically larger holding, so Q 3 2 (1027) beats J T 9 (896).
        // The NO_SUIT test keeps a score of 0 from indexing the hand before any suit is chosen.
        if (score > bestScore ||
            (score == bestScore && bestSuit != NO_SUIT && m_hand.m_holdings[suit] > m_hand.m_holdings[bestSuit])) {
            bestScore = score;
            bestSuit = s;
        }
    }
    const eSuit best = static_cast<eSuit>(bestSuit);
    return sCard(best, mGetCardToLead(best));
}

void COpeningLeadSituation::mScoreLength(eSuit const& suit, int& score) const
{
    const int n = m_hand.m_lengths[suit];
    const int h = m_hand.m_holdings[suit];
    const bool nt = m_trump == NOTRUMP;
    if (n >= 4) ++score;
    // The comparison with KQ admits any holding with the ace as well, but not K J T (2816 against
    // 3072).
    if (n >= 5 && nt && m_contractLevel <= 5 && (m_hand.mCountHighCardPoints() >= 7 || h >= KQ))
        ++score;
    if ((n == 1 || n == 2) && nt && !m_suitShown[m_partner][suit] && h >= QUEEN) --score;
    // A singleton gains only when there are trumps to ruff with: three or more, or two with the
    // ace. The notrump test also keeps m_trump from being used as a suit index.
    if (n == 1 && !nt) {
        const int trumps = m_hand.m_lengths[m_trump];
        if (trumps >= 2 && ((m_hand.m_holdings[m_trump] & ACE) || trumps >= 3)) score += 2;
    }
}

// Sorts by the exact set of honours from the jack up; tens and nines matter only where a case
// tests them. A score set to 1 makes the suit a last resort that still beats the starting best of
// 0.
void COpeningLeadSituation::mScoreHonors(eSuit const& suit, int& score) const
{
    const int h = m_hand.m_holdings[suit];
    const int n = m_hand.m_lengths[suit];
    const bool nt = m_trump == NOTRUMP;
    const bool slam = m_contractLevel >= 6;
    const int shown = m_shownMinLengths[m_partner][suit];
    switch (h & AKQJ) {
    case QJ:
        if (h & TEN) ++score;
        break;
    case KING:
        if (nt && slam) {
            score = 1;
        } else if (n >= 4) {
            if (slam) --score;
        } else if (!slam) {
            if (shown <= 2) --score;
        } else {
            score = 1;
        }
        break;
    case KING | JACK:
        if (!nt) score -= 2;
        if (shown <= 2) --score;
        if (slam) score = 1;
        break;
    case KQ:
        if (!nt) ++score;
        break;
    case KING | QUEEN | JACK:
        score += 2;
        break;
    case ACE:
    case ACE | JACK:
    case ACE | QUEEN | JACK:
        if ((h & AKQJ) == (ACE | QUEEN | JACK) && !nt) score -= 4;
        if (slam) ++score;
        else if (shown <= 2) --score;
        break;
    // For A Q T 4 against four spades, with no length shown by partner: 23, +1 for length, +1 for
    // the ten, then -2 and -5 leave 18 before any auction adjustment.
    case ACE | QUEEN:
        if (h & (TEN | NINE)) ++score;
        if (shown >= 3) {
            score += 2;
        } else {
            if (!slam) score -= 2;
            if (!nt) score -= 5;
        }
        break;
    case AK:
        // Two top tricks are enough to beat a slam, and in notrump they cannot be ruffed, hence
        // the large bonus.
        if (!nt) score += 10;
        else if (slam) score += 30;
        break;
    case AK | JACK:
    case AKQ:
    case AKQJ:
        score += 10;
        break;
    default:  // none, the jack or the queen alone
        break;
    }
}

// Every branch replaces the score passed in. The singleton's -255 can never exceed the starting
// best of 0, so a lone trump is not chosen.
void COpeningLeadSituation::mScoreTrumpLead(int& score) const
{
    const int n = m_hand.m_lengths[m_trump];
    const int h = m_hand.m_holdings[m_trump];
    if (n >= 3 && h >= QUEEN && h < AKQ) score = 5;
    else if (n == 2 && h >= KING && h != AK) score = 5;
    else if (n == 1) score = -255;
    else if (n == 2) score = 9;
    else {
        bool shortSuit = false;
        // Counts voids too. The trump suit is in the loop but has at least three cards here, so it
        // cannot set the flag.
        for (int s = CLUBS; s <= SPADES; ++s) shortSuit = shortSuit || m_hand.m_lengths[s] <= 1;
        score = shortSuit ? 9 : 11;
    }
}

int COpeningLeadSituation::mGetCardToLead(eSuit const& suit) const
{
    const int h = m_hand.m_holdings[suit];
    const int n = m_hand.m_lengths[suit];
    const int top = CUt::mHighestCard(h);
    const int low = Lowest(h);
    const int sequence = Sequence(h);
    const bool nt = m_trump == NOTRUMP;
    const bool slam = m_contractLevel >= 6;
    if (n == 1) return h;
    // Leads high from the ace or touching top cards, otherwise low.
    if (suit == m_trump) return (h & ACE) || sequence >= 2 ? top : low;
    // After this block an ace can remain only against notrump below slam, so the ace holdings
    // tested further down concern that case alone.
    if ((h & ACE) && !(nt && !slam)) {
        if (nt) return ACE;
        return h >= AK && n != 2 ? KING : ACE;
    }
    // By the fourth-best habit against notrump: fourth of five or more, the
    // lowest of four, the third of three.
    const auto fourthBest = [&] { return n >= 5 ? CUt::mNthHighest(4, h) : n == 4 ? low : CUt::mNthHighest(3, h); };
    int card;
    if (n == 2) {
        card = top;
    } else if (sequence >= 2 && h >= TEN) {
        if (slam || sequence >= 3) card = h >= AK ? KING : top;
        else if (h >= AK) card = KING;
        else if (h >= 3328) card = KING;
        else if (h >= KQ) card = nt ? fourthBest() : KING;
        else if (h >= 1664) card = QUEEN;
        else if (h >= QJ) card = nt ? fourthBest() : QUEEN;
        else if (h >= 768 && h <= 831) card = fourthBest();
        else card = top;
    } else if ((h & AKQJ) == (ACE | QUEEN | JACK)) {
        card = QUEEN;
    } else if ((h & (AKQJ | TEN)) == (ACE | JACK | TEN) || (h & (AKQJ | TEN)) == (KING | JACK | TEN)) {
        card = JACK;
    } else if (n >= 5) {
        card = CUt::mNthHighest(4, h);
    } else if (n == 4) {
        // Low from four promises an honour: Q 7 5 2 leads the 2, while 9 7 5 2 leads the 7.
        card = h >= JACK ? low : CUt::mNthHighest(2, h);
    } else {
        card = h >= JACK ? CUt::mNthHighest(3, h) : CUt::mNthHighest(2, h);
    }
    if (nt && !slam && n >= 4) {
        const int top5 = h & (AKQJ | TEN);
        // Changes the card only for A K: A K 7 5 2 had the king and now leads the 5. For the other
        // three patterns the sequence branch has already chosen the fourth highest.
        if ((h & AKQJ) == AK || top5 == KQ || (h & 8064) == QJ || (h & 8128) == (JACK | TEN))
            card = CUt::mNthHighest(4, h);
    }
    return card;
}

sCard COpeningLeadSituation::mRandomOpeningLead() const
{
    // The random lead's own generator for the program run, apart from the
    // random card play's. Leads of different tables may be chosen on
    // different threads, so a draw takes the seed and advances it in one step.
    static std::atomic<uint32_t> seed{1};
    uint32_t old = seed.load(std::memory_order_relaxed);
    // A failed exchange reloads old with the seed another thread stored, and the step is computed
    // again. After success old is the value this call replaced, so the draw below comes from the
    // state it stored.
    while (!seed.compare_exchange_weak(old, sPlayRandom::mNextState(old), std::memory_order_relaxed)) {
    }
    return mRandomOpeningLeadForDraw(sPlayRandom::mDrawOf(sPlayRandom::mNextState(old)));
}

// Needs a full hand of thirteen cards and a draw that is not negative, or the walk through the
// suits leaves the hand. With lengths 3-4-2-4 from clubs up, draw 20 gives k = 7; clubs and
// diamonds use up all 7, so the lowest heart is led.
sCard COpeningLeadSituation::mRandomOpeningLeadForDraw(int const& draw) const
{
    int k = draw % 13;
    int suit = CLUBS;
    while (k >= m_hand.m_lengths[suit]) k -= m_hand.m_lengths[suit++];
    int holding = m_hand.m_holdings[suit];
    // Each step clears the lowest card left, so k counts upwards from the bottom of the suit.
    for (; k > 0; --k) holding &= holding - 1;
    return sCard(static_cast<eSuit>(suit), Lowest(holding));
}
