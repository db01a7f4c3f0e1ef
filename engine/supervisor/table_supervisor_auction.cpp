// The auction: legality of a call, making and taking back calls, and what
// each player has shown.
#include "engine/bidding/core/interp_situation.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The lowest bid above the given one; after seven notrump 128, above every bid.
int NextBidAbove(int bid) { return (bid & 15) == NOTRUMP ? BID(BID_LEVEL(bid) + 1, CLUBS) : bid + 1; }

// Works because partners' seat numbers differ by two, so both are odd or both even: seats 1 and 3
// match, 1 and 2 do not.
bool SameSide(int a, int b) { return (a & 1) == (b & 1); }

}  // namespace

// Answers from the running state that mStepCall and mRecomputeAuctionState maintain, always for
// the player to act. After seven notrump the lowest legal bid is 128, so no further bid passes the
// test.
bool CTableSupervisor::mValidCall(int const& call) const
{
    if (call == PASS) return true;
    if (call == DBL) return m_doubleLegal;
    if (call == REDOUBLE) return m_redoubleLegal;
    return mIsBid(call) && call >= m_lowestLegalBid;
}

// Records one call and returns the state the table should move to. Legality is not checked here.
// The call is interpreted before the call count, last bid and doubling rights change, so the
// interpretation sees the auction as the caller faced it.
eTableSupervisorState CTableSupervisor::mStepCall(int const& call, bool const& explained, CInterpretation const& meaning)
{
    const int n = m_numCalls;
    const ePlayer p = m_playerToAct;

    // The call was the computer's own choice: keep how it was found.
    m_callWasHint[n] = m_hintCallReady && !m_hintCallInterrupted && m_hintCall == call;
    if (m_callWasHint[n]) {
        m_callChartNames[n] = m_hintChartName;
        m_callChartPaths[n] = m_hintPath;
    }
    // A call other than the kept one ends the kept auction and the kept plays.
    if (n < m_numSavedCalls && m_calls[n] != call) {
        // With six kept calls and a different call at index 2, the count drops to 2 here and is
        // raised to 3 below, once the new call is stored.
        m_numSavedCalls = n;
        m_savedTrick = m_savedCardsInTrick = 0;
    }

    m_calls[n] = call;
    m_callInfos[n].m_call = call;
    if (explained) {
        CCallInfo& info = m_callInfos[n];
        info = meaning;
        // These fields are set after the copy because the assignment replaces the whole record,
        // including any flags that came with the supplied meaning.
        info.m_forcing = false;
        info.m_gameForcing = false;
        info.m_type = static_cast<eType>(0);
        info.m_explained = true;
        info.m_convention = CCallInfo::kExternallyExplainedConvention;
        info.m_alert = false;
        info.m_externallyExplained = true;
        info.mFixStrainsShownForExplainedCall();
        m_callMeanings[n] = info.mCombineMeanings();
    } else {
        mInterpretOneCall(n);
    }
    // Reads m_callInfos[n], so it must follow whichever branch filled that entry.
    mUpdateOnePlayerInterp(p, n);
    m_numCalls = n + 1;

    if (mIsBid(call)) {
        m_lowestLegalBid = NextBidAbove(call);
        m_lastBid = call;
        m_lastBidder = p;
        m_doubling = UNDOUBLED;
        // The flags describe the next player, who is an opponent of the bidder and may double at
        // once.
        m_doubleLegal = true;
        m_redoubleLegal = false;
    } else if (call == DBL) {
        m_doubling = DOUBLED;
        m_doubleLegal = false;
        m_redoubleLegal = true;
    } else if (call == REDOUBLE) {
        m_doubling = REDOUBLED;
        m_doubleLegal = m_redoubleLegal = false;
    } else if (m_lastBid == 0 || m_doubling == REDOUBLED) {
        // A pass leaves nothing to double before the first bid, nor after a redouble.
        m_doubleLegal = m_redoubleLegal = false;
    } else if (m_doubling == UNDOUBLED) {
        // The right passes to the other side with each pass.
        m_doubleLegal = !m_doubleLegal;
        m_redoubleLegal = false;
    } else {
        m_doubleLegal = false;
        // After a double the right to redouble starts with the bidder's side and changes hands
        // with each pass, as the right to double does above.
        m_redoubleLegal = !m_redoubleLegal;
    }

    if (m_numSavedCalls < n + 1) {
        m_numSavedCalls = n + 1;
        m_savedTrick = m_savedCardsInTrick = 0;
    }
    // While kept calls are being stepped through again, the computer's earlier choice for the next
    // turn becomes the current hint, with its chart name and path.
    if (n + 1 < m_numSavedCalls && m_callWasHint[n + 1]) {
        m_hintCallReady = true;
        m_hintCallInterrupted = false;
        m_hintCall = m_calls[n + 1];
        m_hintChartName = m_callChartNames[n + 1];
        m_hintPath = m_callChartPaths[n + 1];
    } else {
        m_hintCallReady = false;
    }
    m_playerToAct = mNextPlayer(p);

    const int made = n + 1;
    // Three passes end the auction only from the fourth call on, since after three opening passes
    // the fourth player still has a turn. If the call before them is also a pass, the deal is
    // passed out.
    if (made >= 4 && m_calls[made - 1] == PASS && m_calls[made - 2] == PASS && m_calls[made - 3] == PASS) {
        m_auctionInProgress = false;
        m_tricksWon[0] = m_tricksWon[1] = 0;
        m_trick = m_cardsInTrick = 0;
        if (m_calls[made - 4] == PASS) return END_OF_CARDPLAY;

        m_playInProgress = true;
        m_contract = m_lastBid;
        m_trump = static_cast<eSuit>(BID_STRAIN(m_contract));
        // Declarer: the first of the last bidder's side to name the strain.
        const int side = ((m_lastBidder - m_dealer) % 2 + 2) % 2;
        ePlayer declarer = m_lastBidder;
        for (int i = side; i < made; i += 2) {
            if (mIsBid(m_calls[i]) && BID_STRAIN(m_calls[i]) == m_trump) {
                declarer = static_cast<ePlayer>((m_dealer + i) % 4);
                break;
            }
        }
        mStartPlayWithDeclarer(declarer);
        return START_OF_CARDPLAY;
    }
    return m_state == COMPUTER_CONDUCTED_AUCTION ? COMPUTER_CONDUCTED_AUCTION : DURING_AUCTION;
}

// Leaves declarer and dummy both human or both computer. With m_playerSupervisor set, dummy
// follows declarer; otherwise a human in either seat makes both human.
void CTableSupervisor::mAdjustHumanSeatsForDeclarer()
{
    if (m_humanSeats[m_declarer]) m_humanSeats[m_dummy] = true;
    if (m_playerSupervisor) {
        if (!m_humanSeats[m_declarer]) m_humanSeats[m_dummy] = false;
    } else if (m_humanSeats[m_dummy]) {
        m_humanSeats[m_declarer] = true;
    }
}

void CTableSupervisor::mStartPlayWithDeclarer(ePlayer const& declarer)
{
    m_declarer = declarer;
    m_dummy = mPartnerOf(declarer);
    // Needs m_declarer and m_dummy already set, as it reads both.
    mAdjustHumanSeatsForDeclarer();
    const ePlayer leader = mOpeningLeaderOf(declarer);
    m_trickWinner = leader;
    m_playerToAct = leader;
    m_leaders[0] = leader;
}

// Takes back the last call; at least one must have been made. The call stays in the kept arrays,
// so it can be offered again as a hint.
void CTableSupervisor::mRewindCall()
{
    const int n = --m_numCalls;
    m_playerToAct = static_cast<ePlayer>((m_dealer + n) % 4);
    // The player's picture is accumulated call by call and has no undo, so it is rebuilt from the
    // calls that remain.
    mReinterpretPlayer(m_playerToAct);
    mRecomputeAuctionState();

    if (n < m_numSavedCalls && m_callWasHint[n]) {
        m_hintCallReady = true;
        m_hintCallInterrupted = false;
        m_hintCall = m_calls[n];
        m_hintChartName = m_callChartNames[n];
        m_hintPath = m_callChartPaths[n];
    } else {
        m_hintCallReady = false;
    }
}

// Derives from the call list what mStepCall tracks step by step. The call count and m_playerToAct
// must already be updated, because the doubling rights depend on whose turn it is.
void CTableSupervisor::mRecomputeAuctionState()
{
    int lastBidIndex = m_numCalls - 1;
    while (lastBidIndex >= 0 && !mIsBid(m_calls[lastBidIndex])) --lastBidIndex;
    m_doubleLegal = m_redoubleLegal = false;
    m_doubling = UNDOUBLED;
    if (lastBidIndex < 0) {
        m_lastBidder = NO_PLAYER;
        m_lastBid = 0;
        m_lowestLegalBid = ONE_CLUB;
        return;
    }
    m_lastBid = m_calls[lastBidIndex];
    m_lastBidder = static_cast<ePlayer>((m_dealer + lastBidIndex) % 4);
    m_lowestLegalBid = NextBidAbove(m_lastBid);
    for (int i = lastBidIndex + 1; i < m_numCalls; ++i) {
        if (m_calls[i] == DBL) m_doubling = DOUBLED;
        if (m_calls[i] == REDOUBLE) m_doubling = REDOUBLED;
    }
    const bool sameSide = SameSide(m_playerToAct, m_lastBidder);
    if (m_doubling == UNDOUBLED) m_doubleLegal = !sameSide;
    if (m_doubling == DOUBLED) m_redoubleLegal = sameSide;
}

// During mStepCall the call count still equals i, so the facades are given the count of earlier
// calls only.
void CTableSupervisor::mInterpretOneCall(int const& i)
{
    try {
        CVectorTCallFacade calls(m_calls, m_numCalls);
        CVectorCEngineCallInfoFacade callInfos(m_callInfos, m_numCalls);
        CVectorCMeaningFacade callMeanings(m_callMeanings, m_numCalls);
        CInterpSituation situation(m_playerToAct, m_dealer, m_vulnerable, m_partScores, calls, m_numCalls,
                                   m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal,
                                   m_doubling, m_scoreType, m_profiles, m_interpretations, m_meanings, callInfos,
                                   callMeanings, m_uncommunicativeCommunicator);
        situation.mInterpretCall(m_calls[i], m_marks, m_callInfos[i]);
    } catch (...) {
        // An explanation that fails leaves the call unexplained; the auction goes on.
        m_callInfos[i] = CInterpretation();
    }
    m_callMeanings[i] = m_callInfos[i].mCombineMeanings();
}

// Points are deduced before the meanings are combined, so that m_meanings includes the deductions.
void CTableSupervisor::mUpdateOnePlayerInterp(ePlayer const& player, int const& i)
{
    m_interpretations[player] &= m_callInfos[i];
    m_interpretations[player].mDeducePoints(m_marks, m_profiles[mPartnershipOf(player)]);
    m_meanings[player] = m_interpretations[player].mCombineMeanings();
}

void CTableSupervisor::mReinterpretPlayer(ePlayer const& player)
{
    mResetOnePlayerInterp(player);
    // Starts at the player's first call: player 1 with dealer 2 gives -1, corrected to 3, then 7,
    // 11 and so on.
    for (int i = ((player - m_dealer) % 4 + 4) % 4; i < m_numCalls; i += 4) mUpdateOnePlayerInterp(player, i);
}

void CTableSupervisor::mBringUpToCurrentSituation(CFixedLenVecPlayer4<CMeaning> const& meanings,
                                                  CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    // The arguments may be the table's own members, in which case there is nothing to copy.
    if (&meanings != &m_meanings) m_meanings = meanings;
    if (&profiles != &m_profiles) m_profiles = profiles;
    for (sPairProfile& profile : m_profiles) {
        profile.m_playingLevel.m_biddingLevel = 0;
        profile.m_playingLevel.m_openingLeadLevel = 0;
        for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
        profile.m_refineAtLevelZero = false;
    }
    // Starting again from the permanent seats drops changes mAdjustHumanSeatsForDeclarer made to
    // m_humanSeats.
    m_dealHumanSeats = m_permanentHumanSeats;
    m_humanSeats = m_dealHumanSeats;
}
