// Claims: whether the computer's side on lead can take every remaining trick
// (a fixed line of play, no search) with the sentences that explain it, and
// how many of the remaining tricks a side takes (double dummy, or played out
// by the computer's card-play rules when the solve runs out of time).
#include "engine/model/ut.h"
#include "engine/play/declarer_play_situation.h"
#include "engine/supervisor/table_supervisor.h"

// Answers two questions about the current play without changing the deal or the cards played. The
// claim test collects the cards of the finished tricks, then judges declarer's side by a shared
// routine and a defender by the suit checks here, writing its reasons into the caller's
// description. The trick count asks the solver first and, on a negative result, replays the deal
// on a separate table and lets the computer finish it. Holdings are bit masks with higher cards in
// higher bits, so plain integer comparisons rank them.
thread_local sClaimDescription CTableSupervisor::m_unusedClaimDescription;

namespace {

int Low(int holding) { return holding & -holding; }
int Count(int holding) { return CUt::mCardsHeld(holding); }

}  // namespace

// Returns declarer even when dummy is on lead, a defender as himself, or NO_PLAYER with no
// sentences. The lead must be to a new trick and at least two tricks must remain: m_trick counts
// from 0, so 12 is the last.
ePlayer CTableSupervisor::mWhoCanClaimRestOfTricks(sClaimDescription& description) const
{
    description.m_numSentences = 0;
    if (!m_playInProgress || m_cardsInTrick != 0 || m_trick > 11) return NO_PLAYER;
    const ePlayer p = m_playerToAct;
    // The unsigned cast makes a negative seat a large number, so one comparison rejects bad seats
    // before they index m_humanSeats.
    if (static_cast<unsigned>(p) > 3u || m_humanSeats[p]) return NO_PLAYER;
    if (p == m_dummy && m_humanSeats[m_declarer]) return NO_PLAYER;

    int played[4] = {0, 0, 0, 0};
    for (int t = 0; t < m_trick; ++t)
        for (int i = 0; i < 4; ++i) played[m_plays(t, i).suit] |= m_plays(t, i).rank;

    bool claims = false;
    if (mPartnershipOf(p) == mPartnershipOf(m_declarer)) {
        tHand playedCards, defenders;
        for (int s = CLUBS; s <= SPADES; ++s) {
            playedCards.m_holdings[s] = played[s];
            playedCards.m_lengths[s] = Count(played[s]);
            defenders.m_holdings[s] = kFullSuit & ~(m_hands.m_hands[m_declarer].m_holdings[s] |
                                                    m_hands.m_hands[m_dummy].m_holdings[s] | played[s]);
            defenders.m_lengths[s] = Count(defenders.m_holdings[s]);
        }
        if (CDeclarerPlaySituation::mIsDeclarerAbleToClaimRestOfTricks(
                playedCards, m_hands.m_hands[m_declarer], m_hands.m_hands[m_dummy], defenders, m_trick, p, m_declarer,
                m_trump, description, false, NO_SUIT, 0))
            return m_declarer;
    } else if (m_trick > 0) {
        claims = true;
        // At most five sentences result: a trump sentence plus three side suits, or four suits at
        // notrump, and the closing one.
        auto write = [&](int kind, eSuit suit) {
            description.m_sentences[description.m_numSentences++] = sClaimSentence{kind, sCard(suit, 0), sCard()};
        };
        const tHand& d = m_hands.m_hands[p];
        const tHand& m = m_hands.m_hands[m_dummy];
        int hidden[4];
        // The defender sees only his own hand and dummy's, so his partner's cards count against
        // him together with declarer's.
        for (int s = CLUBS; s <= SPADES; ++s)
            hidden[s] = kFullSuit & ~(d.m_holdings[s] | m.m_holdings[s] | played[s]);
        if (m_trump != NOTRUMP) {
            if (hidden[m_trump] || m.m_holdings[m_trump])
                claims = false;
            else
                write(CS_TRUMPS_DRAWN, NO_SUIT);
        }
        for (int s = CLUBS; s <= SPADES && claims; ++s) {
            const int ds = d.m_holdings[s], ms = m.m_holdings[s], hs = hidden[s];
            const int others = hs | ms;
            // The two masks share no card, so the larger one holds the highest card of the suit.
            if (ds && ds < others) {
                claims = false;
            } else if (Low(ds) < others) {
                // Low cards become good if the higher ones exhaust the others first. With A K 3
                // against 5 4, the second highest card, the king, beats both, and the 3 wins the
                // third round. A void gives length 0, so it ends the claim while others hold that
                // suit.
                const int lenD = Count(ds), lenM = Count(ms), lenH = Count(hs);
                if (ms > Low(ds) && !(lenD > lenM && CUt::mNthHighest(lenM, ds) > ms)) claims = false;
                if (hs > Low(ds) && !(lenD > lenH && CUt::mNthHighest(lenH, ds) > hs)) claims = false;
                if (claims) write(CS_CASH_SUIT_DOWN, static_cast<eSuit>(s));
            }
        }
        if (claims) {
            write(CS_HAND_GOOD, NO_SUIT);
            return p;
        }
    }
    // The defender's checks may have written sentences before failing, so the count is cleared
    // again.
    description.m_numSentences = 0;
    return NO_PLAYER;
}

int CTableSupervisor::mGetNumClaimTricks(ePartnership const& side, CThreadCommunicator& communicator) const
{
    communicator.mReset();
    if (!m_playInProgress || m_playerSupervisor) return 0;
    bool searching = false;
    if (m_trick <= 11)
        for (const sPairProfile& profile : m_profiles)
            if (profile.m_playingLevel.m_aTrickLevels[m_trick] > 0) searching = true;
    const long limit = searching ? 300 : 100;

    sSolverPosition position;
    mFillSolverPosition(position);
    mUseSolverFor(m_trump);
    const int tricks = mSolve(position, limit, m_playerToAct, m_trick, m_cardsInTrick, communicator, 0, 13 - m_trick);
    if (tricks < 0) return mPlayOutClaimTricks(side);
    // The solver counts for the side to act, and the unfinished trick is still to be won. With
    // m_trick 10 and 3 tricks for that side, the other gets 13 - 10 - 3 = 0.
    return mPartnershipOf(m_playerToAct) == side ? tricks : 13 - m_trick - tricks;
}

int CTableSupervisor::mPlayOutClaimTricks(ePartnership const& side) const
{
    // A table of its own, every seat played by the computer at level 0, with
    // the deal, the contract and the cards played so far.
    const CFixedLenVecPlayer4<bool> noSeats(false, false, false, false);
    CTableSupervisor local(sDealSourceSpecification(DS_SPECIFIED), static_cast<eDealScoreType>(4), noSeats,
                           m_profiles, static_cast<eDealerType>(0), static_cast<eBestHandType>(0), false, noSeats,
                           true, m_unkeptStatistics);
    const sContract contract{m_declarer, m_contract, m_doubling};
    local.mBringUpToCurrentSituation(m_meanings, m_profiles);
    local.mBringUpToOpeningLeadWithDeal(m_deal, contract);
    for (int t = 0; t <= m_trick && t < 13; ++t) {
        const int count = t < m_trick ? 4 : m_cardsInTrick;
        for (int i = 0; i < count; ++i) local.mStepPlay(m_plays(t, i));
    }
    if (local.m_trick > 0 || local.m_cardsInTrick > 0) local.m_state = DURING_CARDPLAY;
    sCommand command;
    command.m_variety = CV_STEP_FORWARD;
    // At most one step per card left, and a few to spare.
    for (int step = 0; step < 60 && local.m_playInProgress; ++step) {
        // The high 32 bits of the answer carry the error code, the low 32 bits the next command.
        const uint64_t answer = local.mStep(command, m_uncommunicativeCommunicator);
        if (static_cast<uint32_t>(answer >> 32) != TS_NO_ERROR) break;
        if (static_cast<uint32_t>(answer) == CV_SCORE_THIS_DEAL) break;
    }
    // The replay also counted the tricks already won, so subtracting them leaves those still to
    // come.
    return local.m_tricksWon[side] - m_tricksWon[side];
}
