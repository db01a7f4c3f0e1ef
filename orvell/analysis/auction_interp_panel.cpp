#include "orvell/analysis/auction_interp_panel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QCloseEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "engine/supervisor/table_supervisor.h"
#include "orvell/analysis/auction_interp_panel_adv.h"
#include "orvell/analysis/interpretation_lines.h"
#include "orvell/base/orvell_state.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/shell/table_window.h"
#include "ui_auction_interp_panel.h"

namespace {
CAuctionInterpPanel* gPanel = nullptr;
}

void uFloatBesideTheTable(QDialog& panel) {
    panel.setWindowFlag(Qt::Tool, true);
    // Shown and clicked without taking the keyboard, which stays with the
    // table: the calls and cards typed there go on reaching it.
    panel.setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    panel.setAttribute(Qt::WA_ShowWithoutActivating, true);
    panel.setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : panel.findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    panel.setModal(false);
    panel.setAttribute(Qt::WA_DeleteOnClose, true);
}

void uShowBesideTheTable(QDialog& panel) {
    panel.show();
    panel.raise();
}

CAuctionInterpPanel* CAuctionInterpPanel::GetOpen() { return gPanel; }

CAuctionInterpPanel* CAuctionInterpPanel::GetInstance(COrvellState& session, QWidget* parent) {
    if (gPanel != nullptr) return gPanel;
    std::unique_ptr<CAuctionInterpPanel> panel(new CAuctionInterpPanel(session, parent));
    Ui::AuctionInterpretation form;
    form.setupUi(panel.get());
    gPanel = panel.get();
    if (!panel->Initialize(panel.get())) {
        gPanel = nullptr;
        return nullptr;
    }
    return panel.release();
}

CAuctionInterpPanel::CAuctionInterpPanel(COrvellState& session, QWidget* parent)
    : NCommandDialog(QStringLiteral("Auction Interpretation"), parent), m_session(session) {
    // A floating panel beside the table, not a modal dialog.
    uFloatBesideTheTable(*this);
}

CAuctionInterpPanel::~CAuctionInterpPanel() {
    m_session.RemoveListener(this);
    if (gPanel == this) gPanel = nullptr;
}

void CAuctionInterpPanel::RegisterControls() {
    Register(m_interpretations[NORTH], "InterpretationNorth");
    Register(m_interpretations[EAST], "InterpretationEast");
    Register(m_interpretations[SOUTH], "InterpretationSouth");
    Register(m_interpretations[WEST], "InterpretationWest");
    Register(m_conventions[NORTH], "ConventionNorth");
    Register(m_conventions[EAST], "ConventionEast");
    Register(m_conventions[SOUTH], "ConventionSouth");
    Register(m_conventions[WEST], "ConventionWest");
    RegisterDialogButton(AdvancedButton, "AdvancedButton", kCommandOK);
    RegisterDialogButton(CloseButton, "CloseButton", kCommandCancel);
}

void CAuctionInterpPanel::InitializeSelf() {
    LocalizeForm();
    uFloatBesideTheTable(*this);  // again, for the form's controls now built
    for (int seat = NORTH; seat <= WEST; ++seat) m_interpretations[seat]->setUndoRedoEnabled(false);
    m_session.AddListener(this);
    int const state = m_session.m_tableState;
    m_sawAuction = state == START_OF_AUCTION || state == DURING_AUCTION;
    UpdateInterpretations();
}

void CAuctionInterpPanel::UpdateInterpretations() {
    CTableSupervisor const* const table = m_session.m_tableSupervisor.get();
    for (int seat = NORTH; seat <= WEST; ++seat) {
        CMeaning const meaning = table != nullptr ? table->m_interpretations[seat].mCombineMeanings() : CMeaning{};
        m_interpretations[seat]->setPlainText(QString::fromStdString(uMeaningDescriptionOrNone(meaning, kHalfSign)));
    }
    if (table == nullptr || table->m_dealer == NO_PLAYER) return;
    CFixedLenVecPlayer4<int> const codes = uLatestConventions(
        table->m_dealer, table->mGetNumCalls(), [table](int i) { return table->mGetAuctionInterp(i).m_convention; });
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (codes[seat] >= 0) m_conventions[seat]->setText(QString::fromStdString(uConventionName(codes[seat])));
    }
}

void CAuctionInterpPanel::DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t) {
    // Every step of a deal under way (a call made or taken back) broadcasts this.
    if (message != kMsgUpdateVisibility) return;
    int const state = m_session.m_tableState;
    bool const inAuction = state == START_OF_AUCTION || state == DURING_AUCTION;
    // The auction just ended (or the deal was left): the panel goes with it.
    // Closed after the broadcast, which is still walking its listeners.
    if (m_sawAuction && !inAuction) {
        m_session.RemoveListener(this);
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    m_sawAuction = inAuction;
    UpdateInterpretations();
}

int CAuctionInterpPanel::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandCancel) {
        close();
        return kCommandHandled;
    }
    if (command.code == kCommandOK) {
        CAuctionInterpPanelAdv* const adv = CAuctionInterpPanelAdv::GetInstance(m_session, parentWidget());
        if (adv == nullptr) return kCommandHandled;
        hide();
        // At this panel's left edge, centred on it from top to bottom.
        adv->adjustSize();
        QRect const mine = frameGeometry();
        adv->move(mine.left(), mine.top() + (mine.height() - adv->frameGeometry().height()) / 2);
        uShowBesideTheTable(*adv);
        return kCommandHandled;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

void CAuctionInterpPanel::closeEvent(QCloseEvent* event) {
    m_session.RemoveListener(this);
    event->accept();
    QDialog::closeEvent(event);
}

void CAuctionInterpPanel::uOpen(CTableWindow& window) {
    if (CAuctionInterpPanelAdv* const adv = CAuctionInterpPanelAdv::GetOpen()) {
        adv->hide();
        adv->deleteLater();
    }
    bool const fresh = gPanel == nullptr;
    CAuctionInterpPanel* const panel = GetInstance(window.GetSession(), window.GetWindow());
    if (panel == nullptr) return;
    if (fresh) {
        // At its narrowest, so that it finds room beside the bidding panel.
        panel->adjustSize();
        panel->resize(panel->minimumSizeHint().expandedTo(QSize(0, panel->height())));
        panel->CenterOn(window.GetWindow());
    } else {
        panel->UpdateInterpretations();
    }
    uShowBesideTheTable(*panel);
    if (!fresh) return;
    // Shown, so that its frame is known: just right of the bidding panel when
    // that is showing, at the height it was centred at. Where the screen has
    // no room there, the nearest place inside the screen that leaves the
    // bidding panel uncovered; the close button stays within reach.
    QScreen const* const screen = window.GetWindow()->screen();
    QRect const room = screen != nullptr ? screen->availableGeometry() : QRect();
    QRect const frame = panel->frameGeometry();
    QPoint const inset = panel->pos() - frame.topLeft();  // the frame's left and top edges
    QWidget const* const bidding = window.GetAuctionPanel();
    QPoint wanted = frame.topLeft();
    QRect box;
    if (bidding != nullptr && bidding->isVisible()) {
        box = QRect(bidding->mapToGlobal(QPoint(0, 0)), bidding->size());
        wanted.setX(box.right() + 1);
    }
    int const edges = frame.height() - panel->height();  // the frame's title bar and bottom edge
    QRect const place =
        room.isValid() ? uInterpretationPlace(frame.size(), panel->minimumSizeHint().height() + edges, wanted, room, box)
                       : QRect(wanted, frame.size());
    if (place.height() != frame.height()) panel->resize(panel->width(), place.height() - edges);
    panel->move(place.topLeft() + inset);
}

QRect uInterpretationPlace(QSize frame, int shortest, QPoint wanted, QRect const& room, QRect const& box) {
    std::vector<QRect> keepClear;
    if (!box.isNull()) keepClear.push_back(box);
    QRect place(uNearestFreePlace(frame, wanted, room, keepClear), frame);
    if (box.isNull() || !place.intersects(box)) return place;
    // Nowhere free at this height: shorter, into the taller of the bands
    // above and below the bidding panel, when the panel can be that short.
    int const band = std::max(box.top() - room.top(), room.bottom() - box.bottom());
    if (band < shortest || band >= frame.height()) return place;
    QSize const shorter(frame.width(), band);
    return QRect(uNearestFreePlace(shorter, wanted, room, keepClear), shorter);
}
