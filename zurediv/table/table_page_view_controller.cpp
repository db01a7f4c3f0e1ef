/*
 * Runs the page that shows a lesson's table: it either draws hands, auction and contract from the
 * page's own strings, or shows a deal that the engine plays. The controls are bound by name and
 * set up once, and customize then gives the hands their seats and their page. loadContent reads
 * m_tableData and picks the path; after that the engine, the keyboard and the next-trick button
 * call back into the progression methods, which pass steps on to the lesson flow. The engine's
 * deal and flags such as m_inTSPlayMode carry over from page to page.
 */
#include "zurediv/table/table_page_view_controller.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/model/calls.h"
#include "engine/supervisor/table_supervisor.h"
#include "kit/message_box.h"
#include "ui_table_page_view.h"
#include "zurediv/lesson/message_table.h"
#include "zurediv/table/bidding_box.h"
#include "zurediv/table/bidding_keyboard_view.h"
#include "zurediv/table/call_stack.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/cross_view.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_controller.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/lesson_flow.h"
#include "zurediv/table/o_card.h"
#include "zurediv/table/run_loop.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

// The sides in the order top, right, bottom, left, and their names in the form.
constexpr const char* kSides[4] = {"top", "right", "bottom", "left"};
// The numbers equal the seat numbers, North 0 to West 3, and customize relies on this for an
// unturned table. m_views and m_sides are indexed by side, m_handlersByPosition by seat.
enum { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

void SetShown(QWidget* view, bool shown)
{
    if (view) view->setVisible(shown);
}

// Calls back on every resize of the view it watches.
class CResizeWatcher : public QObject {
public:
    explicit CResizeWatcher(std::function<void()> resized) : m_resized(std::move(resized)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) m_resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_resized;
};

// A frame of the form at a scale: its edges scaled, so that neighbours stay neighbours.
QRect Scaled(QRect const& frame, double scale, QPoint offset)
{
    // Both edges are rounded and the width is their difference. At scale 1.5 a frame from 3 to 6
    // becomes 5 to 9, and a neighbour starting at 6 starts at 9. Rounding the width by itself
    // would give 5 to 10, one pixel into the neighbour.
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    int const left = at(frame.left());
    int const top = at(frame.top());
    return QRect(left + offset.x(), top + offset.y(), std::max(1, at(frame.left() + frame.width()) - left),
                 std::max(1, at(frame.top() + frame.height()) - top));
}

}  // namespace

std::unique_ptr<TablePageViewController> TablePageViewController::create()
{
    std::unique_ptr<TablePageViewController> controller(new TablePageViewController());
    auto* view = new QWidget();
    Ui::TablePageView ui;
    ui.setupUi(view);
    if (!controller->Initialize(view)) {
        delete view;
        return nullptr;
    }
    return controller;
}

TablePageViewController::~TablePageViewController()
{
    // Delayed calls for this page go first, so that none runs on a dead controller. The cards are
    // fetched back before the window is deleted, because Qt deletes child widgets with their
    // parent and the deck's cards are made only once.
    CRunLoop::mMain().mCancelAll(this);
    CardDeck::cardDeck().getAllCards();
    delete GetWindow();
}

void TablePageViewController::RegisterControls()
{
    Register(m_compassView, "compassView");
    Register(m_compassLargeView, "compassLargeView");
    Register(m_trickPlacer, "trickPlacer");
    Register(m_resetTrickButton, "resetTrickButton");
    Register(m_tricksCountView, "tricksCountView");
    Register(m_dealerView, "dealerView");
    Register(m_vulnarabilityView, "vulnarabilityView");
    Register(m_contractView, "contractView");
    Register(m_tricksNS, "tricksNS");
    Register(m_tricksEW, "tricksEW");
    Register(m_dealerViewContent, "dealerViewContent");
    Register(m_vulnarabilityViewContent, "vulnarabilityViewContent");
    Register(m_contractViewContent, "contractViewContent");
    Register(m_snapShotIndex, "snapShotIndex");
    Register(m_biddingBoxView, "biddingBoxView");
    Register(m_biddingKeyboard, "biddingKeyboard");
    Register(m_cardScale, "cardScale");
    // The names are put together from side and suit, with suits counted from 1 in the form: side 3
    // with suit 1 gives leftDummyView2.
    for (int side = 0; side < 4; ++side) {
        sSideViews& views = m_views[static_cast<std::size_t>(side)];
        QByteArray const name(kSides[side]);
        Register(views.hand, (name + "HandView").constData());
        for (int suit = 0; suit < 4; ++suit)
            Register(views.dummy[static_cast<std::size_t>(suit)], (name + "DummyView" + QByteArray::number(suit + 1)).constData());
        Register(views.slot, (name + "Trick").constData());
        Register(views.arrow, (name + "Arrow").constData());
    }
}

// Joins the form's widgets to the hand controllers, the auction model and the keyboard. The frames
// are recorded near the end, when the trick area's button exists, and the first scaling comes
// after that, since scaleToRoom does nothing without recorded frames and also lays out the hands
// made here.
void TablePageViewController::InitializeSelf()
{
    QWidget* page = GetWindow();
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(22, 104, 58));
    page->setPalette(palette);

    m_trickPlacer->topTrick = m_views[TOP].slot;
    m_trickPlacer->rightTrick = m_views[RIGHT].slot;
    m_trickPlacer->bottomTrick = m_views[BOTTOM].slot;
    m_trickPlacer->leftTrick = m_views[LEFT].slot;
    // The trick area's button: in front of the slots, it takes the clicks on
    // the cards of the trick, which are played and not to be played again.
    m_trickViewScreen = new QPushButton(m_trickPlacer);
    // recordDesign passes over views without an object name, so without this one the button would
    // keep its size while the trick area around it is scaled.
    m_trickViewScreen->setObjectName(QStringLiteral("trickViewScreen"));
    m_trickViewScreen->setGeometry(m_trickPlacer->rect());
    m_trickViewScreen->setFocusPolicy(Qt::NoFocus);
    m_trickViewScreen->setFlat(true);
    m_trickViewScreen->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_trickViewScreen->raise();
    m_trickPlacer->topArrow = m_views[TOP].arrow;
    m_trickPlacer->rightArrow = m_views[RIGHT].arrow;
    m_trickPlacer->bottomArrow = m_views[BOTTOM].arrow;
    m_trickPlacer->leftArrow = m_views[LEFT].arrow;
    for (int side = 0; side < 4; ++side) {
        sSideViews& views = m_views[static_cast<std::size_t>(side)];
        auto& hand = m_sides[static_cast<std::size_t>(side)];
        hand = std::make_unique<HandController>();
        hand->scale = m_cardScale;
        hand->trickPlacer = views.slot;
        hand->arrowPlacer = views.arrow;
        hand->trickView = m_trickPlacer;
        hand->trickViewScreen = m_trickViewScreen;
        hand->mainView = views.hand;
        hand->dummyViews = views.dummy;
        for (handPlacer* placer : {views.hand, views.dummy[0], views.dummy[1], views.dummy[2], views.dummy[3]}) {
            placer->setScale(m_cardScale);
            // The cover: a view with nothing to draw that takes the clicks.
            placer->setScreen(new QWidget());
        }
        hand->setVisible(true);
    }
    m_trickPlacer->removeArrows();

    m_biddingBox = new BiddingBox(m_biddingBoxView);
    m_biddingBoxView->setModel(m_biddingBox);
    m_biddingBoxView->setItemDelegate(new BiddingBoxDelegate(m_biddingBoxView));
    m_biddingBoxView->verticalHeader()->hide();
    m_biddingBoxView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_biddingBoxView->setSelectionMode(QAbstractItemView::NoSelection);
    m_biddingBoxView->setFocusPolicy(Qt::NoFocus);
    m_biddingBoxView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_biddingBoxView->verticalHeader()->setDefaultSectionSize(22);

    m_biddingKeyboard->setResponder(this);
    m_biddingKeyboard->setAfterCall([this](int call) { advanceToNextBid(call); });
    m_biddingKeyboard->setAutoFillBackground(true);
    m_biddingKeyboard->hide();
    // The button is also the connection's context, so the connection ends when the button is
    // deleted with the page, while this controller still exists.
    QObject::connect(m_resetTrickButton, &QPushButton::clicked, m_resetTrickButton, [this] { advanceToNextTrick(); });
    m_resetTrickButton->hide();
    m_resetTrickButton->setEnabled(false);
    m_contractViewContent->setTextFormat(Qt::RichText);
    hidePanels();

    recordDesign(page);
    m_designFont = page->font();
    m_resizeWatcher = std::make_unique<CResizeWatcher>([this] { scaleToRoom(); });
    page->installEventFilter(m_resizeWatcher.get());
    scaleToRoom();
}

// Stores the frame of each named view it reaches, in its parent's coordinates, with its style
// sheet. Only frames whose parent is the page are later moved by the centring offset; nested ones
// move with their parent and would be shifted twice.
void TablePageViewController::recordDesign(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        auto* view = qobject_cast<QWidget*>(child);
        if (view == nullptr || view->objectName().isEmpty()) continue;
        m_design.push_back({view, view->geometry(), parent == GetWindow(), view->styleSheet()});
        // Views that place their own children (the auction list, the keyboard's
        // grid, the compass, the hands' cards) are scaled as a whole.
        if (qobject_cast<QFrame*>(view) && !qobject_cast<QAbstractScrollArea*>(view)) recordDesign(view);
        if (view == m_trickPlacer) recordDesign(view);
    }
}

// Sets the recorded views to their design frames times one scale, the smaller of the two ratios,
// held between 0.4 and 2. A page 1.5 times as wide and 1.2 times as high as the design gets scale
// 1.2 and a left margin of 0.15 design widths. Frames, font and styles start from the recorded
// values, so repeated resizes do not add up.
void TablePageViewController::scaleToRoom()
{
    QWidget* page = GetWindow();
    if (page == nullptr || m_design.empty()) return;
    double const scale = std::clamp(std::min(page->width() / double(kDesignWidth), page->height() / double(kDesignHeight)),
                                    0.4, 2.0);
    QPoint const offset(static_cast<int>((page->width() - kDesignWidth * scale) / 2),
                        static_cast<int>((page->height() - kDesignHeight * scale) / 2));
    m_scale = scale;
    QFont font = m_designFont;
    // pointSizeF is -1 for a font whose size was set in pixels; such a font is scaled in pixels,
    // to no less than 6.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(6, static_cast<int>(std::lround(font.pixelSize() * scale))));
    page->setFont(font);
    for (sDesignFrame const& design : m_design) {
        design.view->setGeometry(Scaled(design.frame, scale, design.topLevel ? offset : QPoint()));
        if (auto* placer = dynamic_cast<handPlacer*>(design.view)) placer->setDesign(design.frame.x(), scale);
        // The size is added to the recorded style, not to the label's present one, which would
        // grow with each resize. The form's style must be plain declarations ending in a semicolon
        // for the added one to be read.
        if (!design.style.isEmpty() && qobject_cast<QLabel*>(design.view))
            design.view->setStyleSheet(design.style + QStringLiteral(" font-size: %1px;").arg(QFontInfo(font).pixelSize()));
    }
    // A row is 22 pixels at scale 1 and never under 12: scale 0.5 gives 11, which becomes 12.
    m_biddingBoxView->verticalHeader()->setDefaultSectionSize(std::max(12, static_cast<int>(std::lround(22 * scale))));
    // The cards take the new card size: the hands laid out again, the trick's cards resized.
    for (auto const& hand : m_sides) hand->updateView();
    for (QWidget* slot : {m_trickPlacer->topTrick, m_trickPlacer->rightTrick, m_trickPlacer->bottomTrick,
                          m_trickPlacer->leftTrick})
        for (oCard* card : uCardsOf(slot)) card->setGeometry(QRect(QPoint(0, 0), m_cardScale->size()));
}

void TablePageViewController::hidePanels()
{
    for (QWidget* panel : {m_dealerView, m_vulnarabilityView, m_contractView, m_tricksCountView,
                           static_cast<QWidget*>(m_biddingBoxView), static_cast<QWidget*>(m_compassView),
                           static_cast<QWidget*>(m_compassLargeView)})
        panel->hide();
}

void TablePageViewController::customize(LessonFlow* flowController)
{
    m_flowController = flowController;
    // The same places as at angle 0, so getHandHandler can answer for seats 0 to 3 before a page
    // has turned the table.
    m_handlersByPosition = {m_sides[TOP].get(), m_sides[RIGHT].get(), m_sides[BOTTOM].get(), m_sides[LEFT].get()};
    for (int side = 0; side < 4; ++side) {
        m_sides[static_cast<std::size_t>(side)]->setPlayerPosition(side);
        m_sides[static_cast<std::size_t>(side)]->setParent(this);
    }
}

void TablePageViewController::setSnapShotIndex(QString const& text)
{
    if (m_snapShotIndex) m_snapShotIndex->setText(text);
}

HandController* TablePageViewController::getHandHandler(int seat)
{
    return seat >= 0 && seat < 4 ? m_handlersByPosition[static_cast<std::size_t>(seat)] : nullptr;
}

// Moves the seats round the sides, while the hand controllers stay where they are on the screen.
// With 90, North sits at the right, East at the bottom, South at the left and West at the top, and
// m_handlersByPosition then leads from each seat to the controller at its side. An angle other
// than 0, 90, 180 or 270 leaves the seats as they were.
void TablePageViewController::rotate(int angle)
{
    m_compassLargeView->rotate(angle);
    m_compassView->rotate(angle);
    // The side each seat sits at: North, East, South, West.
    std::array<int, 4> sideOf{};
    switch (angle) {
    case 0: sideOf = {TOP, RIGHT, BOTTOM, LEFT}; break;
    case 90: sideOf = {RIGHT, BOTTOM, LEFT, TOP}; break;
    case 180: sideOf = {BOTTOM, LEFT, TOP, RIGHT}; break;
    case 270: sideOf = {LEFT, TOP, RIGHT, BOTTOM}; break;
    default: return;
    }
    for (int seat = 0; seat < 4; ++seat) {
        HandController* hand = m_sides[static_cast<std::size_t>(sideOf[static_cast<std::size_t>(seat)])].get();
        m_handlersByPosition[static_cast<std::size_t>(seat)] = hand;
        hand->setPlayerPosition(seat);
    }
    // Listed by seat, not by side, so each hand looks itself up by the seat it has now.
    bool const visible[4] = {m_tableData.northhandVisible, m_tableData.easthandVisible, m_tableData.southhandVisible,
                             m_tableData.westhandVisible};
    for (auto const& hand : m_sides) hand->setVisible(visible[hand->playerPosition()]);
}

// Reads a hand as spades, hearts, diamonds and clubs with points between them, and an exclamation
// mark before a card to be marked. So ak.!q5..t adds sa, sk, hq marked, h5, no diamond, and ct.
// The mark holds for one card and is dropped at a point; a fourth point ends the reading. An empty
// text leaves the hand cleared.
void TablePageViewController::loadHand(QString const& text, HandController* hand)
{
    hand->clearHand();
    if (text.isEmpty()) return;
    static const char kSuits[4] = {'s', 'h', 'd', 'c'};
    int suit = 0;
    bool mark = false;
    for (QChar const c : text) {
        if (c == QLatin1Char('.')) {
            if (suit == 3) break;
            ++suit;
            mark = false;
        } else if (c == QLatin1Char('!')) {
            mark = true;
        } else {
            hand->addCard(QString(QChar::fromLatin1(kSuits[suit])) + c, mark);
            mark = false;
        }
    }
    hand->loadOrderCards();
}

void TablePageViewController::hideBiddingKeyboard()
{
    if (m_flowController)
        m_flowController->hideBiddingKeyboard();
    else
        m_biddingKeyboard->hide();
}

void TablePageViewController::showPanels()
{
    TablePage const& t = m_tableData;
    SetShown(m_dealerView, t.showDealer);
    SetShown(m_contractView, t.showContract);
    SetShown(m_biddingBoxView, t.showBiddingBox);
    SetShown(m_tricksCountView, t.showTricksWon);
    SetShown(m_vulnarabilityView, t.showVulnerability);
    SetShown(m_compassLargeView, t.showLargeDirectionalCompass);
    SetShown(m_compassView, t.showSmallDirectionalCompass);
}

// Applies m_tableData, trying the kinds of page in a fixed order: end of play, end of bidding,
// then a page with a deal, a static page or one that goes on with the deal in play. The first two
// choose another snapshot from the result so far and load no hands of their own. The result is
// true on every path, so it does not tell a caller whether a deal was loaded.
bool TablePageViewController::loadContent()
{
    TablePage const& t = m_tableData;
    EngineWrapper& engine = Engine();
    // Done first, so that a page with killts and no deal of its own can be drawn as a static page
    // below.
    if (t.killts) killTS();
    // Guided-bidding rules live only while the page that started them is shown.
    engine.delete_GB();
    m_loadedSinglePlayMode = false;
    // Single play ends with the page that asked for it; a play begun in the ordinary way goes on
    // across pages.
    if (m_singlePlayMode) m_singlePlayMode = m_playStarted = false;
    showPanels();

    if (!t.endplay.empty()) {
        m_singlePlayMode = m_playStarted = false;
        const int side = engine.isHuman(NORTH) || engine.isHuman(SOUTH) ? NORTH_SOUTH : EAST_WEST;
        const int tricks = engine.getTrickCount(side);
        std::optional<QString> name;
        // The first entry with a snapshot for this trick count wins, so the order of the entries
        // matters. Without a match name stays empty and is passed on like that.
        for (EndPlay const& entry : t.endplay)
            if ((name = entry.getNextSnapShot(tricks))) break;
        if (m_flowController) m_flowController->loadSnapShotByName(name);
        return true;
    }
    SetShown(m_biddingBoxView, t.showBiddingBox);
    if (t.endbidding) {
        SetShown(m_biddingBoxView, false);
        hideBiddingKeyboard();
        std::optional<QString> const name =
            t.endCallMap.getNextSnapShot(engine.getContractCallName(), engine.getDeclarerName());
        // The page loaded there has applied its own content: nothing of this one is applied again.
        if (m_flowController) m_flowController->loadSnapShotByName(name);
        return true;
    }
    if (t.namesDeal() && !loadDeal()) return true;
    // The next-trick button belongs to a play going on on the table, not to a
    // page that shows the deal after its auction or its play.
    if (!m_inTSPlayMode || !engine.hasDeal() || !(m_playStarted || t.startplay) ||
        (engine.supervisor()->mGetState() != START_OF_CARDPLAY && engine.supervisor()->mGetState() != DURING_CARDPLAY)) {
        m_resetTrickButton->hide();
        m_resetTrickButton->setEnabled(false);
    }
    // m_inTSPlayMode stays set from loadDeal until killTS, so a page that names no deal is static
    // only when no earlier deal is still on the table.
    if (!m_inTSPlayMode) {
        loadStaticPage();
        return true;
    }
    // Forced calls come before forced cards, as the auction comes before the play, and both before
    // the current hands are loaded, so that these show the position after them. The first refusal
    // ends the page's loading.
    for (sForcedBid const& bid : t.forceBids)
        if (!engine.forceLessonCall(bid.name, bid.color, this)) return true;
    for (QString const& name : t.forcePlays)
        if (!engine.forceLessonCard(name, this, t.pausewhileforcingplays)) return true;
    if (t.showoriginaldeal) {
        for (auto const& hand : m_sides) hand->setVisible(true);
        for (int side : {TOP, BOTTOM, LEFT, RIGHT}) m_sides[static_cast<std::size_t>(side)]->loadOriginalHand();
    } else {
        for (int side : {TOP, BOTTOM, LEFT, RIGHT}) m_sides[static_cast<std::size_t>(side)]->loadCurrentHand();
    }
    if (t.startplay) {
        if (t.rotate != 0) rotate(t.rotate);
        m_playStarted = true;
        m_biddingStarted = false;
        m_singlePlayMode = t.singleplay;
        SetShown(m_biddingBoxView, false);
        hideBiddingKeyboard();
        if (engine.getNumbersOfPlaysToCurrent() == 0) clearTrick();
        engine.computerTurnQZT(this);
    } else if (t.startbidding) {
        if (!t.guidedBidding.isEmpty() && !engine.initGuidedBidding(t.guidedBidding, this)) return true;
        // Set before the engine takes its turn, because timeToBid shows no keyboard while this is
        // false.
        m_biddingStarted = true;
        engine.computerTurnQZT(this);
        SetShown(m_biddingBoxView, true);
    }
    return true;
}

// Starts the engine on a new deal, from guidedPlay if the page has it, otherwise by deal number.
// Delayed calls, cards and the auction of the last deal are cleared first, as a late computer move
// could otherwise act on the new deal. On failure it returns before m_inTSPlayMode is set, so that
// flag keeps its value.
bool TablePageViewController::loadDeal()
{
    TablePage const& t = m_tableData;
    EngineWrapper& engine = Engine();
    m_failed = false;
    CRunLoop::mMain().mCancelAll(this);
    CardDeck::cardDeck().getAllCards();
    m_biddingBox->clearCalls();
    bool loaded = false;
    if (!t.guidedPlay.isEmpty())
        loaded = engine.initGuidedPlay(t.guidedPlay, t.rotate, this);
    else
        loaded = engine.initQZTMode(t.rotate, this) && engine.loadDealNumber(t.dealnum, t.dealer, t.nsvul, t.ewvul, this);
    if (!loaded) return false;
    m_inTSPlayMode = true;
    // The auction the deal comes with (a guided-play file's) is shown as it stands.
    if (CTableSupervisor const* table = engine.supervisor())
        for (int i = 0; i < table->mGetNumCalls(); ++i) addCall(table->mGetCallArray(i), QColor());
    // A deal that comes after its auction shows its contract.
    setContractText(engine.getContractName());
    SetShown(m_tricksCountView, t.showTricksWon);
    SetShown(m_contractView, t.showContract);
    m_dealerViewContent->setText(engine.getDealerName());
    m_vulnarabilityViewContent->setText(engine.getVulnarability());
    SetShown(m_dealerView, t.showDealer);
    SetShown(m_vulnarabilityView, t.showVulnerability);
    rotate(t.rotate);
    return true;
}

// Draws the table from the page's strings without playing a deal. Dealer, contract, tricks and
// vulnerability follow one rule: a text fills the panel and shows it, whatever its show flag said,
// and no text clears the content but leaves the panel as showPanels set it. The auction list
// differs, as it is hidden without an auction.
void TablePageViewController::loadStaticPage()
{
    TablePage const& t = m_tableData;
    EngineWrapper& engine = Engine();
    SetShown(m_biddingBoxView, false);
    clearTrick();
    hideBiddingKeyboard();
    // Turned before anything is loaded, as the hands and trick cards below go to controllers
    // looked up by seat.
    rotate(t.rotate);
    engine.setSuitinorder(t.setsuitpattern);
    CardDeck::cardDeck().getAllCards();
    // Only North may be drawn as a dummy, whichever side the page turns it to.
    for (auto const& hand : m_sides) hand->setDummy(false);
    m_handlersByPosition[NORTH]->setDummy(t.northdummystyle);
    if (!t.strDealer.isEmpty()) {
        m_dealerViewContent->setText(t.strDealer);
        SetShown(m_dealerView, true);
    } else {
        m_dealerViewContent->clear();
    }
    if (!t.auction.isEmpty()) {
        m_biddingBox->loadAuction(t.auction, t.dealer);
        SetShown(m_biddingBoxView, true);
    } else {
        SetShown(m_biddingBoxView, false);
    }
    QString const hands[4] = {t.northhand, t.easthand, t.southhand, t.westhand};
    QString const highlights[4] = {t.northhandHighLight, t.easthandHighLight, t.southhandHighLight, t.westhandHighLight};
    QString const centre[4] = {t.northTrick, t.eastTrick, t.southTrick, t.westTrick};
    for (int seat : {NORTH, SOUTH, EAST, WEST})
        if (!hands[seat].isEmpty()) loadHand(hands[seat], m_handlersByPosition[static_cast<std::size_t>(seat)]);
    for (int seat : {NORTH, SOUTH, EAST, WEST})
        if (!highlights[seat].isEmpty()) CardDeck::cardDeck().highlightCards(highlights[seat]);
    // Trick cards are placed last: a card is one button that sits in one view, so a card named
    // both in a hand and in the centre ends in the centre.
    for (int seat : {NORTH, SOUTH, EAST, WEST})
        if (!centre[seat].isEmpty()) m_handlersByPosition[static_cast<std::size_t>(seat)]->loadTrickCardByName(centre[seat]);
    if (!t.contractStr.isEmpty()) {
        // With contractStr 4s, doublingStr x and declarerStr s the text becomes 4♠Dbld by South. A
        // contract name that the call table does not know is shown as written, and an unknown
        // declarer adds nothing.
        oCall const* call = CallStack::callStack().getCallByName(t.contractStr);
        QString text = call ? call->title() : t.contractStr;
        if (t.doublingStr == QLatin1String("x")) text += QStringLiteral("Dbld");
        if (t.doublingStr == QLatin1String("r")) text += QStringLiteral("Rdbld");
        static const QHash<QString, QString> declarers{{"n", " by North"}, {"e", " by East"}, {"s", " by South"}, {"w", " by West"}};
        text += declarers.value(t.declarerStr);
        setContractText(text);
        SetShown(m_contractView, true);
    } else {
        m_contractViewContent->clear();
    }
    bool tricksShown = false;
    if (!t.nsTricksWan.isEmpty()) {
        m_tricksNS->setText(t.nsTricksWan);
        tricksShown = true;
    } else {
        m_tricksNS->clear();
    }
    if (!t.ewTricksWan.isEmpty()) {
        m_tricksEW->setText(t.ewTricksWan);
        tricksShown = true;
    } else {
        m_tricksEW->clear();
    }
    if (tricksShown) SetShown(m_tricksCountView, true);
    if (!t.vul.isEmpty()) {
        m_vulnarabilityViewContent->setText(t.vul);
        SetShown(m_vulnarabilityView, true);
    } else {
        m_vulnarabilityViewContent->clear();
    }
}

void TablePageViewController::showNoTable()
{
    hidePanels();
    m_resetTrickButton->hide();
    hideBiddingKeyboard();
    clearTrick();
    for (auto const& hand : m_sides) hand->clearHand();
    CardDeck::cardDeck().getAllCards();
    if (m_snapShotIndex) m_snapShotIndex->clear();
}

// Turns the plain text into HTML one character at a time, colouring a suit symbol only in the
// second place, right after the one-digit level. 4♥ by West gives 4, a red ♥ and the rest
// unchanged; in 3NT the second character is N and gets no span. The characters are escaped because
// the label reads the text as HTML.
void TablePageViewController::setContractText(QString const& text)
{
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString const c = QString(text[i]).toHtmlEscaped();
        if (i == 1 && (text[i] == QChar(0x2666) || text[i] == QChar(0x2665)))
            html += QStringLiteral("<span style='color:#cc0000'>%1</span>").arg(c);
        else if (i == 1 && (text[i] == QChar(0x2660) || text[i] == QChar(0x2663)))
            html += QStringLiteral("<span style='color:#000000'>%1</span>").arg(c);
        else
            html += c;
    }
    m_contractViewContent->setText(html);
}

// Ends the engine's table and brings flags, hands and panels back to the state without a deal.
// Delayed calls are cancelled before the table manager is killed, so that no turn comes due for a
// table that is gone. The hands are all made visible, until the next rotate applies the page's own
// flags.
void TablePageViewController::killTS()
{
    EngineWrapper& engine = Engine();
    CRunLoop::mMain().mCancelAll(this);
    engine.killTableManager();
    CardDeck::cardDeck().getAllCards();
    m_inTSPlayMode = m_singlePlayMode = m_playStarted = m_biddingStarted = false;
    m_failed = false;
    for (auto const& hand : m_sides) {
        hand->setDummy(false);
        hand->setVisible(true);
    }
    SetShown(m_tricksCountView, false);
    m_tricksNS->setText(QStringLiteral("0"));
    m_tricksEW->setText(QStringLiteral("0"));
    SetShown(m_contractView, false);
    SetShown(m_dealerView, false);
    m_dealerViewContent->clear();
    SetShown(m_vulnarabilityView, false);
    m_vulnarabilityViewContent->clear();
    m_biddingBox->clearCalls();
    for (auto const& hand : m_sides)
        if (hand->arrowPlacer) hand->arrowPlacer->hide();
    SetShown(m_biddingBoxView, false);
    hideBiddingKeyboard();
    m_contractViewContent->clear();
    m_resetTrickButton->hide();
    m_resetTrickButton->setEnabled(false);
}

// ---- Progression ---------------------------------------------------------------

void TablePageViewController::advanceToNextBid(int call)
{
    EngineWrapper& engine = Engine();
    // A hint answers the call just made.
    removeHint();
    // On a single-bid page the user's one call decides where the lesson goes: its short name, such
    // as 2h, is looked up in startCallMap. Clearing m_biddingStarted makes timeToBid do nothing,
    // and no computer turn is scheduled, so the auction stops here.
    if (m_tableData.singlebid) {
        m_biddingStarted = false;
        if (!m_tableData.startCallMap.isEmpty() && m_flowController)
            m_flowController->loadSnapShotByName(
                m_tableData.startCallMap.getNextSnapShot(CallStack::callStack().getShortName(call)));
        return;
    }
    // The call just made may have ended the auction, and then no further call is due.
    if (engine.isInAuctionPhase()) engine.scheduleComputerTurn(this, EngineWrapper::kAfterCall);
}

void TablePageViewController::advanceToPlayPhase()
{
    m_trickPlacer->removeArrows();
    m_tricksNS->setText(QStringLiteral("0"));
    m_tricksEW->setText(QStringLiteral("0"));
    setContractText(Engine().getContractName());
    SetShown(m_contractView, m_tableData.showContract);
    m_resetTrickButton->show();
    // A bidding page has done its part when the auction ends, so the lesson steps on. A single-bid
    // page is left out because advanceToNextBid handles its next step.
    if (m_tableData.startbidding && !m_tableData.singlebid && m_flowController) m_flowController->stepForward(nullptr);
}

void TablePageViewController::canGoToNextTrick()
{
    m_trickPlacer->removeArrows();
    // Only the arrow of the engine's current player, the seat due to lead the next trick, is put
    // back; a number outside the seats puts back none.
    if (HandController* next = getHandHandler(Engine().getCurrentPlayer()))
        if (next->arrowPlacer) next->arrowPlacer->show();
    updateTrickCount();
    m_resetTrickButton->setEnabled(true);
    m_resetTrickButton->show();
}

void TablePageViewController::updateTrickCount()
{
    m_tricksNS->setText(Engine().getTrickCountAsString(NORTH_SOUTH));
    m_tricksEW->setText(Engine().getTrickCountAsString(EAST_WEST));
}

void TablePageViewController::advanceToNextTrick()
{
    m_resetTrickButton->hide();
    // Cleared before the flow steps on, because the next page may put cards of its own in the
    // centre and a later clearing would take them away.
    clearTrick();
    if (m_flowController) m_flowController->stepForward(nullptr);
    m_resetTrickButton->setEnabled(false);
    m_loadedSinglePlayMode = false;
}

void TablePageViewController::backToAuctionPhase()
{
    if (m_tableData.namesDeal()) killTS();
    if (m_flowController) m_flowController->loadPreviousDealStart();
}

// ---- What the bridge and the hands ask -------------------------------------------

void TablePageViewController::addCall(int call, QColor const& border)
{
    CTableSupervisor const* table = Engine().supervisor();
    m_biddingBox->addCall(call, border, table ? table->m_dealer : NORTH);
    m_biddingBoxView->scrollToBottom();
}

void TablePageViewController::clearTrick() { m_trickPlacer->clearTrick(); }

void TablePageViewController::timeToBid()
{
    // A request that comes when no bidding is under way, as after a single bid, is dropped.
    if (!m_biddingStarted) return;
    m_biddingKeyboard->timeToBid();
}

void TablePageViewController::displayHint(QString const& html)
{
    if (m_flowController) m_flowController->displayHint(html);
}

void TablePageViewController::removeHint()
{
    if (m_flowController) m_flowController->removeHint();
}

void TablePageViewController::stepForward(oCard* card)
{
    if (m_flowController) m_flowController->stepForward(card);
}

void TablePageViewController::alert(QString const& key)
{
    NMessageBox::Show(NMessageBoxRequest{QString::fromLatin1(kLessonPlayerName), uLessonMessage(key), kMessageBoxOK});
}

void TablePageViewController::lessonStopped(QString const& message)
{
    // The flag is set and the keyboard hidden before the message box, so that the page already
    // counts as stopped and offers no call while the message is up.
    m_failed = true;
    m_biddingKeyboard->hide();
    NMessageBox::Show(NMessageBoxRequest{QString::fromLatin1(kLessonPlayerName), message,
                                         kMessageBoxButtonsOK | kMessageBoxIconCaution});
}
