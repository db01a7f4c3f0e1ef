// Double-dummy work on the current position with the supervisor's one
// solver: the analyses the double-dummy panel shows, the double-dummy check of
// the computer's card, and the hand evaluation of the player to act.
#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/play/defender_play_situation.h"
#include "engine/profiles/lead_convention.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Budget of one analysis solve: long enough that only the stop flag ends it.
constexpr long kAnalysisLimit = 1000000;

// Mask and length must change together, so the card has to be in the hand already: taking an
// absent card leaves the mask alone but still lowers the length.
void TakeCard(tUlcisciHand& hand, sCard const& card)
{
    hand.m_cards[card.suit] &= ~card.rank;
    hand.m_lengths[card.suit] -= 1;
}

// Undoes TakeCard exactly, which lets the analyses try a card on a shared position and put it
// back. The card must not be present yet, or the length counts it twice.
void AddCard(tUlcisciHand& hand, sCard const& card)
{
    hand.m_cards[card.suit] |= card.rank;
    hand.m_lengths[card.suit] += 1;
}

}  // namespace

void CTableSupervisor::mFillSolverPosition(sSolverPosition& position) const
{
    // AddCard accumulates into m_gone, so the position has to start empty even if the caller hands
    // in a used one.
    position = sSolverPosition();
    for (int p = NORTH; p <= WEST; ++p)
        for (int s = CLUBS; s <= SPADES; ++s) {
            // m_hands holds the cards still unplayed, so cards already on the table are in no hand
            // here.
            position.m_hands[p].m_cards[s] = m_hands.m_hands[p].m_holdings[s];
            position.m_hands[p].m_lengths[s] = m_hands.m_hands[p].m_lengths[s];
        }
    // Only completed tricks count as gone. The cards of the unfinished trick go separately into
    // m_trick, in playing order, so each played card appears in exactly one place.
    for (int t = 0; t < m_trick; ++t)
        for (int i = 0; i < 4; ++i) AddCard(position.m_gone, m_plays(t, i));
    for (int i = 0; i < m_cardsInTrick; ++i) position.m_trick[i] = m_plays(m_trick, i);
}

// Must run before solving, because stored results hold only for the strain they were worked out
// in. With the strain unchanged the table survives, so the solves for one card after another, and
// later analyses of the same deal, can build on it.
void CTableSupervisor::mUseSolverFor(eSuit strain) const
{
    if (strain == m_solverTrump) return;
    m_solver->mClearHashTable();
    m_solverTrump = strain;
}

// The caller's array needs room for 13 cards, the count when a full hand is on lead. The ascending
// order matters to the hint improvement, which takes the first of equally good cards.
int CTableSupervisor::mLegalCards(sCard* cards) const
{
    const tHand& hand = m_hands.m_hands[m_playerToAct];
    const int led = m_cardsInTrick > 0 ? m_plays(m_trick, 0).suit : -1;
    // Testing led first keeps the index -1 of a player on lead away from the holdings. A player
    // void in the suit led may play anything, so then no suit is skipped.
    const bool follow = led >= 0 && hand.m_holdings[led] != 0;
    int count = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (follow && s != led) continue;
        // Ranks are single bits, so doubling steps from the deuce to the ace.
        for (int rank = DEUCE; rank <= ACE; rank <<= 1)
            if (hand.m_holdings[s] & rank) cards[count++] = sCard(static_cast<eSuit>(s), rank);
    }
    return count;
}

bool CTableSupervisor::mWinsCurrentTrick(sCard const& card) const
{
    // Turns the winning seat into its place in the trick. With leader 3 and winner 0, (0 - 3 + 4)
    // % 4 = 1, the second card played; the 4 keeps the difference from going negative.
    const sCard winning = m_plays(m_trick, (m_trickWinner - m_leaders[m_trick] + 4) % 4);
    if (card.suit == winning.suit) return card.rank > winning.rank;
    // The suits differ here, so a trump beats a plain card, and if the winning card is itself a
    // trump this card cannot be one. Any other suit loses whatever its rank.
    return card.suit == m_trump;
}

// Solves in m_trump, so the caller must already have prepared the table with mUseSolverFor. The
// result counts for the side of toPlay, which after a trial card is often the opponents; callers
// convert it. As trick counts start at 0, -1 is free to mean interrupted.
int CTableSupervisor::mSolve(sSolverPosition const& position, long limit, ePlayer toPlay, int completed,
                             int cardsInTrick, CThreadCommunicator& communicator, int minTricks, int maxTricks) const
{
    const sUlcisciResult result =
        m_solver->mDoubleDummyCard(limit, position.m_hands, position.m_gone, toPlay, m_trump, completed, cardsInTrick,
                                   position.m_trick, communicator, minTricks, maxTricks);
    return result.m_interrupted ? -1 : result.m_tricks;
}

// Catches only the solver's text exceptions; other types pass through. The default result is also
// what an interrupted search or a table without play in progress gives, so a caller cannot tell
// these cases apart.
sCardInt CTableSupervisor::mComputeDoubleDummySingleBestCard(CThreadCommunicator& communicator) const
{
    // A position the solver refuses (hands the supervisor does not know) has no answer.
    try {
        return mComputeDoubleDummySingleBestCardUnchecked(communicator);
    } catch (const char*) {
        return sCardInt();
    }
}

sCardInt CTableSupervisor::mComputeDoubleDummySingleBestCardUnchecked(CThreadCommunicator& communicator) const
{
    communicator.mReset();
    if (!m_playInProgress) return sCardInt();
    sSolverPosition position;
    mFillSolverPosition(position);
    mUseSolverFor(m_trump);
    // The window runs from 0 to every trick not yet completed, the current one included, so the
    // count is exact. After 5 completed tricks the upper end is 8.
    const sUlcisciResult result =
        m_solver->mDoubleDummyCard(kAnalysisLimit, position.m_hands, position.m_gone, m_playerToAct, m_trump, m_trick,
                                   m_cardsInTrick, position.m_trick, communicator, 0, 13 - m_trick);
    if (result.m_interrupted) return sCardInt();
    return sCardInt{result.m_card.suit, result.m_card.rank, result.m_tricks};
}

CFixedLenVec13<sCardInt> CTableSupervisor::mComputeDoubleDummyAllCardResults(CThreadCommunicator& communicator) const
{
    // A position the solver refuses (hands the supervisor does not know) has no answer.
    try {
        return mComputeDoubleDummyAllCardResultsUnchecked(communicator);
    } catch (const char*) {
        return CFixedLenVec13<sCardInt>();
    }
}

// Plays each legal card in turn and solves what follows, giving the tricks the player's side takes
// from the current trick on. Results fill the front of the vector in mLegalCards order; the slots
// after them keep their default value.
CFixedLenVec13<sCardInt> CTableSupervisor::mComputeDoubleDummyAllCardResultsUnchecked(CThreadCommunicator& communicator) const
{
    CFixedLenVec13<sCardInt> results;
    communicator.mReset();
    if (!m_playInProgress) return results;
    sSolverPosition position;
    mFillSolverPosition(position);
    mUseSolverFor(m_trump);
    sCard cards[13];
    const int count = mLegalCards(cards);
    const ePlayer p = m_playerToAct;
    const int completed = m_trick;
    for (int i = 0; i < count; ++i) {
        const sCard card = cards[i];
        int value = 0;
        if (m_cardsInTrick < 3) {
            TakeCard(position.m_hands[p], card);
            position.m_trick[m_cardsInTrick] = card;
            // With the trick still open the next seat is an opponent, so the solver counts the
            // other side's tricks. After 5 completed tricks 8 remain; if the opponents take 3,
            // this card is worth 8 - 3 = 5.
            const int tricks = mSolve(position, kAnalysisLimit, mNextPlayer(p), completed, m_cardsInTrick + 1,
                                      communicator, 0, 13 - completed);
            // The hand is restored before the interruption check and before the next candidate,
            // which must start from the same position. The trick slot needs no undo, since the
            // next candidate overwrites it.
            AddCard(position.m_hands[p], card);
            if (tricks < 0) return CFixedLenVec13<sCardInt>();
            value = 13 - completed - tricks;
        } else {
            // The fourth card settles the trick, so its winner is known without searching and
            // leads to the next one.
            const ePlayer winner = mWinsCurrentTrick(card) ? p : m_trickWinner;
            const bool ours = mPartnershipOf(winner) == mPartnershipOf(p);
            // The thirteenth trick leaves nothing to solve; winning it is the whole value.
            if (completed == 12) {
                value = ours ? 1 : 0;
            } else {
                // Works on a copy because all four cards of the trick move to the gone pile, while
                // position must still show the open trick to the next candidate.
                sSolverPosition next = position;
                TakeCard(next.m_hands[p], card);
                for (int k = 0; k < 3; ++k) AddCard(next.m_gone, position.m_trick[k]);
                AddCard(next.m_gone, card);
                const int tricks =
                    mSolve(next, kAnalysisLimit, winner, completed + 1, 0, communicator, 0, 12 - completed);
                if (tricks < 0) return CFixedLenVec13<sCardInt>();
                // The solver counts for the winner's side over the tricks after this one. After 5
                // completed tricks 7 are left; if that side takes 4, the card is worth 4 + 1 = 5
                // when the winner is ours, and 7 - 4 = 3 when it is not.
                value = ours ? tricks + 1 : 12 - completed - tricks;
            }
        }
        results[i] = sCardInt{card.suit, card.rank, value};
    }
    return results;
}

sHandInt CTableSupervisor::mComputeDoubleDummyAllBestCards(CThreadCommunicator& communicator) const
{
    // A position the solver refuses (hands the supervisor does not know) has no answer.
    try {
        return mComputeDoubleDummyAllBestCardsUnchecked(communicator);
    } catch (const char*) {
        return sHandInt();
    }
}

// One full solve finds the best count n and one card that reaches it. Each other legal card then
// only has to show whether it also reaches n, which a window one trick wide decides without
// working out its exact value.
sHandInt CTableSupervisor::mComputeDoubleDummyAllBestCardsUnchecked(CThreadCommunicator& communicator) const
{
    sHandInt best;
    communicator.mReset();
    if (!m_playInProgress) return best;
    sSolverPosition position;
    mFillSolverPosition(position);
    mUseSolverFor(m_trump);
    const ePlayer p = m_playerToAct;
    const int completed = m_trick;
    const sUlcisciResult first =
        m_solver->mDoubleDummyCard(kAnalysisLimit, position.m_hands, position.m_gone, p, m_trump, completed,
                                   m_cardsInTrick, position.m_trick, communicator, 0, 13 - completed);
    if (first.m_interrupted) return best;
    const int n = first.m_tricks;
    auto add = [&best](sCard const& card) {
        best.m_hand.m_holdings[card.suit] |= card.rank;
        best.m_hand.m_lengths[card.suit] += 1;
    };
    add(first.m_card);
    best.m_value = n;

    sCard cards[13];
    const int count = mLegalCards(cards);
    for (int i = 0; i < count; ++i) {
        const sCard card = cards[i];
        // This card is already in the result; adding it again would leave the mask alone but raise
        // the length.
        if (card == first.m_card) continue;
        int tricks = 0;
        bool passes = false;
        if (m_cardsInTrick < 3) {
            // When the best card takes nothing, no card can do worse, so every legal card ties. It
            // also avoids a window reaching beyond the tricks that remain.
            if (n == 0) {
                passes = true;
            } else {
                TakeCard(position.m_hands[p], card);
                position.m_trick[m_cardsInTrick] = card;
                // The card ties if the opponents are held to the rest. After 5 completed tricks
                // with n = 5, they must get 13 - 5 - 5 = 3, so the window is 3 to 4: 3 passes, and
                // more means the card gives up a trick.
                tricks = mSolve(position, kAnalysisLimit, mNextPlayer(p), completed, m_cardsInTrick + 1, communicator,
                                13 - completed - n, 14 - completed - n);
                AddCard(position.m_hands[p], card);
                passes = tricks == 13 - completed - n;
            }
        } else {
            const ePlayer winner = mWinsCurrentTrick(card) ? p : m_trickWinner;
            const bool ours = mPartnershipOf(winner) == mPartnershipOf(p);
            sSolverPosition next = position;
            TakeCard(next.m_hands[p], card);
            for (int k = 0; k < 3; ++k) AddCard(next.m_gone, position.m_trick[k]);
            AddCard(next.m_gone, card);
            if (ours) {
                // Winning this trick already makes the one trick needed. Solving would ask for a
                // window starting at -1.
                if (n == 1) {
                    passes = true;
                } else {
                    // This trick supplies one of the n, so the side needs n - 1 from the rest.
                    // With n = 4 the window is 2 to 3, and only 3 passes.
                    tricks = mSolve(next, kAnalysisLimit, winner, completed + 1, 0, communicator, n - 2, n - 1);
                    passes = tricks == n - 1;
                }
            } else if (completed + n < 13) {
                // The trick is lost, so the opponents, now on lead, must be held to what is left
                // after our n. After 5 completed tricks with n = 4 that is 12 - 5 - 4 = 3 of 7. If
                // n equals all remaining tricks, the outer condition skips the solve, as a card
                // losing this one cannot tie.
                tricks = mSolve(next, kAnalysisLimit, winner, completed + 1, 0, communicator, 12 - completed - n,
                                13 - completed - n);
                passes = tricks == 12 - completed - n;
            }
        }
        // An interrupted test leaves no half answer.
        if (tricks < 0) return sHandInt();
        // A card decided without a solve leaves tricks at 0, so it is never mistaken for an
        // interrupted one.
        if (passes) add(card);
    }
    return best;
}

// Values every legal card double dummy and replaces m_hintCard only if it falls short of the best
// count. An early return leaves the hint as it was: the option off, a single legal card, an
// interrupted solve, or a missing lead-table row. Unlike the analyses, it does not reset the
// communicator, so a stop already requested still counts.
void CTableSupervisor::mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(int const& level,
                                                                            CThreadCommunicator& communicator)
{
    const ePlayer p = m_playerToAct;
    if (!m_profiles[mPartnershipOf(p)].m_doubleDummyCardplay || level < 1) return;
    const int64_t budget = static_cast<int64_t>(level) * 300;
    const int64_t start = ClockTicks();
    // All candidates share one allowance of 300 clock ticks per level, so each solve gets only
    // what the earlier ones left. At level 2 that is 600 ticks for the whole choice.
    auto rest = [&] { return static_cast<long>(budget - (ClockTicks() - start)); };

    const eSuit strain = static_cast<eSuit>(BID_STRAIN(m_contract));
    mUseSolverFor(strain);
    sSolverPosition position;
    mFillSolverPosition(position);

    sCard candidates[13];
    const int count = mLegalCards(candidates);
    // Besides saving the search, this rules out the last trick: two legal cards mean at most 11
    // completed tricks, so the solves below always have a trick left and need no special case for
    // the thirteenth.
    if (count <= 1) return;

    const int completed = m_trick;
    int tricks[13];
    if (m_cardsInTrick == 3) {
        // The first three cards of the trick are the same for every candidate, so they move to the
        // gone pile once; the loop moves only the fourth card in and out.
        for (int k = 0; k < 3; ++k) AddCard(position.m_gone, position.m_trick[k]);
        for (int i = 0; i < count; ++i) {
            const sCard card = candidates[i];
            TakeCard(position.m_hands[p], card);
            AddCard(position.m_gone, card);
            const ePlayer winner = mWinsCurrentTrick(card) ? p : m_trickWinner;
            const bool ours = mPartnershipOf(winner) == mPartnershipOf(p);
            const int solved = mSolve(position, rest(), winner, completed + 1, 0, communicator, 0, 12 - completed);
            // Both moves are undone before the result is looked at, so the next candidate again
            // starts from the position with three cards gone.
            TakeCard(position.m_gone, card);
            AddCard(position.m_hands[p], card);
            if (solved < 0) return;
            tricks[i] = ours ? solved + 1 : 12 - completed - solved;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const sCard card = candidates[i];
            TakeCard(position.m_hands[p], card);
            position.m_trick[m_cardsInTrick] = card;
            const int solved = mSolve(position, rest(), mNextPlayer(p), completed, m_cardsInTrick + 1, communicator,
                                      0, 13 - completed);
            AddCard(position.m_hands[p], card);
            if (solved < 0) return;
            tricks[i] = 13 - completed - solved;
        }
    }

    // Counts are never negative, so starting at 0 still leaves at least one candidate equal to the
    // best value, even when every card takes nothing.
    int bestValue = 0;
    for (int i = 0; i < count; ++i)
        if (tricks[i] > bestValue) bestValue = tricks[i];

    // Declarer and dummy may play any card; a defender only what the
    // partnership's carding agreements allow.
    int allowed[4];
    for (int s = CLUBS; s <= SPADES; ++s) allowed[s] = m_hands.m_hands[p].m_holdings[s];
    if (mPartnershipOf(p) != mPartnershipOf(m_declarer)) {
        sDefenderPlaySummary summary;
        // Without the summary the agreements cannot be judged, so the hint stays, although a
        // better double-dummy card may have been found.
        if (!mSummariseDefenderPlay(summary)) return;
        if (m_defenderCardingRule)
            for (int s = CLUBS; s <= SPADES; ++s)
                allowed[s] = m_defenderCardingRule(*this, summary, static_cast<eSuit>(s));
    }

    // Returns the first best-valued card that passes the test, or -1. Candidates run from clubs to
    // spades and upwards in rank, so ties go to the lowest card of the earliest suit.
    auto firstBest = [&](auto&& accept) -> int {
        for (int i = 0; i < count; ++i)
            if (tricks[i] == bestValue && accept(candidates[i])) return i;
        return -1;
    };
    const sCard hint = m_hintCard;
    // A hint that already takes the maximum stays, even if the carding rule would not allow it.
    if (firstBest([&](sCard const& c) { return c == hint; }) >= 0) return;
    // Preference falls step by step: an allowed card of the hint's suit, an allowed card of any
    // suit, any card of the hint's suit, then any card. The trick count outranks the agreements,
    // so a disallowed card is chosen when no allowed one reaches the best count. The last test
    // accepts everything, which guarantees a valid index.
    int chosen = firstBest([&](sCard const& c) { return c.suit == hint.suit && (allowed[c.suit] & c.rank); });
    if (chosen < 0) chosen = firstBest([&](sCard const& c) { return (allowed[c.suit] & c.rank) != 0; });
    if (chosen < 0) chosen = firstBest([&](sCard const& c) { return c.suit == hint.suit; });
    if (chosen < 0) chosen = firstBest([](sCard const&) { return true; });
    m_hintCard = candidates[chosen];
}

// Rebuilds the position as the defender sees it, with the own hand and dummy both as they are now
// and as dealt, and asks the defender's play rules. It leaves the summary unused; that parameter
// is there to fit the m_defenderCardingRule pointer.
int CTableSupervisor::mAgreedDefenderCards(CTableSupervisor const& table, sDefenderPlaySummary const&, eSuit suit)
{
    const ePlayer p = table.m_playerToAct;
    const tHand& hand = table.m_hands.m_hands[p];
    try {
        CVectorTCallFacade calls(table.m_calls, table.m_numCalls);
        CVectorCEngineCallInfoFacade callInfos(table.m_callInfos, table.m_numCalls);
        CDefenderPlaySituation situation(
            p, table.m_dealer, table.m_vulnerable, table.m_partScores, calls, table.m_numCalls, table.m_lastBidder,
            table.m_doubling, table.m_scoreType, table.m_profiles, hand, table.m_interpretations, table.m_meanings,
            callInfos, m_uncommunicativeCommunicator, table.m_contractFromAuction, table.m_contract, table.m_trump,
            table.m_declarer, table.m_dummy, table.m_plays, table.m_trick, table.m_cardsInTrick, table.m_leaders,
            table.m_tricksWon, table.m_hands.m_hands[table.m_dummy], table.m_deal.m_hands[p],
            table.m_deal.m_hands[table.m_dummy]);
        CTestMarks marks;
        // The analyses fill the situation that mAllowedCards then reads, so they come before it.
        situation.mGeneralCaseAnalysis(marks);
        situation.mGeneralPlayAnalysis(marks);
        situation.mAfterOpeningLeadAnalysis(marks);
        situation.mSetUpStructuresForNewSignals();
        const int allowed = situation.mAllowedCards(suit, marks);
        // The mask is returned whole and may include cards not held. The caller tests it only
        // against legal candidates, so extra bits do no harm.
        if (allowed & hand.m_holdings[suit]) return allowed;
    } catch (...) {
        // A profile whose lead tables lack a reference holding gives no answer.
    }
    return hand.m_holdings[suit];
}

// The counters are added to, so the caller must pass a fresh summary. Cards of the unfinished
// trick are not included. On false the summary is only partly filled and must not be used.
bool CTableSupervisor::mSummariseDefenderPlay(sDefenderPlaySummary& summary) const
{
    const ePlayer p = m_playerToAct;
    const int lho = (p + 1) % 4, partner = (p + 2) % 4, rho = (p + 3) % 4;
    for (int t = 0; t < m_trick; ++t) {
        const int leader = m_leaders[t];
        const eSuit led = m_plays(t, 0).suit;
        summary.m_timesLed[led] += 1;
        if (leader == p) summary.m_timesLedByPlayer[led] += 1;
        if (leader == partner) summary.m_timesLedByPartner[led] += 1;
        if (leader != p && leader != partner) summary.m_tricksLedByDeclaringSide += 1;
        if (led == m_trump) summary.m_trumpsLed += 1;
        for (int i = 0; i < 4; ++i) {
            const int seat = (leader + i) % 4;
            const sCard card = m_plays(t, i);
            summary.m_played[card.suit] |= card.rank;
            if (card.suit != led) {
                // A card off the suit led shows its player void in that suit. For the defender it
                // counts as a discard only if it is not a trump, since a ruff is no discard.
                summary.m_showedOut[static_cast<ePlayer>(seat)][led] = true;
                if (seat == p && card.suit != m_trump) summary.m_playerDiscards += 1;
            }
            // A rank bit is never 0, so 0 marks a suit in which the seat has played nothing yet,
            // and later cards do not overwrite the first.
            auto first = [&](CFixedLenVecSuit4<int>& cards) {
                if (cards[card.suit] == 0) cards[card.suit] = card.rank;
            };
            if (seat == p) {
                summary.m_cardsPlayedByPlayer[card.suit] += 1;
                first(summary.m_playerFirst);
            } else if (seat == lho) {
                first(summary.m_lhoFirst);
            } else if (seat == rho) {
                first(summary.m_rhoFirst);
            } else if (summary.m_partnerFirst[card.suit] == 0) {
                summary.m_partnerFirst[card.suit] = card.rank;
            } else if (summary.m_partnerSecond[card.suit] == 0) {
                summary.m_partnerSecond[card.suit] = card.rank;
            }
        }
    }
    int odd = 0;
    for (int s = CLUBS; s <= HEARTS; ++s) odd += m_deal.m_hands[p].m_lengths[s] % 2;
    summary.m_oddHand = odd >= 2;
    // Declarer needs 6 + level tricks, so the defenders need 13 - (6 + level) + 1 = 8 - level.
    // Against a four-level contract that is 4; with one trick won, 3 remain. The value reaches 0
    // or below once the contract is beaten.
    summary.m_tricksToDefeat = 8 - BID_LEVEL(m_contract) - m_tricksWon[mPartnershipOf(p)];

    // The chosen card of each holding, compared with the card named.
    const sPairProfile& profile = m_profiles[mPartnershipOf(p)];
    constexpr int kAKQJT = AKQJ10, kAKQJT9 = AKQJ109;
    struct sAgreement {
        int table;  // 0 unbid vs notrump, 1 unbid vs a suit, 2 partner's suit vs a suit, 3 both bid vs a suit
        int held, considered, minLength, maxLength, card;
        bool contains;
    };
    // The row order fixes the index in m_leadAgreements, so it must match the order given at that
    // field. The card is a value to compare with the table entry and need not belong to the
    // holding, as ACE beside KQ shows.
    static constexpr sAgreement kAgreements[15] = {
        {0, AKJ10, kAKQJT, 4, 13, ACE, false},   {0, AKQ10, kAKQJT, 4, 13, ACE, false},
        {0, KQ109, kAKQJT9, 4, 13, KING, false}, {0, AK, AKQJ, 3, 3, ACE, true},
        {0, KQ, kAKQJT, 3, 3, ACE, false},       {0, QJ, kAKQJT9, 3, 3, ACE, false},
        {0, 0, kAKQJT, 3, 3, KING, false},       {0, 0, kAKQJT9, 4, 4, KING, false},
        {1, AK, AK, 3, 3, ACE, false},           {2, AK, AKQ, 3, 13, ACE, false},
        {3, AK, AK, 3, 13, ACE, false},          {1, KQ, AKQ, 3, 13, ACE, false},
        {1, QJ, AKQJ, 3, 13, ACE, false},        {1, 0, kAKQJT, 3, 3, KING, false},
        {1, 0, kAKQJT, 4, 4, KING, false},
    };
    for (int i = 0; i < 15; ++i) {
        const sAgreement& a = kAgreements[i];
        int row = -1, chosen = 0;
        switch (a.table) {
        case 0:
            row = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(kExactCards, a.held, a.considered, 0,
                                                                              a.minLength, a.maxLength);
            if (row >= 0) chosen = profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[row];
            break;
        case 1:
            row = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, a.held, a.considered, 0,
                                                                           a.minLength, a.maxLength);
            if (row >= 0) chosen = profile.m_aChosenUnbidOpeningLeadsAgainstSuit[row];
            break;
        case 2:
            row = CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit(kExactCards, a.held, a.considered, 0,
                                                                            a.minLength, a.maxLength);
            if (row >= 0) chosen = profile.m_aChosenPdSuitOpeningLeadsAgainstSuit[row];
            break;
        default:
            row = CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit(kExactCards, a.held, a.considered, 0,
                                                                              a.minLength, a.maxLength);
            if (row >= 0) chosen = profile.m_aChosenBothSuitOpeningLeadsAgainstSuit[row];
            break;
        }
        // One missing row voids the whole summary, as a default of false would read as an
        // agreement the partnership had declined.
        if (row < 0) return false;
        // Most rows need the entry to equal the named card exactly. The row with contains set
        // accepts an entry that includes it among others: ACE together with KING passes there but
        // would fail an equality test.
        summary.m_leadAgreements[i] = a.contains ? (chosen & a.card) != 0 : chosen == a.card;
    }
    summary.m_thirdFifthVsNotrump = profile.mThirdFifthLeadsAreOnVsNT();
    summary.m_thirdFifthVsSuit = profile.mThirdFifthLeadsVsSuitAreOn();
    return true;
}

// Evaluates the unplayed cards of the player to act in the light of the auction so far. That
// player must be a real seat, because the value indexes the hands. The three analyses run before
// the copying, which reads the figures off the situation.
sHandEvaluationData CTableSupervisor::mEvaluateCurrentPlayerHand() const
{
    sHandEvaluationData data;
    CTestMarks marks;
    CVectorTCallFacade calls(m_calls, m_numCalls);
    CVectorCEngineCallInfoFacade callInfos(m_callInfos, m_numCalls);
    CVectorCMeaningFacade callMeanings(m_callMeanings, m_numCalls);
    CBiddingSituation situation(m_playerToAct, m_dealer, m_vulnerable, m_partScores, calls, m_numCalls,
                                m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal, m_doubling,
                                m_scoreType, m_profiles, m_hands.m_hands[m_playerToAct], m_interpretations, m_meanings,
                                callInfos, callMeanings, m_uncommunicativeCommunicator);
    situation.mGeneralCaseAnalysis(marks);
    situation.mInterpAnalysis(marks);
    situation.mBiddingSpecificAnalysis(marks);
    for (int s = CLUBS; s <= SPADES; ++s) {
        data.m_highCardPoints[s] = situation.m_suitHCP[s];
        data.m_distributionPoints[s] = situation.m_suitDistributionPoints[s];
        // The bidding points shown are the situation's fit adjustments, per suit here and in total
        // below.
        data.m_biddingPoints[s] = situation.m_suitFitAdjustment[s];
        data.m_quickTricksX2[s] = situation.m_suitQuickTricksX2[s];
        data.m_playingTricksX2[s] = situation.m_suitPTX2[s];
    }
    // Totals come from the situation itself and are not summed from the suit figures above.
    data.m_totalHighCardPoints = situation.m_HCP;
    data.m_totalDistributionPoints = situation.m_distributionPoints;
    data.m_totalBiddingPoints = situation.m_fitAdjustment;
    data.m_totalQuickTricksX2 = situation.m_quickTricksX2;
    data.m_totalPlayingTricksX2 = situation.m_PTX2;
    data.m_totalPoints = situation.m_TP;
    return data;
}
