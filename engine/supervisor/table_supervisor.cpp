/*
 * Sets up a table and returns it to known starting points. The constructor stores its arguments,
 * clears score and deal, picks the first state from the deal source, and only then checks the
 * arguments. The resets are layered: mInitializeGeneral clears the auction and play, and both the
 * new-deal and the duplicate-replay set-up end with it, while mResetDeal restarts the deal already
 * on the table. Current counts such as m_numCalls are kept apart from saved ones such as
 * m_numSavedCalls, so a restarted deal still remembers its earlier calls and cards.
 */
#include "engine/supervisor/table_supervisor.h"

#include "engine/bidding/registry/chart_registry.h"

const CInterpretation CTableSupervisor::m_noInterp;
const CDeal CTableSupervisor::m_emptyDeal;
// Tables that keep no statistics are handed this one object, so its contents belong to no
// particular table.
CFixedLenVecPlayer4<CMasterStatistics> CTableSupervisor::m_unkeptStatistics;
CThreadCommunicator CTableSupervisor::m_uncommunicativeCommunicator;

// The statistics are held by pointer and must outlive the table. Bad arguments do not throw:
// callers have to look at the state afterwards.
CTableSupervisor::CTableSupervisor(sDealSourceSpecification const& dealSource, eDealScoreType const& scoreType,
                                   CFixedLenVecPlayer4<bool> const& humanSeats,
                                   CFixedLenVecPartnership2<sPairProfile> const& profiles,
                                   eDealerType const& dealerType, eBestHandType const& bestHandType,
                                   bool const& playerSupervisor, CFixedLenVecPlayer4<bool> const& knownSeats,
                                   bool const& recordPath, CFixedLenVecPlayer4<CMasterStatistics>& statistics)
    : m_deal(m_emptyDeal),
      m_dealSource(dealSource),
      m_scoreType(scoreType),
      m_humanSeats(humanSeats),
      m_dealHumanSeats(humanSeats),
      m_permanentHumanSeats(humanSeats),
      m_profiles(profiles),
      m_dealerType(dealerType),
      m_bestHandType(bestHandType),
      m_statistics(&statistics),
      m_playerSupervisor(playerSupervisor),
      m_knownSeats(knownSeats),
      m_recordPath(recordPath)
{
    // The table bids and explains calls with every chart module, which the
    // registry links into the chart lists when it is built.
    CChartRegistry::mInstance();
    // The score is cleared first because mInitializeDeal copies the part scores out of the rubber
    // score.
    mZeroScore();
    mInitializeDeal();

    const int source = m_dealSource.m_sourceType;
    if (source == DS_SPECIFIED) {
        m_state = READY_FOR_SPECIFIED_DEAL;
        m_nextVariety = CV_NEXT_DEAL_SPECIFIED;
    } else {
        m_state = READY_FOR_ANY_DEAL;
        m_nextVariety = CV_NEXT_DEAL_NORMAL;
        if (source >= DS_CONSECUTIVE && source <= DS_NOTRUMP) {
            // Both counters start one below the first deal, so a first number of 100 is stored as
            // 99 and moving on by one reaches it.
            m_dealNumber = m_normalDealNumber = m_dealSource.m_firstDealNumber - 1;
        } else if (source >= DS_NEW_CONSECUTIVE && source <= DS_NEW_NOTRUMP) {
            // An invalid first number is replaced by 1, which the subtraction below turns into 0.
            m_newDealNumber = m_dealSource.m_firstNewDealNumber.mIsValidBridgeDealNumber()
                                  ? m_dealSource.m_firstNewDealNumber
                                  : CVectorOfDigits(1L);
            m_newDealNumber.mSubtract(CVectorOfDigits(1L));
            m_normalNewDealNumber = m_newDealNumber;
            m_newDealNumberKnown = true;
        }
    }

    // The arguments are checked in a fixed order; the first failure refuses construction.
    bool refused = static_cast<unsigned>(source) > 12u;
    refused = refused || (source == DS_QUEUE && m_dealSource.m_dealNumberQueue.mIsEmpty()) ||
              (source == DS_NEW_QUEUE && m_dealSource.m_newDealNumberQueue.mIsEmpty());
    refused = refused || (m_playerSupervisor && (source != DS_SPECIFIED || m_scoreType == 2));
    // The unsigned casts test both ends at once: -1 becomes a huge value and fails the same
    // comparison as 7 does.
    refused = refused || static_cast<unsigned>(m_scoreType) > 6u || static_cast<unsigned>(m_dealerType) > 4u ||
              static_cast<unsigned>(m_bestHandType) > 6u;
    if (!refused) {
        // Seats p and p + 2 are partners, so knowing West alone is enough to mark the East-West
        // profile as known.
        for (int p = 0; p < 2; ++p)
            m_profiles[p].m_seatsKnown = !m_playerSupervisor || m_knownSeats[p] || m_knownSeats[p + 2];
        refused = !m_profiles[NORTH_SOUTH].mValid() || !m_profiles[EAST_WEST].mValid();
    }
    // With a player supervisor, a seat that is not human must have a known hand, since the
    // computer has to act for it.
    if (!refused && m_playerSupervisor) {
        for (int seat = 0; seat < 4; ++seat)
            if (!m_humanSeats[seat] && !m_knownSeats[seat]) refused = true;
        // Double-dummy play needs all four hands, and mResetDeal blanks the unknown ones on such a
        // table.
        for (const sPairProfile& profile : m_profiles)
            if (profile.m_doubleDummyCardplay) refused = true;
    }
    // This overrides the ready state chosen above.
    if (refused) {
        m_state = NEVER_CORRECTLY_CONSTRUCTED;
        m_nextVariety = CV_STEP_BACK;
    }
}

int CTableSupervisor::mGetCallArray(int const& i) const
{
    // The limit is the saved count, so calls remain readable after mResetDeal has set m_numCalls
    // to 0. What is thrown is a plain string, which a handler for std::exception does not catch.
    if (i < 0 || i >= m_numSavedCalls) throw "CTableSupervisor::mGetCallArray()";
    return m_calls[i];
}

sCard CTableSupervisor::mGetPlayArray(int const& trick, int const& position) const
{
    // The position counts from the trick's leader and is not a seat: with East leading, position 1
    // is South.
    if (trick < 0 || position < 0 || position > 3 || !mBeforeSavedEnd(trick, position))
        throw "CTableSupervisor::mGetPlayArray()";
    return m_plays(trick, position);
}

CCallInfo const& CTableSupervisor::mGetAuctionInterp(int const& i) const
{
    if (i < 0 || i >= m_numSavedCalls) throw "CTableSupervisor::mGetAuctionInterp()";
    return m_callInfos[i];
}

sPairProfile CTableSupervisor::mGetPairProfile(ePartnership const& partnership) const
{
    return m_profiles[partnership];
}

// Leaves the dealer, vulnerability, hands and score alone, which the duplicate replay relies on.
// Zeroing the saved counts puts old calls out of reach of the accessors, although the arrays keep
// their contents.
void CTableSupervisor::mInitializeGeneral()
{
    m_auctionInProgress = false;
    m_playInProgress = false;
    m_playerToAct = NO_PLAYER;
    for (int side = 0; side < 2; ++side) m_partScores[side] = m_rubberScore.m_aPartScore[side];
    m_numCalls = m_numSavedCalls = 0;
    m_trick = m_cardsInTrick = m_savedTrick = m_savedCardsInTrick = 0;
    m_lowestLegalBid = ONE_CLUB;
    m_lastBid = 0;
    m_lastBidder = NO_PLAYER;
    m_doubleLegal = m_redoubleLegal = false;
    m_doubling = UNDOUBLED;
    m_contractFromAuction = true;
    m_contract = 0;
    m_trump = NO_SUIT;
    m_declarer = m_dummy = NO_PLAYER;
    m_tricksWon[0] = m_tricksWon[1] = 0;
    m_hintCallReady = m_hintCardReady = false;
    m_bestHandRotation = 0;
    m_revokeRevealed = false;
    m_revealedRevokes.clear();
}

void CTableSupervisor::mInitializeDeal()
{
    m_hands = m_emptyDeal;
    m_duplicateReplay = false;
    m_dealer = NO_PLAYER;
    m_vulnerable[0] = m_vulnerable[1] = false;
    mInitializeGeneral();
}

// The first table's result must be copied before mInitializeGeneral wipes the contract, counts and
// tricks won.
void CTableSupervisor::mInitializeDuplicateReplay()
{
    m_firstTableCalls = m_calls;
    m_firstTablePlays = m_plays;
    m_firstTableNumCalls = m_numCalls;
    m_firstTableDoubling = m_doubling;
    m_firstTableContractFromAuction = m_contractFromAuction;
    m_firstTableContract = m_contract;
    m_firstTableTrump = m_trump;
    m_firstTableDeclarer = m_declarer;
    m_firstTableDummy = m_dummy;
    m_firstTableTrick = m_trick;
    m_firstTableCardsInTrick = m_cardsInTrick;
    m_firstTableLeaders = m_leaders;
    m_firstTableTricksWon = m_tricksWon;
    m_duplicateReplay = true;
    mInitializeGeneral();
}

// Needs m_deal and m_dealer already set. The saved counts are deliberately not touched.
void CTableSupervisor::mResetDeal()
{
    m_playerToAct = m_dealer;
    m_auctionInProgress = true;
    m_playInProgress = false;
    m_numCalls = m_trick = m_cardsInTrick = 0;
    mResetPlayersInterp();
    m_lowestLegalBid = ONE_CLUB;
    m_lastBid = 0;
    m_lastBidder = NO_PLAYER;
    m_doubleLegal = m_redoubleLegal = false;
    m_contract = 0;
    m_trump = NO_SUIT;
    m_declarer = m_dummy = NO_PLAYER;
    m_doubling = UNDOUBLED;
    m_tricksWon[0] = m_tricksWon[1] = 0;

    m_hintCallReady = false;
    // If the first saved call came from a hint, that hint is put back with its chart name and
    // path, ready for the dealer's turn.
    if (m_numSavedCalls > 0 && m_callWasHint[0]) {
        m_hintCallReady = true;
        m_hintCallInterrupted = false;
        m_hintCall = m_calls[0];
        m_hintChartName = m_callChartNames[0];
        m_hintPath = m_callChartPaths[0];
    }

    // Seat changes made for this deal alone are dropped in favour of the permanent ones.
    m_dealHumanSeats = m_permanentHumanSeats;
    m_humanSeats = m_dealHumanSeats;
    m_contractFromAuction = true;
    m_marks.mReset();
    // Restores the cards already played, as m_deal holds the full hands.
    m_hands = m_deal;
    if (m_playerSupervisor) {
        for (int seat = 0; seat < 4; ++seat) {
            if (m_knownSeats[seat]) continue;
            // Unknown hands are blanked in m_deal too, so a later reset cannot bring them back.
            m_hands.mClearHand(static_cast<ePlayer>(seat));
            m_deal.mClearHand(static_cast<ePlayer>(seat));
        }
    }
}

void CTableSupervisor::mResetOnePlayerInterp(ePlayer const& player)
{
    m_interpretations[player] = CInterpretation();
    // The meanings are derived from the interpretation, so they are recombined after it is
    // replaced.
    m_meanings[player] = m_interpretations[player].mCombineMeanings();
}

void CTableSupervisor::mResetPlayersInterp()
{
    for (int seat = NORTH; seat <= WEST; ++seat) mResetOnePlayerInterp(static_cast<ePlayer>(seat));
}

void CTableSupervisor::mZeroScore()
{
    // Types 3 to 6 share one running total. The default case matters because the constructor calls
    // this before it has checked the type.
    switch (m_scoreType) {
    case 1:
        m_rubberScore.mResetRubber();
        m_vulnerable[0] = m_vulnerable[1] = false;
        break;
    case 2:
        m_duplicateScore.mResetScore();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        m_rawScore = 0;
        break;
    default:
        break;
    }
}
