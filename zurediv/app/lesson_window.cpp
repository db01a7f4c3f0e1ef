/*
 * Runs the lesson player's window: builds the widgets from the form, fills the list of lessons,
 * and switches between that list and an open lesson. Setup creates the text controller, then the
 * flow that uses it, and only then fills and shows the list, because showing it calls the flow.
 * Buttons pass straight to the flow, which calls back through its changed handler so that the page
 * line and Next follow its state. List rows and the stored lessons share one index.
 */
#include "zurediv/app/lesson_window.h"

#include <QDir>
#include <QLayout>
#include <QStandardPaths>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "ui_lesson_window.h"
#include "zurediv/lesson/message_table.h"
#include "zurediv/table/engine_wrapper.h"

std::unique_ptr<LessonWindow> LessonWindow::create()
{
    std::unique_ptr<LessonWindow> controller(new LessonWindow());
    auto* window = new QWidget();
    Ui::LessonWindow ui;
    ui.setupUi(window);
    if (!controller->Initialize(window)) {
        delete window;
        return nullptr;
    }
    return controller;
}

LessonWindow::~LessonWindow()
{
    // The flow goes first, while the text controller it points to and the window holding its table
    // view still exist.
    m_flow.reset();
    delete GetWindow();
}

void LessonWindow::RegisterControls()
{
    Register(m_pages, "pages");
    Register(m_lessonList, "lessonList");
    Register(m_lessonFolders, "lessonFolders");
    Register(m_openButton, "openButton");
    Register(m_lessonTitle, "lessonTitle");
    Register(m_textPage, "textPage");
    Register(m_hintView, "hintView");
    Register(m_pageNumber, "pageNumber");
    Register(m_backButton, "backButton");
    Register(m_hintButton, "hintButton");
    Register(m_nextButton, "nextButton");
    Register(m_lessonsButton, "lessonsButton");
    Register(m_tableArea, "tableArea");
}

void LessonWindow::InitializeSelf()
{
    // A word wider than the page breaks where it must.
    m_textPage->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The flow receives a raw pointer to this controller, so it must be created before the flow
    // and outlive it.
    m_text = std::make_unique<TextPageViewController>(m_textPage, m_hintView);
    m_flow = std::make_unique<FlowController>(m_text.get());
    if (m_flow->tablePage()) m_tableArea->layout()->addWidget(m_flow->tablePage()->view());
    m_hintView->hide();
    m_flow->setChanged([this] { updateButtons(); });
    // The button is also the connection's context, so the lambda holding this is dropped when the
    // button is destroyed.
    QObject::connect(m_openButton, &QPushButton::clicked, m_openButton, [this] { openLesson(m_lessonList->currentRow()); });
    QObject::connect(m_lessonList, &QListWidget::itemActivated, m_lessonList,
                     [this](QListWidgetItem* item) { openLesson(m_lessonList->row(item)); });
    QObject::connect(m_nextButton, &QPushButton::clicked, m_nextButton, [this] { m_flow->stepForward(nullptr); });
    QObject::connect(m_backButton, &QPushButton::clicked, m_backButton, [this] { m_flow->stepBack(); });
    QObject::connect(m_hintButton, &QPushButton::clicked, m_hintButton, [this] { m_flow->hint(); });
    QObject::connect(m_lessonsButton, &QPushButton::clicked, m_lessonsButton, [this] { showList(); });
    refreshList();
    showList();
}

QStringList LessonWindow::lessonFolders()
{
    // The order here is the order of the list: shipped lessons come before the user's.
    QStringList folders;
    NFile const resources = NFileUtilities::GetResourcesFolder();
    if (resources.IsValid()) folders << QDir(QString::fromStdString(resources.GetPath().string())).filePath("lessons");
    QString const data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) folders << QDir(data).filePath(QStringLiteral("Bridge Orvell Zurediv/Lessons"));
    return folders;
}

void LessonWindow::refreshList()
{
    m_lessonList->clear();
    m_lessons.clear();
    for (QString const& folder : lessonFolders()) {
        for (LessonFolder const& lesson : LessonFolder::inFolder(folder)) {
            QZTMLParser parser;
            QString error;
            QString text;
            if (parser.parseFile(lesson.lessonFile(), &error)) {
                text = parser.lesson().title;
                if (!parser.lesson().description.isEmpty()) text += QStringLiteral("\n") + parser.lesson().description;
            } else {
                // An unreadable lesson still gets a row, with its folder name and the error.
                // Skipping only its text would shift later rows away from their entries in
                // m_lessons.
                text = QStringLiteral("%1 (cannot be read: %2)").arg(QDir(lesson.path()).dirName(), error);
            }
            m_lessonList->addItem(text);
            m_lessons.push_back(lesson);
        }
    }
    if (m_lessonList->count() > 0) m_lessonList->setCurrentRow(0);
    m_openButton->setEnabled(m_lessonList->count() > 0);
    m_lessonFolders->setText(QStringLiteral("Lessons are read from: %1").arg(lessonFolders().join(QStringLiteral(", "))));
}

bool LessonWindow::openLesson(int row)
{
    // With nothing selected, currentRow() is -1, which is refused here before the cast to an
    // unsigned index.
    if (row < 0 || row >= static_cast<int>(m_lessons.size())) return false;
    return openLesson(m_lessons[static_cast<std::size_t>(row)]);
}

bool LessonWindow::openLesson(LessonFolder const& lesson)
{
    QString error;
    // The lesson page comes up before the flow opens the lesson, so the failure branch has to
    // return to the list, which it does before showing the message.
    m_pages->setCurrentIndex(1);
    if (!m_flow->openLesson(lesson, &error)) {
        m_pages->setCurrentIndex(0);
        NMessageBox::Show(NMessageBoxRequest{QString::fromLatin1(kLessonPlayerName),
                                             QStringLiteral("The lesson cannot be opened: %1").arg(error),
                                             kMessageBoxButtonsOK | kMessageBoxIconCaution});
        return false;
    }
    // The label gets markup, so the title is escaped to keep an angle bracket in it as text.
    m_lessonTitle->setText(QStringLiteral("<h3>%1</h3>").arg(m_flow->fparser().lesson().title.toHtmlEscaped()));
    updateButtons();
    return true;
}

void LessonWindow::showList()
{
    // InitializeSelf also comes through here, before any lesson has been opened.
    m_flow->closeLesson();
    m_pages->setCurrentIndex(0);
}

void LessonWindow::updateButtons()
{
    QZTMLParser& parser = m_flow->fparser();
    Snapshot const* now = parser.current();
    Chapter const* chapter = parser.chapter();
    if (now == nullptr || chapter == nullptr) {
        m_pageNumber->clear();
        return;
    }
    // Pages reached only by name (an answer, a result) keep the number of the page before them.
    int shown = 0;
    int pages = 0;
    for (Snapshot const& s : chapter->snapshots) {
        if (!s.visible || (s.table && (s.table->endbidding || !s.table->endplay.empty()))) continue;
        ++pages;
        // With countable pages at index 0, 1 and 3 and a hidden one at 2, standing on the hidden
        // page gives shown 2 and pages 3: "page 2 of 3".
        if (s.index <= now->index) ++shown;
    }
    // A current page that comes before every counted one gives shown 0, which is raised to 1.
    QString text = QStringLiteral("%1 - page %2 of %3").arg(chapter->title).arg(std::max(shown, 1)).arg(pages);
    if (m_flow->atEnd()) text = QStringLiteral("The end of the lesson");
    m_pageNumber->setText(text);
    m_nextButton->setEnabled(!m_flow->atEnd());
}
