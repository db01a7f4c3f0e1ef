/*
 * Shows a duplicate score in two rows, the first table and its replay, taken from the session's
 * table supervisor. InitializeSelf sets the buttons from the table's state and then calls
 * mUpdateScore, which fills in as much as has been scored: totals first, then the first table,
 * then the second with the comparison. The par-contract window is opened as a child of the sheet
 * but handed to the sheet's parent on destruction.
 */
#include "orvell/scores/score_duplicate.h"

#include <QAbstractButton>
#include <QLabel>

#include "engine/supervisor/table_supervisor.h"
#include "kit/localization.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/contract_view.h"
#include "orvell/shell/table_window.h"
#include "ui_score_duplicate.h"

namespace {

// The figures of a row after its contract, by their ControlID signatures.
constexpr char const* kFigures[7] = {"TTrk", "TOvr", "TBon", "TSco", "TDif", "TImp", "TTot"};
// These index both kFigures and the second dimension of m_figures, so their order must stay that
// of the signatures in kFigures.
enum eFigure : int { TRICK, OVER, BONUS, SCORE, DIFFERENCE, IMPS, TOTAL };

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A contract as the sheet writes it: "4♠* by South", "Passed Out".
QString ContractText(int contract, ePlayer declarer, eContractDoubling doubling) {
    // A contract of level 0 means that nobody bid, so declarer and doubling are not looked at.
    if (BID_LEVEL(contract) == 0) return Text(7928);
    return OrvellUtils::ContractToString(contract, declarer, doubling, DOUBLING_STARS, false).ToQString();
}

}  // namespace

CScoreDuplicate* CScoreDuplicate::Create(COrvellState& session, QWidget* parent) {
    auto* sheet = new CScoreDuplicate(session, parent);
    Ui::ScoreDuplicate form;
    form.setupUi(sheet);
    if (!sheet->Initialize(sheet)) {
        delete sheet;
        return nullptr;
    }
    return sheet;
}

CScoreDuplicate::CScoreDuplicate(COrvellState& session, QWidget* parent)
    : CScoreSheet(QStringLiteral("Score Duplicate"), session, parent) {}

// This must happen in the destructor's body: the QWidget base destructor runs afterwards and
// deletes whatever children the sheet still has. The parent test leaves alone a window that
// already belongs elsewhere, and the QPointer is null if the window is gone.
CScoreDuplicate::~CScoreDuplicate() {
    // The par-contract window outlives the sheet, over the sheet's own parent.
    if (m_parContract && m_parContract->parentWidget() == this) {
        // setParent hides a widget, so its visibility is read beforehand and a visible window is
        // shown again afterwards.
        bool const shown = m_parContract->isVisible();
        m_parContract->setParent(parentWidget(), Qt::Window);
        if (shown) m_parContract->Select();
    }
}

// Row numbers in the signatures start at 1: the first table has TCon1 and TTrk1 to TTot1, the
// replay TCon2 and TTrk2 to TTot2. TTot0 is the label above the totals, not a row's figure.
void CScoreDuplicate::RegisterControls() {
    for (int row = 0; row < 2; ++row) {
        QByteArray const id = QByteArray::number(row + 1);
        Register(m_contract[row], ("TCon" + id).constData());
        for (int f = 0; f < 7; ++f) Register(m_figures[row][f], (kFigures[f] + id).constData());
    }
    Register(m_totals, "TTot0");
    RegisterSheetButtons("Save0");
    RegisterDialogButton(m_skipReplayButton, "Repl0", kSkipReplay);
    RegisterDialogButton(m_parContractButton, "ParC0", kParContract);
}

QAbstractButton* CScoreDuplicate::GetButton(char const* name) const {
    return findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void CScoreDuplicate::InitializeSelf() {
    LocalizeForm();
    m_parContract = nullptr;
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    // Without a supervisor this counts as no replay, and the sheet can still be set up.
    bool const replay = table != nullptr && table->m_duplicateReplay;
    int const state = m_session.m_tableState;
    // Skip Replay, in the place of Save Score, just after the first table of a board was scored.
    if (replay || state != END_OF_DEAL) {
        m_skipReplayButton->hide();
        m_saveButton->show();
    }
    // In a Chicago game the score can be neither cleared nor the replay skipped from here, and the
    // sheet has its own title.
    if (m_session.m_chicagoDeal != 0) {
        m_clearButton->setEnabled(false);
        m_skipReplayButton->setEnabled(false);
        setWindowTitle(Text(8142));
    }
    // The button tests add up, since none of them enables a button again. Clear is left enabled
    // only after a replay, outside Chicago, and once the state is past the card play.
    if (replay) {
        m_parContractButton->show();
    } else {
        m_clearButton->setEnabled(false);
    }
    // This comparison, like the one in mUpdateScore, relies on the order of the table states:
    // everything up to and including the card play counts as unfinished.
    if (state <= DURING_CARDPLAY) {
        m_clearButton->setEnabled(false);
        m_skipReplayButton->setEnabled(false);
    }
    mUpdateScore();
}

void CScoreDuplicate::mUpdateScore() {
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    if (table == nullptr) return;
    // Works on a copy of the score, while the contracts below are read from the supervisor itself.
    CDuplicateScore const score = table->m_duplicateScore;
    int const boards = score.m_boardsCompared;
    m_totals->setText(boards == 0   ? Text(7093)
                      : boards == 1 ? Text(7094)
                                    : Text(7713).replace(QStringLiteral("%d"), QString::number(boards)));
    m_figures[0][TOTAL]->setText(OrvellUtils::uIntToString(score.m_aImps[0]).ToQString());
    m_figures[1][TOTAL]->setText(OrvellUtils::uIntToString(score.m_aImps[1]).ToQString());

    // The first table's contract: the saved one once its replay was scored,
    // the one at the table while the replay is still to come.
    bool const secondTableNext = score.m_secondTableNext;
    // No board has been compared and no replay is due, so there is no row to show beyond the
    // totals already set.
    if (!secondTableNext && boards == 0) return;
    int const state = m_session.m_tableState;
    // From the start of the auction to the end of the play the contract fields are blanked, even
    // where the row's figures are shown.
    bool const playing = state >= START_OF_AUCTION && state <= DURING_CARDPLAY;
    auto showContract = [playing](CContractView* view, int contract, ePlayer declarer, eContractDoubling doubling) {
        view->SetTextValue(playing ? QString() : ContractText(contract, declarer, doubling));
    };
    if (secondTableNext) {
        showContract(m_contract[0], table->m_contract, table->m_declarer, table->m_doubling);
    } else {
        showContract(m_contract[0], table->m_firstTableContract, table->m_firstTableDeclarer,
                     table->m_firstTableDoubling);
    }
    auto number = [](int n) { return QString::number(n); };
    auto showRow = [&](int row) {
        m_figures[row][TRICK]->setText(number(score.m_aTrickScore[row]));
        m_figures[row][OVER]->setText(number(score.m_aOverUnderScore[row]));
        m_figures[row][BONUS]->setText(number(score.m_aBonusScore[row]));
        m_figures[row][SCORE]->setText(number(score.m_aTableScore[row]));
    };
    showRow(0);
    // With the replay still to come the supervisor holds only the first table's result, so the
    // second row and the comparison are left out.
    if (secondTableNext) return;
    // The board compared: the difference and the IMPs on the row that gained.
    int const difference = score.m_aTableScore[0] - score.m_aTableScore[1];
    // The sign of m_lastImps picks the row. Table scores of 620 and 170 differ by 450, shown on
    // the first row when the IMPs are positive; with 170 and 620 the difference is -450 and the
    // second row shows 450, both figures negated. At 0 IMPs neither row is filled, even if the
    // scores differ slightly.
    if (score.m_lastImps > 0) {
        m_figures[0][DIFFERENCE]->setText(number(difference));
        m_figures[0][IMPS]->setText(number(score.m_lastImps));
    }
    showContract(m_contract[1], table->m_contract, table->m_declarer, table->m_doubling);
    showRow(1);
    if (score.m_lastImps < 0) {
        m_figures[1][DIFFERENCE]->setText(number(-difference));
        m_figures[1][IMPS]->setText(number(-score.m_lastImps));
    }
}

int CScoreDuplicate::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kParContract) {
        mOpenParContract();
        return kCommandHandled;
    }
    return CScoreSheet::DoEventCommandProcess(command);
}

// The sheet is passed as the window's parent, which is why the destructor has to move the window.
// Nothing opens when there is no table window.
void CScoreDuplicate::mOpenParContract() {
    if (CTableWindow* gameWindow = CTableWindow::GetInstance()) {
        // A press while the analysis runs opens nothing; the window it makes is kept.
        if (CParContractWindow* window = CParContractWindow::uOpen(*gameWindow, this)) m_parContract = window;
    }
}

QString CScoreDuplicate::mProposedName() const { return QString::fromLatin1(CScoreFile::kDuplicateFileName); }

// Needs a live table supervisor, as the score is written straight from it and not from the labels.
eScoreFileError CScoreDuplicate::mWriteScore(std::string const& path) const {
    return CScoreFile::mWrite(path, m_session.m_tableSupervisor->m_duplicateScore);
}
