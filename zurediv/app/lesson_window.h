// The lesson player's window "Bridge Orvell Zurediv", built from its form
// "lesson_window.ui": the list of the lessons in the lessons folders (the
// shipped ones and the user's), and a lesson's pages: the text page with
// Back, Hint and Next beside the table page.
#pragma once

#include <memory>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>

#include "kit/window_controller.h"
#include "zurediv/app/flow_controller.h"

class LessonWindow : public NWindowController {
public:
    static std::unique_ptr<LessonWindow> create();
    ~LessonWindow() override;

    // The folders whose "*.lesson" folders are listed: the shipped lessons
    // (resources/lessons) and the user's (Lessons in the user's data folder).
    static QStringList lessonFolders();
    // Lists the lessons again.
    void refreshList();
    // Opens the lesson of that row of the list; false with a message when it cannot be read.
    bool openLesson(int row);
    bool openLesson(LessonFolder const& lesson);
    void showList();

    QListWidget* lessonList() const { return m_lessonList; }
    QPushButton* openButton() const { return m_openButton; }
    QPushButton* backButton() const { return m_backButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* hintButton() const { return m_hintButton; }
    QPushButton* lessonsButton() const { return m_lessonsButton; }
    QTextBrowser* textPage() const { return m_textPage; }
    QLabel* hintView() const { return m_hintView; }
    QLabel* pageNumber() const { return m_pageNumber; }
    FlowController* flow() const { return m_flow.get(); }
    std::vector<LessonFolder> const& lessons() const { return m_lessons; }

protected:
    void RegisterControls() override;
    void InitializeSelf() override;

private:
    LessonWindow() = default;
    void updateButtons();

    QStackedWidget* m_pages = nullptr;
    QListWidget* m_lessonList = nullptr;
    QLabel* m_lessonFolders = nullptr;
    QPushButton* m_openButton = nullptr;
    QLabel* m_lessonTitle = nullptr;
    QTextBrowser* m_textPage = nullptr;
    QLabel* m_hintView = nullptr;
    QLabel* m_pageNumber = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_hintButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_lessonsButton = nullptr;
    QWidget* m_tableArea = nullptr;
    std::unique_ptr<TextPageViewController> m_text;
    std::unique_ptr<FlowController> m_flow;
    std::vector<LessonFolder> m_lessons;
};
