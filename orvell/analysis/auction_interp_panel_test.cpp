// The auction-interpretation panels on a game window: the seats' lines and
// conventions as the auction grows, a seat whose calls showed nothing, the
// switch to the advanced panel and its pages, and pictures after an opening,
// a Stayman response and a takeout double.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "engine/supervisor/table_supervisor.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/analysis/auction_interp_panel_adv.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/shell/table_command_rules.h"

namespace {

class InterpPanelFixture : public CGameWindowFixture {
protected:
    InterpPanelFixture() : CGameWindowFixture(1) { EXPECT_TRUE(Session().mCreateTS()); }
    ~InterpPanelFixture() override {
        delete CAuctionInterpPanelAdv::GetOpen();
        delete CAuctionInterpPanel::GetOpen();
    }

    // A call as the table records it: the seat's interpretation after it and
    // the convention it was explained by.
    void Call(int call, int convention, CInterpretation const& seatAfter) {
        CTableSupervisor& table = Table();
        int const i = table.m_numCalls;
        table.m_calls[i] = call;
        table.m_callInfos[i].m_convention = convention;
        table.m_interpretations[(table.m_dealer + i) % 4] = seatAfter;
        table.m_numCalls = table.m_numSavedCalls = i + 1;
        Session().BroadcastMessage(kMsgUpdateVisibility);
    }
    QString Lines(int seat) { return CAuctionInterpPanel::GetOpen()->GetInterpretation(seat)->toPlainText(); }
    QString Convention(int seat) { return CAuctionInterpPanel::GetOpen()->GetConvention(seat)->text(); }
    CAuctionInterpPanel* Open() {
        CAuctionInterpPanel::uOpen(*window);
        CAuctionInterpPanel* panel = CAuctionInterpPanel::GetOpen();
        EXPECT_NE(panel, nullptr);
        QCoreApplication::processEvents();
        return panel;
    }
};

CInterpretation Shown(void (*set)(CMeaning&)) {
    CMeaning m;
    set(m);
    CInterpretation interp;
    interp |= m;
    return interp;
}

// Where the panel goes on screens of the sizes people have: right of the
// box where that is free, else the nearest place clear of the box, else made
// shorter to fit above or below it; inside the screen always.
TEST(InterpretationPlace, BesideTheBoxOrClearOfItInsideTheScreen) {
    struct sCase {
        char const* what;
        QRect room, box;
        QSize frame;
        int shortest;
        QRect expected;  // null: only clear of the box and inside the room
    } const cases[] = {
        {"room on the right", QRect(0, 0, 1600, 1200), QRect(300, 300, 410, 252), QSize(720, 300), 200,
         QRect(710, 150, 720, 300)},
        {"below the box", QRect(0, 0, 1024, 768), QRect(200, 200, 410, 252), QSize(720, 300), 200, QRect()},
        {"800 x 600: shorter, above the box", QRect(0, 0, 800, 600), QRect(105, 212, 410, 252), QSize(720, 300), 200,
         QRect(80, 0, 720, 212)},
        {"no box, pulled inside the screen", QRect(0, 0, 800, 600), QRect(), QSize(720, 300), 200, QRect()},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        QPoint const wanted(c.box.isNull() ? 400 : c.box.right() + 1, 150);
        QRect const place = uInterpretationPlace(c.frame, c.shortest, wanted, c.room, c.box);
        EXPECT_TRUE(c.room.contains(place));
        EXPECT_FALSE(place.intersects(c.box));
        EXPECT_GE(place.height(), c.shortest);
        if (!c.expected.isNull()) {
            EXPECT_EQ(place, c.expected);
        }
    }
    // Too short a band for the panel: inside the screen, over the box as it must be.
    QRect const over = uInterpretationPlace(QSize(720, 300), 250, QPoint(515, 150), QRect(0, 0, 800, 600),
                                            QRect(105, 212, 410, 252));
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(over));
    EXPECT_EQ(over.height(), 300);
}

TEST_F(InterpPanelFixture, FollowsTheAuctionCallByCall) {
    Table().m_dealer = NORTH;
    Table().m_numCalls = 0;
    for (int seat = 0; seat < 4; ++seat) Table().m_interpretations[seat] = CInterpretation();
    CAuctionInterpPanel* panel = Open();
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Lines(seat), "No interp for this seat") << seat;
        EXPECT_EQ(Convention(seat), "") << seat;
    }

    // 1NT by North.
    Call(ONE_CLUB + 4, 0, Shown([](CMeaning& m) {
             m.m_HCP = {15, 17};
             m.m_length[CLUBS] = m.m_length[DIAMONDS] = {2, 5};
             m.m_length[HEARTS] = m.m_length[SPADES] = {2, 4};
             m.m_balanced = KNOWLEDGE_YES;
         }));
    EXPECT_EQ(Lines(NORTH), "15-17 HC Points\n2-5 Clubs\n2-5 Diamonds\n2-4 Hearts\n2-4 Spades\nShows a balanced hand");
    EXPECT_EQ(Convention(NORTH), "Natural");
    NScreenshot::Save(*panel, "auction-interp-opening");

    // East passes: a pass that shows nothing says so.
    Call(PASS, 0, Shown([](CMeaning&) {}));
    EXPECT_EQ(Lines(EAST), "No interp for this seat");
    EXPECT_EQ(Convention(EAST), "Natural");

    // 2C Stayman by South.
    Call(2 * 16 + CLUBS, 49, Shown([](CMeaning& m) {
             m.m_HCP = {8, 37};
             m.m_length[HEARTS] = m.m_length[SPADES] = {0, 4};
         }));
    EXPECT_EQ(Lines(SOUTH), "8+ HC Points\n0-4 Hearts\n0-4 Spades");
    EXPECT_EQ(Convention(SOUTH), "Stayman");
    EXPECT_EQ(Convention(WEST), "") << "a seat that has not called keeps its field";
    NScreenshot::Save(*panel, "auction-interp-stayman");

    // West doubles 2C for takeout; then North answers Stayman, and its latest call replaces its first.
    Call(DBL, 5, Shown([](CMeaning& m) {
             m.m_HCP = {8, 37};
             m.m_length[CLUBS] = {0, 3};
             m.m_leadWanted[CLUBS] = KNOWLEDGE_YES;
         }));
    EXPECT_EQ(Convention(WEST), "for Takeout");
    EXPECT_EQ(Convention(NORTH), "Natural") << "kept from its own call";
    Call(2 * 16 + DIAMONDS, 19, Shown([](CMeaning& m) { m.m_HCP = {15, 17}; m.m_length[HEARTS] = m.m_length[SPADES] = {2, 3}; }));
    EXPECT_EQ(Convention(NORTH), "Stayman Response");
    EXPECT_EQ(Convention(SOUTH), "Stayman");
    NScreenshot::Save(*panel, "auction-interp-double");
}

TEST_F(InterpPanelFixture, TheAdvancedPanelPagesThroughAlternativesThenDenials) {
    Table().m_dealer = EAST;
    CInterpretation east;
    CMeaning weak, strong, middle;
    weak.m_HCP = {6, 9};
    strong.m_HCP = {13, 37};
    middle.m_HCP = {10, 12};
    east |= weak;
    east |= strong;
    east -= middle;
    Table().m_interpretations[EAST] = east;
    Table().m_interpretations[NORTH] = CInterpretation();
    CAuctionInterpPanel* basic = Open();
    // The basic panel merges the alternatives.
    EXPECT_EQ(Lines(EAST), "6+ HC Points");

    ASSERT_EQ(basic->ProcessCommand(kCommandOK), kCommandHandled);
    CAuctionInterpPanelAdv* adv = CAuctionInterpPanelAdv::GetOpen();
    ASSERT_NE(adv, nullptr);
    EXPECT_TRUE(basic->isHidden());
    EXPECT_EQ(adv->GetHeader()->text(), "Nothing known yet about North's hand");
    EXPECT_FALSE(adv->GetPrevButton()->isEnabled());
    EXPECT_FALSE(adv->GetNextButton()->isEnabled());

    QTest::mouseClick(adv->GetSeatButton(EAST), Qt::LeftButton);
    EXPECT_EQ(adv->GetSeat(), EAST);
    char const* const headers[] = {"One of East's possible holdings is:", "One of East's possible holdings is:",
                                   "East does NOT have:"};
    char const* const lines[] = {"6-9 HC Points", "13+ HC Points", "10-12 HC Points"};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(adv->GetPage(), page);
        EXPECT_EQ(adv->GetHeader()->text(), headers[page]);
        EXPECT_EQ(adv->GetDescription()->toPlainText(), lines[page]);
        EXPECT_EQ(adv->GetPrevButton()->isEnabled(), page > 0);
        EXPECT_EQ(adv->GetNextButton()->isEnabled(), page < 2);
        if (page == 2) NScreenshot::Save(*adv, "auction-interp-advanced");
        if (page < 2) QTest::mouseClick(adv->GetNextButton(), Qt::LeftButton);
    }
    QTest::mouseClick(adv->GetPrevButton(), Qt::LeftButton);
    QTest::mouseClick(adv->GetPrevButton(), Qt::LeftButton);
    EXPECT_EQ(adv->GetPage(), 0);
    EXPECT_EQ(adv->GetDescription()->toPlainText(), lines[0]);
    // A change of seat starts at its first page.
    QTest::mouseClick(adv->GetNextButton(), Qt::LeftButton);
    QTest::mouseClick(adv->GetSeatButton(NORTH), Qt::LeftButton);
    QTest::mouseClick(adv->GetSeatButton(EAST), Qt::LeftButton);
    EXPECT_EQ(adv->GetPage(), 0);
    // So does a click on the seat already chosen.
    QTest::mouseClick(adv->GetNextButton(), Qt::LeftButton);
    ASSERT_EQ(adv->GetPage(), 1);
    QTest::mouseClick(adv->GetSeatButton(EAST), Qt::LeftButton);
    EXPECT_EQ(adv->GetSeat(), EAST);
    EXPECT_EQ(adv->GetPage(), 0);
    EXPECT_EQ(adv->GetDescription()->toPlainText(), lines[0]);
}

// A person at the table opens the panel from the View menu during a real
// auction: it stands right of the bidding panel and follows the calls.
TEST_F(InterpPanelFixture, OpenedFromTheGameWindowBesideTheBiddingPanel) {
    uInstallAnalysisWindows();
    uInstallScoreWindows();
    uInstallMatchWindows();
    // The fixture's table was dealt from the clock: this one from the seed.
    Session().mKillTS();
    Session().m_randomSeed = 7 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    ThinkQuickly();
    ClickStartViewButton(1);
    auto personToCall = [&] {
        int const s = Session().m_tableState;
        return !window->m_playThread && (s == START_OF_AUCTION || s == DURING_AUCTION) &&
               Table().m_humanSeats[Table().m_playerToAct];
    };
    ASSERT_TRUE(QTest::qWaitFor(personToCall, 20000));
    window->mUpdateMenus();
    auto* item = window->GetWindow()->findChild<QAction*>(QStringLiteral("actionAInt"));
    ASSERT_NE(item, nullptr);
    // The menus follow the table: wait until the auction lets the command in.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        window->mUpdateMenus();
        item = window->GetWindow()->findChild<QAction*>(QStringLiteral("actionAInt"));
        return item != nullptr && item->isEnabled();
    }, 20000));
    item->trigger();
    QCoreApplication::processEvents();
    CAuctionInterpPanel* panel = CAuctionInterpPanel::GetOpen();
    ASSERT_NE(panel, nullptr);
    QWidget* bidding = window->m_auctionPanel;
    ASSERT_TRUE(bidding != nullptr && bidding->isVisible());
    // Right of it where the screen has room, else against the screen's right edge, never beyond.
    QRect const room = panel->screen()->availableGeometry();
    EXPECT_GE(panel->frameGeometry().left(), room.left());
    EXPECT_LE(panel->frameGeometry().right(), room.right());
    if (panel->frameGeometry().right() < room.right()) {
        EXPECT_GE(panel->x(), bidding->mapToGlobal(QPoint(bidding->width(), 0)).x());
    }

    int const calls = Table().m_numCalls;
    window->mMakeCall(Table().m_lowestLegalBid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table().m_numCalls > calls && !window->m_playThread; }, 20000));
    // South's call is explained and its convention written.
    EXPECT_FALSE(Convention(SOUTH).isEmpty());
    EXPECT_FALSE(Lines(SOUTH).isEmpty());
    NScreenshot::Save(*panel, "auction-interp-at-the-table");

    // Passed out to the end of the auction: the panel closes with it.
    auto closed = [] { return CAuctionInterpPanel::GetOpen() == nullptr; };
    while (QTest::qWaitFor([&] { return closed() || personToCall(); }, 20000) && !closed()) window->mMakeCall(PASS);
    EXPECT_TRUE(closed());
}

}  // namespace
