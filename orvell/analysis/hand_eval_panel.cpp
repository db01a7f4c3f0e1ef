/*
 * Fills a one-of-a-kind window with the engine's valuation of the hand to act. The base class
 * makes the instance, the controls are bound by name, and the figures are then written into the
 * grid once. After that only the explanation text changes: a choice in the popup is sent as a
 * command, which looks up the pair's point-count method and loads the matching strings.
 */
#include "orvell/analysis/hand_eval_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

#include "engine/supervisor/table_supervisor.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_hand_eval_panel.h"

namespace {

// Per popup item: the first text (from 5600) and the number of texts.
constexpr int iStart[6] = {0, 1, 6, 11, 12, 14};
// Read with iStart at item - 1: item 3 has start 6 and length 5, so it joins texts 5606 to 5610.
constexpr int iLength[6] = {1, 5, 5, 1, 2, 3};

// Item 2 names the profile's point-count method: 8920 plus the card value.
constexpr int kPointCountTexts = 8920;

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

}  // namespace

CHandEvalPanel* CHandEvalPanel::GetInstance(QWidget* parent) { return uInstance(parent); }

CHandEvalPanel::CHandEvalPanel(QWidget* parent) : CFormWindow(parent, Qt::Window) {
    // Closing destroys the widget, and the base destructor then forgets the instance, so the next
    // request builds a new panel with fresh figures.
    setAttribute(Qt::WA_DeleteOnClose);
}

void CHandEvalPanel::RegisterControls() {
    Register(m_explanationPopup, "ExPB0");
    Register(m_explanationText, "Expl0");
    Register(m_highCardPoints, "HCPt4");
    Register(m_distributionPoints, "DsPt4");
    Register(m_biddingPoints, "BdPt4");
    Register(m_totalPoints, "ToPt4");
    Register(m_quickTricks, "QuTx4");
    Register(m_playingTricks, "PlTx4");
    // Every cell of the grid must be there.
    for (char const* row : kRows) {
        // Ids 0 to 3 only, as the totals (id 4) are bound above. The pointer is dropped because
        // mCell finds the cell by name again; its callers in InitializeSelf use the result without
        // a null check.
        for (int id = 0; id < 4; ++id) {
            QLabel* cell = nullptr;
            Register(cell, (std::string(row) + std::to_string(id)).c_str());
        }
    }
    if (m_explanationPopup != nullptr) {
        // Qt emits activated only for a choice by the user, so the setCurrentIndex call in
        // InitializeSelf does not run the command.
        QObject::connect(m_explanationPopup, &QComboBox::activated, this,
                         [this] { DoEventCommandProcess(NCommand{kExplanationPopup, true}); });
    }
}

QLabel* CHandEvalPanel::mCell(int row, int id) const {
    return findChild<QLabel*>(QString::fromLatin1(kRows[row]) + QString::number(id));
}

QString CHandEvalPanel::GetCellText(int row, int id) const {
    QLabel const* cell = mCell(row, id);
    return cell != nullptr ? cell->text() : QString();
}

QString CHandEvalPanel::GetExplanation() const { return m_explanationText->toPlainText(); }

// Takes a count of halves: 7 gives 7 / 2 = 3 and an odd remainder, so "3½". Zero gives "0", while
// 1 is handled first to avoid "0½".
QString CHandEvalPanel::uHalfTricks(int halves) {
    if (halves == 1) return QStringLiteral("½");
    QString text = QString::number(halves / 2);
    if (halves % 2 != 0) text += QStringLiteral("½");
    return text;
}

QString CHandEvalPanel::uExplanation(int item, eBiddingConventionCardValue pointCountMethod) {
    if (item < 1 || item > 6) return QString();
    if (item == 2) {
        // The count of the other methods is the short-suit count, as the evaluation's.
        int const method = pointCountMethod >= LONG_SUIT_POINT_COUNT && pointCountMethod <= FORUM_D_POINT_COUNT
                               ? pointCountMethod
                               : SHORT_SUIT_POINT_COUNT;
        return Text(kPointCountTexts + method);
    }
    QString text;
    for (int i = 0; i < iLength[item - 1]; ++i) text += Text(5600 + iStart[item - 1] + i);
    return text;
}

void CHandEvalPanel::InitializeSelf() {
    LocalizeForm();
    m_explanationText->setReadOnly(true);
    m_explanationText->setUndoRedoEnabled(false);
    m_explanationText->setContextMenuPolicy(Qt::NoContextMenu);
    m_explanationPopup->setCurrentIndex(0);
    m_explanationText->setPlainText(Text(5600));
    COrvellState* session = COrvellServices::GetOrvellState();
    CTableSupervisor const* table = session != nullptr ? session->m_tableSupervisor.get() : nullptr;
    // Without a table the panel still opens, with the first explanation but no seat in the title
    // and no figures filled in.
    if (table == nullptr) return;
    setWindowTitle(windowTitle() + " (" + uSeatName(table->m_playerToAct) + ")");
    sHandEvaluationData const data = table->mEvaluateCurrentPlayerHand();
    auto fill = [this](int id, int hcp, int distribution, int bidding, int quick, int playing) {
        mCell(0, id)->setText(QString::number(hcp));
        mCell(1, id)->setText(QString::number(distribution));
        mCell(2, id)->setText(QString::number(bidding));
        mCell(3, id)->setText(QString::number(hcp + distribution + bidding));
        // The engine passes trick counts doubled, so halves stay whole numbers until they are
        // written.
        mCell(4, id)->setText(uHalfTricks(quick));
        mCell(5, id)->setText(uHalfTricks(playing));
    };
    // The suit's value doubles as the cell id, so clubs to spades must be 0 to 3.
    for (int s = CLUBS; s <= SPADES; ++s) {
        eSuit const suit = static_cast<eSuit>(s);
        fill(s, data.m_highCardPoints[suit], data.m_distributionPoints[suit], data.m_biddingPoints[suit],
             data.m_quickTricksX2[suit], data.m_playingTricksX2[suit]);
    }
    fill(4, data.m_totalHighCardPoints, data.m_totalDistributionPoints, data.m_totalBiddingPoints,
         data.m_totalQuickTricksX2, data.m_totalPlayingTricksX2);
}

int CHandEvalPanel::DoEventCommandProcess(NCommand const& command) {
    if (command.code != kExplanationPopup) return kEventNotHandled;
    eBiddingConventionCardValue method = SHORT_SUIT_POINT_COUNT;
    COrvellState* session = COrvellServices::GetOrvellState();
    if (session != nullptr && session->m_tableSupervisor != nullptr) {
        method = session->GetCurrentPairProfile().m_conventionCard.mValue(POINT_COUNTING_METHOD);
    }
    // The popup counts from 0 and the items from 1. With nothing selected the index is -1, which
    // becomes item 0 and gives an empty text.
    m_explanationText->setPlainText(uExplanation(m_explanationPopup->currentIndex() + 1, method));
    return kCommandHandled;
}
