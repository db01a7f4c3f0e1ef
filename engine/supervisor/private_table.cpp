/*
 * Builds bridge tables on which the computer holds all four seats, and drives them one command at
 * a time. The table the caller owns carries all the state between calls; these functions keep none
 * of their own. A new deal goes in as two commands, a skip and then a specified deal, each sent
 * through StepPrivateTable. Playing a deal out adds an optional contract and then repeats a single
 * step command until the table suggests scoring.
 */
#include "engine/supervisor/private_table.h"

namespace {

// Older signalling settings of a private table's profiles.
constexpr int kSuitSignalChoices[30] = {0, 2, 1, 0, 2, 0, 2, 3, 0, 0, 1, 0, 0, 0, 1,
                                        1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
// One entry longer than the suit table. The copying loops in PrivateTableProfile repeat the sizes
// 30, 31 and 14 as literals, so a change of size must be made in both places.
constexpr int kNotrumpSignalChoices[31] = {0, 0, 1, 3, 2, 0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 1,
                                           1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kGeneralSignalChoices[14] = {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};

}  // namespace

sPairProfile PrivateTableProfile()
{
    sPairProfile profile;
    profile.m_testSwitch = false;
    profile.m_randomPlay = false;
    profile.m_traceFlowcharts = false;
    profile.m_doubleDummyCardplay = false;
    profile.m_refineAtLevelZero = false;
    profile.m_testKind = 0;
    profile.m_overcallingRiskiness = profile.m_preemptingRiskiness = profile.m_openingRiskiness = 0;
    profile.m_playingLevel.m_biddingLevel = 0;
    profile.m_playingLevel.m_openingLeadLevel = 0;
    for (int t = 0; t < 12; ++t) profile.m_playingLevel.m_aTrickLevels[t] = 0;
    for (int i = 0; i < 30; ++i) profile.m_aOldSignalsAgainstSuit[i] = kSuitSignalChoices[i];
    for (int i = 0; i < 31; ++i) profile.m_aOldSignalsAgainstNT[i] = kNotrumpSignalChoices[i];
    for (int i = 0; i < 14; ++i) profile.m_aOldSignalsGeneral[i] = kGeneralSignalChoices[i];
    return profile;
}

std::unique_ptr<CTableSupervisor> MakePrivateTable(eDealScoreType const& scoreType,
                                                   CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    // A refused argument, such as a score type of 7, still yields a non-null table; the refusal
    // shows only in its state, NEVER_CORRECTLY_CONSTRUCTED. All private tables share the one
    // static statistics object.
    return std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED), scoreType, none, profiles,
                                              DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, none, true,
                                              CTableSupervisor::m_unkeptStatistics);
}

eCommandVariety StepPrivateTable(CTableSupervisor& table, sCommand const& command, CThreadCommunicator& communicator)
{
    // Only the low 32 bits of the step's result name the next variety: a low half of 18 gives
    // CV_SCORE_THIS_DEAL whatever stands above it.
    return static_cast<eCommandVariety>(table.mStep(command, communicator) & 0xFFFFFFFFu);
}

void DealNumberOnPrivateTable(CTableSupervisor& table, long const& n, CThreadCommunicator& communicator)
{
    sCommand command;
    command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    StepPrivateTable(table, command, communicator);
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_dealNumber = n;
    StepPrivateTable(table, command, communicator);
}

void PlayDealOnPrivateTable(CTableSupervisor& table, CDeal const& deal, ePlayer const& dealer, bool const& nsVulnerable,
                            bool const& ewVulnerable, sContract const& imposed, CThreadCommunicator& communicator)
{
    sCommand command;
    command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    StepPrivateTable(table, command, communicator);
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = deal;
    command.m_player = dealer;
    // The hands are given outright here, so the number is just 0; DealNumberOnPrivateTable does
    // the reverse and leaves the command's hands at their default.
    command.m_dealNumber = 0;
    command.m_nsVulnerable = nsVulnerable;
    command.m_ewVulnerable = ewVulnerable;
    StepPrivateTable(table, command, communicator);
    // Without an imposed contract the step loop below runs the auction as well as the play.
    if (imposed.m_contractCall > 0) {
        command.m_variety = CV_SPECIFY_CONTRACT;
        command.m_contract = imposed;
        // The command holds its own copy, so the caller's contract keeps its doubling while the
        // table plays it undoubled.
        command.m_contract.m_contractDoubling = UNDOUBLED;
        StepPrivateTable(table, command, communicator);
    }
    // Every call and card is the computer's; a refused step cannot repeat
    // for ever, since the supervisor falls back to a legal choice.
    command = sCommand();
    command.m_variety = CV_STEP_FORWARD;
    // The longest possible auction has 319 calls and the play 52 cards, so 2000 steps leave ample
    // room. The loop stops when scoring is suggested and does not send that command; running out
    // of steps is not reported either.
    for (int steps = 0; steps < 2000; ++steps)
        if (StepPrivateTable(table, command, communicator) == CV_SCORE_THIS_DEAL) break;
}
