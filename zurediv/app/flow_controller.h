// The lesson window's flow through a lesson: the open lesson and its parser,
// the snapshot shown, the text page beside the table and the one table page,
// and what Next, Back and Hint do. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include <QLabel>
#include <QTextBrowser>

#include "zurediv/lesson/qztml_parser.h"
#include "zurediv/table/lesson_flow.h"
#include "zurediv/table/table_page_view_controller.h"

// The text page: the snapshot's HTML and the hint under it.
class TextPageViewController {
public:
    TextPageViewController(QTextBrowser* text, QLabel* hint);
    // Shows a page's text, whose first line is `firstLine` of the lesson
    // file, with its images from the lesson's data folder. False, with the
    // fault and its line, for a text that holds more than a page may or
    // names an image that cannot be shown: the fault is shown in its place.
    bool showText(QString const& html, int firstLine, LessonFolder const& lesson, QString* fault);
    void displayHint(QString const& html);
    void removeHint();
    QTextBrowser* text() const { return m_text; }
    QLabel* hint() const { return m_hint; }

private:
    QTextBrowser* m_text;
    QLabel* m_hint;
};

class FlowController : public LessonFlow {
public:
    explicit FlowController(TextPageViewController* textPage);
    ~FlowController() override;

    // Opens a lesson folder at its first snapshot; false, with the reason,
    // for a lesson file that is not a lesson.
    bool openLesson(LessonFolder const& folder, QString* error);
    // Leaves the lesson: its live deal ends.
    void closeLesson();
    // Shows a snapshot. A snapshot asked for while one is being shown (a page
    // that routes on at once) is shown after it, in a loop rather than by
    // recursion; a chain of pages, each routing on at once, longer than the
    // lesson goes round in a loop and stops with a message naming the page.
    void loadSnapShot(Snapshot const* snapshot);

    // LessonFlow
    void loadSnapShotByName(std::optional<QString> const& name) override;
    void loadPreviousDealStart() override;
    void stepForward(oCard* card) override;
    void hideBiddingKeyboard() override;
    void displayHint(QString const& html) override { m_textPage->displayHint(html); }
    void removeHint() override { m_textPage->removeHint(); }

    // The lesson's Back: the play taken back inside a live deal, else the
    // previous snapshot (a page that goes on with a deal shown from the deal's start).
    void stepBack();
    // The hint for the user's turn.
    void hint();

    QZTMLParser& fparser() { return m_parser; }
    TablePageViewController* tablePage() const { return m_tablePage.get(); }
    TextPageViewController* textPageController() const { return m_textPage; }
    bool atEnd() const { return m_atEnd; }
    // Told whenever the snapshot shown changes.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void loadNext();
    void showSnapShot(Snapshot const& snapshot);
    int lessonPageCount() const;
    // The snapshot to show for stepping back onto `target`.
    Snapshot const* dealStartFor(Snapshot const* target) const;

    QZTMLParser m_parser;
    LessonFolder m_lesson;
    TextPageViewController* m_textPage;
    std::unique_ptr<TablePageViewController> m_tablePage;
    bool m_customized = false;
    bool m_atEnd = false;
    // The snapshot asked for while another is being shown, and the pages
    // shown in the present chain.
    bool m_showing = false;
    Snapshot const* m_queued = nullptr;
    int m_passedPages = 0;
    std::function<void()> m_changed;
};
