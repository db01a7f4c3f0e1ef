// The analysis windows' tests: a game window on a fresh application (the
// panels' commands installed), with the session's table put on a deal given
// as a PBN deal string, at the start of its auction or in a contract.
#pragma once

#include <QWidget>

#include "engine/model/deal_text.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/analysis/double_dummy_panel.h"
#include "orvell/analysis/hand_eval_panel.h"
#include "orvell/analysis/par_analysis_thread.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/analysis/processing_panel.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/table/game_window_test_support.h"

class CAnalysisFixture : public CGameWindowFixture {
protected:
    explicit CAnalysisFixture(unsigned scoringType = 4) : CGameWindowFixture(scoringType) {
        uInstallAnalysisWindows();
        uInstallScoreWindows();
        uInstallMatchWindows();
    }
    ~CAnalysisFixture() override {
        // The panels go before the session they read.
        delete CParContractWindow::GetExisting();
        delete CDoubleDummyPanel::GetExisting();
        delete CHandEvalPanel::GetExisting();
        delete CProcessingPanel::GetExisting();
        CParAnalysisThread::SetAnalysis(nullptr);
    }

    // The table on the deal, at the start of its auction.
    void Deal(char const* pbn, ePlayer dealer, bool nsVulnerable = false, bool ewVulnerable = false) {
        COrvellState& s = Session();
        ASSERT_TRUE(s.mCreateTS());
        s.m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
        ASSERT_TRUE(ParsePbnDeal(pbn, s.m_command.m_deal)) << pbn;
        s.m_command.m_player = dealer;
        s.m_command.m_nsVulnerable = nsVulnerable;
        s.m_command.m_ewVulnerable = ewVulnerable;
        s.mStep(true);
        ASSERT_EQ(s.m_lastErrorCode, TS_NO_ERROR);
        ASSERT_EQ(s.m_tableState, START_OF_AUCTION);
    }
    // The table on the deal in a contract, at the opening lead.
    void DealInContract(char const* pbn, ePlayer declarer, int call, eContractDoubling doubling = UNDOUBLED) {
        Deal(pbn, declarer);
        COrvellState& s = Session();
        s.m_command.m_variety = CV_SPECIFY_CONTRACT;
        s.m_command.m_contract = sContract{declarer, call, doubling};
        s.mStep(true);
        ASSERT_EQ(s.m_tableState, START_OF_CARDPLAY);
    }
    int Command(tFourCharCode code) { return window->DoEventCommandProcess(NCommand{code}); }
};
