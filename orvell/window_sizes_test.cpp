// Every window of the program whole on the screen it opens on: run on a
// screen of 800 x 600, 1024 x 700 and 1920 x 1080, each window lies inside
// the screen's room, every button of it can be reached (scrolled to where
// the window is too small for its content), and it is centred on its parent.
// A picture of each window at each size goes to the screenshots folder.
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "kit/window_fit.h"
#include "orvell/match/match_review_panels.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/scores/score_duplicate.h"
#include "orvell/scores/score_rubber.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/flowchart/flowchart_intro_window.h"
#include "orvell/practice/deal_gen_window.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/pair_profile_window.h"
#include "orvell/profiles/signals_window.h"
#include "orvell/profiles/simple_profile_window.h"
#include "orvell/shell/orvell_file_utils.h"
#include "orvell/statistics/statistics_main_dlg.h"
#include "orvell/statistics/statistics_window.h"
#include "orvell/analysis/analysis_test_support.h"

namespace {

QRect Room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString SizeName() { return QStringLiteral("%1x%2").arg(Room().width()).arg(Room().height()); }

QRect Outer(QWidget const& window) {
    return QRect(window.pos(), window.size().grownBy(NWindowFit::GetFrameMargins(&window)));
}

// A control is reachable when it lies in its window, or a scroll area on the
// way to it can bring it into view.
bool Reachable(QWidget& control) {
    for (QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* const scroll = qobject_cast<QScrollArea*>(up);
            scroll != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(&control)) {
            scroll->ensureWidgetVisible(&control, 0, 0);
            QRect const shown(control.mapTo(scroll->viewport(), QPoint(0, 0)), control.size());
            if (!scroll->viewport()->rect().contains(shown)) return false;
        }
    }
    QWidget const* const window = control.window();
    return window->rect().contains(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
}

class WindowSizesTest : public CAnalysisFixture {
protected:
    // The game window as the program opens it: its size kept within the screen.
    WindowSizesTest() {
        QRect const room = Room();
        Main()->resize(Main()->size().boundedTo(room.size().shrunkBy(NWindowFit::GetFrameMargins(Main()))));
        Main()->move(room.topLeft());
        QCoreApplication::processEvents();
    }

    QWidget* Main() { return window->GetWindow(); }

    // The window lies inside the room, centred on its parent when asked,
    // every button reachable; then its picture is taken.
    // centred: on the game window, else on the window the application shows
    // its windows over (its main window, or the screen when it has none).
    enum eCentre { kNotCentred, kOnGame, kOnApplication };
    void Check(QWidget* shown, char const* name, eCentre centred = kOnGame) {
        ASSERT_NE(shown, nullptr) << name;
        SCOPED_TRACE(name);
        QCoreApplication::processEvents();
        ASSERT_TRUE(shown->isVisible());
        QRect const room = Room();
        QRect const outer = Outer(*shown);
        EXPECT_TRUE(room.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                          << outer.height();
        if (centred != kNotCentred) {
            // Centred on the parent, unless the screen's edge pushed it aside.
            CMainWindowBase* const appMain = app->GetMainWindow();
            QPoint const centre = centred == kOnGame ? Main()->frameGeometry().center()
                                  : appMain != nullptr ? appMain->GetWindow()->frameGeometry().center()
                                                       : room.center();
            QPoint const off = outer.center() - centre;
            bool const pushedX = outer.left() == room.left() || outer.right() == room.right();
            bool const pushedY = outer.top() == room.top() || outer.bottom() == room.bottom();
            // (within what the frame, guessed before the window was first shown, may differ by)
            if (!pushedX) {
                EXPECT_LE(std::abs(off.x()), 20);
            }
            if (!pushedY) {
                EXPECT_LE(std::abs(off.y()), 20);
            }
        }
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(shown) || button->objectName().startsWith(QStringLiteral("qt_"))) continue;
            EXPECT_TRUE(Reachable(*button)) << button->objectName().toStdString() << " "
                                            << button->text().toStdString();
        }
        // The picture shows the window as it opens: scrolled to its top left.
        for (QScrollArea* scroll : shown->findChildren<QScrollArea*>(QStringLiteral("orvellFitScrollArea"))) {
            scroll->horizontalScrollBar()->setValue(0);
            scroll->verticalScrollBar()->setValue(0);
        }
        NScreenshot::Save(*shown, QStringLiteral("%1-%2").arg(QString::fromLatin1(name), SizeName()));
    }
    template <class T>
    void ShowOverMain(T& controller) {
        controller.CenterOn(Main());
        controller.Select();
    }
};

TEST_F(WindowSizesTest, TheProfileWindowsFitTheScreen) {
    ASSERT_EQ(CPairProfileChooser::uOpen(NORTH_SOUTH), kCommandHandled);
    Check(CPairProfileChooser::GetExisting(), "size-pair-profile-chooser", kOnApplication);
    ASSERT_EQ(CPairProfileWindow::uOpen(NORTH_SOUTH), kCommandHandled);
    Check(CPairProfileWindow::GetExisting(), "size-pair-profile-window", kNotCentred);
    delete CPairProfileWindow::GetExisting();
    delete CPairProfileChooser::GetExisting();

    ASSERT_EQ(CSimpleProfileWindow::uOpen(NORTH_SOUTH), kCommandHandled);
    Check(CSimpleProfileWindow::GetInstance(), "size-simple-profile", kOnApplication);
    delete CSimpleProfileWindow::GetInstance();

    std::unique_ptr<CSignalsWindow> leads(CSignalsWindow::Create(Main()));
    ASSERT_TRUE(leads);
    sPairProfile profile = Session().m_pairProfiles[NORTH_SOUTH];
    leads->SetProfile(&profile, NORTH_SOUTH);
    leads->SetEditable(true);
    ShowOverMain(*leads);
    Check(leads.get(), "size-leads-and-signals");
}

// The delete question of a profile with a long name, on the real message
// box: the name is wrapped, and the box and its buttons lie inside the screen.
TEST_F(WindowSizesTest, TheDeleteQuestionOfALongNameFitsTheScreen) {
    // One long word: nowhere to wrap it but inside.
    QString const name = QStringLiteral("WeakTwosStrongNotrumpJacobyTransfersStaymanMichaels").repeated(3).left(130);
    QDir().mkpath(dir.path() + "/user/PairProfiles");
    NFile const shipped = OrvellFileUtils::GetPairProfileFile(NString("SAYC - Basic"), false);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(shipped.GetPath().string()),
                            dir.path() + "/user/PairProfiles/" + name + ".ovp"));
    ASSERT_EQ(CPairProfileChooser::uOpen(NORTH_SOUTH), kCommandHandled);
    CPairProfileChooser& chooser = *CPairProfileChooser::GetExisting();
    QComboBox* const popup = chooser.GetProfilePopup();
    int const index = popup->findText(name);
    ASSERT_GE(index, 0);
    popup->setCurrentIndex(index);
    emit popup->activated(index);
    ASSERT_TRUE(chooser.GetDeleteButton()->isEnabled());
    NWidgetMessageBoxes widgets;
    NMessageBox::SetService(&widgets);
    bool seen = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || seen) return;
        seen = true;
        Check(box, "size-delete-question-long-name", kNotCentred);
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    look.start();
    QTest::mouseClick(chooser.GetDeleteButton(), Qt::LeftButton);
    look.stop();
    NMessageBox::SetService(&boxes);
    EXPECT_TRUE(seen);
    // Cancelled: the profile stays.
    EXPECT_TRUE(OrvellFileUtils::GetPairProfileFile(NString(name), true).Exists());
    delete CPairProfileChooser::GetExisting();
}

TEST_F(WindowSizesTest, TheStatisticsWindowsFitTheScreen) {
    ASSERT_EQ(CStatisticsMainDlg::uOpen(0), kCommandHandled);
    Check(CStatisticsMainDlg::GetExisting(), "size-statistics-main", kOnApplication);
    CStatisticsWindow* const south = CStatisticsWindow::GetInstance();
    ASSERT_NE(south, nullptr);
    south->SetPlayer(SOUTH);
    ShowOverMain(*south);
    Check(south, "size-statistics-south");
    // Escape closes it at every size.
    QTest::keyClick(south, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CStatisticsWindow::GetExisting(), nullptr);
    delete CStatisticsMainDlg::GetExisting();
}

TEST_F(WindowSizesTest, TheTableWindowsFitTheScreen) {
    CFlowchartIntroWindow* const flowcharts = CFlowchartIntroWindow::GetInstance(Main());
    ASSERT_NE(flowcharts, nullptr);
    ShowOverMain(*flowcharts);
    Check(flowcharts, "size-bidding-flowcharts");
    flowcharts->close();

    std::unique_ptr<CEnterHand> hands(CEnterHand::Create(Main()));
    ASSERT_TRUE(hands);
    ShowOverMain(*hands);
    Check(hands.get(), "size-enter-hands");
}

TEST_F(WindowSizesTest, TheScoreSheetAndTheMatchReviewFitTheScreen) {
    Deal("N:AKQJ.T98.765.432 T98.AKQ.432.J765 765.J76.AKQJ.T98 432.5432.T98.AKQ", NORTH);
    // The rubber sheet is the taller: its three games' columns below the line.
    for (bool const rubber : {false, true}) {
        std::unique_ptr<QWidget> sheet(rubber ? static_cast<QWidget*>(CScoreRubber::Create(Session(), Main()))
                                              : CScoreDuplicate::Create(Session(), Main()));
        ASSERT_TRUE(sheet);
        sheet->adjustSize();
        window->CenterPanel(sheet.get());
        sheet->show();
        Check(sheet.get(), rubber ? "size-rubber-score-sheet" : "size-duplicate-score-sheet", kNotCentred);
    }

    // The bidding panel goes beside its owner, left of it: never off the screen.
    CMatchReviewBiddingPanel* const bidding = CMatchReviewBiddingPanel::GetInstance(Main());
    ASSERT_NE(bidding, nullptr);
    bidding->adjustSize();
    bidding->move(Room().left() - 38, Room().top() + 20);
    bidding->show();
    Check(bidding, "size-match-review-bidding", kNotCentred);
    delete bidding;
}

TEST_F(WindowSizesTest, ThePracticeAndLibraryWindowsFitTheScreen) {
    struct sWindow {
        char const* name;
        std::function<NCommandDialog*()> make;
    };
    std::vector<sWindow> const windows = {
        {"size-deal-generator", [&] { return CDealGenWindow::Create(Session(), Main()); }},
        {"size-deal-library", [&] { return CPplStart::Create(Main()); }},
        {"size-select-deal-to-play", [&] { return CPplListDeals::Create(4, Main()); }},
        {"size-library-editor", [&] { return CPplMain::Create(Main()); }},
        {"size-footnotes", [&] { return CFootnotes::Create(4, Main()); }},
    };
    for (sWindow const& w : windows) {
        std::unique_ptr<NCommandDialog> dialog(w.make());
        ASSERT_TRUE(dialog) << w.name;
        dialog->CenterOn(Main());
        dialog->show();
        Check(dialog.get(), w.name);
    }
}

}  // namespace
