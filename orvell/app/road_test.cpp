// The road a person takes on the first start, driven as a person drives it:
// the program starts, the questionnaire's pages are answered by clicking
// their radio buttons and their Continue button, the opening screen appears
// and its buttons are clicked. Runs on a virtual X display when there is one.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/first_run.h"
#include "orvell/base/orvell_state.h"
#include "orvell/app/questionnaire_person.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/start_view.h"

namespace {

class RoadTest : public ShellFixture {
protected:
    RoadTest() { NMessageBox::SetService(&widgets); }
    ~RoadTest() override { NMessageBox::SetService(nullptr); }
    NWidgetMessageBoxes widgets;
};

TEST_F(RoadTest, FirstStartThroughTheQuestionnaireToTheOpeningScreen) {
    // The person's answers: Two Over One, Basic, the strongest play.
    std::map<QString, int> const answers{{"QD_04", 2}, {"QD_05", 1}, {"QD_06", 4}};
    std::vector<QString> seen;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* page = dynamic_cast<CQDPage*>(QApplication::activeModalWidget());
        if (page == nullptr || !page->isVisible()) return;
        if (!seen.empty() && seen.back() == page->GetDialogName() && page->property("answered").toBool()) return;
        page->setProperty("answered", true);
        seen.push_back(page->GetDialogName());
        ClickTheAnswer(*page, answers);
        if (page->GetDialogName() == "QD_04") NScreenshot::Save(*page, "road_questionnaire");
        ClickContinue(*page);
    });
    person.start();
    CApplication& app = App();
    ASSERT_EQ(app.Run(), 0);
    person.stop();
    EXPECT_EQ(seen, (std::vector<QString>{"QD_04", "QD_05", "QD_06", "QD_07", "QD_08"}));
    EXPECT_EQ(CApplication::GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH), NString("Custom Two Over One - Basic"));
    EXPECT_EQ(CApplication::GetOrvellState()->m_pairProfiles[EAST_WEST].m_playingLevel.m_biddingLevel, 10);

    QWidget* window = app.GetMainWindow()->GetWindow();
    window->resize(1100, 780);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* view = window->findChild<CStartView*>();
    ASSERT_NE(view, nullptr);
    QTest::qWait(50);
    // The person clicks "Play Bridge": without a game window the opening screen stays.
    CStartView::sArea const play = view->GetArea(1);
    double const s = view->GetScale();
    QPoint const playCentre(static_cast<int>((view->GetOriginX() + (play.left + play.right) / 2) * s),
                            static_cast<int>((play.top + play.bottom) / 2 * s));
    QTest::mouseClick(view, Qt::LeftButton, {}, playCentre);
    EXPECT_EQ(CApplication::GetOrvellState()->m_gameMode, GAME_MODE_NONE);
    // "Play Online" says the online-play program is missing, in a real message box.
    CStartView::sArea const online = view->GetArea(2);
    QTimer::singleShot(100, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        NScreenshot::Save(*box, "road_online_message");
        auto* button = box->findChild<QAbstractButton*>();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(view, Qt::LeftButton, {},
                      QPoint(static_cast<int>((view->GetOriginX() + (online.left + online.right) / 2) * s),
                             static_cast<int>((online.top + online.bottom) / 2 * s)));
    EXPECT_FALSE(NScreenshot::Save(*window, "road_start_view").isEmpty());
}

}  // namespace
