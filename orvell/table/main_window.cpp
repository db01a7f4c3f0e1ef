/*
 * Controls the game window: it builds the views, lays them out, and turns clicks, keys, menu
 * commands and session messages into steps of the deal. Commands pass through
 * DoEventCommandProcess and its gates; deal events are posted to an event receiver and come back
 * through DoEvent, which holds them while an analysis runs. Session messages arrive in DoMessage
 * and mostly ask for a redraw. A worker thread may be stepping the session, so code that reads it
 * for display first asks whether it is in use and otherwise leaves a flag for later. Hand
 * visibility, deal text and menus are derived anew from facts gathered out of the session.
 */
#include "orvell/table/main_window.h"

#include "orvell/table/message_feed.h"

#include <cmath>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/shell/plain_main_window.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/start_view.h"
#include "orvell/shell/toolbar.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_text.h"
#include "orvell/table/hand_visibility.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/deal_printing.h"
#include "orvell/table/review_panels.h"
#include "orvell/table/table_menus.h"
#include "ui_main_window.h"

namespace {

// Does not own the window. Create fills it when it is empty and the destructor of that same window
// clears it, so a second window made through Create does not displace the first.
CMainWindow* sInstance = nullptr;

// The share of the content width the text beside the table takes.
constexpr double kTextViewShare = 0.215;

QColor ToQColor(NColor const& c) { return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha); }

NColor PreferenceColour(NPreferences const& preferences, char const* key, NColor fallback) {
    NColor colour = fallback;
    NColor::FromVariant(preferences.GetValue(QString::fromLatin1(key)), colour);
    return colour;
}

// Routes the window's own events, its keys and its size changes to the controller.
class CWindowEvents : public QObject {
public:
    CWindowEvents(CMainWindow& window, QObject* parent) : QObject(parent), m_window(window) {}

    // Receives what PostCustomEvent and PostCommand queued. The event's m_isCommand decides
    // whether its code goes through the command gates or straight to the deal events.
    bool event(QEvent* event) override {
        if (event->type() == CTableEvent::uType()) {
            auto* own = static_cast<CTableEvent*>(event);
            if (own->m_isCommand) {
                m_window.DoEventCommandProcess(NCommand{own->m_kind, false});
            } else {
                m_window.DoEvent(own->m_kind);
            }
            return true;
        }
        return QObject::event(event);
    }

    // The filter sits on both the window and its content, hence the tests of watched. Returning
    // true swallows the event; a resize or a move is only noted and goes on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == m_window.GetContent()) {
            m_window.DoEventWindowBoundsChanged();
        } else if (event->type() == QEvent::Move && watched == m_window.GetWindow()) {
            // Only moved: the content keeps its layout, the window's place is kept.
            m_window.mKeepWindowFrame();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keys with Ctrl are the menus' shortcuts.
            if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return false;
            // Zero stands for no character. A key that yields no text, such as Shift alone, keeps
            // it and is not offered to the window.
            char16_t code = 0;
            switch (key->key()) {
                case Qt::Key_Left: code = kKeyLeft; break;
                case Qt::Key_Right: code = kKeyRight; break;
                case Qt::Key_Up: code = kKeyUp; break;
                case Qt::Key_Down: code = kKeyDown; break;
                case Qt::Key_Return: code = kKeyReturn; break;
                case Qt::Key_Enter: code = kKeyEnter; break;
                case Qt::Key_Escape: code = kKeyEscape; break;
                default: code = key->text().isEmpty() ? 0 : key->text().at(0).unicode(); break;
            }
            // A key nobody handles falls through to the widget it was meant for.
            if (code != 0 && m_window.DoEventTextInputUnicodeForKeyEvent(code) == kCommandHandled) return true;
        } else if (event->type() == QEvent::Close && watched == m_window.GetWindow()) {
            if (!m_window.mCloseBoxPressed()) {
                // The ignored event tells Qt that the close was refused, and returning true keeps
                // the window from handling it and accepting it after all.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CMainWindow& m_window;
};

bool InCardPlay(int state) { return state == START_OF_CARDPLAY || state == DURING_CARDPLAY; }

}  // namespace

QEvent::Type CTableEvent::uType() {
    // Registered once and kept in a static: each call of registerEventType gives a new number, and
    // the receiver would not recognise an event posted under another one.
    static int const type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
}

// ---------------------------------------------------------------- life cycle

// The windows the table opens reach it through its interface.
[[maybe_unused]] bool const kTableWindowJoined =
    (CTableWindow::SetInstanceSource([]() -> CTableWindow* { return CMainWindow::GetInstance(); }), true);

CMainWindow* CMainWindow::GetInstance() {
    // Built on first use, and null as long as the application or its session does not exist, so a
    // caller during start-up has to expect null.
    if (sInstance == nullptr) {
        COrvellServices* app = COrvellServices::Get();
        if (app == nullptr || COrvellServices::GetOrvellState() == nullptr) return nullptr;
        sInstance = Create(*COrvellServices::GetOrvellState(), app->GetPreferences());
    }
    return sInstance;
}

CMainWindow* CMainWindow::Create(COrvellState& session, NPreferences& preferences) {
    std::unique_ptr<CMainWindow> controller(new CMainWindow(session, preferences));
    // The program's frame (its menus) around the table's own content.
    QMainWindow* const window = CPlainMainWindow::CreateFrame();
    auto* content = new QWidget;
    Ui::GameTableWindow ui;
    ui.setupUi(content);
    QWidget* const central = window->centralWidget();
    // A frame whose central widget has a layout keeps what is already in it and takes the table in
    // addition. Otherwise the table becomes the central widget.
    if (central != nullptr && central->layout() != nullptr) {
        central->layout()->addWidget(content);
    } else {
        window->setCentralWidget(content);
    }
    // The form's size was set on the content, so the window has to be given it separately.
    window->resize(content->size());
    if (!controller->Initialize(window)) {
        delete window;
        return nullptr;
    }
    if (sInstance == nullptr) sInstance = controller.get();
    // From here the caller owns the controller, which in turn deletes the window in its
    // destructor.
    return controller.release();
}

CMainWindow::CMainWindow(COrvellState& session, NPreferences& preferences)
    : m_session(&session), m_preferences(&preferences) {}

CMainWindow::~CMainWindow() {
    // The thinking is stopped first, while the session and the views still exist. The window goes
    // last and takes its children with it, among them the event receiver; Qt drops the events
    // still queued for a deleted receiver.
    DoRequestStopThinking(true);
    if (sInstance == this) sInstance = nullptr;
    m_session->RemoveListener(this);
    delete GetWindow();
}

void CMainWindow::RegisterControls() {
    Register(m_content, "TableContent");
    Register(m_orvellView, "OrvellView");
    Register(m_textView, "TextView");
    Register(m_textViewMessage, "TextViewMessage");
    Register(m_topLeftTextView, "TopLeftTextView");
    Register(m_clickView, "ClickHandlerView");
    Register(m_startView, "StartView");
}

void CMainWindow::InitializeSelf() {
    QMainWindow* const window = GetMainWindow();
    NMenuCommands::BindAll(window);
    uAddTableMenus(*window);
    // Comes after uAddTableMenus so that the search also finds the menus just added.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) NMenuCommands::UpdateBeforeShowing(menu);
    m_toolbar = std::make_unique<CToolbarDocument>();
    m_toolbar->Attach(window, m_preferences);
    // A child of the window, so it goes when the window does. As the context object of the
    // connection to the preferences below, it also ends that connection then.
    auto* events = new CWindowEvents(*this, window);
    m_eventReceiver = events;
    window->installEventFilter(events);
    m_content->installEventFilter(events);
    window->setMinimumSize(800, 600);

    m_session->AddListener(this);
    QObject::connect(m_preferences, &NPreferences::changed, events, [this](QString const& key) { DoPrefChanged(key); });

    m_orvellView->SetSession(m_session);
    // A command carries nothing but its code, so the seat and the card are left in members, where
    // the 'OVVw' command picks them up. Going by way of a command puts the click under the same
    // gates as a menu item: while a worker runs it is dropped.
    m_orvellView->SetCardClickHandler([this](ePlayer seat, sCard card) {
        m_clickedSeat = seat;
        m_clickedCard = card;
        DoEventCommandProcess(NCommand{FourCharCode("OVVw"), true});
    });
    m_clickView->SetClickHandler([this] { DoEventCommandProcess(NCommand{FourCharCode("Clik"), true}); });
    m_content->setAutoFillBackground(true);
    // The texts are for reading only and let the table colour of the content behind them show
    // through.
    for (QTextEdit* text : {m_textView, m_topLeftTextView, m_textViewMessage}) {
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        text->setContextMenuPolicy(Qt::NoContextMenu);
        text->viewport()->setAutoFillBackground(false);
        text->setAutoFillBackground(false);
        text->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    }
    // Has to exist before the preferences are applied below: the text colour ends in
    // UpdateTextView, which asks this box whether it is hidden.
    m_auctionBeside = new CCallTableBox(nullptr, QStringLiteral("AuctionBesideHeader"), m_content);
    m_auctionBeside->setObjectName(QStringLiteral("AuctionBeside"));
    m_auctionBeside->hide();
    DoPrefChanged(NPreferences::kAllKeys);

    mShowTable(false);
    m_topLeftTextView->stackUnder(m_orvellView);
    m_messageText.clear();
    m_textViewMessage->setPlainText(m_messageText);
    m_textViewMessage->raise();
    mGetWebMessage();

    COrvellOptions& options = m_session->GetOptions();
    m_lastWindowScale = options.SetWindowScale(QSizeF(m_content->size()));
    m_lastCardScale = options.SetCardScale(QSizeF(m_content->size()));
    // Called here directly because the two scales have just been stored.
    // DoEventWindowBoundsChanged would find no difference from them and leave the fonts as they
    // are.
    mApplyInterfaceScale();
    DoEventWindowBoundsChanged();
    mFinishWaitingForClick();
}

// Answers whether the window may go. Running work refuses with a beep, then the match is asked
// about, then the deal; the deal is aborted after the last consent, so a No at any point leaves
// everything as it was.
bool CMainWindow::CommandClose() {
    if (m_playThread || m_hintThread || m_playNowPanel || m_session->m_analysisRunning) {
        QApplication::beep();
        return false;
    }
    // Remembered so that a person who has agreed to lose a match is not asked a second time about
    // the deal within it.
    bool const inMatch = mMatchToLose();
    if (!mMayLeaveMatch(NBundleString(QStringLiteral("The match is not saved. Quit Bridge Orvell and lose it?")))) {
        return false;
    }
    // A deal under way (bid, played or awaiting its score) ends only when the person says so.
    int const state = m_session->m_tableState;
    // The test relies on the order of the state values: everything from the start of the auction
    // to the end of the card play counts as under way.
    if (!inMatch && m_session->m_tableSupervisor && state >= START_OF_AUCTION && state <= END_OF_CARDPLAY &&
        MessageBox(NBundleString(QStringLiteral("A deal is under way. Quit Bridge Orvell and leave it unscored?")),
                   kMessageBoxButtonsYesNo | kMessageBoxIconCaution) != kMessageBoxFirstButton) {
        return false;
    }
    AbortDeal();
    return true;
}

bool CMainWindow::mCloseBoxPressed() {
    if (!CommandClose()) return false;
    COrvellServices* const app = COrvellServices::Get();
    // Once the program is quitting the close goes through; queueing another quit here would refuse
    // the window its close again.
    if (app == nullptr || app->IsQuitting()) return true;
    // Closed by itself the window would leave the program running without it
    // (a profile chooser still open) and without the goodbye: the quit closes it.
    QMetaObject::invokeMethod(
        m_eventReceiver,
        [] {
            // Looked up anew, since this runs later from the event loop, when the services may be
            // gone.
            if (COrvellServices* const services = COrvellServices::Get()) {
                services->DoEventCommandProcess(NCommand{OrvellCommands::kQuit, false});
            }
        },
        Qt::QueuedConnection);
    return false;
}

bool CMainWindow::mMatchToLose() const {
    // Saving a match ends it: one still in place holds boards no file has, once its player has played one.
    CBridgeMatch const* match = m_session->m_match.get();
    // A match whose current player has finished no board has nothing to lose, so nobody is asked
    // about it.
    return match != nullptr && match->mGetPlayerBoardsPlayed(match->mCurrentPlayer()) > 0;
}

bool CMainWindow::mMayLeaveMatch(QString const& question) {
    // Return keeps the match: only a deliberate Yes loses it.
    tMessageBoxType const keepByDefault = kMessageBoxButtonsYesNo | kMessageBoxIconCaution | kMessageBoxDefaultSecond;
    // The question appears only when there is something to lose; without that the answer is yes at
    // once.
    return !mMatchToLose() || MessageBox(question, keepByDefault) == kMessageBoxFirstButton;
}

// Swaps the start view with its message against the table with its texts, so that one of the two
// sets is shown. Leaving the table also puts away what belongs to a deal: the click catcher and
// the auction beside the table.
void CMainWindow::mShowTable(bool table) {
    mUpdateMenus();
    m_startView->setVisible(!table);
    m_textViewMessage->setVisible(!table);
    m_orvellView->setVisible(table);
    m_textView->setVisible(table);
    m_topLeftTextView->setVisible(table);
    if (!table) {
        m_clickView->hide();
        // Hiding the box frees the foot of the text column, and the new layout gives that height
        // back to the deal text.
        if (m_auctionBeside != nullptr && !m_auctionBeside->isHidden()) {
            m_auctionBeside->hide();
            LayoutViews();
        }
    }
}

// ---------------------------------------------------------------- layout

QRectF CMainWindow::uTextMessageFrame(QSizeF content, int windowScale) {
    // The message has its place in a layout 1632 units wide, shrunk or grown by f and centred in
    // the content. At scale 1, f is 10/17 and the layout 960 wide; in a content of 1000 the margin
    // is 20, so the left edge is 596 * 10/17 + 20, about 370.6. A scale outside 1 to 4 keeps 760
    // and a factor of 1.
    double y = 760;
    double f = 1;
    switch (windowScale) {
        case 1: y = 755, f = 10.0 / 17.0; break;
        case 2: y = 760, f = 614.0 / 816.0; break;
        case 3: y = 765, f = 1; break;
        case 4: y = 765, f = 20.0 / 17.0; break;
        default: break;
    }
    return QRectF(static_cast<float>(596 * f + (content.width() - 1632 * f) * 0.5), static_cast<float>(y * f),
                  static_cast<float>(452 * f), static_cast<float>(64 * f));
}

void CMainWindow::mKeepWindowFrame() {
    // The window's frame as the start-up gives it back (its content, menus and toolbar included),
    // kept once the window shows: while it is being made its place and size are not yet the remembered ones.
    if (!GetWindow()->isVisible()) return;
    // geometry() leaves out the title bar and borders the window system adds. With frameGeometry()
    // the window would grow by them each time the saved size is applied as a size.
    QRect const frame = GetWindow()->geometry();
    m_preferences->SetValue(QString::fromLatin1(kPrefMainWindowSizeKey),
                            QVariantList{frame.x(), frame.y(), frame.width(), frame.height()});
}

void CMainWindow::mScaleTextMessageView() {
    QSize const content = m_content->size();
    // A resize is remembered here; the event filter calls mKeepWindowFrame itself only for a move.
    mKeepWindowFrame();
    int const scale = m_session->GetOptions().SetWindowScale(QSizeF(content));
    m_textViewMessage->setGeometry(uTextMessageFrame(QSizeF(content), scale).toRect());
}

void CMainWindow::LayoutViews() {
    // At a width of 1000 the text takes 215 and the table 785. At 800 the share would be 172, so
    // the minimum of 180 applies and the table gets 620.
    QSize const content = m_content->size();
    // The text area keeps its share of the width at the right; the table fills the rest.
    int const textWidth = std::max(180, static_cast<int>(std::lround(content.width() * kTextViewShare)));
    int const textLeft = content.width() - textWidth;
    int textHeight = content.height();
    // The auction beside the table at the foot of the text column, the deal text above it.
    if (m_auctionBeside != nullptr && !m_auctionBeside->isHidden()) {
        // In a content 600 high, a box of 150 starts at 442, which leaves 8 below it, and the deal
        // text ends at 438, 4 above it.
        int const height = m_auctionBeside->sizeHint().height();
        int const top = content.height() - height - 8;
        m_auctionBeside->setGeometry(textLeft + 4, top, textWidth - 12, height);
        textHeight = top - 4;
    }
    m_textView->setGeometry(textLeft, 0, textWidth, textHeight);
    int const tableWidth = content.width() - textWidth;
    int const tableHeight = content.height();
    m_orvellView->setGeometry(0, static_cast<int>(std::floor((content.height() - tableHeight) * 0.5)), tableWidth,
                              tableHeight);
    // Comes after the table view has its new geometry, because the width of the text is taken from
    // it.
    mPlaceTopLeftText();
    m_startView->setGeometry(0, 0, content.width(), content.height());
    // Covers the text column too, so that while it is shown a click anywhere in the content
    // reaches it.
    m_clickView->setGeometry(m_content->rect());
}

void CMainWindow::mPlaceTopLeftText() {
    // The text may take up to a third of the table. At interface scale 1 a table 620 wide allows
    // 206, while one of 785 allows 261 and the text stays at 260.
    int const tableWidth = m_orvellView->width();
    int const width = std::min(static_cast<int>(260 * GetInterfaceScale()), tableWidth / 3);
    // Four lines of the window's font at least, and as many as the texts take where a long one wraps.
    int const frame = 2 * m_topLeftTextView->frameWidth();
    // Measured on a copy, so that setting a font and a wrapping width does not disturb the
    // document on display. The width is that inside the frame, and the frame is added back to the
    // height.
    std::unique_ptr<QTextDocument> const probe(m_topLeftTextView->document()->clone());
    probe->setDefaultFont(m_topLeftTextView->font());
    probe->setTextWidth(width - frame);
    int const needed = static_cast<int>(std::ceil(probe->size().height())) + frame;
    int const lines = 4 * QFontMetrics(m_topLeftTextView->font()).lineSpacing() + 12;
    m_topLeftTextView->setGeometry(8, 4, width, std::max(lines, needed));
}

// Works from the general to the particular: the window's scale and fonts, the message, the card
// scale, the layout, and the floating panels at the end, since they are placed by the views' new
// geometry. The costly steps run only when a scale has changed, not at each pixel of a drag.
void CMainWindow::DoEventWindowBoundsChanged() {
    COrvellOptions& options = m_session->GetOptions();
    int const oldWindow = m_lastWindowScale;
    m_lastWindowScale = options.SetWindowScale(QSizeF(m_content->size()));
    if (oldWindow != m_lastWindowScale) {
        m_startView->update();
        mApplyInterfaceScale();
    }
    mScaleTextMessageView();
    int const oldCard = m_lastCardScale;
    m_lastCardScale = options.SetCardScale(QSizeF(m_content->size()));
    LayoutViews();
    if (oldCard != m_lastCardScale) {
        m_orvellView->DoCardScaleChanged();
        m_orvellView->repaint();
        // The card scale is one of the facts the deal text is built from, so the text is built
        // again with it.
        UpdateTextView();
    }
    mPlaceAuctionPanel();
    mPlacePlayNowPanel();
    if (m_dealNumberPanel) CenterPanel(m_dealNumberPanel);
    if (m_dealCompletePanel && !m_dealCompletePanel->isHidden()) mPlacePanel(m_dealCompletePanel);
}

void CMainWindow::mApplyInterfaceScale() {
    double const scale = GetInterfaceScale();
    // Scaled from the application's font and not from the content's present one, so that repeated
    // calls do not multiply the scale.
    QFont const font = uScaledFont(QApplication::font(), scale);
    m_content->setFont(font);
    // The text views have style sheets of their own, which keep them from taking the window's font.
    for (QTextEdit* text : {m_textView, m_topLeftTextView, m_textViewMessage}) text->setFont(font);
    if (m_auctionBeside != nullptr) m_auctionBeside->SetScale(scale);
    for (CTitledPanel* panel : std::initializer_list<CTitledPanel*>{
             CReviewBiddingPanel::GetExisting(), CReviewPlayPanel::GetExisting(), CLastTrickPanel::GetExisting()}) {
        if (panel != nullptr) panel->mSetScale(scale);
    }
}

// ---------------------------------------------------------------- preferences

void CMainWindow::mApplyTableColour() {
    // The content fills its own background from the palette. The window gets the same palette, so
    // the parts around the content match it.
    QColor const table = ToQColor(PreferenceColour(*m_preferences, kPrefTableColorKey, NColor{0, 0.5, 0, 1}));
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, table);
    m_content->setPalette(palette);
    GetWindow()->setPalette(palette);
}

void CMainWindow::mApplyTextColour() {
    QColor const text = ToQColor(PreferenceColour(*m_preferences, kPrefTableTextColorKey, NColor{0, 0, 0, 1}));
    for (QTextEdit* view : {m_textView, m_topLeftTextView}) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::Text, text);
        view->setPalette(palette);
        // Text already there takes the colour too, except its coloured runs.
        QTextCursor cursor(view->document());
        // This selects the whole document, so coloured runs are painted over as well; in the deal
        // text they come back when it is rebuilt at the end.
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(text);
        cursor.mergeCharFormat(format);
        view->update();
    }
    // The card table writes in it too: the seat names and its message line.
    QPalette table = m_orvellView->palette();
    table.setColor(QPalette::WindowText, text);
    m_orvellView->setPalette(table);
    // Builds the deal text anew with its coloured runs. While the session is in use this is put
    // off like any other refresh.
    UpdateTextView();
}

void CMainWindow::DoPrefChanged(QString const& key) {
    // With kAllKeys each setting is applied, which is how the window takes on its preferences at
    // the start.
    bool const all = key == NPreferences::kAllKeys;
    if (all || key == QLatin1String(kPrefTableColorKey)) mApplyTableColour();
    if (all || key == QLatin1String(kPrefTableTextColorKey)) mApplyTextColour();
    if (all || key == QLatin1String(kPrefCardFacesKey)) {
        // Without a table there are no hands to draw again.
        if (m_session->m_tableSupervisor) UpdateAllHands();
    }
}

// ---------------------------------------------------------------- events and broadcasts

bool CMainWindow::mTableBusy() const { return m_worker.joinable() || m_session->m_analysisRunning; }

void CMainWindow::mUpdateMenus() {
    // The table's menu items follow the table at once, so that their shortcuts do too.
    QMainWindow* const window = GetMainWindow();
    if (window == nullptr) return;
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        // Menus are picked by object name: a new table menu has to be named with this prefix to be
        // kept up to date here.
        if (menu->objectName().startsWith(QLatin1String("menuTable"))) NMenuCommands::Update(menu);
    }
}

// Queues the event and returns at once; DoEvent runs later from the event loop. Qt allows
// postEvent from any thread and deletes the event after delivery. Without a receiver nothing is
// queued and the caller is told so.
int CMainWindow::PostCustomEvent(tFourCharCode kind) {
    if (m_eventReceiver == nullptr) return kEventNotHandled;
    QCoreApplication::postEvent(m_eventReceiver, new CTableEvent(kind, false));
    return kCommandHandled;
}

int CMainWindow::PostCommand(tFourCharCode code) {
    if (m_eventReceiver == nullptr) return kEventNotHandled;
    QCoreApplication::postEvent(m_eventReceiver, new CTableEvent(code, true));
    return kCommandHandled;
}

int CMainWindow::DoEvent(tFourCharCode kind) {
    // An analysis is using the table, so the event is kept, in order of arrival, and reported as
    // handled. The end of the analysis posts it again.
    if (m_session->m_analysisRunning) {
        m_eventsAfterAnalysis.push_back(kind);
        return kCommandHandled;
    }
    int const result = mDispatchEvent(kind);
    mUpdateMenus();
    return result;
}

int CMainWindow::mDispatchEvent(tFourCharCode kind) {
    using namespace TableEvents;
    switch (kind) {
        case kStartDeal: OnStartDeal(); break;
        case kStartPlay: mStartPlay(); break;
        case kEndOfPlay: OnEndOfPlay(); break;
        case kScoreDeal: OnScoreDeal(); break;
        case kReplayDeal: OnReplayDeal(); break;
        case kMatchShowScore: mMatchShowScore(); break;
        case kThreadDone: OnThreadDone(); break;
        default: return kEventNotHandled;
    }
    return kCommandHandled;
}

void CMainWindow::DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t data) {
    switch (message) {
        case FourCharCode("AucO"): DoAuctionOver(); break;
        case kMsgFinishWaitingForClick: mFinishWaitingForClick(); break;
        case kMsgHandModified: DidModifyHand(static_cast<ePlayer>(data)); break;
        case kMsgKillPlayTimer: mKillPlayTimer(); break;
        case FourCharCode("Now!"): DoRequestStopThinking(false); break;
        case kMsgUpdateCenter:
            UpdateCenter();
            mRefreshLastTrick();
            break;
        case kMsgUpdateHands: UpdateAllHands(); break;
        case kMsgUpdatePlayText: UpdateTextView(); break;
        case kMsgUpdateVisibility: UpdateVisibility(); break;
        case kMsgAnalysisEnded:
            // The list is emptied before the posting, so each event goes out once. Posting only
            // queues them, so mContinueDeal below runs before the first of them is handled.
            for (tFourCharCode const kind : std::exchange(m_eventsAfterAnalysis, {})) PostCustomEvent(kind);
            mContinueDeal();
            break;
        case kMsgBeginWaitingForClick:
            // A trick that ends by itself is closed at once; otherwise the table waits for the
            // person's click.
            if (mTrickEndsByItself()) {
                mEndTrick();
            } else {
                BeginWaitingForClick();
            }
            break;
        default: break;
    }
    mUpdateMenus();
}

// ---------------------------------------------------------------- commands

sTableFacts CMainWindow::mTableFacts() const {
    // A thread stays joinable after its function has returned, until it is joined, so the session
    // is left alone up to that point. Only facts held by this window are brought up to date in the
    // copy.
    if (m_worker.joinable()) {
        // A worker is stepping the session: the facts as they stood when it started.
        sTableFacts f = m_factsAtThreadStart;
        f.busy = m_playThreadRunning || m_hintThreadRunning;
        f.playThreadRunning = m_playThreadRunning;
        f.calculating = IsCalculatingCall();
        f.playNowPanel = !m_playNowPanel.isNull();
        f.showingSheet = IsShowingSheet();
        f.userShowsHand = m_userShowsHand;
        return f;
    }
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    sTableFacts f;
    f.state = s.m_tableState;
    f.gameMode = s.m_gameMode;
    f.gamePhase = s.m_sessionStage;
    f.pplStage = s.m_pplReplayMode;
    f.chicagoDeal = s.m_chicagoDeal;
    f.hasTable = table != nullptr;
    f.autoPlay = OrvellUtils::uInAutoPlay(s);
    f.duplicateReplay = OrvellUtils::uInDuplicateReplay(s);
    f.busy = (m_playThread && m_playThreadRunning) || (m_hintThread && m_hintThreadRunning);
    f.playThreadRunning = m_playThreadRunning;
    f.calculating = IsCalculatingCall();
    f.playNowPanel = !m_playNowPanel.isNull();
    f.showingSheet = IsShowingSheet();
    f.permanentHumans = OrvellUtils::uGetNumberOfPermanentHumans(s);
    f.hasCommentary = !s.m_dealRecord.m_commentary.empty();
    f.matchOver = s.m_match && s.m_match->mCurrentPlayerDone();
    f.userShowsHand = m_userShowsHand;
    // An analysis window's search holds the table as a worker would.
    if (s.m_analysisRunning) f.busy = true;
    if (table != nullptr) {
        ePlayer const toAct = table->m_playerToAct;
        // The test for NO_PLAYER comes first because the seat is used as an index.
        f.personToAct = toAct != NO_PLAYER && table->m_humanSeats[toAct];
        f.trickIndex = table->m_trick;
        if (s.m_tableState >= START_OF_AUCTION && s.m_tableState <= COMPUTER_CONDUCTED_AUCTION) {
            // True after calls have been taken back: with 9 calls stored and 5 on the table there
            // are calls ahead to step through.
            f.storedAhead = table->m_numSavedCalls > table->m_numCalls;
        } else if (InCardPlay(s.m_tableState)) {
            // Both positions are counted in cards from the first trick. Stored up to trick index 3
            // with 2 cards is 14, the table at trick index 3 with none is 12, so there are cards
            // ahead.
            f.storedAhead = table->m_savedTrick * 4 + table->m_savedCardsInTrick > table->m_trick * 4 + table->m_cardsInTrick;
        }
    }
    return f;
}

eCommandStatus CMainWindow::GetCommandStatus(NCommand const& command, NCommandState& state) {
    eCommandStatus const status = uCommandStatus(command.code, mTableFacts(), &state);
    // Set after uCommandStatus, which is given the same state to fill in, so that this wording
    // stands.
    if (command.code == FourCharCode("prnt")) state.text = NBundleString(QStringLiteral("Print Deal..."));
    return status;
}

int CMainWindow::DoEventCommandProcess(NCommand const& command) {
    int const result = mDispatchCommand(command.code);
    // Done for refused commands too, so menus and shortcuts match the table whatever the command
    // did.
    mUpdateMenus();
    return result;
}

int CMainWindow::mDispatchCommand(tFourCharCode code) {
    // While the play-now panel is up only the request to stop thinking goes through;
    // while a worker steps the session no table command reads it. The library
    // editor ('PplS') is only scheduled here; it ends the thinking itself.
    if (m_playNowPanel && code != FourCharCode("Now!") && code != FourCharCode("PplS")) return kCommandHandled;
    // Stopped here are codes with a rule or a window handler and the two kinds of click. A code
    // known to none of them falls through to the steps below even while the table is busy.
    if (mTableBusy() && code != FourCharCode("Now!") && code != FourCharCode("clos") &&
        code != FourCharCode("quit") && code != FourCharCode("PplS") &&
        (uFindCommandRule(code) != nullptr || uFindWindowCommand(code) != nullptr || code == FourCharCode("OVVw") ||
         code == FourCharCode("Clik"))) {
        return kCommandHandled;
    }
    sCommandRule const* rule = uFindCommandRule(code);
    // A command can arrive by a route other than its menu item, so a rule marked as tested is
    // checked again against the present facts.
    if (rule != nullptr && rule->tested && !uCommandEnabled(code, mTableFacts())) return kCommandHandled;
    // A command of a window the program does not have does nothing; a registered one runs its window's handler.
    if (uAwaitsWindow(code)) return kCommandHandled;
    // A registered window handler comes before the switch: a code with a handler does not reach
    // the cases below.
    if (tWindowCommand const* handler = uFindWindowCommand(code)) return (*handler)(*this);
    switch (code) {
        case FourCharCode("AVis"): ToggleAllVisible(); return kCommandHandled;
        case FourCharCode("NSVs"): ToggleNorthSouthHands(); return kCommandHandled;
        case FourCharCode("EWVs"): ToggleEastWestHands(); return kCommandHandled;
        case FourCharCode("CPVs"): return ShowCurrentPlayerHand();
        case FourCharCode("OVVw"): DoCardPlayed(m_clickedSeat, m_clickedCard); return kCommandHandled;
        case FourCharCode("Clik"): DoUserClicked(); return kCommandHandled;
        case FourCharCode("Now!"): DoRequestStopThinking(false); return kCommandHandled;
        case FourCharCode("RtMM"):
            if (mMayLeaveMatch(NBundleString(QStringLiteral("The match is not saved. Return to the main menu and lose it?")))) {
                AbortDeal();
            }
            return kCommandHandled;
        case FourCharCode("prnt"):
            // The application prints; this window is what it prints.
            if (COrvellServices* app = COrvellServices::Get()) app->SetPrintable(this);
            // Reported as not handled so that the command goes on to the application, which by now
            // knows what to print.
            return kEventNotHandled;
        default:
            return mDoTableCommand(code);
    }
}

// ---------------------------------------------------------------- visibility

void CMainWindow::UpdateVisibility() {
    // The worker may be changing the session at this moment. Nothing is read, and the flag records
    // that a refresh is due.
    if (mSessionInUse()) {
        m_refreshAfterWorker = true;
        return;
    }
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    sVisibilityFacts f;
    f.state = s.m_tableState;
    f.hasTable = table != nullptr;
    f.waitingForClick = IsWaitingForClick();
    f.libraryEditorOpen = s.m_pplReplayMode == 7;
    f.duplicateReplay = OrvellUtils::uInDuplicateReplay(s);
    // A match table where South is not played by a person; the test for a table comes before its
    // seats are read.
    f.matchReplay = OrvellUtils::uInBridgeMatch(s) && table != nullptr && !table->m_humanSeats[SOUTH];
    f.conventionsPractice = OrvellUtils::uInConvP(s);
    f.rotation = s.m_handRotation;
    f.userShowsHand = m_userShowsHand;
    if (table != nullptr) {
        f.declarer = table->m_declarer;
        f.permanentHuman = table->m_permanentHumanSeats;
    }
    // Kept as well as drawn: the deal text and ShowCurrentPlayerHand start from what was shown
    // last.
    m_handShown = uHandsShown(f);
    // A card being changed is picked from the hand on turn, whoever's it is.
    if (s.m_forcePlayPending && table != nullptr && table->m_playerToAct >= NORTH && table->m_playerToAct <= WEST) {
        m_handShown[table->m_playerToAct] = true;
    }
    for (int seat = NORTH; seat <= WEST; ++seat) {
        m_orvellView->SetHandVisible(static_cast<ePlayer>(seat), m_handShown[static_cast<ePlayer>(seat)]);
    }
    // Hands turned face up or down change the room between them.
    mPlaceAuctionPanel();
}

void CMainWindow::ToggleNorthSouthHands() {
    // Each seat's own flag is flipped, so two hands that differ go on differing: North shown and
    // South hidden become North hidden and South shown.
    m_userShowsHand[NORTH] = !m_userShowsHand[NORTH];
    m_userShowsHand[SOUTH] = !m_userShowsHand[SOUTH];
    UpdateVisibility();
}

void CMainWindow::ToggleEastWestHands() {
    m_userShowsHand[EAST] = !m_userShowsHand[EAST];
    m_userShowsHand[WEST] = !m_userShowsHand[WEST];
    UpdateVisibility();
}

void CMainWindow::ToggleAllVisible() {
    for (int seat = NORTH; seat <= WEST; ++seat) m_userShowsHand[static_cast<ePlayer>(seat)] = !m_userShowsHand[static_cast<ePlayer>(seat)];
    UpdateVisibility();
}

// Changes what is shown now and leaves the person's own choices in m_userShowsHand alone, so the
// next UpdateVisibility works the hands out afresh and replaces it.
int CMainWindow::ShowCurrentPlayerHand() {
    if (mSessionInUse()) return 0;
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return 0;
    sVisibilityFacts f;
    f.state = m_session->m_tableState;
    f.declarer = table->m_declarer;
    f.permanentHuman = table->m_permanentHumanSeats;
    ePlayer const toAct = table->m_playerToAct;
    bool const personNow = toAct != NO_PLAYER && table->m_humanSeats[toAct];
    m_handShown = uCurrentPlayerHandShown(f, toAct, personNow, m_handShown);
    for (int seat = NORTH; seat <= WEST; ++seat) {
        m_orvellView->SetHandVisible(static_cast<ePlayer>(seat), m_handShown[static_cast<ePlayer>(seat)]);
    }
    return 0;
}

// Goes straight to the view without noting it in m_handShown; it lasts until the next
// UpdateVisibility.
void CMainWindow::SetHandVisible(ePlayer seat, bool faceUp) { m_orvellView->SetHandVisible(seat, faceUp); }

void CMainWindow::UpdateAllHands() {
    m_orvellView->SetHandNeedsDisplay(NO_PLAYER, true);
    UpdateVisibility();
}

void CMainWindow::UpdateCenter() { m_orvellView->SetCenterNeedsDisplay(true); }

void CMainWindow::DidModifyHand(ePlayer seat) {
    // The seat comes from a message's plain number. One outside the four hands redraws just the
    // centre.
    if (seat >= NORTH && seat <= WEST) m_orvellView->SetHandNeedsDisplay(seat, true);
    m_orvellView->SetCenterNeedsDisplay(true);
}

void CMainWindow::mRefreshOrvellView() {
    if (m_orvellView->isVisible()) m_orvellView->update();
}

// ---------------------------------------------------------------- texts

void CMainWindow::UpdateTextView() {
    if (mSessionInUse()) {
        m_refreshAfterWorker = true;
        return;
    }
    // The text depends on which hands are shown and uses m_handShown as it stands, so after a
    // change of visibility UpdateVisibility has to run before this.
    mShowDealText(mDealTextFacts());
    mShowAuctionBeside();
}

void CMainWindow::mShowAuctionBeside() {
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    int const state = s.m_tableState;
    // isHidden() tells whether the view itself was hidden. isVisible() would also be false while
    // the window around it is not yet on the screen.
    bool const show = table != nullptr && !m_orvellView->isHidden() && !m_replayingInvisibly && table->m_numCalls > 0 &&
                      (state == START_OF_CARDPLAY || state == DURING_CARDPLAY || state == END_OF_CARDPLAY ||
                       state == END_OF_DEAL);
    if (show) {
        CFixedLenVec<int, kMaxCalls> calls;
        for (int k = 0; k < table->m_numCalls && k < kMaxCalls; ++k) calls[k] = table->mGetCallArray(k);
        // The calls go in before the box is shown, because the layout that follows asks the box
        // for its size hint.
        m_auctionBeside->GetGrid()->SetAuction(table->m_numCalls, table->m_dealer, calls);
    }
    // Equal means that the box is in the wrong state: wanted and hidden, or unwanted and showing.
    // In the other two cases the layout is left alone.
    if (show == m_auctionBeside->isHidden()) {
        m_auctionBeside->setVisible(show);
        LayoutViews();
    }
}

sDealTextFacts CMainWindow::mDealTextFacts() const {
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    COrvellOptions const& options = s.GetOptions();
    sDealTextFacts f;
    f.hasTable = table != nullptr;
    f.state = s.m_tableState;
    f.cardScale = options.GetCardScale();
    f.tournament = OrvellUtils::uInBridgeTournament(s);
    f.tournamentNumberText = s.m_topLeftTexts[3].ToQString();
    f.pplStage = s.m_pplReplayMode;
    f.rotation = s.m_handRotation;
    f.displayThinking = m_preferences->GetValueUInt32(QString::fromLatin1(kPrefDisplayThinkingKey));
    f.thinkingHidden = options.GetDRInvisible() && OrvellUtils::uInAutoPlay(s);
    f.handShown = m_handShown;
    if (table != nullptr) {
        f.newDealNumber = table->mGetNewDealNumber();
        f.oldDealNumber = table->m_dealNumber;
        // In the replay modes outside a tournament, the dealer and the vulnerability come from the
        // deal's record and not from the table.
        bool const fromRecord = s.m_pplReplayMode != 0 && !f.tournament;
        f.dealer = fromRecord ? s.m_dealRecord.m_dealer : table->m_dealer;
        f.nsVulnerable = fromRecord ? s.m_dealRecord.m_vulnerability[NORTH_SOUTH] : table->m_vulnerable[NORTH_SOUTH];
        f.ewVulnerable = fromRecord ? s.m_dealRecord.m_vulnerability[EAST_WEST] : table->m_vulnerable[EAST_WEST];
        f.contract = table->m_contract;
        f.declarer = table->m_declarer;
        f.doubling = table->m_doubling;
        f.tricksNS = table->m_tricksWon[NORTH_SOUTH];
        f.tricksEW = table->m_tricksWon[EAST_WEST];
        f.toAct = table->m_playerToAct;
        // Without a communicator the bidding and play data keep their defaults.
        if (s.m_threadCommunicator) {
            f.bidding = s.m_threadCommunicator->mGetBiddingDecisionData();
            f.play = s.m_threadCommunicator->mGetPlayDecisionData();
        }
    }
    return f;
}

void CMainWindow::mShowDealText(sDealTextFacts const& f) {
    sDealText const text = uBuildDealText(f);
    m_textView->setPlainText(text.text);
    QColor const colour = ToQColor(PreferenceColour(*m_preferences, kPrefTableTextColorKey, NColor{0, 0, 0, 1}));
    QTextCursor cursor(m_textView->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat base;
    base.setForeground(colour);
    // The base colour goes over the whole text first and the runs on top; the other way round it
    // would wipe them out.
    cursor.mergeCharFormat(base);
    for (ColorRun const& run : text.runs) {
        QTextCursor range(m_textView->document());
        range.setPosition(run.start);
        // Positions lie between characters, so the end is not included: a run from 3 to 7 colours
        // the characters 3 to 6.
        range.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(run.color);
        range.mergeCharFormat(format);
    }
}

void CMainWindow::UpdateTopLeftTextView() {
    CFixedLenVec4<NString> const& t = m_session->m_topLeftTexts;
    m_topLeftTextView->setPlainText(t[0].ToQString() + "\n" + t[1].ToQString() + "\n" + t[2].ToQString() + "\n" +
                                    t[3].ToQString());
    // The height follows the text, since a long line wraps, so the view is placed again after each
    // change.
    mPlaceTopLeftText();
}

int CMainWindow::CenterPanel(QWidget* panel) {
    if (panel == nullptr) return 0;
    QWidget* const window = GetWindow();
    QRect frame = panel->frameGeometry();
    QPoint const centre = window->frameGeometry().center();
    frame.moveCenter(centre);
    int const titleBar = panel->frameGeometry().height() - panel->geometry().height();
    // Moves the panel from the middle of the window to about the middle of the table: left by half
    // the text column, 90 for a column of 180, and down by half of what the frame adds to the
    // height.
    frame.translate(-m_textView->width() / 2, titleBar / 2);
    panel->move(frame.topLeft());
    return 0;
}


void CMainWindow::mGetWebMessage() {
    if (m_feed == nullptr) m_feed = new CMessageFeed(m_content);
    QString const address = m_preferences->GetValueString(QString::fromLatin1(kPrefWebMsgURLKey)).trimmed();
    // With no address set nothing is fetched, and the message stays as it is.
    if (address.isEmpty()) return;
    QPointer<QTextEdit> view = m_textViewMessage;
    m_feed->mFetch(QUrl(address), [this, view](QString const& text) {
        // The answer may come after the window is gone. The view is deleted in this controller's
        // destructor, so a null view also means that its members must not be touched; the test has
        // to stay ahead of them.
        if (view == nullptr) return;
        m_messageText = text;
        view->setPlainText(m_messageText);
    });
}
