/*
 * Takes a lesson from page to page: requests by pointer, by name or by Next meet in loadSnapShot,
 * and showSnapShot puts the page's text in the browser and its table, if it has one, on the table
 * page. Setting out a table can call back into this controller for another page, so such a request
 * is queued instead of nested. Next and Back first ask the engine and the table page how far the
 * deal has come, and move the lesson only when there is no play to move. The snapshot pointers
 * passed around point into the parser's lesson and must not be kept once another lesson is parsed.
 */
#include "zurediv/app/flow_controller.h"

#include <QDebug>
#include <QPointer>

#include "engine/supervisor/table_supervisor.h"
#include "kit/message_box.h"
#include "zurediv/lesson/message_table.h"
#include "zurediv/lesson/page_text.h"
#include "zurediv/table/bidding_keyboard_view.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_controller.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

// Takes a key of the lesson's message table, such as "in_play", not the text itself.
void Alert(QString const& key)
{
    NMessageBox::Show(NMessageBoxRequest{QString::fromLatin1(kLessonPlayerName), uLessonMessage(key), kMessageBoxOK});
}

// A page that only routes to another (by the contract or the tricks won).
bool Routes(Snapshot const& s) { return s.table && (s.table->endbidding || !s.table->endplay.empty()); }

}  // namespace

// Both widgets are borrowed: nothing here deletes them, so they must outlive this controller.
TextPageViewController::TextPageViewController(QTextBrowser* text, QLabel* hint) : m_text(text), m_hint(hint)
{
    // A link in a page leads nowhere: the view would read what it names.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
}

bool TextPageViewController::showText(QString const& html, int firstLine, LessonFolder const& lesson, QString* fault)
{
    removeHint();
    // Each page its own document, holding its own images only.
    QPointer<QTextDocument> const old = m_text->document();
    auto* page = new PageTextDocument(lesson, m_text);
    // The look is carried over before the page is set, because Qt applies a default style sheet
    // only to HTML set after it.
    page->setDefaultFont(old->defaultFont());
    page->setDefaultTextOption(old->defaultTextOption());
    page->setDefaultStyleSheet(old->defaultStyleSheet());
    page->setDocumentMargin(old->documentMargin());
    QString why;
    bool const shown = page->setPage(html, firstLine, &why);
    if (!shown) {
        page->setPlainText(QStringLiteral("This page cannot be shown: %1.").arg(why));
        if (fault) *fault = why;
    }
    m_text->setDocument(page);
    // Qt deletes the outgoing document itself when the editor owns it; the QPointer then reads
    // null and nothing is deleted twice. Otherwise it goes here, or every page shown would stay in
    // memory as a child of the browser.
    if (old && old != page) delete old;
    return shown;
}

void TextPageViewController::displayHint(QString const& html)
{
    m_hint->setText(html);
    m_hint->show();
}

void TextPageViewController::removeHint()
{
    m_hint->clear();
    m_hint->hide();
}

FlowController::FlowController(TextPageViewController* textPage)
    : m_textPage(textPage), m_tablePage(TablePageViewController::create())
{
}

// The table page still exists while this body runs, so a live deal can end on it.
FlowController::~FlowController() { closeLesson(); }

// The former lesson is closed before the new file is parsed, so a failed parse does not bring it
// back.
bool FlowController::openLesson(LessonFolder const& folder, QString* error)
{
    closeLesson();
    if (!m_parser.parseFile(folder.lessonFile(), error)) return false;
    m_lesson = folder;
    // Set before the first page loads, since that page may already name a file of the lesson's
    // folder.
    Engine().setLesson(folder);
    m_atEnd = false;
    Chapter const* chapter = m_parser.chapter();
    loadSnapShot(chapter && !chapter->snapshots.empty() ? &chapter->snapshots.front() : nullptr);
    return true;
}

// Runs at the start of every openLesson and again from the destructor, so it has to bear being
// called with nothing open.
void FlowController::closeLesson()
{
    if (m_tablePage && m_customized) m_tablePage->killTS();
    Engine().killTableManager();
    Engine().delete_GB();
}

void FlowController::loadSnapShot(Snapshot const* snapshot)
{
    if (snapshot == nullptr) return;
    if (m_showing) {
        // Asked by the page being shown: shown once that page is done.
        m_queued = snapshot;
        return;
    }
    m_showing = true;
    m_passedPages = 0;
    while (snapshot) {
        // In a lesson of 3 pages a chain may show 3; a fourth must repeat one, so it is stopped
        // unshown. A page that asks for nothing ends the chain, and the next request counts from 0
        // again.
        if (++m_passedPages > lessonPageCount()) {
            // More pages than the lesson holds, none waiting for the user: a loop.
            QString const page = snapshot->name.isEmpty() ? QStringLiteral("%1").arg(snapshot->index + 1)
                                                          : QStringLiteral("\"%1\"").arg(snapshot->name);
            if (m_tablePage) m_tablePage->lessonStopped(
                QStringLiteral("The page %1 leads on to itself in a loop without a step of yours: the lesson "
                               "cannot go on from it.")
                    .arg(page));
            break;
        }
        // Emptied first, so that a value found after the showing was asked for by this very page.
        // If it asks more than once, the last request wins.
        m_queued = nullptr;
        showSnapShot(*snapshot);
        snapshot = m_queued;
    }
    m_queued = nullptr;
    m_showing = false;
}

// Counts all chapters, because a chain can run over a chapter's end through loadNext.
int FlowController::lessonPageCount() const
{
    int pages = 0;
    for (Chapter const& chapter : m_parser.lesson().chapters) pages += static_cast<int>(chapter.snapshots.size());
    return pages;
}

void FlowController::showSnapShot(Snapshot const& shown)
{
    Snapshot const* snapshot = &shown;
    // Made current before anything is shown, as the page may ask for its successor while it loads.
    // The index counts within the parser's open chapter, so the page must belong to that one.
    m_parser.setCurrent(snapshot->index);
    m_atEnd = false;
    QString fault;
    if (!m_textPage->showText(snapshot->text, snapshot->textLine, m_lesson, &fault)) {
        // The page stops: nothing of it is set out on the table.
        if (m_tablePage) m_tablePage->showNoTable();
        NMessageBox::Show(NMessageBoxRequest{QString::fromLatin1(kLessonPlayerName),
                                             QStringLiteral("This page cannot be shown: %1.").arg(fault),
                                             kMessageBoxButtonsOK | kMessageBoxIconCaution});
    } else if (snapshot->table && m_tablePage) {
        if (!m_customized) {
            m_tablePage->customize(this);
            m_customized = true;
        }
        m_tablePage->setSnapShotIndex(QStringLiteral("# %1").arg(snapshot->index + 1));
        m_tablePage->setTableData(*snapshot->table);
        m_tablePage->loadContent();
    } else if (m_tablePage) {
        m_tablePage->showNoTable();
    }
    // Told for each page of a chain, also one that only routes on. m_showing is still set here, so
    // a page asked for by the callback is queued.
    if (m_changed) m_changed();
}

// No name means the next page; an unknown name leaves the present page standing.
void FlowController::loadSnapShotByName(std::optional<QString> const& name)
{
    if (!name) {
        loadNext();
        return;
    }
    Snapshot const* snapshot = m_parser.byName(*name);
    if (snapshot == nullptr) {
        qWarning().noquote() << QStringLiteral("Name '%1' not found").arg(*name);
        return;
    }
    loadSnapShot(snapshot);
}

void FlowController::loadNext()
{
    if (Snapshot const* next = m_parser.next()) {
        loadSnapShot(next);
        return;
    }
    // The chapter's end: the next chapter, or the end of the lesson.
    const int chapter = m_parser.chapterIndex();
    if (m_parser.openChapter(chapter + 1)) {
        loadSnapShot(&m_parser.chapter()->snapshots.front());
        return;
    }
    // The last page stays in view; showing any page clears the flag.
    m_atEnd = true;
    if (m_changed) m_changed();
}

void FlowController::loadPreviousDealStart()
{
    if (Snapshot const* start = m_parser.getPrevious(true)) loadSnapShot(start);
}

void FlowController::hideBiddingKeyboard()
{
    if (m_tablePage) m_tablePage->biddingKeyboard()->hide();
}

// A null card stands for Next or the next-trick button, otherwise it is the card just played. The
// count of plays runs 1, 2, 3 within a trick and is 0 again once the fourth card completes it.
void FlowController::stepForward(oCard* card)
{
    TablePageViewController& page = *m_tablePage;
    EngineWrapper& engine = Engine();
    bool const live = page.inTSPlayMode() && engine.hasDeal();
    const int current = engine.getCurrentPlayer();
    const int plays = engine.getNumbersOfPlaysToCurrent();
    if (!live || !page.playStarted()) {
        if (card == nullptr && plays == 0) page.clearTrick();
        // The user's call is still to be made on this page.
        if (live && page.biddingStarted() && engine.isInAuctionPhase() && engine.isHuman(current)) {
            Alert(QStringLiteral("in_bidding"));
            return;
        }
        loadNext();
        return;
    }
    if (engine.supervisor()->mGetState() == END_OF_CARDPLAY) {
        // The last card stays in view until Next is pressed.
        if (card) return;
        page.clearTrick();
        page.resetTrickButton()->hide();
        page.resetTrickButton()->setEnabled(false);
        loadNext();
        return;
    }
    if (page.singlePlayMode()) {
        if (!page.loadedSinglePlayMode()) {
            if (page.resetTrickButton()->isEnabled()) {
                page.clearTrick();
                engine.scheduleComputerTurn(&page, 0.1);
            } else {
                Alert(QStringLiteral("in_play"));
            }
            return;
        }
        // A card that leaves the trick unfinished moves the lesson on at once; one that completes
        // it leaves the four cards lying until Next.
        if (plays > 0) {
            loadNext();
            return;
        }
        if (card) return;
        page.clearTrick();
        loadNext();
        return;
    }
    if (plays > 0) {
        if (engine.isHuman(current)) {
            // After the user's own card the user plays on (declarer and dummy);
            // Next while the user is to play asks for the card.
            if (card == nullptr) Alert(QStringLiteral("in_play"));
            return;
        }
        if (HandController* hand = page.getHandHandler(current)) hand->timeComputerToPlay();
        engine.scheduleComputerTurn(&page, 1.0);
        return;
    }
    if (card) return;  // the completed trick waits for the next-trick button
    // Next at a completed trick (or the next-trick button) starts the next
    // trick: the button's part is done.
    page.resetTrickButton()->hide();
    page.resetTrickButton()->setEnabled(false);
    page.clearTrick();
    if (HandController* hand = page.getHandHandler(current)) hand->timeComputerToPlay();
    // Asked for whoever leads, the user included: unlike in mid-trick, the seat is not checked
    // here.
    engine.scheduleComputerTurn(&page, 0.3);
}

// Walks back from the target, itself included, to the page that loaded its deal. If page 0 loads a
// deal, page 1 is text and page 2 starts the play, target 2 gives page 0.
Snapshot const* FlowController::dealStartFor(Snapshot const* target) const
{
    Chapter const* chapter = m_parser.chapter();
    for (int i = target->index; i >= 0; --i) {
        Snapshot const& s = chapter->snapshots[static_cast<std::size_t>(i)];
        if (!s.table) continue;
        if (s.table->namesDeal()) return &s;
        // Tested after namesDeal, because a page that loads a deal often has killts too and would
        // otherwise be missed.
        if (s.table->killts) break;
    }
    return target;
}

void FlowController::stepBack()
{
    TablePageViewController& page = *m_tablePage;
    EngineWrapper& engine = Engine();
    // hasDeal comes before the supervisor is followed, which is null without a live deal. With no
    // card played there is nothing to take back, and Back moves through the lesson instead.
    if (page.inTSPlayMode() && page.playStarted() && engine.hasDeal() &&
        (engine.supervisor()->mGetTrickNumber() > 0 || engine.getNumbersOfPlaysToCurrent() > 0)) {
        // The trick is no longer complete: the next-trick button has no part until it is again.
        page.resetTrickButton()->hide();
        page.resetTrickButton()->setEnabled(false);
        engine.backTrack(&page);
        return;
    }
    Snapshot const* now = m_parser.current();
    Chapter const* chapter = m_parser.chapter();
    if (now == nullptr) return;
    // A later page of a live deal: back to the page at which the deal was loaded.
    if (page.inTSPlayMode() && engine.hasDeal() && dealStartFor(now) != now) {
        page.backToAuctionPhase();
        return;
    }
    Snapshot const* target = nullptr;
    for (int i = now->index - 1; i >= 0 && target == nullptr; --i) {
        Snapshot const& s = chapter->snapshots[static_cast<std::size_t>(i)];
        // A routing page is passed over, since showing it would send the user forward again.
        if (s.visible && !Routes(s)) target = &s;
    }
    if (target == nullptr) return;
    if (page.inTSPlayMode()) page.killTS();
    // A page in mid-deal cannot stand without its deal: if page 1 loads a deal, page 2 continues
    // it and page 3 loads another, Back from the start of page 3 shows page 1.
    loadSnapShot(dealStartFor(target));
}

void FlowController::hint()
{
    if (m_tablePage) Engine().getHint(m_tablePage.get());
}
