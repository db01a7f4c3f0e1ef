// The game table window on Qt's offscreen platform: its structure, the
// dispatch of commands, events and broadcasts, the layout as the window
// grows, the card table's clicks and keys, the views beside it, printing,
// and pictures of the window at the start of a deal, in the auction and in
// the play.
#include <memory>

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QMenuBar>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/screenshot.h"
#include "kit/window_controller.h"
#include "orvell/app/application.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/sound_listener_test_support.h"
#include "orvell/shell/start_view.h"
#include "orvell/views/call_button.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/views/contract_view.h"
#include "orvell/table/deal_text.h"
#include "orvell/table/main_window.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/printable_view.h"

namespace {

class TableWindowFixture : public ::testing::Test {
protected:
    TableWindowFixture() {
        NFileUtilities::SetUserDataFolder(NFile(dir.path() + "/user"));
        NFileUtilities::SetLocalDataFolder(NFile(dir.path() + "/local"));
        app = std::make_unique<CApplication>(dir.path() + "/settings.ini");
        app->InitializeProperties();
        EXPECT_EQ(app->InitializeSelf(), 0);
        Prefs().SetValue(kPrefScoringTypeKey, 4u);  // total points: no second table
        Prefs().SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_RANDOM));
        window.reset(CMainWindow::Create(Session(), Prefs()));
        EXPECT_NE(window, nullptr);
        window->GetWindow()->resize(1024, 700);
        window->GetWindow()->show();
        QCoreApplication::processEvents();
    }
    ~TableWindowFixture() override {
        window.reset();
        app.reset();
        NFileUtilities::SetUserDataFolder(NFile());
        NFileUtilities::SetLocalDataFolder(NFile());
        NCommands::GetDispatcher().SetTargets({});
    }

    NPreferences& Prefs() { return app->GetPreferences(); }
    COrvellState& Session() { return *CApplication::GetOrvellState(); }
    CTableSupervisor& Table() { return *Session().m_tableSupervisor; }

    // A table dealing from a fixed seed, the window showing it, a new deal dealt.
    void StartDeal(int32_t seed = 7) {
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        Session().m_gameMode = GAME_MODE_PLAY_BRIDGE;
        Session().m_sessionStage = 3;
        window->mShowTable(true);
        Step(CV_NEXT_DEAL_NORMAL);
        ASSERT_EQ(Session().m_tableState, START_OF_AUCTION);
        window->UpdateTextView();
    }
    void Step(eCommandVariety variety) {
        Session().m_command.m_variety = variety;
        Session().mStep(true);
        ASSERT_EQ(Session().m_lastErrorCode, TS_NO_ERROR);
    }
    // The computer acts for every seat until the condition holds; a
    // finished trick is clicked away as a person would, unless told not to.
    void StepUntil(std::function<bool()> done, bool clickTricks = true, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (clickTricks && window->IsWaitingForClick()) {
                window->DoUserClicked();
                continue;
            }
            eCommandVariety const next = Session().m_command.m_variety;
            Step(next == CV_CALL || next == CV_PLAY ? CV_AUTOMATIC_NEXT : next);
        }
        ASSERT_TRUE(done());
    }
    // Into the play with South (a person) to play a card to a trick that has begun.
    void PlayUntilSouthFollows() {
        StepUntil([&] { return Session().m_tableState == DURING_CARDPLAY && Table().m_playerToAct == SOUTH &&
                               Table().m_humanSeats[SOUTH] && Table().m_cardsInTrick > 0; });
    }

    QTemporaryDir dir;
    NScriptedMessageBoxes boxes;
    std::unique_ptr<CApplication> app;
    std::unique_ptr<CMainWindow> window;
};

QPoint CentreOfVisiblePart(sHandLayout const& layout, int slot) {
    QRect const r = layout.rects[slot];
    int const right = slot + 1 < layout.count && layout.rects[slot + 1].y() == r.y() ? layout.rects[slot + 1].x() : r.right();
    return QPoint((r.x() + right) / 2, r.y() + r.height() / 2);
}

}  // namespace

TEST_F(TableWindowFixture, OpensOnTheOpeningScreenAndShowsTheTableForAGame) {
    EXPECT_FALSE(window->GetStartView()->isHidden());
    EXPECT_FALSE(window->GetTextViewMessage()->isHidden());
    EXPECT_TRUE(window->GetOrvellView()->isHidden());
    EXPECT_TRUE(window->GetTextView()->isHidden());
    EXPECT_TRUE(window->GetClickView()->isHidden());
    EXPECT_EQ(window->GetWindow()->minimumSize(), QSize(800, 600));
    StartDeal();
    EXPECT_TRUE(window->GetStartView()->isHidden());
    EXPECT_FALSE(window->GetOrvellView()->isHidden());
    // Abandoning the game brings the opening screen back.
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    EXPECT_FALSE(window->GetStartView()->isHidden());
    EXPECT_EQ(Session().m_tableSupervisor, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

TEST_F(TableWindowFixture, PostedEventsCommandsAndBroadcastsReachTheirHandlers) {
    StartDeal();
    // An own event of an unknown kind is not handled.
    EXPECT_EQ(window->DoEvent(FourCharCode("Zzzz")), kEventNotHandled);
    EXPECT_EQ(window->DoEvent(TableEvents::kThreadDone), kCommandHandled);
    // A posted command arrives from the event loop, not at once.
    window->PostCommand(FourCharCode("AVis"));
    EXPECT_FALSE(window->m_handShown[NORTH]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->m_handShown[NORTH] && window->m_handShown[EAST] && window->m_handShown[WEST]);
    EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(WEST));
    // 'NSVs' flips North and South each by itself.
    window->DoEventCommandProcess(NCommand{FourCharCode("AVis")});
    window->m_userShowsHand[NORTH] = true;
    window->DoEventCommandProcess(NCommand{FourCharCode("NSVs")});
    EXPECT_FALSE(window->m_userShowsHand[NORTH]);
    EXPECT_TRUE(window->m_userShowsHand[SOUTH]);
    // The session's broadcast recomputes the visibility.
    window->m_userShowsHand[EAST] = true;
    Session().BroadcastMessage(kMsgUpdateVisibility);
    EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(EAST));
    // The status of the show commands carries their check marks.
    NCommandState state;
    EXPECT_EQ(window->GetCommandStatus(NCommand{FourCharCode("NSVs")}, state), kCommandEnabled);
    EXPECT_EQ(state.checked, false);
    // With the play-now panel up, commands are consumed without effect; 'Now!' still goes through.
    QWidget panel;
    window->m_playNowPanel = &panel;
    bool const before = window->m_userShowsHand[WEST];
    EXPECT_EQ(window->DoEventCommandProcess(NCommand{FourCharCode("EWVs")}), kCommandHandled);
    EXPECT_EQ(window->m_userShowsHand[WEST], before);
    EXPECT_EQ(window->GetCommandStatus(NCommand{FourCharCode("RtMM")}, state), kCommandDisabled);
    window->m_playNowPanel = nullptr;
    // Closing is refused while a worker runs.
    window->m_playThread = true;
    EXPECT_FALSE(window->CommandClose());
    window->m_playThread = false;
}

TEST_F(TableWindowFixture, TableMenusFollowTheRulesAndTheirShortcutsReachTheWindow) {
    NCommands::GetDispatcher().SetTargets({window.get(), app.get()});
    window->mUpdateMenus();
    QMainWindow* frame = window->GetMainWindow();
    auto action = [&](char const* code) { return frame->findChild<QAction*>(QStringLiteral("action") + code); };
    ASSERT_NE(action("AVis"), nullptr);
    EXPECT_EQ(action("Hint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    // The opening screen: nothing of a deal can be chosen.
    EXPECT_FALSE(action("AVis")->isEnabled());
    StartDeal();
    EXPECT_TRUE(action("AVis")->isEnabled());
    EXPECT_FALSE(action("Back")->isEnabled());
    // Ctrl+A shows every hand, through the menu's command.
    frame->activateWindow();
    QTest::keyClick(frame, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->m_userShowsHand[NORTH] && window->m_userShowsHand[WEST]);
    EXPECT_TRUE(action("AVis")->isChecked());
}

// The opening screen's button of a part (1-17): a point inside it.
static QPoint ButtonPoint(CStartView& start, int part) {
    for (int y = 0; y < start.height(); y += 3) {
        for (int x = 0; x < start.width(); x += 3) {
            if (start.HitTest(QPoint(x, y)) == part) return QPoint(x + 4, y + 4);
        }
    }
    return QPoint();
}

// Commands carried out by windows the program may not have: dimmed in the
// menus and on the opening screen and inert by any road until their window
// registers them; then their rule decides and their handler runs.
TEST_F(TableWindowFixture, CommandsOfWindowsNotInTheProgramAreDimmedUntilRegistered) {
    NCommands::GetDispatcher().SetTargets({window.get(), app.get()});
    CStartView* start = window->GetStartView();
    struct Case {
        tFourCharCode code;
        int button;  // on the opening screen
    } const cases[] = {{FourCharCode("DGen"), 3}, {FourCharCode("DLib"), 4}, {FourCharCode("LCon"), 5},
                       {FourCharCode("LCha"), 6}, {FourCharCode("CTrn"), 7}, {FourCharCode("CMat"), 8}};
    int runs = 0;
    for (Case const& c : cases) {
        QPoint const at = ButtonPoint(*start, c.button);
        std::string const name = FourCharCodeText(c.code);
        ASSERT_FALSE(at.isNull()) << name;
        EXPECT_FALSE(start->IsButtonEnabled(c.button)) << name;
        QTest::mouseClick(start, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE) << name << ": a dimmed button changed the game mode";
        uRegisterWindowCommand(c.code, [&](CTableWindow&) { ++runs; return kCommandHandled; });
        EXPECT_TRUE(start->IsButtonEnabled(c.button)) << name;
        int const before = runs;
        QTest::mouseClick(start, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, before + 1) << name;
        uRegisterWindowCommand(c.code, nullptr);
        Session().m_gameMode = GAME_MODE_NONE;
    }
    NScreenshot::Save(*window->GetWindow(), "table-opening-screen-dimmed");

    // The table's menu items of such windows, in a deal where their rules hold.
    StartDeal();
    Step(CV_AUTOMATIC_NEXT);  // a call made: the auction interpretation's rule holds
    window->mUpdateMenus();
    auto action = [&](tFourCharCode code) {
        return window->GetMainWindow()->findChild<QAction*>(QStringLiteral("action") +
                                                            QString::fromStdString(FourCharCodeText(code)));
    };
    for (tFourCharCode code : {FourCharCode("Copy"), FourCharCode("AInt"), FourCharCode("Eval"), FourCharCode("Flow")}) {
        std::string const name = FourCharCodeText(code);
        ASSERT_NE(action(code), nullptr) << name;
        EXPECT_FALSE(action(code)->isEnabled()) << name;
        EXPECT_EQ(window->DoEventCommandProcess(NCommand{code}), kCommandHandled) << name;
        uRegisterWindowCommand(code, [&](CTableWindow& w) {
            EXPECT_EQ(&w, window.get());
            ++runs;
            return kCommandHandled;
        });
        window->mUpdateMenus();
        EXPECT_TRUE(action(code)->isEnabled()) << name;
        int const before = runs;
        action(code)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, before + 1) << name;
        uRegisterWindowCommand(code, nullptr);
    }
    // A registered command still follows its rule: the double-dummy panel only in the play.
    uRegisterWindowCommand(FourCharCode("DblD"), [&](CTableWindow&) { return kCommandHandled; });
    window->mUpdateMenus();
    EXPECT_FALSE(action(FourCharCode("DblD"))->isEnabled());
    uRegisterWindowCommand(FourCharCode("DblD"), nullptr);
}

// The opening screen's web buttons open the shipped page "orvell" with the
// desktop's application, 'RelN' the page "release"; a missing page is said.
TEST_F(TableWindowFixture, TheShippedPagesOpenWithTheDesktopsApplication) {
    NCommands::GetDispatcher().SetTargets({window.get(), app.get()});
    std::vector<QString> opened;
    CApplication::SetPageOpener([&](QString const& path) {
        opened.push_back(path);
        return true;
    });
    CStartView* start = window->GetStartView();
    for (int part = 15; part <= 17; ++part) {
        QTest::mouseClick(start, Qt::LeftButton, {}, ButtonPoint(*start, part));
        QCoreApplication::processEvents();
    }
    NCommands::GetDispatcher().Process(NCommand{FourCharCode("RelN")});
    ASSERT_EQ(opened.size(), 4u);
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_TRUE(opened[i].endsWith(i < 3 ? QStringLiteral("/html/orvell.html") : QStringLiteral("/html/release.html")))
            << opened[i].toStdString();
        QFile page(opened[i]);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << opened[i].toStdString();
        EXPECT_TRUE(page.readAll().contains("<title>Bridge Orvell"));
    }
    EXPECT_TRUE(boxes.GetTexts().empty());
    // The desktop cannot open it; then no page at all.
    CApplication::SetPageOpener([](QString const&) { return false; });
    NCommands::GetDispatcher().Process(NCommand{FourCharCode("WebS")});
    NFileUtilities::SetResourcesFolder(NFile(dir.path()));
    NCommands::GetDispatcher().Process(NCommand{FourCharCode("WebS")});
    NFileUtilities::SetResourcesFolder(NFile());
    CApplication::SetPageOpener(nullptr);
    std::vector<QString> const said = boxes.GetTexts();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_TRUE(said[0].contains(QStringLiteral("orvell.html"))) << said[0].toStdString();
    EXPECT_TRUE(said[1].contains(QStringLiteral("orvell"))) << said[1].toStdString();
    EXPECT_NE(said[0], said[1]);
}

// Quitting, by the Quit command or the window's close box, asks first while
// a deal is under way; No keeps the program and the deal as they are. Yes
// leaves the deal, and the close box quits as Quit does: every window of the
// program closes, one beside the table among them, and the goodbye is said.
TEST_F(TableWindowFixture, QuittingDuringADealAsksFirst) {
    CSoundListener sounds;
    NCommands::GetDispatcher().SetTargets({window.get(), app.get()});
    QString const question = QStringLiteral("A deal is under way. Quit Bridge Orvell and leave it unscored?");
    StartDeal();
    Step(CV_AUTOMATIC_NEXT);
    int const calls = Table().m_numCalls;
    QWidget* frame = window->GetWindow();
    QCoreApplication::processEvents();
    boxes.Clear();  // what the start said (the pair profiles not found here)
    boxes.Answer(kMessageBoxSecondButton);
    EXPECT_EQ(app->DoEventCommandProcess(NCommand{FourCharCode("quit")}), kCommandHandled);
    EXPECT_TRUE(frame->isVisible());
    QWidget beside;
    beside.show();
    // The close box, as the window manager delivers it.
    boxes.Answer(kMessageBoxSecondButton);
    frame->windowHandle()->close();
    QTest::qWait(20);
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{question, question}));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(beside.isVisible());
    EXPECT_FALSE(app->IsQuitting());
    ASSERT_NE(Session().m_tableSupervisor, nullptr);
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_TRUE(sounds.Of("Sounds/Goodbye").empty());
    // Yes: the deal is left, and every window closes with the goodbye.
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    frame->windowHandle()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 5000));
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{question});
    EXPECT_EQ(Session().m_tableSupervisor, nullptr);
    EXPECT_FALSE(beside.isVisible()) << "a window of the program was left open";
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(sounds.Of("Sounds/Goodbye").size(), 1u);
}

// Each hand is named by its seat, beside it and clear of every hand, as the
// table turns too; from the end of the auction the auction stands beside the
// table, under the deal text.
TEST_F(TableWindowFixture, SeatsAreNamedAndTheAuctionStaysInViewDuringThePlay) {
    StartDeal();
    COrvellView* view = window->GetOrvellView();
    auto expectNamesClear = [&](char const* when) {
        view->mLayoutAll();
        for (int s = NORTH; s <= WEST; ++s) {
            ePlayer const seat = static_cast<ePlayer>(s);
            QRect const name = view->GetSeatNameRect(seat);
            ASSERT_FALSE(name.isNull()) << when << " seat " << s;
            EXPECT_TRUE(view->rect().contains(name)) << when << " seat " << s;
            for (int o = NORTH; o <= WEST; ++o) {
                EXPECT_FALSE(name.intersects(view->GetHandLayout(static_cast<ePlayer>(o)).handRect))
                    << when << ": the name of seat " << s << " covers the hand of seat " << o;
            }
            // Beside its own hand: level with a top or bottom hand, just above a side hand.
            QRect const hand = view->GetHandLayout(seat).handRect;
            int const position = uPositionOf(seat, Session().m_handRotation);
            if (uIsSidePosition(position)) {
                EXPECT_LT(name.bottom(), hand.top()) << when << " seat " << s;
                EXPECT_TRUE(name.left() <= hand.right() && name.right() >= hand.left()) << when << " seat " << s;
            } else {
                EXPECT_TRUE(name.top() >= hand.top() && name.bottom() <= hand.bottom()) << when << " seat " << s;
            }
        }
    };
    expectNamesClear("auction");
    EXPECT_TRUE(window->GetAuctionBeside()->isHidden());
    StepUntil([&] { return Session().m_tableState == DURING_CARDPLAY && Table().m_trick >= 1; });
    window->UpdateVisibility();
    window->UpdateTextView();
    expectNamesClear("play");
    window->ToggleAllVisible();
    expectNamesClear("play, every hand face up");
    Session().m_handRotation = 2;
    window->UpdateAllHands();
    expectNamesClear("play, the table turned");
    QRect const north = view->GetSeatNameRect(NORTH);
    EXPECT_GT(north.top(), view->height() / 2) << "North's name did not follow its hand to the bottom";

    // The auction beside the table: all of it, at the foot of the text column, under the deal text.
    CCallTableBox* beside = window->GetAuctionBeside();
    ASSERT_FALSE(beside->isHidden());
    EXPECT_EQ(beside->GetGrid()->GetLength(), Table().m_numCalls);
    EXPECT_EQ(beside->GetGrid()->GetDealer(), Table().m_dealer);
    QRect const text = window->GetTextView()->geometry();
    EXPECT_GE(beside->geometry().top(), text.bottom());
    EXPECT_GE(beside->geometry().left(), text.left());
    EXPECT_LE(beside->geometry().right(), text.right());
    EXPECT_LE(beside->geometry().bottom(), window->GetContent()->height());
    EXPECT_LE(window->GetTextView()->document()->size().height(), text.height()) << "the deal text runs under the auction";
    QCoreApplication::processEvents();
    NScreenshot::Save(*window->GetWindow(), "table-play-names-and-auction");
    // Back to the opening screen: gone.
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    EXPECT_TRUE(beside->isHidden());
}

TEST_F(TableWindowFixture, PreferencesChangeOnlyWhatTheyName) {
    QColor const before = window->GetContent()->palette().color(QPalette::Window);
    EXPECT_EQ(before, QColor::fromRgbF(0, 0.5, 0, 1));
    Prefs().SetValue(kPrefDelayKey, 3u);
    EXPECT_EQ(window->GetContent()->palette().color(QPalette::Window), before);
    Prefs().SetValue(kPrefTableColorKey, NColor{0.2, 0.2, 0.6, 1}.ToVariant());
    EXPECT_EQ(window->GetContent()->palette().color(QPalette::Window), QColor::fromRgbF(0.2, 0.2, 0.6, 1));
}

TEST_F(TableWindowFixture, LayoutFollowsTheWindowSize) {
    StartDeal();
    struct Case {
        QSize size;
        int cardScale;
    } const cases[] = {{QSize(900, 620), 1}, {QSize(1100, 700), 2}, {QSize(1300, 800), 3}, {QSize(1600, 900), 4}};
    for (Case const& c : cases) {
        // The content area takes the size; the frame adds its menu bar and toolbar.
        QSize const frame = window->GetWindow()->size() - window->GetContent()->size();
        window->GetWindow()->resize(c.size + frame);
        QCoreApplication::processEvents();
        QSize const content = window->GetContent()->size();
        ASSERT_EQ(content, c.size);
        EXPECT_EQ(Session().GetOptions().GetCardScale(), c.cardScale) << c.size.width();
        // The text area at the right edge, the table filling the rest.
        QRect const text = window->GetTextView()->geometry();
        QRect const table = window->GetOrvellView()->geometry();
        EXPECT_EQ(text.right() + 1, content.width());
        EXPECT_EQ(table.right() + 1, text.left());
        // Every hand inside the table.
        window->GetOrvellView()->mLayoutAll();
        for (int seat = NORTH; seat <= WEST; ++seat) {
            QRect const hand = window->GetOrvellView()->GetHandLayout(static_cast<ePlayer>(seat)).handRect;
            EXPECT_TRUE(QRect(QPoint(), table.size()).contains(hand)) << c.size.width() << " seat " << seat;
        }
        // The card size grows with the class.
        EXPECT_EQ(window->GetOrvellView()->GetMetrics().width, OrvellDrawUtils::GetCardImage(kNoCard).width());
        // The size kept for the next start is the window's, so that it comes back as large.
        QVariantList const kept = Prefs().GetValueArray(kPrefMainWindowSizeKey);
        ASSERT_EQ(kept.size(), 4);
        EXPECT_EQ(QSize(kept[2].toInt(), kept[3].toInt()), window->GetWindow()->size()) << c.size.width();
    }
    // The message line over the opening screen.
    EXPECT_EQ(CMainWindow::uTextMessageFrame(QSizeF(1632, 1020), 3), QRectF(596, 765, 452, 64));
    QRectF const small = CMainWindow::uTextMessageFrame(QSizeF(1000, 700), 1);
    EXPECT_NEAR(small.x(), 596 * 10.0 / 17 + (1000 - 1632 * 10.0 / 17) / 2, 0.01);
    EXPECT_NEAR(small.width(), 452 * 10.0 / 17, 0.01);
}

// Face up, no card covers the rank and suit in the corner of another: not the
// next card of its row, not the next suit row of a side hand, not another hand.
TEST_F(TableWindowFixture, EveryFaceUpCardShowsItsCornerIndex) {
    StartDeal();
    window->DoEventCommandProcess(NCommand{FourCharCode("AVis")});  // all four hands shown
    COrvellView* view = window->GetOrvellView();
    struct Case {
        QSize size;
        eCardFaces faces;
    } const cases[] = {{QSize(900, 620), CARD_FACES_DEFAULT},  {QSize(900, 620), CARD_FACES_FRENCH},
                       {QSize(900, 620), CARD_FACES_ENGLISH_SMALL}, {QSize(1100, 700), CARD_FACES_DEFAULT},
                       {QSize(1300, 800), CARD_FACES_GERMAN},  {QSize(1600, 900), CARD_FACES_DEFAULT}};
    for (Case const& c : cases) {
        Prefs().SetValue(kPrefCardFacesKey, static_cast<unsigned>(c.faces));
        QSize const frame = window->GetWindow()->size() - window->GetContent()->size();
        window->GetWindow()->resize(c.size + frame);
        QCoreApplication::processEvents();
        view->mLayoutAll();
        QSize const index = view->GetMetrics().index;
        ASSERT_GT(index.width(), 0);
        QRect const table(QPoint(), view->size());
        for (int seat = NORTH; seat <= WEST; ++seat) {
            sHandLayout const& hand = view->GetHandLayout(static_cast<ePlayer>(seat));
            ASSERT_TRUE(view->IsHandVisible(static_cast<ePlayer>(seat)));
            ASSERT_EQ(hand.count, 13);
            EXPECT_TRUE(table.contains(hand.handRect)) << c.size.width() << " seat " << seat;
            for (int i = 0; i < hand.count; ++i) {
                QRect const corner(hand.rects[i].topLeft(), index);
                for (int other = NORTH; other <= WEST; ++other) {
                    sHandLayout const& cover = view->GetHandLayout(static_cast<ePlayer>(other));
                    // Only the cards drawn later in its own hand lie over it.
                    for (int j = other == seat ? i + 1 : 0; j < cover.count; ++j) {
                        EXPECT_FALSE(cover.rects[j].intersects(corner))
                            << c.size.width() << " faces " << c.faces << ": seat " << seat << " slot " << i
                            << " under seat " << other << " slot " << j;
                    }
                }
            }
        }
    }
    // All four hands face up in large cards, to look at.
    Prefs().SetValue(kPrefCardFacesKey, static_cast<unsigned>(CARD_FACES_DEFAULT));
    QCoreApplication::processEvents();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-all-hands-large").isEmpty());
    window->GetWindow()->resize(1024, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-all-hands").isEmpty());
}

TEST_F(TableWindowFixture, ClickingAndTypingCardsPlaysThem) {
    StartDeal();
    PlayUntilSouthFollows();
    window->UpdateVisibility();
    COrvellView* view = window->GetOrvellView();
    view->mLayoutAll();
    // A click on a card that does not follow suit does nothing; one that follows is played.
    sHandLayout const south = view->GetHandLayout(SOUTH);
    eSuit const led = Table().mGetPlayArray(Table().m_trick, 0).suit;
    int follow = -1, other = -1;
    for (int j = 0; j < south.count; ++j) {
        if (south.cards[j].suit == led && follow < 0) follow = j;
        if (south.cards[j].suit != led && other < 0) other = j;
    }
    ASSERT_GE(follow, 0);
    int const cardsBefore = Table().m_cardsInTrick + 4 * Table().m_trick;
    // The word says why a card of the hand to play is refused.
    QString const refused = QStringLiteral("TS: Invalid play!");
    QString const mustFollow = QStringLiteral("You must follow suit");
    if (other >= 0) {
        QTest::mouseClick(view, Qt::LeftButton, {}, CentreOfVisiblePart(south, other));
        EXPECT_EQ(Table().m_cardsInTrick + 4 * Table().m_trick, cardsBefore);
        EXPECT_EQ(view->GetMessage(), mustFollow);
        NScreenshot::Save(*window->GetWindow(), "table-refused-card");
    }
    // Clicks on a computer's hand are refused the same way.
    window->ToggleAllVisible();
    view->mLayoutAll();
    view->SetMessage(QString());
    QTest::mouseClick(view, Qt::LeftButton, {}, CentreOfVisiblePart(view->GetHandLayout(EAST), 0));
    EXPECT_EQ(Table().m_cardsInTrick + 4 * Table().m_trick, cardsBefore);
    EXPECT_EQ(view->GetMessage(), refused);
    // The message line lies between the trick and the bottom hand, clear of every hand.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_FALSE(view->GetMessageRect().intersects(view->GetHandLayout(static_cast<ePlayer>(seat)).handRect)) << seat;
    }
    window->ToggleAllVisible();
    view->mLayoutAll();
    sCard const followed = view->GetHandLayout(SOUTH).cards[follow];
    QTest::mouseClick(view, Qt::LeftButton, {}, CentreOfVisiblePart(view->GetHandLayout(SOUTH), follow));
    EXPECT_EQ(Table().m_cardsInTrick + 4 * Table().m_trick, cardsBefore + 1);
    EXPECT_EQ(Table().mGetPlayArray((cardsBefore) / 4, cardsBefore % 4), followed);
    EXPECT_TRUE(view->GetMessage().isEmpty()) << "the played card leaves the refusal standing";

    // The keyboard: the next time South follows, the down arrow marks the lowest card of the suit led and Return plays it.
    StepUntil([&] { return Table().m_playerToAct == SOUTH && Table().m_cardsInTrick > 0; });
    int const before = Table().m_cardsInTrick + 4 * Table().m_trick;
    eSuit const suit = Table().mGetPlayArray(Table().m_trick, 0).suit;
    int const holding = Table().m_hands.m_hands[SOUTH].m_holdings[suit];
    QTest::keyClick(window->GetWindow(), Qt::Key_Down);
    if (holding != 0) {
        EXPECT_TRUE(window->m_hintShown);
        EXPECT_EQ(window->m_hintCard, sCard(suit, holding & -holding));
    }
    QTest::keyClick(window->GetWindow(), Qt::Key_Escape);
    EXPECT_FALSE(window->m_hintShown);
    // A suit key that would not follow suit is refused, by the keyboard too; Escape clears the word.
    eSuit const otherSuit = suit == SPADES ? HEARTS : SPADES;
    if (holding != 0) {
        QTest::keyClick(window->GetWindow(), otherSuit == SPADES ? Qt::Key_S : Qt::Key_H);
        EXPECT_FALSE(window->m_hintShown);
        EXPECT_EQ(view->GetMessage(), mustFollow);
        QTest::keyClick(window->GetWindow(), Qt::Key_Escape);
        EXPECT_TRUE(view->GetMessage().isEmpty());
    }
    QTest::keyClick(window->GetWindow(), Qt::Key_Down);
    QTest::keyClick(window->GetWindow(), Qt::Key_Return);
    if (holding != 0) {
        EXPECT_EQ(Table().m_cardsInTrick + 4 * Table().m_trick, before + 1);
    }
}

TEST_F(TableWindowFixture, TheFinishedTrickWaitsForAClick) {
    StartDeal();
    StepUntil([&] { return Session().m_tableState == DURING_CARDPLAY && Table().m_trick == 1 &&
                           Table().m_cardsInTrick == 0; },
              false);
    // The session's broadcast after the fourth card started the wait.
    EXPECT_TRUE(window->IsWaitingForClick());
    EXPECT_EQ(window->GetOrvellView()->mTrickCards().size(), 4u);
    QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
    EXPECT_FALSE(window->IsWaitingForClick());
    EXPECT_TRUE(window->GetOrvellView()->mTrickCards().empty());
    // A key ends the wait as well.
    window->BeginWaitingForClick();
    EXPECT_EQ(window->DoEventTextInputUnicodeForKeyEvent(u'x'), kCommandHandled);
    EXPECT_FALSE(window->IsWaitingForClick());
}

TEST_F(TableWindowFixture, DealTextShowsTheContractInColour) {
    StartDeal();
    QString const start = window->GetTextView()->toPlainText();
    EXPECT_TRUE(start.startsWith("New Style Deal #:\nN")) << start.toStdString();
    EXPECT_TRUE(start.contains("Dealer: ")) << start.toStdString();
    Session().m_command.m_variety = CV_SPECIFY_CONTRACT;
    Session().m_command.m_contract = sContract{SOUTH, FOUR_HEARTS, UNDOUBLED};
    Session().mStep(true);
    ASSERT_EQ(Session().m_tableState, START_OF_CARDPLAY);
    window->UpdateTextView();
    QTextDocument* doc = window->GetTextView()->document();
    int const at = doc->toPlainText().indexOf(QChar(0x2665));
    ASSERT_GE(at, 0);
    QTextCursor cursor(doc);
    cursor.setPosition(at + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), kColorRunRed);
    cursor.setPosition(at);
    EXPECT_NE(cursor.charFormat().foreground().color(), kColorRunRed);
}

TEST_F(TableWindowFixture, PrintsTheWindowToPdf) {
    StartDeal();
    window->ToggleAllVisible();
    QString const path = dir.path() + "/table.pdf";
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_EQ(window->UpdatePrintDialog(kPrintDialogPrint, printer), 0);
    {
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        EXPECT_EQ(window->PrintSelf(painter, printer, 1), 0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "), 1) << pdf.left(0).size();
    EXPECT_GT(pdf.size(), 5000);
    // Without a view the page stays empty and printing still succeeds.
    QImage page(100, 100, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    EXPECT_EQ(uPrintView(painter, QRectF(0, 0, 100, 100), nullptr), 0);
    EXPECT_EQ(uFitToPage(QSizeF(200, 100), QRectF(0, 0, 100, 100)), QRectF(0, 25, 100, 50));
}

// ---------------------------------------------------------------- the small views

TEST_F(TableWindowFixture, AuctionGridDrawsHeldAndLiveAuctionsAndReportsCells) {
    CCallTableView grid;
    grid.SetSession(&Session());
    grid.resize(200, 140);
    // Live without a table: plain white, and a click hits nothing.
    QImage const blank = grid.grab().toImage();
    EXPECT_EQ(blank.pixelColor(100, 70), QColor(Qt::white));
    int clicked = -1;
    grid.SetClickHandler([&](int cell) { clicked = cell; });
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked, -1);
    // A held auction draws without a table.
    CFixedLenVec<int, kMaxCalls> calls;
    calls[0] = ONE_HEART;
    calls[1] = PASS;
    grid.SetAuction(2, EAST, calls);
    EXPECT_EQ(grid.GetLength(), 2);
    EXPECT_EQ(grid.GetBidRect(0), QRect(100, 0, 50, 20));
    QImage const held = grid.grab().toImage();
    bool red = false;
    for (int x = 100; x < 150; ++x) {
        for (int y = 0; y < 20; ++y) {
            QColor const c = held.pixelColor(x, y);
            red = red || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
        }
    }
    EXPECT_TRUE(red) << "the heart of 1H is red";
    // Live with a table: the pending call counts and flashes.
    StartDeal();
    CCallTableView live;
    live.SetSession(&Session());
    live.resize(200, 140);
    int const made = Table().m_numCalls;
    live.SetPendingCall(TWO_CLUBS, false);
    EXPECT_EQ(live.GetLength(), made + 1);
    live.SetClickHandler([&](int cell) { clicked = cell; });
    QTest::mouseClick(&live, Qt::LeftButton, {}, QPoint(55, 25));
    EXPECT_EQ(clicked, 5);
}

TEST_F(TableWindowFixture, CallButtonsFollowWhatIsLegal) {
    CCallButtonBox box;
    EXPECT_EQ(box.GetButtonCount(), 37);
    std::vector<int> pressed;
    box.SetCallHandler([&](int call) { pressed.push_back(call); });
    // The doubling button: its title and whether it takes a call, by what is
    // legal and whether the box is open.
    struct sCase {
        bool doubleLegal, redoubleLegal, open;
        char const* title;
        bool enabled;
    };
    for (sCase const c : {sCase{true, false, true, "Double", true}, sCase{false, true, true, "Redouble", true},
                          sCase{false, false, true, "Double", false}, sCase{true, false, false, "Double", false},
                          sCase{false, true, false, "Double", false}}) {
        box.mUpdate(sCallLegality{TWO_SPADES, c.doubleLegal, c.redoubleLegal}, c.open);
        EXPECT_EQ(box.GetButton(1)->text().toStdString(), c.title) << c.doubleLegal << c.redoubleLegal << c.open;
        EXPECT_EQ(box.GetButton(1)->isEnabled(), c.enabled) << c.doubleLegal << c.redoubleLegal << c.open;
        EXPECT_EQ(box.GetButton(TWO_SPADES)->isEnabled(), c.open);
        EXPECT_EQ(box.GetButton(0)->isEnabled(), c.open);
    }
    box.mUpdate(sCallLegality{TWO_SPADES, false, true}, true);
    EXPECT_FALSE(box.GetButton(TWO_HEARTS)->isEnabled());
    EXPECT_TRUE(box.GetButton(TWO_SPADES)->isEnabled());
    EXPECT_TRUE(box.GetButton(SEVEN_NOTRUMPS)->isEnabled());
    box.GetButton(1)->click();
    box.GetButton(TWO_SPADES)->click();
    box.GetButton(ONE_CLUB)->click();  // disabled: nothing
    box.GetButton(0)->click();
    EXPECT_EQ(pressed, (std::vector<int>{REDOUBLE, TWO_SPADES, PASS}));
    box.mUpdate(sCallLegality{SEVEN_NOTRUMPS + 1, false, false}, true);
    EXPECT_FALSE(box.GetButton(1)->isEnabled());
    // A disabled bid's picture is drawn at half strength.
    auto* button = static_cast<CCallButton*>(box.GetButton(ONE_NOTRUMP));
    button->resize(48, 32);
    button->setEnabled(true);
    QImage const on = button->grab().toImage();
    button->setEnabled(false);
    QImage const off = button->grab().toImage();
    EXPECT_NE(on, off);
}

TEST_F(TableWindowFixture, ContractViewDrawsItsTextOrNothing) {
    QWidget parent;
    parent.resize(120, 24);
    parent.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::green);
    parent.setPalette(palette);
    CContractView view(&parent);
    view.resize(120, 24);
    QImage const empty = parent.grab().toImage();
    EXPECT_EQ(empty.pixelColor(10, 12), QColor(Qt::green));
    view.SetTextValue(QString::fromUtf8("4\u2666 by West"));
    QImage const text = parent.grab().toImage();
    EXPECT_NE(text, empty);
}

// ---------------------------------------------------------------- pictures

TEST_F(TableWindowFixture, PicturesOfTheWindowThroughADeal) {
    StartDeal();
    window->UpdateVisibility();
    QCoreApplication::processEvents();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-start-of-deal").isEmpty());

    StepUntil([&] { return Table().m_numCalls >= 3 && Session().m_tableState == DURING_AUCTION; });
    window->UpdateTextView();
    // The auction grid and the bidding box where the bidding panel holds them, over the table.
    auto* box = new QFrame(window->GetContent());
    box->setFrameShape(QFrame::Panel);
    box->setAutoFillBackground(true);
    box->resize(260, 420);
    auto* grid = new CCallTableView(box);
    grid->SetSession(&Session());
    grid->setGeometry(10, 10, 240, 140);
    grid->SetPendingCall(Table().m_lowestLegalBid, true);
    auto* buttons = new CCallButtonBox(box);
    buttons->setGeometry(10, 160, 240, 250);
    buttons->mUpdate(sCallLegality{Table().m_lowestLegalBid, Table().m_doubleLegal, Table().m_redoubleLegal}, true);
    QRect const table = window->GetOrvellView()->geometry();
    box->move(table.center() - QPoint(130, 210));
    box->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-auction").isEmpty());
    delete box;

    StepUntil([&] { return Session().m_tableState == DURING_CARDPLAY && Table().m_trick >= 3 && Table().m_cardsInTrick == 2; });
    window->UpdateVisibility();
    window->UpdateTextView();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->GetOrvellView()->mTrickCards().size(), 2u);
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-play").isEmpty());
    // A larger window: larger cards.
    window->GetWindow()->resize(1400, 860);
    QCoreApplication::processEvents();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "table-play-large").isEmpty());
}

// Face set 0 is the English set of the Card Faces menu: the hands are drawn with it too.
TEST_F(TableWindowFixture, FaceSetZeroStillDrawsTheHands) {
    StartDeal();
    window->UpdateVisibility();
    Prefs().SetValue(kPrefCardFacesKey, 0u);
    COrvellView* view = window->GetOrvellView();
    QImage const image = view->grab().toImage();
    view->mLayoutAll();
    for (ePlayer seat : {NORTH, SOUTH}) {
        QRect const card = view->GetHandLayout(seat).rects[0];
        ASSERT_FALSE(card.isNull());
        EXPECT_GT(image.pixelColor(card.x() + 4, card.y() + card.height() / 2).alpha(), 0) << seat;
    }
}
