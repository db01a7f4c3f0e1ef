// The statistics dialog and window driven through their controls: each
// panel's fields from a seat's statistics with known deals, the deals popup,
// the display method, clearing one seat after the question, and commands the
// dialog passes on. Each panel leaves a picture.
#include <array>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_state.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/statistics/statistics_main_dlg.h"
#include "orvell/statistics/statistics_window.h"

namespace {

// One finished deal as seen from the seat whose statistics are tested. Declarers 0 and 2 are that
// seat's side, 1 and 3 the opponents, and the raw score is signed for the seat: the slam made by
// declarer 1 is -1210, the contract lost by declarer 3 is 400.
struct sDeal {
    eDealScoreType type;
    int declarer;  // relative position, NO_POSITION when passed out
    int contract;
    eContractDoubling doubling;
    // Tricks taken by the declaring side, whichever side that is: 9 in four spades is one down.
    int tricks;
    int raw;
    // In the unit of the scoring method: 6 IMPs for the duplicate deal, the raw score again for
    // the rubber deal, doubled matchpoints for the matchpoint deal.
    int score;
};

// Fills in the same hands for each deal so that the sums can be predicted: 10 high card points at
// each of the four positions and one void at position 1. Thirty-six such deals give 360 in HCPT_0
// and HCPT_3, 36 in NVds_1 and 0 in NVds_0.
sSingleDealStatistic Record(sDeal const& d) {
    sSingleDealStatistic r;
    for (int p = 0; p < 4; ++p) r.m_aHighCardPoints[static_cast<eRelativePosition>(p)] = 10;
    r.m_aVoids[static_cast<eRelativePosition>(1)] = 1;
    r.m_scoreType = d.type;
    r.m_declarerPosition = static_cast<eRelativePosition>(d.declarer);
    r.m_contract = d.contract;
    r.m_doubling = d.doubling;
    r.m_tricks = d.tricks;
    r.m_rawScore = d.raw;
    r.m_score = d.score;
    // The maximum is stored doubled too, so 10 is shown as 5. A score of 0 out of 10 counts as a
    // bottom.
    r.m_maxScore = d.type == MATCHPOINT_SCORING ? 10 : 0;
    // A lost game, which the rubber panel shows as 1 in RGmL and 0 in RGmW.
    if (d.type == RUBBER_SCORING) r.m_gameResult = -1;
    if (d.type == DUPLICATE_SCORING) {
        // At the other table the opponents went down in 3NT.
        r.m_secondDeclarerPosition = static_cast<eRelativePosition>(1);
        // Eight tricks in 3NT is one down, worth 50 to the tested seat's side. These values reach
        // the duplicate panel's fields with id 2 and its display methods 3 and 4.
        r.m_secondContract = THREE_NOTRUMPS;
        r.m_secondTricks = 8;
        r.m_secondRawScore = 50;
    }
    return r;
}

// One deal of each scoring method after thirty passed-out deals scored by total points.
void AddKnownDeals(CMasterStatistics& statistics) {
    // The total must exceed 25, or the window of the last 25 deals could not be told from all
    // deals: 30 here and six below make 36.
    for (int i = 0; i < 30; ++i) statistics.mAddDealStatistic(Record({RAW_SCORING, NO_POSITION, 0, UNDOUBLED, 0, 0, 0}));
    sDeal const deals[] = {
        {DUPLICATE_SCORING, 0, FOUR_SPADES, UNDOUBLED, 10, 420, 6},      // the seat made a game
        {RUBBER_SCORING, 1, SIX_HEARTS, DOUBLED, 12, -1210, -1210},      // the opponents made a doubled slam
        {MATCHPOINT_SCORING, 2, TWO_CLUBS, UNDOUBLED, 7, -100, 0},       // partner went down: a bottom
        {RAW_SCORING, NO_POSITION, 0, UNDOUBLED, 0, 0, 0},               // passed out
        {CROSS_IMP_SCORING, 0, THREE_NOTRUMPS, UNDOUBLED, 9, 400, 5},    // the seat made 3NT
        {BUTLER_IMP_SCORING, 3, FOUR_SPADES, REDOUBLED, 9, 400, -3},     // the opponents went down redoubled
    };
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, so the caller's own
    // checks still run.
    for (sDeal const& d : deals) ASSERT_TRUE(statistics.mAddDealStatistic(Record(d)));
}

// A command target placed behind the dialog. It keeps the codes in order of arrival and reports
// each as handled, which shows whether the dialog passed a command on and how often.
struct Recorder : NCommandTarget {
    std::vector<tFourCharCode> codes;
    int DoEventCommandProcess(NCommand const& command) override {
        codes.push_back(command.code);
        return kCommandHandled;
    }
};

class StatisticsTest : public ShellFixture {
protected:
    StatisticsTest() {
        Initialized();
        // Every seat starts without statistics (South keeps them by default).
        for (ePlayer seat : {NORTH, EAST, SOUTH, WEST}) CApplication::GetOrvellOptions()->SetPlayerStatsEnabled(seat, false);
    }
    // Deleting directly does not run CStatisticsWindow::closeEvent, which would bring up the
    // dialog and build one if there were none. After a test that closed its windows GetExisting
    // returns null, and deleting null does nothing.
    ~StatisticsTest() override {
        delete CStatisticsWindow::GetExisting();
        delete CStatisticsMainDlg::GetExisting();
    }
    COrvellState& State() { return *CApplication::GetOrvellState(); }
    CStatisticsMainDlg& Dialog() {
        // EXPECT_EQ is used because the ASSERT_ macros need a function returning void. The
        // dereference below relies on the dialog having been built.
        EXPECT_EQ(CStatisticsMainDlg::uOpen(0), kCommandHandled);
        return *CStatisticsMainDlg::GetExisting();
    }
    // Keeps statistics for the seat through its check box.
    void Keep(CStatisticsMainDlg& dialog, ePlayer seat) {
        QCheckBox* const box = dialog.GetKeepBox(seat);
        // The click goes near the left edge, onto the box itself, because the centre of a wide
        // check box can lie beyond its text and miss. A click toggles, so the seat must not be
        // kept yet: otherwise it would be unticked and the check below would fail.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
    }
    // Opens the window the way a user does. The show button must be enabled, so Keep has to come
    // first for a seat that is not kept.
    CStatisticsWindow& ShowSeat(CStatisticsMainDlg& dialog, ePlayer seat) {
        QTest::mouseClick(dialog.GetShowButton(seat), Qt::LeftButton);
        CStatisticsWindow* const window = CStatisticsWindow::GetExisting();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static QString Field(CStatisticsWindow const& window, char const* family, int id) {
        QLabel const* const field = window.GetField(family, id);
        // A label the panel lacks yields a text that matches no expected value, so the failure
        // message tells a missing field from a wrong number.
        return field != nullptr ? field->text() : QStringLiteral("(missing)");
    }
    // Family and id together form the label's object name: {"Totl", 3, "2"} expects the label
    // Totl_3 to read 2.
    struct sExpected {
        char const* family;
        int id;
        char const* text;
    };
    static void ExpectFields(CStatisticsWindow const& window, std::vector<sExpected> const& expected) {
        // Goes on after a mismatch, so one run reports all the wrong fields by name.
        for (sExpected const& e : expected) EXPECT_EQ(Field(window, e.family, e.id), e.text) << e.family << "_" << e.id;
    }
};

TEST_F(StatisticsTest, SwitchesFollowTheOptionsAndTickingKeepsTheSeat) {
    // Set before the dialog is opened, so this checks what the boxes read from the options at
    // opening; the ticking further down checks the other direction.
    CApplication::GetOrvellOptions()->SetPlayerStatsEnabled(EAST, true);
    CStatisticsMainDlg& dialog = Dialog();
    EXPECT_TRUE(dialog.isVisible());
    for (ePlayer seat : {NORTH, EAST, SOUTH, WEST}) {
        bool const on = seat == EAST;
        EXPECT_EQ(dialog.GetKeepBox(seat)->isChecked(), on);
        EXPECT_EQ(dialog.GetShowButton(seat)->isEnabled(), on);
        EXPECT_EQ(dialog.GetClearButton(seat)->isEnabled(), on);
    }
    Keep(dialog, WEST);
    EXPECT_TRUE(dialog.GetShowButton(WEST)->isEnabled());
    EXPECT_TRUE(dialog.GetClearButton(WEST)->isEnabled());
    // The option and the session's own flag are separate values, and ticking has to set both.
    EXPECT_TRUE(CApplication::GetOrvellOptions()->GetPlayerStatsEnabled(WEST));
    EXPECT_TRUE(State().m_statistics[WEST].m_enabled);
    NScreenshot::Save(dialog, QStringLiteral("statistics_main_dialog"));
    // Unticking stops the seat's statistics and disables its buttons again.
    QTest::mouseClick(dialog.GetKeepBox(WEST), Qt::LeftButton, {}, QPoint(8, dialog.GetKeepBox(WEST)->height() / 2));
    EXPECT_FALSE(State().m_statistics[WEST].m_enabled);
    EXPECT_FALSE(CApplication::GetOrvellOptions()->GetPlayerStatsEnabled(WEST));
    EXPECT_FALSE(dialog.GetShowButton(WEST)->isEnabled());
}

// The dialog left open over File > Load Options... and Reset Options shows
// the seats the options keep statistics for then, and the session keeps them.
TEST_F(StatisticsTest, TheDialogLeftOpenShowsTheSeatsLoadedOrResetOptionsKeep) {
    COrvellOptions& options = *CApplication::GetOrvellOptions();
    options.SetPlayerStatsEnabled(EAST, true);
    options.SetPlayerStatsEnabled(WEST, true);
    QString const path = dir.path() + "/Kept.borvellopt";
    boxes.AnswerFile(path);
    // The file holds East and West as kept. Both are switched off again below, so that only
    // loading the file can bring them back.
    ASSERT_EQ(NWindowController::PostCommand(OrvellCommands::kSaveOptions), kCommandHandled);
    options.SetPlayerStatsEnabled(EAST, false);
    options.SetPlayerStatsEnabled(WEST, false);
    CStatisticsMainDlg& dialog = Dialog();
    // The array is indexed by seat in the order North, East, South, West. Without the session flag
    // the statistics' own m_enabled is left out, as for the first check, where the options were
    // changed directly and no command had run.
    auto const expectKept = [&](std::array<bool, 4> const& kept, bool session = true) {
        for (ePlayer seat : {NORTH, EAST, SOUTH, WEST}) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(dialog.GetKeepBox(seat)->isChecked(), kept[seat]);
            EXPECT_EQ(dialog.GetShowButton(seat)->isEnabled(), kept[seat]);
            EXPECT_EQ(dialog.GetClearButton(seat)->isEnabled(), kept[seat]);
            if (session) {
                EXPECT_EQ(State().m_statistics[seat].m_enabled, kept[seat]);
            }
        }
    };
    expectKept({false, false, false, false}, false);
    boxes.AnswerFile(path);
    ASSERT_EQ(NWindowController::PostCommand(OrvellCommands::kLoadOptions), kCommandHandled);
    // Checked as soon as PostCommand returns, with no events processed in between, so the boxes
    // must have followed by then.
    expectKept({false, true, false, true});
    NScreenshot::Save(dialog, QStringLiteral("statistics_main_dialog_after_load_options"));
    // Reset: South alone, as on a first start.
    ASSERT_EQ(NWindowController::PostCommand(OrvellCommands::kResetOptions), kCommandHandled);
    expectKept({false, false, true, false});
}

TEST_F(StatisticsTest, ClearingOneSeatAsksAndKeepsTheOthers) {
    CStatisticsMainDlg& dialog = Dialog();
    Keep(dialog, NORTH);
    Keep(dialog, SOUTH);
    AddKnownDeals(State().m_statistics[NORTH]);
    AddKnownDeals(State().m_statistics[SOUTH]);
    // Forgets message boxes shown earlier, so that the question about South is the one text at
    // index 0.
    boxes.Clear();
    boxes.Answer(kMessageBoxSecondButton);  // No
    QTest::mouseClick(dialog.GetClearButton(SOUTH), Qt::LeftButton);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], QStringLiteral("Are you sure you want to clear the statistics information for South player?"));
    EXPECT_EQ(boxes.GetShown()[0].request.type & 0xF0, kMessageBoxButtonsYesNo);
    // After No the deals must all be there still: 30 passed out and six others.
    EXPECT_EQ(State().m_statistics[SOUTH].mDealsRecorded(), 36);

    boxes.Answer(kMessageBoxFirstButton);  // Yes
    QTest::mouseClick(dialog.GetClearButton(SOUTH), Qt::LeftButton);
    EXPECT_EQ(State().m_statistics[SOUTH].mDealsRecorded(), 0);
    // Clearing drops the deals but goes on keeping statistics for the seat.
    EXPECT_TRUE(State().m_statistics[SOUTH].m_enabled);
    EXPECT_EQ(State().m_statistics[NORTH].mDealsRecorded(), 36);

    // The cleared seat shows 0 everywhere; the kept one its deals.
    CStatisticsWindow& window = ShowSeat(dialog, SOUTH);
    for (int panel = 0; panel < CStatisticsWindow::kPanelCount; ++panel) {
        window.ShowPanel(panel);
        for (QLabel const* field : window.GetPanel()->findChildren<QLabel*>()) {
            // The value labels are named family_id, so the underscore tells them from the
            // captions, which have other texts.
            if (field->objectName().contains(QLatin1Char('_'))) {
                EXPECT_EQ(field->text(), "0") << field->objectName().toStdString();
            }
        }
    }
}

TEST_F(StatisticsTest, EveryPanelShowsTheKnownDeals) {
    CStatisticsMainDlg& dialog = Dialog();
    Keep(dialog, SOUTH);
    AddKnownDeals(State().m_statistics[SOUTH]);
    CStatisticsWindow& window = ShowSeat(dialog, SOUTH);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics for South"));
    EXPECT_EQ(window.GetCurrentPanel(), CStatisticsWindow::kAll);
    EXPECT_FALSE(window.GetPrevButton()->isEnabled());
    // Gives the window its preferred size before the pictures are taken.
    window.resize(window.sizeHint());

    // All deals: the hands, the scores, the contracts by level, strain, doubling and result.
    ExpectFields(window, {{"nDls", 0, "36"}, {"HCPT", 0, "360"}, {"HCPT", 3, "360"}, {"NVds", 1, "36"}, {"NVds", 0, "0"},
                          {"NPos", 0, "3"}, {"NNeg", 0, "2"}, {"TPos", 0, "1220"}, {"TNeg", 0, "1310"}, {"NPas", 0, "31"},
                          {"Totl", 0, "3"}, {"Totl", 1, "2"}, {"Totl", 2, "1"}, {"Totl", 3, "2"}, {"Totl", 4, "1"},
                          {"Totl", 5, "1"}, {"Part", 0, "1"}, {"Game", 0, "2"}, {"Slam", 3, "1"}, {"Slam", 5, "1"},
                          {"Majs", 0, "1"}, {"Mins", 0, "1"}, {"NTrp", 0, "1"}, {"Undb", 0, "3"}, {"Dbld", 3, "1"},
                          {"Redb", 4, "1"}, {"Game", 4, "1"}, {"DupS", 0, "1"}, {"RubS", 0, "1"}, {"RawS", 0, "31"},
                          {"MatS", 0, "1"}, {"CroS", 0, "1"}, {"ButS", 0, "1"}});
    NScreenshot::Save(window, QStringLiteral("statistics_panel_all"));
    // The score sums in place of the counts.
    QTest::mouseClick(window.GetPanel()->findChild<QRadioButton*>("Disp_1"), Qt::LeftButton, {}, QPoint(8, 8));
    // The sums follow from the raw scores: 420 - 100 + 400 = 720 declared, 420 + 400 = 820 made,
    // -1210 + 400 = -810 defended. The number of deals stays 36, because the display method
    // touches the contract fields alone.
    ExpectFields(window, {{"Totl", 0, "720"}, {"Totl", 3, "-810"}, {"Totl", 1, "820"}, {"Part", 0, "-100"}, {"nDls", 0, "36"}});
    // The last 25 deals: 19 of the passed-out ones and the six.
    QComboBox* const popup = window.GetDealsPopup();
    popup->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the test
    // emits it to make the window refill.
    emit popup->activated(0);
    // Of 36 deals the oldest 11 drop out, all of them passed out. That leaves 19 and the later
    // passed-out one, so 20 raw deals, while the plus total keeps its 1220.
    ExpectFields(window, {{"nDls", 0, "25"}, {"RawS", 0, "20"}, {"NPas", 0, "20"}, {"TPos", 0, "1220"}});

    // One step of the walk through the panels: the panel expected, its picture and a choice of its
    // fields.
    struct sPanel {
        int index;
        char const* picture;
        std::vector<sExpected> fields;
    };
    // The order must be that of the window's panels after the first, since the loop below presses
    // Next once per entry. Each panel counts the deals of its own scoring method, hence 1 deal
    // everywhere except 31 for raw. IMPs lost are shown without a sign, so -3 appears as 3 in
    // TPtL.
    std::vector<sPanel> const panels = {
        {CStatisticsWindow::kDuplicate, "statistics_panel_duplicate",
         {{"nDls", 0, "1"}, {"NPos", 0, "1"}, {"TPos", 0, "420"}, {"NPos", 2, "1"}, {"TPos", 2, "50"}, {"NNeg", 2, "0"},
          {"NWin", 0, "1"}, {"TPtW", 0, "6"}, {"NLos", 0, "0"}, {"Game", 1, "1"}, {"Totl", 1, "1"}, {"Totl", 4, "0"}}},
        {CStatisticsWindow::kRubber, "statistics_panel_rubber",
         {{"nDls", 0, "1"}, {"NNeg", 0, "1"}, {"TNeg", 0, "1210"}, {"NNeg", 2, "1"}, {"TNeg", 2, "1210"},
          {"RGmL", 0, "1"}, {"RGmW", 0, "0"}, {"Slam", 5, "1"}, {"Dbld", 5, "1"}}},
        {CStatisticsWindow::kRaw, "statistics_panel_raw", {{"nDls", 0, "31"}, {"NPas", 0, "31"}, {"Totl", 0, "0"}}},
        {CStatisticsWindow::kMatchpoints, "statistics_panel_matchpoints",
         {{"nDls", 0, "1"}, {"MPWn", 0, "0"}, {"MPPs", 0, "5"}, {"MPBt", 0, "1"}, {"MPTp", 0, "0"}, {"Part", 2, "1"},
          {"Mins", 2, "1"}}},
        {CStatisticsWindow::kCrossIMP, "statistics_panel_cross_imp",
         {{"nDls", 0, "1"}, {"NWin", 0, "1"}, {"TPtW", 0, "5"}, {"NTrp", 1, "1"}, {"TPos", 0, "400"}}},
        {CStatisticsWindow::kButlerIMP, "statistics_panel_butler_imp",
         {{"nDls", 0, "1"}, {"NLos", 0, "1"}, {"TPtL", 0, "3"}, {"Redb", 4, "1"}, {"Majs", 4, "1"}}},
    };
    for (sPanel const& panel : panels) {
        QTest::mouseClick(window.GetNextButton(), Qt::LeftButton);
        // Stops the test here, because after one wrong step all later entries would be compared
        // with the wrong panel.
        ASSERT_EQ(window.GetCurrentPanel(), panel.index);
        EXPECT_TRUE(window.GetSegment(panel.index)->isChecked());
        // Every panel change starts on all deals.
        EXPECT_EQ(window.GetDealsPopup()->currentIndex(), CStatisticsWindow::kAllDealsItem - 1);
        ExpectFields(window, panel.fields);
        NScreenshot::Save(window, QString::fromLatin1(panel.picture));
    }
    EXPECT_FALSE(window.GetNextButton()->isEnabled());
    EXPECT_TRUE(window.GetPrevButton()->isEnabled());

    // The duplicate panel's second-table contracts.
    QTest::mouseClick(window.GetSegment(CStatisticsWindow::kDuplicate), Qt::LeftButton);
    QTest::mouseClick(window.GetPanel()->findChild<QRadioButton*>("Disp_4"), Qt::LeftButton, {}, QPoint(8, 8));
    // Counts of the second table: 3NT by the opponents, one down, falls in class 4. The game made
    // at the first table is no longer shown, so Totl_1 is 0.
    ExpectFields(window, {{"Totl", 4, "1"}, {"NTrp", 4, "1"}, {"Totl", 1, "0"}});
    QTest::mouseClick(window.GetPanel()->findChild<QRadioButton*>("Disp_3"), Qt::LeftButton, {}, QPoint(8, 8));
    ExpectFields(window, {{"Totl", 4, "50"}});
    // The segment of the panel shown changes nothing: the display method stays.
    QTest::mouseClick(window.GetSegment(CStatisticsWindow::kDuplicate), Qt::LeftButton);
    ExpectFields(window, {{"Totl", 4, "50"}});

    // Closing the window brings the dialog back.
    window.close();
    // Closing only schedules the deletion, and the test does not return to the event loop, so the
    // deferred delete is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CStatisticsWindow::GetExisting(), nullptr);
    EXPECT_TRUE(dialog.isVisible());
}

// Matchpoints are stored doubled (2 per result beaten) and shown as the
// tournament scored them; the stored counts stay doubled. Escape closes the
// window as OK does.
TEST_F(StatisticsTest, MatchpointsAreShownHalvedAndEscapeClosesTheWindow) {
    CStatisticsMainDlg& dialog = Dialog();
    Keep(dialog, SOUTH);
    CMasterStatistics& south = State().m_statistics[SOUTH];
    sSingleDealStatistic record = Record({MATCHPOINT_SCORING, 0, FOUR_SPADES, UNDOUBLED, 10, 420, 27});
    // Replaces the 10 that Record puts in. The two deals add up to 27 + 12 = 39 out of 64 + 32 =
    // 96 in stored units, shown as 19.5 out of 48.
    record.m_maxScore = 64;
    ASSERT_TRUE(south.mAddDealStatistic(record));
    record.m_score = 12;
    record.m_maxScore = 32;
    ASSERT_TRUE(south.mAddDealStatistic(record));
    CStatisticsWindow& window = ShowSeat(dialog, SOUTH);
    window.ShowPanel(CStatisticsWindow::kMatchpoints);
    ExpectFields(window, {{"MPWn", 0, "19.5"}, {"MPPs", 0, "48"}});
    window.GetDealsPopup()->setCurrentIndex(0);
    emit window.GetDealsPopup()->activated(0);
    // Both deals lie within the last 25, so the values stay the same; this checks that the halving
    // also applies to a window of recent deals.
    ExpectFields(window, {{"MPWn", 0, "19.5"}, {"MPPs", 0, "48"}});
    EXPECT_EQ(south.m_allDeals.m_matchpoint.m_matchpointsWon, 39);
    EXPECT_EQ(south.m_allDeals.m_matchpoint.m_matchpointsPossible, 96);

    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CStatisticsWindow::GetExisting(), nullptr);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(StatisticsTest, TheDialogPassesOnTheCommandsItDoesNotHandle) {
    CStatisticsMainDlg& dialog = Dialog();
    Recorder next;
    NCommands::GetDispatcher().SetTargets({&next});
    for (tFourCharCode code : {FourCharCode("prnt"), FourCharCode("quit"), FourCharCode("Deal")}) {
        // The first call reports the command as not handled and must not forward it; the second
        // forwards it. Three codes therefore arrive at the recorder, where forwarding in both
        // would give six.
        EXPECT_EQ(dialog.DoEventCommandProcess(NCommand{code, false}), kEventNotHandled) << code;
        EXPECT_EQ(dialog.DoControlCommand(code, NORTH), kCommandHandled) << code;
    }
    EXPECT_EQ(next.codes, (std::vector<tFourCharCode>{FourCharCode("prnt"), FourCharCode("quit"), FourCharCode("Deal")}));
    // The close command closes the dialog itself.
    dialog.DoControlCommand(FourCharCode("clos"), NORTH);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CStatisticsMainDlg::GetExisting(), nullptr);
    // The close command ended at the dialog, so the recorder still has the three earlier codes.
    EXPECT_EQ(next.codes.size(), 3u);
}

}  // namespace
