/*
 * Joins the auction grid and the call buttons in one frame and keeps them in step with the
 * session's table. Clicks on the buttons and keys both end in mCall, which hands a call to the
 * owner's handler only while mBoxOpen allows it; the panel does not make the call itself. mUpdate
 * refreshes the announcement tag, the bold seat name, the buttons and the grid. Suggested and
 * flashing calls share one timer and one pending call in the grid. While the panel is frozen,
 * updates and input stop before they read the session.
 */
#include "orvell/views/auction_panel.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/profiles/convention_card_enums.h"
#include "kit/command.h"
#include "kit/localization.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/call_button.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/views/call_grid.h"
#include "orvell/views/call_table_view.h"

CAuctionPanel::CAuctionPanel(COrvellState& session, QWidget* parent) : QFrame(parent), m_session(session) {
    setObjectName(QStringLiteral("AuctionPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // The auction grid, under the seats in its column order, beside the bidding box.
    // (No layout of layouts: a scale change must reach the panel's size at once.)
    auto* layout = new QHBoxLayout(this);
    auto* auction = new CCallTableBox(&session, QStringLiteral("AuctionHeader"), this);
    m_header = auction->GetHeader();
    m_grid = auction->GetGrid();
    layout->addWidget(auction, 0, Qt::AlignTop);
    // Grid clicks count only while the session waits for the call to change; at other times they
    // are dropped here.
    m_grid->SetClickHandler([this](int cell) {
        if (m_session.m_forceBidPending && m_cellHandler) m_cellHandler(cell);
    });
    m_buttons = new CCallButtonBox(this);
    m_buttons->SetCallHandler([this](int call) { mCall(call); });
    layout->addWidget(m_buttons);
    // Comes last because it uses the layout, grid and buttons made above. m_scale starts at 0, so
    // a scale of 1 is not taken for unchanged and the first sizes are really set.
    mSetScale(1);
}

CAuctionPanel::~CAuctionPanel() {
    // The tag is normally a child of the panel's parent, so Qt would not delete it with the panel.
    // When it is the panel's own child, Qt does that and it is left alone here.
    if (m_announcementTag != nullptr && m_announcementTag->parent() != this) delete m_announcementTag;
}

void CAuctionPanel::mSetScale(double scale) {
    if (scale <= 0 || scale == m_scale) return;
    m_scale = scale;
    setFont(uScaledFont(QApplication::font(), scale));
    // Adding 0.5 before the cast rounds to the nearest pixel: at scale 1.25 the margin is 7.5,
    // which becomes 8, and the grid's least width below is 4 * 44 * 1.25 = 220.
    int const margin = static_cast<int>(6 * scale + 0.5);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(static_cast<int>(8 * scale + 0.5));
    m_grid->SetScale(scale);
    m_grid->setMinimumWidth(static_cast<int>(4 * 44 * scale + 0.5));
    m_grid->parentWidget()->updateGeometry();
    // A larger least size has already made the grid larger than its box gives
    // it; the box lays it out again now (its columns and rows are counted over
    // the grid's own size), not only when its size next changes.
    if (QLayout* box = m_grid->parentWidget()->layout()) {
        box->invalidate();
        box->activate();
    }
    m_buttons->SetScale(scale);
    layout()->invalidate();
}

sCallLegality CAuctionPanel::uLegality(COrvellState const& session) {
    sCallLegality legal;
    // One above the highest bid, so without a table or a running auction no bid is high enough to
    // be legal.
    legal.lowestBid = SEVEN_NOTRUMPS + 1;
    CTableSupervisor const* table = session.m_tableSupervisor.get();
    if (table == nullptr || !table->m_auctionInProgress) return legal;
    legal.lowestBid = table->m_lowestLegalBid;
    legal.doubleLegal = table->m_doubleLegal;
    legal.redoubleLegal = table->m_redoubleLegal;
    return legal;
}

// Unfreezing does not make up for updates skipped meanwhile; the caller has to call mUpdate
// afterwards to bring the panel up to date.
void CAuctionPanel::SetFrozen(bool frozen) {
    m_frozen = frozen;
    m_grid->SetFrozen(frozen);
}

// The frozen test comes first, before anything of the session is read. The range test must precede
// the look into m_humanSeats, since the player to act may be no seat at all. A picked cell opens
// the box even for a seat the computer plays, but automatic play keeps it closed.
bool CAuctionPanel::mBoxOpen() const {
    if (m_frozen) return false;
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    int const state = m_session.m_tableState;
    return table != nullptr && (state == START_OF_AUCTION || state == DURING_AUCTION) &&
           table->m_playerToAct >= NORTH && table->m_playerToAct <= WEST &&
           (table->m_humanSeats[table->m_playerToAct] || m_cellPicked) && !OrvellUtils::uInAutoPlay(m_session);
}

void CAuctionPanel::SetCellPicked(bool picked) {
    m_cellPicked = picked;
    mUpdate();
}

void CAuctionPanel::mUpdate() {
    if (m_frozen) return;
    mShowAnnouncement();
    bool const person = mBoxOpen();
    mMarkSeatOnTurn();
    m_buttons->mUpdate(uLegality(m_session), person);
    m_buttons->setEnabled(person);
    m_grid->update();
    // Focus is taken only when a person may call, so that typed calls arrive here; on other turns
    // it stays where it is.
    if (person) setFocus();
}

void CAuctionPanel::mMarkSeatOnTurn() {
    // The seat on turn's name stands in bold while the auction lasts.
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    int const state = m_session.m_tableState;
    // This range of states is wider than mBoxOpen's, so the mark also follows an auction the
    // computer conducts. Outside it, NO_PLAYER matches no name and the bold is taken off.
    int const onTurn = table != nullptr && state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION
                           ? table->m_playerToAct
                           : NO_PLAYER;
    for (QLabel* name : m_header->findChildren<QLabel*>()) {
        QVariant const seat = name->property(kSeatProperty);
        if (!seat.isValid()) continue;
        QFont font;  // only the weight is set: the rest follows the panel's font
        font.setBold(seat.toInt() == onTurn);
        name->setFont(font);
    }
}

bool CAuctionPanel::IsSeatMarked(ePlayer seat) const {
    for (QLabel const* name : m_header->findChildren<QLabel*>()) {
        // The validity test matters because a missing property converts to 0, which could pass for
        // a seat numbered 0.
        if (name->property(kSeatProperty).toInt() == seat && name->property(kSeatProperty).isValid()) {
            return name->font().bold();
        }
    }
    return false;
}

// Kind 1 takes its range from the table, counted from ONE_NT_10_12: five above it is "15-17".
// Kinds 2 to 5 take strings 9062 to 9065, after the leading word from 9066. A range or kind
// outside these gives an empty string, which shows no tag.
QString CAuctionPanel::uAnnouncementText(int kind, int oneNotrumpRange) {
    static char const* const kRanges[] = {"10-12", "11-13", "12-14", "13-15", "14-16", "15-17", "16-18"};
    QString const announcement = OrvellStringTable::GetString(9066).ToQString();
    if (kind == 1) {
        int const range = oneNotrumpRange - ONE_NT_10_12;
        if (range < 0 || range > 6) return QString();
        return announcement + QStringLiteral(": ") + QLatin1String(kRanges[range]) + QStringLiteral(" ") +
               NBundleString(QStringLiteral("HCP"));
    }
    if (kind < 2 || kind > 5) return QString();
    return announcement + QStringLiteral(": ") + OrvellStringTable::GetString(9060 + kind).ToQString();
}

// The tag is made at the first announcement and then reused; without a text it is hidden, not
// deleted.
void CAuctionPanel::mShowAnnouncement() {
    QString const text = m_announcementSource ? m_announcementSource() : QString();
    if (text.isEmpty()) {
        if (m_announcementTag != nullptr) m_announcementTag->hide();
        return;
    }
    if (m_announcementTag == nullptr) {
        // Over the table beside the panel, as a help tag is: it may reach below the panel.
        m_announcementTag = new QLabel(parentWidget() != nullptr ? parentWidget() : this);
        m_announcementTag->setObjectName(QStringLiteral("AnnouncementTag"));
        // Clicks go through it to the grid and the buttons under it.
        m_announcementTag->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_announcementTag->setAutoFillBackground(true);
        m_announcementTag->setFrameShape(QFrame::Box);
        m_announcementTag->setMargin(3);
        QPalette palette = m_announcementTag->palette();
        // A label paints with the Window and WindowText roles, so the tooltip colours are copied
        // into those.
        palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
        m_announcementTag->setPalette(palette);
    }
    m_announcementTag->setFont(font());
    m_announcementTag->setText(text);
    // The size must be settled before placing, which uses the tag's width to keep it inside the
    // right edge.
    m_announcementTag->adjustSize();
    // While the panel is hidden the tag stays hidden too, and mPlaceAnnouncement then does
    // nothing.
    if (!isHidden()) m_announcementTag->show();
    mPlaceAnnouncement();
}

void CAuctionPanel::mPlaceAnnouncement() {
    if (m_announcementTag == nullptr || m_announcementTag->isHidden()) return;
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    int const calls = table != nullptr ? table->m_numCalls : 0;
    // Calls are numbered from 0, so the last one is calls - 1. Without a call the rectangle is
    // null and the tag is hidden.
    QRect const cell = calls > 0 ? m_grid->GetBidRect(calls - 1) : QRect();
    if (cell.isNull()) {
        m_announcementTag->hide();
        return;
    }
    // Left-aligned under the last call's cell, one cell lower; moved left
    // only where it would reach past the right edge of what it stands over.
    QPoint const below = cell.bottomLeft() + QPoint(0, cell.height() + 1);
    QWidget* const over = m_announcementTag->parentWidget();
    // mapTo needs an ancestor of the grid. When the tag hangs on another widget, the point goes up
    // to the window first and from there down to that widget.
    QPoint at = m_grid->mapTo(over == this ? this : window(), below);
    if (over != this) at = over->mapFrom(window(), at);
    // Over a widget 300 wide, a tag 120 wide wanted at 250 moves to 180. The outer max puts a tag
    // wider than the widget at 0, so its start stays readable.
    at.setX(std::max(0, std::min(at.x(), over->width() - m_announcementTag->width())));
    m_announcementTag->move(at);
    m_announcementTag->raise();
}

// The tag is usually the panel's sibling, so Qt does not hide it along with the panel. The move
// and resize handlers reposition it for the same reason.
void CAuctionPanel::hideEvent(QHideEvent* event) {
    if (m_announcementTag != nullptr) m_announcementTag->hide();
    QFrame::hideEvent(event);
}

void CAuctionPanel::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    mPlaceAnnouncement();
}

void CAuctionPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    mPlaceAnnouncement();
}

// mBlink comes first because it clears the previous hint, including m_hintButton. A redouble
// lights the double button, which serves both calls.
void CAuctionPanel::mShowHint(int call) {
    mBlink(call);
    m_hintButton = m_buttons->GetButton(call == REDOUBLE ? DBL : call);
    if (m_hintButton != nullptr) m_hintButton->setDown(true);
}

void CAuctionPanel::mFlashCall(int call) { mBlink(call); }

// Ends any earlier hint, then shows the call at once; the timer's first tick hides it after 300
// ms. The timer is made once and restarted for later hints.
void CAuctionPanel::mBlink(int call) {
    mClearHint();
    if (m_flashTimer == nullptr) {
        m_flashTimer = new QTimer(this);
        m_flashTimer->setObjectName(QStringLiteral("CallFlash"));
        m_flashTimer->setInterval(kBlinkMilliseconds);
        connect(m_flashTimer, &QTimer::timeout, this, [this] { mCheckForHint(); });
    }
    m_hintCall = call;
    m_flashOn = true;
    m_grid->SetPendingCall(call, true);
    m_flashTimer->start();
}

void CAuctionPanel::mCheckForHint() {
    if (m_hintCall == INVALID_BID) return;
    m_flashOn = !m_flashOn;
    m_grid->SetPendingCall(m_hintCall, m_flashOn);
    // Paints at once instead of queuing an update, so each step of the blink is seen.
    m_grid->repaint();
}

void CAuctionPanel::mHintReset() {
    mClearHint();
    m_grid->SetPendingCall(INVALID_BID, false);
}

// Leaves the grid's pending call alone: mHintReset and mCall take it off themselves, and mBlink
// replaces it.
void CAuctionPanel::mClearHint() {
    m_hintCall = INVALID_BID;
    if (m_hintButton != nullptr) m_hintButton->setDown(false);
    m_hintButton = nullptr;
    if (m_flashTimer != nullptr) m_flashTimer->stop();
}

void CAuctionPanel::mCall(int call) {
    // Checked again here, because the turn may have changed since the button was enabled.
    if (!mBoxOpen()) return;
    mClearHint();
    m_keys.mClear();
    m_grid->SetPendingCall(INVALID_BID, false);
    // The handler runs last, so a hint or update it causes is not wiped by the clearing above.
    if (m_handler) m_handler(call);
}

int CAuctionPanel::mKey(char16_t key) {
    if (!mBoxOpen()) return kEventNotHandled;
    sCallLegality const legal = uLegality(m_session);
    switch (m_keys.mKey(key, legal)) {
        case KEY_SUBMIT:
            // A typed call goes before the suggested one. With neither, Return does nothing but
            // still counts as handled. The call is passed by value, so mCall may clear m_hintCall
            // without losing it.
            if (m_keys.m_typedCall != INVALID_BID) {
                mCall(m_keys.m_typedCall);
            } else if (m_hintCall != INVALID_BID) {
                mCall(m_hintCall);
            }
            return kCommandHandled;
        case KEY_CLEAR:
            m_keys.mClear();
            mClearHint();
            m_grid->SetPendingCall(INVALID_BID, false);
            return kCommandHandled;
        case KEY_USED:
            // The typed call takes the place of the one on show (and blinks as it did).
            if (m_hintCall != INVALID_BID) m_hintCall = m_keys.m_typedCall;
            // Without a hint the timer is not running, so the typed call stands still in the grid.
            m_grid->SetPendingCall(m_keys.m_typedCall, true);
            return kCommandHandled;
        default:
            return kEventNotHandled;
    }
}

// The timer does not exist until the first blink, hence the null test.
bool CAuctionPanel::IsFlashing() const { return m_flashTimer != nullptr && m_flashTimer->isActive(); }
