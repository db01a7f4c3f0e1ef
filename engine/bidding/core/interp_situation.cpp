#include "engine/bidding/core/interp_situation.h"

#include "engine/bidding/core/interp_chart.h"

#include <algorithm>

namespace {

// Partner's least TP after his jump rebid in a suit, where its alternatives
// trade length for points (the long-suit rebid counts each card beyond six as
// two points): each alternative is counted with two points for every card it
// shows beyond the fewest of them (six at least), so a longer suit stands for
// the points it was bid without. The shown least TP when nothing is traded.
int LeastTPOfJumpRebid(CInterpretation const& partner, int suit, sRange const& shown)
{
    if (partner.m_alternatives.size() < 2) return shown.m_min;
    int fewest = 13;
    for (CMeaning const& a : partner.m_alternatives) fewest = std::min(fewest, a.m_length[suit].m_min);
    fewest = std::max(fewest, 6);
    int least = shown.m_max;
    for (CMeaning const& a : partner.m_alternatives)
        least = std::min(least, a.m_TP.m_min + 2 * std::max(0, a.m_length[suit].m_min - fewest));
    return std::max(least, shown.m_min);
}

}  // namespace

CInterpSituation::CInterpSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    int const& lowestBid, int const& highestBid, ePlayer const& highestBidder, bool const& doubleAllowed,
    bool const& redoubleAllowed, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, CFixedLenVecPlayer4<CInterpretation> const& interpretations,
    CFixedLenVecPlayer4<CMeaning> const& meanings, CVectorCEngineCallInfoFacade const& callInfos,
    CVectorCMeaningFacade const& callMeanings, CThreadCommunicator& communicator)
    : CAnySituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder, doubling, scoreType,
                    profiles, interpretations, callInfos, communicator),
      m_meanings(meanings),
      m_callMeanings(callMeanings),
      m_lowestBid(lowestBid),
      m_highestBid(highestBid),
      m_doubleAllowed(doubleAllowed),
      m_redoubleAllowed(redoubleAllowed),
      m_ourProfile(profiles[mPartnershipOf(player)]),
      m_theirProfile(profiles[1 - mPartnershipOf(player)]),
      m_ourCard(m_ourProfile.m_conventionCard.mValues()),
      m_theirCard(m_theirProfile.m_conventionCard.mValues())
{
}

void CInterpSituation::mInterpAnalysis(CTestMarks&)
{
    const int ourSide = mPartnershipOf(m_player);
    m_weVulnerable = m_vulnerability[ourSide];
    m_theyVulnerable = m_vulnerability[1 - ourSide];

    m_openingBid = 0;
    m_opener = NO_PLAYER;
    for (int i = 0; i < m_numCalls; ++i)
        if (m_auction[i] != PASS) {
            m_openingBid = m_auction[i];
            m_opener = static_cast<ePlayer>((m_dealer + i) % 4);
            break;
        }

    // Suits shown, by whom. The player's own calls only clear m_unbid.
    for (int s = CLUBS; s <= SPADES; ++s) {
        m_unbid[s] = true;
        m_partnerSuits[s] = false;
        m_opponentSuits[s] = false;
    }
    for (int i = 0; i < m_numCalls; ++i) {
        const CMeaning& shown = m_callMeanings[i];
        const int caller = (m_dealer + i) % 4;
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (!shown.m_strainShown[s]) continue;
            m_unbid[s] = false;
            if (caller == m_partner)
                m_partnerSuits[s] = true;
            else if (caller != m_player)
                m_opponentSuits[s] = true;
        }
    }

    const CMeaning& partner = m_meanings[m_partner];
    const CMeaning& own = m_meanings[m_player];
    m_partnerTP = partner.m_TP;
    m_partnerHCP = partner.m_HCP;
    m_partnerLength = partner.m_length;
    m_ownTP = own.m_TP;
    m_ownHCP = own.m_HCP;
    m_ownLength = own.m_length;
    for (int s = CLUBS; s <= SPADES; ++s) m_jointLength[s] = m_partnerLength[s] + m_ownLength[s];

    // The cheapest bid of each strain: at the lowest bid's level when the
    // strain ranks at or above the lowest bid's, one level higher below it.
    const int lowestLevel = m_lowestBid / 16;
    const int lowestStrain = m_lowestBid % 16;
    for (int t = CLUBS; t <= NOTRUMP; ++t) {
        const int bid = (t < lowestStrain ? lowestLevel + 1 : lowestLevel) * 16 + t;
        m_cheapestBid[t] = bid > SEVEN_NOTRUMPS ? 0 : bid;
    }

    int* const typeBack[] = {&m_typeBack1, &m_typeBack2, &m_typeBack3, &m_typeBack4, &m_typeBack5, &m_typeBack6};
    for (int k = 0; k < 6; ++k) {
        const int i = m_numCalls - 1 - k;
        *typeBack[k] = i >= 0 ? m_callInfos[i].m_type : TYPE_NONE;
    }
    if (m_typeBack2 == TYPE_JUMP_REBID && m_numCalls >= 2 && mIsBid(m_auction[m_numCalls - 2]) &&
        m_auction[m_numCalls - 2] % 16 <= SPADES)
        m_partnerTP.m_min =
            LeastTPOfJumpRebid(m_interpretations[m_partner], m_auction[m_numCalls - 2] % 16, m_partnerTP);
    int* const callBack[] = {&m_callBack1, &m_callBack2, &m_callBack3, &m_callBack4, &m_callBack5,
                             &m_callBack6, &m_callBack7, &m_callBack8, &m_callBack9, &m_callBack10};
    for (int k = 0; k < 10; ++k) {
        const int i = m_numCalls - 1 - k;
        *callBack[k] = i >= 0 ? m_auction[i] : INVALID_BID;
    }

    // Nobody holds the contract before the first bid.
    m_weHoldContract = m_highestBidder != NO_PLAYER && mPartnershipOf(m_highestBidder) == ourSide;
    m_partnerBestFit = partner.m_bestFit;

    // The declarer: the first of the highest bidder's side to bid its strain.
    m_declarer = NO_PLAYER;
    if (m_highestBid != 0 && m_highestBidder != NO_PLAYER) {
        const int strain = m_highestBid % 16;
        for (int i = (m_highestBidder - m_dealer + 4) % 2; i < m_numCalls; i += 2) {
            const int call = m_auction[i];
            if (call > 15 && call % 16 == strain) {
                m_declarer = static_cast<ePlayer>((m_dealer + i) % 4);
                break;
            }
        }
    }
}

void CInterpSituation::mInterpretCall(int const& call, CTestMarks& marks, CCallInfo& info)
{
    mGeneralCaseAnalysis(marks);
    mInterpAnalysis(marks);
    CInterpChart::mChooseAndInterpret(*this, call, marks, info);
}
