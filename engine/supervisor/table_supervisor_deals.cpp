// Deal sources: the next deal of a sequence of deal numbers, a deal given by
// the caller, skipping deals, and the dealer, vulnerability and turning of
// each deal.
#include "engine/supervisor/table_supervisor.h"

namespace {

// Moves through a sequence of deal numbers and puts the resulting cards, dealer and vulnerability
// on the table. A normal deal resumes the sequence, advances the source, sets dealer and
// vulnerability while possibly turning the hands, and last copies m_hands to m_deal. A specified
// deal enters the same path with its own number, or bypasses the numbers when the hands themselves
// are given. Old and new deal numbers are tracked separately, each with a normal copy that
// remembers the place in the sequence. m_newDealNumberKnown tells whether the new number matches
// the cards or has yet to be computed.
constexpr long kLastDealNumber = 2147483647L;

// Partners sit two seats apart, so side 0 adds seats 0 and 2, and side 1 adds seats 1 and 3.
int SideTotalPoints(const CDeal& deal, int side)
{
    return deal.m_hands[side].mCountTotalPoints() + deal.m_hands[side + 2].mCountTotalPoints();
}

// The filter of the filtered sources (2-5 and 8-11); the others keep every deal.
bool PassesSourceTest(const CDeal& deal, int source)
{
    // The sources by new number follow the old ones in the same order, six higher, so source 8 is
    // tested as 2.
    const int kind = source >= DS_NEW_CONSECUTIVE ? source - 6 : source;
    const int ns = SideTotalPoints(deal, NORTH_SOUTH);
    const int ew = SideTotalPoints(deal, EAST_WEST);
    // One side within the range is enough, whichever it is, so turning the deal afterwards can't
    // undo the match.
    auto either = [&](int low, int high) { return (ns >= low && ns <= high) || (ew >= low && ew <= high); };
    switch (kind) {
    case DS_POINTS_21_25: return either(21, 25);
    case DS_POINTS_26_32: return either(26, 32);
    case DS_POINTS_33_PLUS: return ns >= 33 || ew >= 33;
    case DS_NOTRUMP: return deal.mNotrumpDeal();
    default: return true;
    }
}

// The limit is tested before adding, so the sum can't overflow even where long has 32 bits. Both 0
// and 2147483647 lead to 1.
long NextDealNumber(long number) { return (number >= kLastDealNumber || number < 1) ? 1 : number + 1; }

CVectorOfDigits NextNewDealNumber(CVectorOfDigits number)
{
    number.mAdd(1);
    return number.mIsValidBridgeDealNumber() ? number : CVectorOfDigits(1L);
}

}  // namespace

bool CTableSupervisor::mOutOfDeals() const
{
    if (m_dealSource.m_sourceType == DS_QUEUE) return m_dealSource.m_dealNumberQueue.mIsEmpty();
    if (m_dealSource.m_sourceType == DS_NEW_QUEUE) return m_dealSource.m_newDealNumberQueue.mIsEmpty();
    return false;
}

bool CTableSupervisor::mValidPartialDeal(CDeal const& deal) const
{
    CFixedLenVecPlayer4<bool> seats;
    for (int seat = 0; seat < 4; ++seat) seats[seat] = !m_permanentHumanSeats[seat];
    return deal.mValidPartialDeal(seats);
}

// Computes the number from m_deal on first request and keeps it. Code that changes the cards
// without knowing their new number has to clear m_newDealNumberKnown, or the old number would be
// returned.
CVectorOfDigits CTableSupervisor::mGetNewDealNumber() const
{
    if (!m_newDealNumberKnown) {
        m_deal.mComputeNewDealNumber(m_newDealNumber);
        m_newDealNumberKnown = true;
    }
    return m_newDealNumber;
}

void CTableSupervisor::mResumeSequence()
{
    // Zero marks a deal given by its hands. If the sequence stood at 17 before such a deal, it
    // resumes at 17 and the next consecutive deal is 18.
    if (m_dealNumber == 0) m_dealNumber = m_normalDealNumber;
    // Computing the number of a turned or given deal overwrites m_newDealNumber, so the place in
    // the sequence has to come from the normal copy.
    m_newDealNumber = m_normalNewDealNumber;
}

// Steps the source once and returns false for a source type outside both ranges. With dealIt false
// the known flag stays as it was, but a filtered source still overwrites m_hands, which the caller
// has to restore.
bool CTableSupervisor::mAdvanceSource(bool dealIt)
{
    const int source = m_dealSource.m_sourceType;
    if (source >= DS_CONSECUTIVE && source <= DS_QUEUE) {
        if (source == DS_QUEUE) {
            const long front = m_dealSource.m_dealNumberQueue.mDequeue();
            m_dealNumber = front < 1 ? 1 : front;
            if (dealIt) m_hands = CDeal(m_dealNumber);
        } else {
            do {
                m_dealNumber = NextDealNumber(m_dealNumber);
                // Consecutive deals need no cards when only skipping; a filtered source has to
                // build each candidate to test it, and goes on until one passes.
                if (dealIt || source != DS_CONSECUTIVE) m_hands = CDeal(m_dealNumber);
            } while (source != DS_CONSECUTIVE && !PassesSourceTest(m_hands, source));
        }
        m_normalDealNumber = m_dealNumber;
        // Cards dealt by old number have no new number yet; mGetNewDealNumber works it out when
        // asked.
        if (dealIt) m_newDealNumberKnown = false;
        return true;
    }
    if (source >= DS_NEW_CONSECUTIVE && source <= DS_NEW_QUEUE) {
        if (source == DS_NEW_QUEUE) {
            m_newDealNumber = m_dealSource.m_newDealNumberQueue.mDequeue();
            if (!m_newDealNumber.mIsValidBridgeDealNumber()) m_newDealNumber = CVectorOfDigits(1L);
            if (dealIt) m_hands = CDeal(m_newDealNumber);
        } else {
            do {
                m_newDealNumber = NextNewDealNumber(m_newDealNumber);
                if (dealIt || source != DS_NEW_CONSECUTIVE) m_hands = CDeal(m_newDealNumber);
            } while (source != DS_NEW_CONSECUTIVE && !PassesSourceTest(m_hands, source));
        }
        m_normalNewDealNumber = m_newDealNumber;
        if (dealIt) m_newDealNumberKnown = true;
        return true;
    }
    return false;
}

void CTableSupervisor::mSetDealerAndVulnerability(bool byNewNumber)
{
    m_dealer = byNewNumber ? mDealerOfDealNumber(m_newDealNumber) : mDealerOfDealNumber(m_dealNumber);
    // A fixed dealer overrides the one from the deal number. The dealer types run one above the
    // seats, hence the subtraction.
    if (m_dealerType >= DEALER_NORTH && m_dealerType <= DEALER_WEST) m_dealer = static_cast<ePlayer>(m_dealerType - 1);

    m_bestHandRotation = 0;
    int turn = 0;
    if (m_bestHandType == BEST_HAND_TO_NORTH_SOUTH || m_bestHandType == BEST_HAND_TO_EAST_WEST) {
        const int ns = SideTotalPoints(m_hands, NORTH_SOUTH);
        const int ew = SideTotalPoints(m_hands, EAST_WEST);
        // Turning by one seat exchanges the two sides' hands. Equal totals leave the deal as it
        // is.
        if ((m_bestHandType == BEST_HAND_TO_NORTH_SOUTH && ns < ew) ||
            (m_bestHandType == BEST_HAND_TO_EAST_WEST && ew < ns))
            turn = 1;
    } else if (m_bestHandType >= BEST_HAND_NORTH && m_bestHandType <= BEST_HAND_WEST) {
        int best = NORTH;
        // Only a strictly higher total replaces the best seat, so a tie stays with the first seat
        // counting from North.
        for (int seat = EAST; seat <= WEST; ++seat)
            if (m_hands.m_hands[seat].mCountTotalPoints() > m_hands.m_hands[best].mCountTotalPoints()) best = seat;
        // Adding 4 before the second remainder keeps the turn from 0 to 3 even for a negative
        // difference: -1 gives 3.
        turn = ((m_bestHandType + 1 - best) % 4 + 4) % 4;
    }
    if (turn != 0) {
        m_hands.mRotate(turn);
        m_bestHandRotation = turn;
        // The turned cards no longer belong to the number they were dealt from. The flag is
        // cleared but the number stays, because the vulnerability below is still read from it.
        m_newDealNumberKnown = false;
    }

    if (m_scoreType == 1) {
        mTakeVulnerabilityFromRubber();
    } else {
        m_vulnerable = byNewNumber ? mVulnerabilityOfDealNumber(m_newDealNumber) : mVulnerabilityOfDealNumber(m_dealNumber);
        m_partScores[0] = m_partScores[1] = 0;
    }
}

void CTableSupervisor::mTakeVulnerabilityFromRubber()
{
    for (int side = 0; side < 2; ++side) {
        m_vulnerable[side] = m_rubberScore.m_aVulnerable[side];
        m_partScores[side] = m_rubberScore.m_aPartScore[side];
    }
}

bool CTableSupervisor::mNewNumberSource() const
{
    return m_dealSource.m_sourceType >= DS_NEW_CONSECUTIVE && m_dealSource.m_sourceType <= DS_NEW_QUEUE;
}

eTableSupervisorErrorCode CTableSupervisor::mNextDealNormal()
{
    mResumeSequence();
    if (!mAdvanceSource(true)) return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
    mSetDealerAndVulnerability(mNewNumberSource());
    m_deal = m_hands;
    m_noDealYet = false;
    return TS_NO_ERROR;
}

// A nonzero deal number takes precedence over a new deal number, and the given hands count only
// when both are zero or in player-supervisor mode. Invalid hands or a bad dealer are refused
// before any field changes.
eTableSupervisorErrorCode CTableSupervisor::mNextDealSpecified(CDeal const& deal, ePlayer const& dealer,
                                                             bool const& nsVulnerable, bool const& ewVulnerable,
                                                             long const& dealNumber, CVectorOfDigits const& newDealNumber)
{
    const bool byHands = m_playerSupervisor || (dealNumber == 0 && !newDealNumber.mNonZero());
    if (byHands) {
        if (m_playerSupervisor ? !mValidPartialDeal(deal) : !deal.mValidFullDeal()) return INVALID_SPECIFIED_DEAL;
        if (static_cast<unsigned>(dealer) > 3u) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        m_newDealNumberKnown = false;
        m_hands = deal;
        // In player-supervisor mode the seats whose cards aren't known are emptied, whatever the
        // caller passed for them.
        if (m_playerSupervisor)
            for (int seat = 0; seat < 4; ++seat)
                if (!m_knownSeats[seat]) m_hands.mClearHand(static_cast<ePlayer>(seat));
        m_dealer = dealer;
        m_bestHandRotation = 0;
        if (m_scoreType == 1) {
            mTakeVulnerabilityFromRubber();
        } else {
            m_vulnerable[NORTH_SOUTH] = nsVulnerable;
            m_vulnerable[EAST_WEST] = ewVulnerable;
            m_partScores[0] = m_partScores[1] = 0;
        }
        m_dealNumber = 0;
        m_newDealNumber = CVectorOfDigits();
    } else if (dealNumber != 0) {
        m_newDealNumberKnown = false;
        // Storing the normal number too moves the sequence, so later normal deals go on from here.
        // A negative number becomes 1.
        m_dealNumber = m_normalDealNumber = dealNumber < 1 ? 1 : dealNumber;
        m_hands = CDeal(m_dealNumber);
        mSetDealerAndVulnerability(false);
    } else {
        m_newDealNumber = newDealNumber.mIsValidBridgeDealNumber() ? newDealNumber : CVectorOfDigits(1L);
        m_hands = CDeal(m_newDealNumber);
        m_normalNewDealNumber = m_newDealNumber;
        // This has to come before the next call, which clears the flag again if it turns the
        // hands.
        m_newDealNumberKnown = true;
        mSetDealerAndVulnerability(true);
    }
    m_deal = m_hands;
    m_noDealYet = false;
    return TS_NO_ERROR;
}

// Writes error only on failure, so the caller sets it beforehand.
eTableSupervisorState CTableSupervisor::mSkipDealNormal(eTableSupervisorErrorCode& error)
{
    mResumeSequence();
    // Advancing deals only where a filter must look at the deal; the table stays as it is.
    const CDeal hands = m_hands;
    const bool known = m_newDealNumberKnown;
    const bool advanced = mAdvanceSource(false);
    m_hands = hands;
    m_newDealNumberKnown = known;
    if (!advanced) {
        error = INTERNAL_ERROR_NORMAL_DEAL_ERROR;
        return READY_FOR_ANY_DEAL;
    }
    // The skip itself has worked here; the state reports that it took the last number from the
    // queue.
    if ((m_dealSource.m_sourceType == DS_QUEUE || m_dealSource.m_sourceType == DS_NEW_QUEUE) && mOutOfDeals())
        return END_OF_NORMAL_DEALS;
    return READY_FOR_ANY_DEAL;
}
