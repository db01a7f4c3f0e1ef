// The candidates, the search loop and the final choice of the sampled card
// choice; the layout list and its checks are in card_choice_layouts.cpp.
#include "engine/player/card_choice.h"

#include <bit>
#include <cmath>

#include "engine/bidding/core/interpretation.h"
#include "engine/model/clock.h"
#include "engine/model/ut.h"
#include "engine/player/bridge_ai.h"
#include "engine/player/rule_card_hooks.h"
#include "engine/profiles/convention_card_enums.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/raw_score.h"

namespace {

// One bit per rank, with the two at bit 0 and the ace at bit 12. Comparing two ranks as integers
// therefore compares the cards, and holdings combine with bitwise operators.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512, kTen = 256, kNine = 128, kEight = 64;

// Isolates the lowest set bit, so ace, ten and four (4096 | 256 | 4) give 4. An empty mask gives
// 0, which the candidate loop uses as its end.
int LowestRank(int mask) { return mask & -mask; }

// True when the whole set is held; a test for at least one of several ranks is written as a plain
// & instead.
bool Has(int mask, int ranks) { return (mask & ranks) == ranks; }

}  // namespace

CAfterOpeningLeadSituation& CCardChoice::mS() const
{
    if (!m_situation) throw "CCardChoice::mS(): no situation bound";
    return *m_situation;
}

sPairProfile const& CCardChoice::mProfile() const { return mS().m_profiles[mPartnershipOf(mS().m_player)]; }

// The last trick has index 12 and counts as level 0 without reading the level table.
int CCardChoice::mLevelValue() const
{
    const int trick = mS().m_trickIndex;
    return trick < 12 ? mProfile().m_playingLevel.m_aTrickLevels[trick] : 0;
}

bool CCardChoice::mDeclarerSide(ePlayer const& seat) const
{
    return mPartnershipOf(seat) == mPartnershipOf(mS().m_declarer);
}

bool CCardChoice::mMatchpoints() const
{
    return mS().m_scoreType == MATCHPOINT_SCORING ||
           mProfile().m_conventionCard.mValue(FORCE_MATCHPOINT_MODE) == IS_ON;
}

// Positive when the first count is better for the seat's side. At matchpoints just the sign
// matters, so 10 tricks against 7 gives 1, the same as 10 against 9; otherwise the size of the
// swing counts in IMPs. mGetTrickScores must have filled m_trickScores first.
int CCardChoice::mDifference(int tricksI, int tricksJ) const
{
    if (mMatchpoints()) return tricksI > tricksJ ? 1 : tricksI < tricksJ ? -1 : 0;
    return CDuplicateScore::mImps(m_trickScores[tricksI] - m_trickScores[tricksJ]);
}

// Until the minimum number of layouts is reached, the time is spread over those still owed. With a
// budget of 1000, 200 elapsed and 2 of 10 searched, the result is (200 + 1000 - 200) / 8 = 125.
// After that one layout may use whatever is left. The result turns negative once the budget is
// overspent, and mSolveAfter takes that as a stop.
int CCardChoice::mLayoutAllowance(int budget, int elapsed, int searched, int minSearched)
{
    if (searched < minSearched) return (budget * searched / minSearched + budget - elapsed) / (minSearched - searched);
    return budget - elapsed;
}

// The situation is referenced, not copied, so it must outlive the choice made on it. Binding has
// to come before the other methods that go through mS.
void CCardChoice::mBind(CAfterOpeningLeadSituation& situation) { m_situation = &situation; }

// Three outcomes: true means the candidates are ready and a search is needed; false with decided
// set means card already holds the answer; false without it means the rules' card stands. The
// state the search reads, from the candidates to the solver hands, is set up here.
bool CCardChoice::mPrepare(sCard& card, bool& decided, CTestMarks& marks)
{
    CAfterOpeningLeadSituation& s = mS();
    decided = false;
    const int trick = s.m_trickIndex;
    const int onTable = s.m_cardsInTrick;
    const eSuit led = onTable > 0 ? s.m_playRecord(trick, 0).suit : NO_SUIT;
    // The last trick and a single card in the led suit leave nothing to choose.
    if (trick >= 12 || (led != NO_SUIT && s.m_hand.m_lengths[led] == 1)) return false;

    const int level = mLevelValue();
    m_budget = level > 0 ? level * kTicksPerLevel : 1;
    m_candidateCount = 0;
    m_groupCount = 0;

    CFixedLenVecPlayer4<CMeaning> combined;
    for (int p = NORTH; p <= WEST; ++p) combined[p] = s.m_interpretations[p].mCombineMeanings();
    for (int p = NORTH; p <= WEST; ++p)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const sRange own = combined[p].m_length[suit];
            const sRange declarer = combined[s.m_declarer].m_length[suit];
            // A defender sees its own hand and dummy, so a fixed length for declarer also fixes
            // the length in the fourth hand.
            m_lengthKnown[p][suit] = own.m_min == own.m_max || declarer.m_min == declarer.m_max;
        }

    s.mSetUpStructuresForNewSignals();
    if (mSmoothDuck(card, marks)) {
        decided = true;
        return false;
    }

    // Two records are kept because the solver receives the cards of the current trick separately:
    // m_goneCards holds completed tricks only, while m_playedWithTrick adds the cards on the table
    // and serves the count of unseen cards and the solves after a fourth-hand card.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        int gone = 0;
        for (int t = 0; t < trick; ++t)
            for (int p = 0; p < 4; ++p)
                if (s.m_playRecord(t, p).suit == suit) gone |= s.m_playRecord(t, p).rank;
        int withTrick = gone;
        for (int p = 0; p < onTable; ++p)
            if (s.m_playRecord(trick, p).suit == suit) withTrick |= s.m_playRecord(trick, p).rank;
        m_goneCards.m_cards[suit] = gone;
        m_goneCards.m_lengths[suit] = std::popcount(static_cast<unsigned>(gone));
        m_playedWithTrick.m_holdings[suit] = withTrick;
        m_playedWithTrick.m_lengths[suit] = std::popcount(static_cast<unsigned>(withTrick));
    }

    const bool declarerSide = mDeclarerSide(s.m_player);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const bool playable = led == NO_SUIT || suit == led || s.m_hand.m_holdings[led] == 0;
        const int holding = s.m_hand.m_holdings[suit];
        if (!playable || holding == 0) continue;
        int cards = holding;
        // A defender is limited to the cards its signalling agreements allow, which can leave a
        // suit without a candidate. Declarer and dummy consider their whole holding.
        if (!declarerSide)
            cards &= SignalingCardsAfterOpeningLead(s, marks, true, static_cast<eSuit>(suit), trick, onTable,
                                                    s.m_player, s.m_hand, s.m_otherVisibleHand);
        // Candidates are taken from the lowest rank up, which the grouping relies on: the previous
        // entry must be the next lower candidate of the suit.
        for (int rank = LowestRank(cards); rank; cards &= ~rank, rank = LowestRank(cards)) {
            const int n = m_candidateCount;
            m_candidates[n] = sCard(static_cast<eSuit>(suit), rank);
            bool joins = false;
            if (n > 0 && m_candidates[n - 1].suit == suit) {
                // The mask covers the ranks strictly between the two candidates. For a seven (32)
                // and a ten (256) it is 255 & ~63 = 192, the eight and nine. If those have been
                // played, the two cards are equivalent and share one solve.
                const int between = (rank - 1) & ~((m_candidates[n - 1].rank << 1) - 1);
                joins = (between & ~s.m_playedCards[suit]) == 0;
            }
            if (joins) {
                // The first card of a group stores the index of its last, and the later ones store
                // -1. Three equivalent cards at indices 0 to 2 read 2, -1, -1, so a loop reaches
                // the next group at m_groupEnd[i] + 1.
                int first = n - 1;
                while (first > 0 && m_groupEnd[first] < 0) --first;
                m_groupEnd[first] = n;
                m_groupEnd[n] = -1;
            } else {
                ++m_groupCount;
                m_groupEnd[n] = n;
            }
            // Dominance is assumed both ways until a layout refutes it. The difference sums are
            // kept for the lower index first, the order in which the search loop compares pairs.
            for (int j = 0; j < n; ++j) {
                m_weightedDiff[j][n] = 0;
                m_squaredDiff[j][n] = 0;
                m_firstDominatesSecond[n][j] = true;
                m_firstDominatesSecond[j][n] = true;
            }
            m_totalScore[n] = 0;
            m_eliminated[n] = false;
            m_candidateCount = n + 1;
        }
    }
    if (m_groupCount == 0) return false;
    // With one group the cards are interchangeable, so the lowest is played without a search.
    if (m_groupCount == 1) {
        card = m_candidates[0];
        decided = true;
        return false;
    }

    // Restarting the generator from a fixed state makes the same position draw its layouts in the
    // same sequence.
    m_layoutRandom.m_state = 0;
    m_eliminatedCount = 0;
    m_searchInterrupted = false;
    for (int p = 0; p < onTable; ++p) m_trickCards[p] = s.m_playRecord(trick, p);
    m_otherVisibleSeat = s.m_player == s.m_dummy ? s.m_declarer : s.m_dummy;
    const int remaining = 13 - trick;
    // The hidden hands are the two defenders. The one on the right has played as soon as a card is
    // on the table, the one on the left only when the seat plays last. At trick index 4 with one
    // card down, the left hand holds 9 cards and the right hand 8.
    if (declarerSide) {
        m_firstHiddenSeat = mNextPlayer(s.m_player);
        m_secondHiddenSeat = static_cast<ePlayer>((s.m_player + 3) & 3);
        m_firstHiddenCount = remaining - (onTable == 3 ? 1 : 0);
        m_secondHiddenCount = remaining - (onTable >= 1 ? 1 : 0);
    } else {
        // For a defender the hidden hands are partner and declarer. Partner has played once two
        // cards are down; declarer has played after one card if on the right, and only after three
        // if on the left.
        m_firstHiddenSeat = static_cast<ePlayer>((s.m_player + 2) & 3);
        m_secondHiddenSeat = s.m_declarer;
        const bool declarerIsRho = s.m_declarer == static_cast<ePlayer>((s.m_player + 3) & 3);
        m_firstHiddenCount = remaining - (onTable >= 2 ? 1 : 0);
        m_secondHiddenCount = remaining - (onTable == 3 || (onTable >= 1 && declarerIsRho) ? 1 : 0);
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int seen = m_playedWithTrick.m_holdings[suit] | s.m_hand.m_holdings[suit] |
                         s.m_otherVisibleHand.m_holdings[suit];
        // 8191 has the thirteen rank bits set. The length is found by subtraction, which holds
        // because the played cards and the two visible hands do not overlap.
        m_unseenCards.m_holdings[suit] = 8191 & ~seen;
        m_unseenCards.m_lengths[suit] = 13 - m_playedWithTrick.m_lengths[suit] - s.m_hand.m_lengths[suit] -
                                        s.m_otherVisibleHand.m_lengths[suit];
    }
    // The two visible hands stay the same for the whole search. The hidden ones start empty and
    // mGetNextDealToSearch fills them for each layout.
    for (int p = NORTH; p <= WEST; ++p) m_solverHands[p] = tUlcisciHand();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        m_solverHands[s.m_player].m_cards[suit] = s.m_hand.m_holdings[suit];
        m_solverHands[s.m_player].m_lengths[suit] = s.m_hand.m_lengths[suit];
        m_solverHands[m_otherVisibleSeat].m_cards[suit] = s.m_otherVisibleHand.m_holdings[suit];
        m_solverHands[m_otherVisibleSeat].m_lengths[suit] = s.m_otherVisibleHand.m_lengths[suit];
    }
    return true;
}

// Recognises a few holdings where a defender in second seat plays low without a search. It needs
// exactly one card on the table, a card of the led suit, and a partner not known to be void. The
// patterns use translated ranks, but the card returned is picked from the real holding.
bool CCardChoice::mSmoothDuck(sCard& card, CTestMarks& marks)
{
    CAfterOpeningLeadSituation& s = mS();
    if (s.m_cardsInTrick != 1) return false;
    const eSuit suit = s.m_playRecord(s.m_trickIndex, 0).suit;
    if (s.m_hand.m_lengths[suit] == 0 || mDeclarerSide(s.m_player)) return false;
    if (s.m_knownVoid[s.m_partner][suit]) return false;

    const int led = s.m_translatedWinningRank;
    const int own = s.m_translatedOwnHand.m_holdings[suit];
    const int dummy = s.m_translatedVisibleHand.m_holdings[suit];
    const int ownLength = s.m_hand.m_lengths[suit];
    constexpr int kTopFive = kAce | kKing | kQueen | kJack | kTen;
    const int ownTop = own & kTopFive;
    const int dummyTop = dummy & kTopFive;
    // Exactly one of the ace and king is in dummy; both or neither gives false.
    const bool dummyOneOfAK = ((dummy & kAce) != 0) != ((dummy & kKing) != 0);
    bool duck = false;
    // Declarer's left-hand opponent plays second when declarer leads, with dummy still to play. In
    // the other branch dummy has led and declarer plays next.
    if (s.m_player == s.m_declarerLho) {
        duck = (led == kNine && ownTop == kQueen && dummyTop == (kKing | kTen)) ||
               (led <= kJack && ownTop == kQueen && dummyOneOfAK && (dummy & (kJack | kTen))) ||
               ((led == kJack || led == kTen) && ownTop == kQueen && dummyOneOfAK && (dummy & kNine)) ||
               (led == kJack && ownTop == kQueen && (dummy & (kAce | kKing)) == kKing);
    } else {
        // 8128 covers the eight and everything above it, so the second pattern wants exactly king,
        // jack and nine in that range: K-J-9-3 fits, K-J-9-8 does not.
        duck = (led <= kJack && ownTop == kQueen && dummyOneOfAK && (dummy & (kJack | kTen | kNine))) ||
               (led <= kEight && (own & 8128) == (kKing | kJack | kNine) && ownLength > 3 &&
                dummyTop == (kQueen | kTen)) ||
               (led <= kNine && ownTop == (kKing | kJack) && ownLength >= 3 && dummyTop == kQueen);
    }
    if (!duck) return false;
    return mDuckWith(s.m_hand.m_holdings[suit] & SignalingCardsAfterOpeningLead(s, marks, false, suit,
                                                                                s.m_trickIndex, 1, s.m_player,
                                                                                s.m_hand, s.m_otherVisibleHand),
                     suit, card);
}

bool CCardChoice::mDuckWith(int const& allowed, eSuit const& suit, sCard& card)
{
    // Without a card the agreements allow there is nothing to duck with.
    if (allowed == 0) return false;
    // When mDuckWith finds no allowed card, mSmoothDuck returns false as well and mPrepare goes on
    // to collect candidates.
    card = sCard(suit, LowestRank(allowed));
    return true;
}

// Index a is the number of remaining tricks the seat's own side takes, whichever side that is. For
// a defender at trick index 5 with 4 tricks already won by declarer, a = 3 means a declarer total
// of 4 + 8 - 3 = 9. The sign is turned for East-West so that a larger score is better for the
// seat.
void CCardChoice::mGetTrickScores()
{
    CAfterOpeningLeadSituation& s = mS();
    const int remaining = 13 - s.m_trickIndex;
    const bool declarerSide = mDeclarerSide(s.m_player);
    for (int a = 0; a <= remaining; ++a) {
        const int total = s.m_declarerSideTricks + (declarerSide ? a : remaining - a);
        const int score = CRawScore::mRawScore(s.m_declarer, s.m_contractLevel, s.m_trump, total, s.m_doubling,
                                               s.m_vulnerability[NORTH_SOUTH], s.m_vulnerability[EAST_WEST]);
        m_trickScores[a] = mPartnershipOf(s.m_player) == EAST_WEST ? -score : score;
    }
}

// Draws one unsearched layout with a chance proportional to its weight and deals it into the
// hidden hands. At least one unsearched layout must remain, or the loop would not end; the search
// loop stops when the last has been counted.
void CCardChoice::mGetNextDealToSearch()
{
    const int unsearched = m_layoutCount - m_layoutsSearched;
    int draws = 0;
    int chosen = -1;
    while (chosen < 0) {
        const int r = m_layoutRandom.mDraw();
        if (!m_walkDraw && unsearched > m_drawDepth + 10) {
            const double x = static_cast<double>(r) * m_totalWeight / 32768.0;
            // Finds the first layout whose cumulative weight reaches x. Weights 1, 3 and 4
            // accumulate to 1, 4 and 8, so a draw of 16384 gives x = 4 and selects index 1.
            // Layouts already searched are still in this table, so a hit on one is rejected and
            // drawn again.
            int lo = 0, hi = m_layoutCount - 1;
            while (lo != hi) {
                const int mid = (lo + hi) / 2;
                if (x > m_aSearchableDeals[mid].m_cumulativeWeight)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            ++draws;
            if (!m_aSearchableDeals[lo].m_searched)
                chosen = lo;
            else if (draws > 10 && draws * (m_totalWeight - m_searchedWeight) > 2 * m_totalWeight)
                m_walkDraw = true;
        } else {
            // The walk scales the draw to the unsearched weight, so it needs no rejection. If
            // rounding carries x past the last layout, chosen stays -1 and the outer loop draws
            // again.
            double x = static_cast<double>(r) * (m_totalWeight - m_searchedWeight) / 32768.0;
            for (int i = 0; i < m_layoutCount; ++i) {
                const sSearchableDeal& layout = m_aSearchableDeals[i];
                if (layout.m_searched) continue;
                if (x <= layout.m_weight) {
                    chosen = i;
                    break;
                }
                x -= layout.m_weight;
            }
        }
    }
    m_currentLayout = chosen;
    const sSearchableDeal& layout = m_aSearchableDeals[chosen];
    const ePlayer seats[2] = {m_firstHiddenSeat, m_secondHiddenSeat};
    for (int h = 0; h < 2; ++h)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            m_solverHands[seats[h]].m_cards[suit] = layout.m_hiddenHands[h].m_holdings[suit];
            m_solverHands[seats[h]].m_lengths[suit] = layout.m_hiddenHands[h].m_lengths[suit];
        }
}

// Returns the tricks the seat's side takes from this trick on if it plays card. The caller must
// already have taken the card out of the seat's solver hand. After an interruption the count means
// nothing, and m_searchInterrupted tells the caller to discard it.
int CCardChoice::mSolveAfter(CBridgeAI& ai, long limit, sCard const& card, tUlcisciHand& playedForUlcisci)
{
    CAfterOpeningLeadSituation& s = mS();
    const int trick = s.m_trickIndex;
    const bool crossCheck = mProfile().mTestKind(kCrossCheckTestKind);
    // An allowance already spent stops the solve before it starts.
    if (limit < 0) {
        m_searchInterrupted = true;
        return 0;
    }
    bool interrupted = false;
    int tricks = 0;
    if (s.m_cardsInTrick == 3) {
        // A fourth-hand card completes the trick, so the position solved is the start of the next
        // one. The card joins the played cards for this solve and is removed again below, since
        // the same record serves the next candidate.
        playedForUlcisci.m_cards[card.suit] |= card.rank;
        ++playedForUlcisci.m_lengths[card.suit];
        const bool wins = (card.suit == s.m_currentWinningSuit && card.rank > s.m_currentWinningRank) ||
                          (card.suit == s.m_trump && s.m_currentWinningSuit != s.m_trump);
        const ePlayer leader = wins ? s.m_player : s.m_currentWinner;
        const int result = ai.mUlcisciSearch(limit, m_solverHands.begin(), playedForUlcisci, leader, s.m_trump,
                                             trick + 1, 0, m_trickCards.begin(), interrupted, s.m_communicator,
                                             crossCheck, false);
        // The solver counts for the side of the new leader. At trick index 5 with seven tricks to
        // follow, a result of 3 means 3 + 1 = 4 if the seat's side won this trick, and 12 - 5 - 3
        // = 4 if the opponents did.
        tricks = wins || leader == s.m_partner ? result + 1 : 12 - trick - result;
        playedForUlcisci.m_cards[card.suit] &= ~card.rank;
        --playedForUlcisci.m_lengths[card.suit];
    } else {
        m_trickCards[s.m_cardsInTrick] = card;
        const int result = ai.mUlcisciSearch(limit, m_solverHands.begin(), m_goneCards, mNextPlayer(s.m_player),
                                             s.m_trump, trick, s.m_cardsInTrick + 1, m_trickCards.begin(),
                                             interrupted, s.m_communicator, crossCheck, false);
        // The next seat is an opponent, and its count includes the current trick. At trick index
        // 5, with eight tricks open, a result of 3 leaves 5.
        tricks = 13 - trick - result;
    }
    if (interrupted) m_searchInterrupted = true;
    return tricks;
}

// Solves the current layout once per group and gives the result to the members. The totals change
// only after the whole layout has been solved.
void CCardChoice::mScoreEachCard(CBridgeAI& ai)
{
    CAfterOpeningLeadSituation& s = mS();
    const long limit = mProfile().mTestKind(kTimingTestKind) ? kTimingTestLimit : m_layoutAllowance / m_groupCount;
    tUlcisciHand playedForUlcisci;
    if (s.m_cardsInTrick == 3)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            playedForUlcisci.m_cards[suit] = m_playedWithTrick.m_holdings[suit];
            playedForUlcisci.m_lengths[suit] = m_playedWithTrick.m_lengths[suit];
        }
    const float weight = m_aSearchableDeals[m_currentLayout].m_weight;
    tUlcisciHand& own = m_solverHands[s.m_player];
    for (int i = 0; i < m_candidateCount; i = m_groupEnd[i] + 1) {
        const sCard card = m_candidates[i];
        own.m_cards[card.suit] &= ~card.rank;
        --own.m_lengths[card.suit];
        // An eliminated first card costs no solve; its group is entered with the score of no
        // tricks.
        const int tricks = m_eliminated[i] ? 0 : mSolveAfter(ai, limit, card, playedForUlcisci);
        own.m_cards[card.suit] |= card.rank;
        ++own.m_lengths[card.suit];
        // Leaves before the totals are touched, so a half-solved layout does not favour the
        // candidates solved first. The card is already back in the hand.
        if (m_searchInterrupted) return;
        for (int k = i; k <= m_groupEnd[i]; ++k) {
            m_candidateTricks[k] = tricks;
            m_layoutScore[k] = static_cast<float>(m_trickScores[tricks]) * weight;
        }
    }
    // Runs over eliminated candidates too, so m_totalScore covers the same layouts for the whole
    // list.
    for (int k = 0; k < m_candidateCount; ++k) m_totalScore[k] += m_layoutScore[k];
}

void CCardChoice::mDrop(int k)
{
    m_eliminated[k] = true;
    ++m_eliminatedCount;
    m_decisionData.m_inTheRunning[k] = false;
}

void CCardChoice::mPublish()
{
    m_decisionData.m_dealsConsidered = m_layoutsSearched;
    mS().m_communicator.mUpdatePlayDecisionData(m_decisionData);
}

// A double-dummy result that a real defender would rarely let happen: an
// honour of the seat's side falls to a finesse or drop that needs the
// opponents to see all the cards. Such a candidate gets half a trick back.
void CCardChoice::mSetPenalties()
{
    CAfterOpeningLeadSituation& s = mS();
    for (int k = 0; k < m_candidateCount; ++k) m_penalize[k] = false;
    if (s.m_player == s.m_dummy) return;
    const ePlayer lho = mNextPlayer(s.m_player);
    const ePlayer rho = static_cast<ePlayer>((s.m_player + 3) & 3);
    const ePlayer partner = static_cast<ePlayer>((s.m_player + 2) & 3);
    for (int k = 0; k < m_candidateCount; ++k) {
        const eSuit suit = m_candidates[k].suit;
        // The tests run on translated ranks in the layout just solved. The seat's hand has its
        // candidate back by now, so ownLength counts that card as well.
        const int played = s.m_playedCards[suit];
        const int L = CUt::mTranslatedHolding(m_solverHands[lho].m_cards[suit], played);
        const int R = CUt::mTranslatedHolding(m_solverHands[rho].m_cards[suit], played);
        const int c = CUt::mTranslatedHolding(m_candidates[k].rank, played);
        const int own = s.m_translatedOwnHand.m_holdings[suit];
        const int ownLength = m_solverHands[s.m_player].m_lengths[suit];
        const int partnerLength = m_solverHands[partner].m_lengths[suit];
        const int lhoLength = m_solverHands[lho].m_lengths[suit];
        const int rhoLength = m_solverHands[rho].m_lengths[suit];
        if (s.m_knownVoid[partner][suit]) continue;
        bool mark = false;
        // Holding both the king and queen, or neither, leaves the candidate unmarked.
        if ((own & kKing) && !(own & kQueen)) {
            const bool kingAlone = own == kKing;
            // The first three patterns concern playing the king with honours over it on the left.
            // The last three mirror them for a bare king with the honours on the right, where
            // partner needs a second card of the suit.
            mark = (c == kKing && Has(L, kAce | kQueen) && ownLength > 1 && rhoLength > 0) ||
                   (c == kKing && Has(L, kAce | kJack) && ownLength > 1 && (R & kQueen)) ||
                   ((L & kAce) && lhoLength > 1 && c == kKing && ownLength > 1 && Has(R, kQueen | kJack)) ||
                   (Has(R, kAce | kQueen) && kingAlone && partnerLength > 1 && lhoLength > 0) ||
                   (Has(R, kAce | kJack) && kingAlone && partnerLength > 1 && (L & kQueen)) ||
                   ((R & kAce) && rhoLength > 1 && kingAlone && partnerLength > 1 && Has(L, kQueen | kJack));
        } else if ((own & kQueen) && !(own & kKing)) {
            const bool both = ownLength + partnerLength > 2;
            const bool lTop = (L & (kAce | kKing)) != 0, rTop = (R & (kAce | kKing)) != 0;
            // The same scheme one rank lower, so the queen needs two companions instead of one.
            // The last pattern covers the ace and king split between the opponents.
            mark = (c == kQueen && Has(L, kAce | kKing | kJack) && ownLength > 2 && rhoLength > 0) ||
                   (c == kQueen && Has(L, kAce | kKing | kTen) && ownLength > 2 && (R & kJack)) ||
                   (Has(L, kAce | kKing) && lhoLength > 2 && c == kQueen && ownLength > 2 && Has(R, kJack | kTen)) ||
                   (Has(R, kAce | kKing | kJack) && ownLength <= 2 && lhoLength > 0 && both) ||
                   (Has(R, kAce | kKing | kTen) && ownLength <= 2 && (L & kJack) && both) ||
                   (Has(R, kAce | kKing) && ownLength <= 2 && Has(L, kJack | kTen) && both) ||
                   (lTop && rTop &&
                    (((L & (kJack | kTen)) && (R & (kJack | kTen)) && lhoLength + rhoLength > 4 && ownLength > 1 &&
                      both) ||
                     (Has(L, kJack | kTen) && rhoLength > 1 && ownLength > 1 && both) ||
                     (Has(R, kJack | kTen) && lhoLength > 1 && ownLength > 1 && both)));
        }
        m_penalize[k] = mark;
    }
}

// Returns true when card holds a decided choice, and false when the rules' card should stand. The
// layout list needs the hidden seats and counts that mPrepare sets, and the trick scores must
// exist before the first layout is scored.
bool CCardChoice::mComputeDoubleDummyPlay(CAfterOpeningLeadSituation& situation, sCard& card, CBridgeAI& ai,
                                          CTestMarks& marks)
{
    mBind(situation);
    CAfterOpeningLeadSituation& s = situation;
    bool decided = false;
    if (!mPrepare(card, decided, marks)) return decided;
    mCreateDealList(marks);
    if (m_layoutCount == 0) return false;

    const bool timingTest = mProfile().mTestKind(kTimingTestKind);
    m_decisionData = sPlayDecisionData();
    m_decisionData.m_player = s.m_player;
    m_decisionData.m_count = m_candidateCount;
    for (int k = 0; k < m_candidateCount; ++k) {
        m_decisionData.m_cards[k] = m_candidates[k];
        m_decisionData.m_inTheRunning[k] = true;
        m_totalWeightedCardScore[k] = 0;
    }
    mPublish();
    mGetTrickScores();
    m_layoutsSearched = 0;
    const int minSearched = m_layoutCount < 10 ? m_layoutCount : 10;
    if (timingTest) marks.mMark(kTimingTestKind);

    const bool levelZero = mLevelValue() == 0;
    const int64_t start = ClockTicks();
    while (true) {
        mGetNextDealToSearch();
        // At level 0 the solver's own node polls bound each solve, so the
        // answer never depends on the clock.
        const int elapsed = levelZero ? 0 : static_cast<int>(ClockTicks() - start);
        m_elapsedTicks = elapsed;
        m_layoutAllowance = levelZero ? 0 : mLayoutAllowance(m_budget, elapsed, m_layoutsSearched, minSearched);
        mScoreEachCard(ai);
        // The interrupted layout is not marked as searched or added to the weight, matching the
        // totals that mScoreEachCard left alone.
        if (m_searchInterrupted) break;
        sSearchableDeal& layout = m_aSearchableDeals[m_currentLayout];
        const float w = layout.m_weight;
        m_searchedWeight += w;
        layout.m_searched = true;
        ++m_layoutsSearched;
        // With no layouts left, the pair statistics have no further use: the final choice reads
        // m_totalScore, which already includes this layout.
        if (m_layoutsSearched == m_layoutCount) break;
        if (timingTest && m_layoutsSearched >= kTimingTestLayouts) return false;

        mSetPenalties();
        for (int i = 0; i < m_candidateCount; ++i) {
            if (m_eliminated[i]) continue;
            m_totalWeightedCardScore[i] += static_cast<float>(m_trickScores[m_candidateTricks[i]]) * w;
            ++m_decisionData.m_dealsScored[i];
            // Cards still in the running have been scored in every counted layout, so the searched
            // weight is the right divisor. An eliminated card keeps its last average.
            m_decisionData.m_averageScore[i] = m_totalWeightedCardScore[i] / m_searchedWeight;
        }
        mPublish();

        // The largest index in m_trickScores is 13 minus the trick index. This bound lets the
        // credit below add one trick without passing it.
        const int remaining = 12 - s.m_trickIndex;
        for (int i = 0; i < m_candidateCount; ++i)
            for (int j = i + 1; j < m_candidateCount; ++j) {
                if (m_eliminated[i] || m_eliminated[j]) continue;
                const int ti = m_candidateTricks[i], tj = m_candidateTricks[j];
                const double d = mDifference(ti, tj);
                // One layout in which a card does worse is enough to end its dominance over the
                // other.
                if (d > 0) m_firstDominatesSecond[j][i] = false;
                if (d < 0) m_firstDominatesSecond[i][j] = false;
                m_weightedDiff[i][j] += d * w;
                m_squaredDiff[i][j] += (d * w) * (d * w);
                double credited = d;
                bool credit = false;
                // The extra trick goes to the card that is not marked, which moves the comparison
                // against the marked one. This adjusts the pair statistics used for dropping, not
                // the totals of the final choice.
                if (m_penalize[i] && !m_penalize[j] && tj <= remaining) {
                    credited = mDifference(ti, tj + 1);
                    credit = true;
                } else if (m_penalize[j] && !m_penalize[i] && ti <= remaining) {
                    credited = mDifference(ti + 1, tj);
                    credit = true;
                }
                // The pair ends up with the mean of the plain and the credited difference, and the
                // second sum is corrected to the square of that mean. For equal tricks at
                // matchpoints with i marked, d = 0 and credited = -1, so the sums change by -w / 2
                // and w * w / 4.
                if (credit) {
                    m_weightedDiff[i][j] += w * (credited - d) / 2;
                    m_squaredDiff[i][j] +=
                        static_cast<double>(w) * w * (0.25 * credited * credited + 0.5 * d * credited - 0.75 * d * d);
                }
            }

        const int n = m_layoutsSearched;
        if (n % kDropInterval == 0) {
            // Late means that elapsed time exceeds n / (6n + 120) of the budget: a twelfth after
            // 20 layouts, a ninth after 40. At level 0 the elapsed time is 0, so this stays false.
            const bool late = (6.0 * n + 120) * m_elapsedTicks > static_cast<double>(n) * m_budget;
            for (int i = 0; i < m_candidateCount; ++i)
                for (int j = i + 1; j < m_candidateCount; ++j) {
                    if (m_eliminated[i] || m_eliminated[j]) continue;
                    // Dominance both ways means the two cards have tied in every layout compared,
                    // so the later one can go at once. One-sided dominance may still be refuted
                    // and removes a card only when time is short.
                    if (m_firstDominatesSecond[i][j] && !timingTest &&
                        (late || m_firstDominatesSecond[j][i])) {
                        mDrop(j);
                    } else if (m_firstDominatesSecond[j][i] && !timingTest && late) {
                        mDrop(i);
                    } else {
                        const double W = m_weightedDiff[i][j];
                        // The sample variance of the weighted differences. The test below compares
                        // the squared t statistic with its threshold: 20 layouts with sum 20 and
                        // squares 40 give v = 20 / 19 and a statistic of 19. Identical nonzero
                        // differences give a variance near 0 and drop the worse card quickly.
                        const float v = static_cast<float>((m_squaredDiff[i][j] - W * W / n) / (n - 1));
                        if (W * W / n > kSignificance * v) mDrop(W > 0 ? j : i);
                    }
                }
            mPublish();
        }
        if (n > kEnoughLayouts && !levelZero && ClockTicks() - start > kLongThinkTicks) break;
        if (m_eliminatedCount == m_candidateCount - 1) break;
    }

    if (timingTest) return false;
    // Too few layouts are not trusted over the rules' card, unless those searched carry nearly the
    // whole weight.
    if (m_layoutsSearched < minSearched && !(m_searchedWeight > 0.999f * m_totalWeight)) return false;
    for (int k = 0; k < m_candidateCount; ++k) {
        m_pureCardScore[k] = m_totalScore[k];
        // The rules' card gets a bonus worth one score point per layout on average, so another
        // card must beat it by more than that. The score without the bonus is kept for the trump
        // comparison below.
        if (m_candidates[k] == card) m_totalScore[k] += m_searchedWeight;
    }
    int best = 0;
    // A tie keeps the earlier candidate, which within a suit is the lower card.
    for (int k = 1; k < m_candidateCount; ++k)
        if (m_totalScore[k] > m_totalScore[best]) best = k;

    const eSuit trump = s.m_trump;
    // When the declaring side leads with trumps still unseen, the comparison is repeated with a
    // preference for a trump lead.
    if (trump != NOTRUMP && s.m_cardsInTrick == 0 && s.m_translatedOwnHand.m_holdings[trump] &&
        mDeclarerSide(s.m_player) && s.m_translatedUnseenCards.m_holdings[trump]) {
        int b = -1;
        for (int k = 0; k < m_candidateCount && b < 0; ++k)
            if (m_candidates[k].suit == trump) b = k;
        if (b >= 0) {
            for (int k = 0; k < m_candidateCount; ++k) {
                const bool kTrump = m_candidates[k].suit == trump, bTrump = m_candidates[b].suit == trump;
                const float tk = m_totalScore[k], tb = m_totalScore[b];
                const float pk = m_pureCardScore[k], pb = m_pureCardScore[b];
                // A side card replaces a trump only if it is ahead both with and without the
                // bonus, while a trump replaces a side card by being level or better in either
                // score. If both average 400 and the rules chose the side card, its bonus alone
                // does not displace the trump.
                if ((kTrump && bTrump && tk > tb) || (!kTrump && bTrump && pk > pb && tk > tb) ||
                    (kTrump && !bTrump && (pk >= pb || tk >= tb)) || (!kTrump && !bTrump && tk > tb))
                    b = k;
            }
            best = b;
        }
    }
    card = m_candidates[best];
    return true;
}
