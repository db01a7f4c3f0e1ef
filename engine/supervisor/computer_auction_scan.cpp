/*
 * Lets the computer bid deal after deal and gathers, for each call, the figures of the hand that
 * made it. ScanComputerAuctions steps one table through the deals; ahead of a calling step it
 * takes the figures of the seat to act, and after the step it passes them on with the index of the
 * new call. A callback can then give the stored explanation and these figures to
 * ExplanationMisfit, or the table and index to PassOfForcingCall. The figures have to be taken
 * first, because the step moves the turn to another seat.
 */
#include "engine/supervisor/computer_auction_scan.h"

#include <memory>

#include "engine/model/test_marks.h"

// Members are initialised in the order of their declaration, so m_situation has to stay the last
// one: it is given the three facades and the communicator, which must exist by then.
CSeatBiddingSituation::CSeatBiddingSituation(CTableSupervisor const& t,
                                             CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand)
    : m_calls(t.m_calls, t.m_numCalls), m_infos(t.m_callInfos, t.m_numCalls), m_meanings(t.m_callMeanings, t.m_numCalls),
      m_situation(t.m_playerToAct, t.m_dealer, t.m_vulnerable, t.m_partScores, m_calls, t.m_numCalls, t.m_lowestLegalBid,
                  t.m_lastBid, t.m_lastBidder, t.m_doubleLegal, t.m_redoubleLegal, t.m_doubling, t.m_scoreType, profiles,
                  hand, t.m_interpretations, t.m_meanings, m_infos, m_meanings, m_communicator)
{
}

sCallerFigures CallerFigures(CTableSupervisor const& t)
{
    CSeatBiddingSituation seat(t);
    CBiddingSituation& situation = *seat;
    CTestMarks marks;
    // The figures are copied out only after all three analyses have run on this one situation, so
    // they are what it holds at the end of them.
    situation.mGeneralCaseAnalysis(marks);
    situation.mInterpAnalysis(marks);
    situation.mBiddingSpecificAnalysis(marks);
    sCallerFigures figures;
    figures.m_HCP = situation.m_HCP;
    figures.m_TP = situation.m_TP;
    for (int suit = CLUBS; suit <= SPADES; ++suit) figures.m_length[suit] = situation.m_length[suit];
    return figures;
}

namespace {

std::string RangeText(sRange const& range)
{
    return std::to_string(range.m_min) + "-" + std::to_string(range.m_max);
}

// The first range of the meaning that leaves the figures out, with the
// figure itself; both empty when the meaning holds them.
void FirstMisfit(CMeaning const& meaning, sCallerFigures const& figures, std::string& misfit, std::string& rule)
{
    // Indexed by suit, so the letters must keep the order CLUBS to SPADES.
    static constexpr const char* kSuits[] = {"C", "D", "H", "S"};
    // Both ends belong to the range: 4-10 holds 4 and 10 but not 11.
    auto outside = [](sRange const& range, int value) { return value < range.m_min || value > range.m_max; };
    misfit.clear();
    rule.clear();
    // HCP is tested before TP and TP before the lengths, and the first failure ends the search.
    // With 11 HCP against 4-10 the result is "HCP 11" and "HCP 4-10", even if a suit length is out
    // as well.
    if (outside(meaning.m_HCP, figures.m_HCP)) {
        misfit = "HCP " + std::to_string(figures.m_HCP);
        rule = "HCP " + RangeText(meaning.m_HCP);
        return;
    }
    if (outside(meaning.m_TP, figures.m_TP)) {
        misfit = "TP " + std::to_string(figures.m_TP);
        rule = "TP " + RangeText(meaning.m_TP);
        return;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (outside(meaning.m_length[suit], figures.m_length[suit])) {
            misfit = std::string(kSuits[suit]) + " length " + std::to_string(figures.m_length[suit]);
            rule = std::string(kSuits[suit]) + " " + RangeText(meaning.m_length[suit]);
            return;
        }
}

}  // namespace

std::string ExplanationMisfit(CCallInfo const& info, sCallerFigures const& figures, std::string* rule)
{
    std::string first, firstRule;
    for (size_t i = 0; i < info.m_alternatives.size(); ++i) {
        std::string misfit, misfitRule;
        FirstMisfit(info.m_alternatives[i], figures, misfit, misfitRule);
        // One fitting alternative is enough; *rule then keeps whatever the caller had in it.
        if (misfit.empty()) return "";
        // When none fits, the texts of alternative 0 are reported; later alternatives can only
        // clear the misfit, not replace it.
        if (i == 0) {
            first = misfit;
            firstRule = misfitRule;
        }
    }
    if (rule) *rule = firstRule;
    return first;
}

bool PassOfForcingCall(CTableSupervisor const& table, int index)
{
    // The test of index comes first, as the two calls before it are read next. Four seats call in
    // turn, so index - 2 is partner's call.
    if (index < 2 || table.m_calls[index] != PASS || table.m_calls[index - 1] != PASS) return false;
    CCallInfo const& partner = table.mGetAuctionInterp(index - 2);
    return partner.m_forcing && mIsBid(table.m_calls[index - 2]);
}

bool ScanComputerAuctions(CFixedLenVecPartnership2<sPairProfile> const& profiles, long first, long deals,
                          tScannedCall const& scanned, tBeforeCall const& before)
{
    sDealSourceSpecification source(DS_CONSECUTIVE);
    source.m_firstDealNumber = first;
    auto table = std::make_unique<CTableSupervisor>(
        source, DUPLICATE_SCORING, CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
        DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false),
        true, CTableSupervisor::m_unkeptStatistics);
    sCommand command;
    command.m_variety = table->m_nextVariety;
    long done = 0;
    bool auctionSeen = false;
    while (done < deals) {
        // The auction is also not in progress before a deal is on the table, so only its end after
        // it has been seen counts as a deal done.
        if (auctionSeen && !table->m_auctionInProgress) {
            // The auction is over: the play is of no interest here.
            ++done;
            auctionSeen = false;
            command.m_variety = CV_SKIP_TO_NEXT_DEAL;
        }
        const bool calling = table->m_auctionInProgress;
        sCallerFigures figures;
        if (calling) {
            auctionSeen = true;
            figures = CallerFigures(*table);
            if (before) before(*table);
        }
        const int index = table->m_numCalls;
        const uint64_t result = table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
        // The upper half of the result signals a refused step, the lower half names the command to
        // give next.
        if (result >> 32) return false;
        // Only a step that added exactly one call is reported.
        if (calling && table->m_numCalls == index + 1 && scanned) scanned(*table, index, figures);
        command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
    }
    return true;
}
