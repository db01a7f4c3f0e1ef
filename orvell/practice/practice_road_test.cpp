// The roads a person takes through the practice, generator and library
// windows, driven as a person drives them on a virtual display: a
// convention ticked and its deals found and bid with the bidding box; hand
// ranges typed into the generator and its deals saved as a deal list; a deal
// entered into a new library file, and a PBN file's game played; and two
// chosen deals of a PBN file bid with the auction interpretation open.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include "kit/screenshot.h"
#include "orvell/base/orvell_string_table.h"
#include "kit/widget_message_boxes.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/dealing/person_test_support.h"
#include "orvell/practice/conv_practice_window.h"
#include "orvell/practice/deal_gen_window.h"
#include "orvell/practice/deal_list_file.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/practice/practice_test_support.h"
#include "orvell/scores/score_rubber.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/start_bidding.h"
#include "orvell/views/call_button.h"

namespace {

// The desktop's message boxes, with the file panels answered from a list
// (a file dialog of the desktop is not the program's to drive).
class CRoadBoxes : public NWidgetMessageBoxes {
public:
    QString ChooseFile(NFileDialogRequest const&) override {
        if (files.empty()) return QString();
        QString const path = files.front();
        files.erase(files.begin());
        return path;
    }
    std::vector<QString> files;
};

class PracticeRoad : public CPracticeWindowFixture {
protected:
    PracticeRoad() { NMessageBox::SetService(&widgets); }
    ~PracticeRoad() override { NMessageBox::SetService(&boxes); }
    // A command chosen once the person is at the screen (its windows are modal).
    void Choose(tFourCharCode command) {
        QTimer::singleShot(0, window->GetWindow(), [this, command] { window->DoEventCommandProcess(NCommand{command}); });
    }
    static void Click(QWidget& window, char const* name) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A number typed into a spin box over what it shows.
    static void Type(QSpinBox* box, int value) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The window's close box pressed: the desktop asks the window to close
    // (what a window manager sends when its close box is clicked); true once
    // the window has had the request, false where there is no X display.
    static bool PressTheCloseBox(QWidget& window) {
        struct CCloseSeen : QObject {
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Close) seen = true;
                return false;
            }
            bool seen = false;
        } closeSeen;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || x11->connection() == nullptr) return false;
        xcb_connection_t* connection = x11->connection();
        auto atom = [connection](char const* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
            xcb_atom_t const found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
            return found;
        };
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window.winId());
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char const*>(&message));
        window.installEventFilter(&closeSeen);
        xcb_flush(connection);
        // The request comes back from the display as an event of the window.
        QPointer<QWidget> const asked(&window);
        bool const seen = QTest::qWaitFor([&] { return closeSeen.seen; }, 5000);
        // A window that took the request may be gone by now.
        if (asked) asked->removeEventFilter(&closeSeen);
        return seen;
    }
    // The screen where the windows stand, as the person sees it; without a
    // screen to read, their pictures laid over each other in their places.
    static void SaveTheScreen(char const* name, std::vector<QWidget*> const& windows) {
        QRect area;
        for (QWidget* shown : windows) {
            // Drawn as they stand now, not as last painted.
            shown->repaint();
            area = area.united(shown->frameGeometry());
        }
        QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        if (shot.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
            shot = QImage(area.size(), QImage::Format_RGB32);
            shot.fill(Qt::white);
            QPainter painter(&shot);
            for (QWidget* shown : windows) painter.drawPixmap(shown->frameGeometry().topLeft() - area.topLeft(), shown->grab());
        }
        NScreenshot::Save(shot, name);
    }
    // The library's road as the person takes it, back to the opening screen;
    // then the one deal of the library file, read back.
    void RunTheLibraryAndReadItsDeal(std::string const& library, sDealRecord& stored) {
        person.Then("the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
        Choose(FourCharCode("DLib"));
        ASSERT_TRUE(person.Run());
        ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
        ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    }
    // A card of the seat on turn that may be played, clicked on the table.
    void ClickACard() {
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        sHandLayout const hand = view->GetHandLayout(Table().m_playerToAct);
        for (int j = 0; j < hand.count; ++j) {
            if (!Table().mValidPlay(hand.cards[j])) continue;
            QTest::mouseClick(view, Qt::LeftButton, {}, hand.rects[j].topLeft() + QPoint(3, 3));
            return;
        }
        ADD_FAILURE() << "no card to play";
    }
    CRoadBoxes widgets;
    CPerson person;
};

TEST_F(PracticeRoad, AConventionTickedItsDealsFoundAndBidWithTheBiddingBox) {
    person.OnModal<CConvPracticeWindow>("the practice window", [](CConvPracticeWindow& practice) {
        QListWidget* list = practice.GetList();
        std::vector<eDGDealType> const& offered = practice.GetOfferedTypes();
        int const row = static_cast<int>(std::find(offered.begin(), offered.end(), 3) - offered.begin());
        list->scrollToItem(list->item(row));
        QRect const box = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 8, box.center().y()));
        EXPECT_EQ(list->item(row)->checkState(), Qt::Checked);
        Type(practice.GetDealCount(), 2);
        Click(practice, "findButton");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !practice.IsSearching(); }, 60000));
        EXPECT_EQ(practice.GetResults().size(), 2u);
        NScreenshot::Save(practice, "road_conv_practice");
        Click(practice, "okButton");
    });
    // The convention is named before the deal.
    person.OnModal<QMessageBox>("the announcement", [](QMessageBox& box) { CPerson::Answer(box, QMessageBox::Ok); });
    Choose(FourCharCode("LCon"));
    ASSERT_TRUE(person.Run(120000));
    // The verdict on the practised call and, at the end of the auction, what
    // was practised: read and answered as they come.
    QStringList told;
    QTimer reader;
    reader.setInterval(25);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QMessageBox* box = CPerson::Modal<QMessageBox>();
        if (box == nullptr) return;
        told << box->text();
        if (told.size() == 1) NScreenshot::Save(*box, "road_conv_practice_verdict");
        CPerson::Answer(*box, QMessageBox::Ok);
    });
    reader.start();
    // South bids what the computer would, with the buttons of the bidding box.
    for (int step = 0; step < 20; ++step) {
        ASSERT_TRUE(Wait([&] { return (Idle() && PersonToAct()) || window->m_auctionOverPanel; }));
        if (window->m_auctionOverPanel) break;
        Session().m_command.m_variety = CV_HINT_CALL;
        Session().mStep(false);
        int const call = Table().mGetHintCall();
        QAbstractButton* button = window->m_auctionPanel->GetButtons()->GetButton(call <= REDOUBLE && call != PASS ? 1 : call);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_TRUE(window->m_auctionOverPanel);
    ASSERT_TRUE(Wait([&] { return told.size() == 2; })) << told.join(QStringLiteral(" | ")).toStdString();
    reader.stop();
    QString const name = OrvellStringTable::GetString(4800 + 3).ToQString();
    EXPECT_TRUE(told[0].contains(name)) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith(OrvellStringTable::GetString(7053).ToQString() + " " + name + ".")) << told[1].toStdString();
    NScreenshot::Save(*window->GetWindow(), "road_conv_practice_bid");
    // "Exit" ends practice.
    QTest::mouseClick(window->m_auctionOverPanel->findChild<QAbstractButton*>("PlyD"), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
}

TEST_F(PracticeRoad, HandRangesTypedIntoTheGeneratorAndItsDealsSavedAsADealList) {
    QString const list = dir.path() + "/DealGeneratorDeals.dlg";
    widgets.files = {list};
    person.OnModal<CDealGenWindow>("the generator window", [](CDealGenWindow& generator) {
        Type(generator.GetPointsBox(SOUTH, false), 15);
        Type(generator.GetPointsBox(SOUTH, true), 17);
        Type(generator.GetLengthBox(SOUTH, HEARTS, false), 5);
        CPerson::Choose(generator.GetFirstCaller(), 1 + SOUTH);
        Type(generator.GetDealCount(), 3);
        Click(generator, "findButton");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !generator.IsSearching(); }, 60000));
        EXPECT_EQ(generator.GetResults().size(), 3u);
        NScreenshot::Save(generator, "road_deal_generator");
        Click(generator, "saveButton");
        Click(generator, "cancelButton");
    });
    Choose(FourCharCode("DGen"));
    ASSERT_TRUE(person.Run(120000));
    sDealListReading const reading = uReadDealList(list.toStdString());
    ASSERT_EQ(reading.numbers.size(), 3u);
    for (long number : reading.numbers) {
        CDeal const deal(number);
        EXPECT_GE(deal.m_hands[SOUTH].mCountHighCardPoints(), 15);
        EXPECT_GE(deal.m_hands[SOUTH].m_lengths[HEARTS], 5);
    }
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

TEST_F(PracticeRoad, ADealEnteredIntoANewLibraryAndAPbnGamePlayed) {
    std::string const library = (dir.path() + "/BridgeLibrary.ppl").toStdString();
    widgets.files = {QString::fromStdString(library)};
    person.OnModal<CPplStart>("the library's start", [](CPplStart& start) {
        NScreenshot::Save(start, "road_ppl_start");
        Click(start, "enterButton");
    });
    person.OnModal<CEnterHand>("the hand entry", [](CEnterHand& hands) {
        Click(hands, "DealRestButton");
        Click(hands, "okButton");
    });
    person.Then(
        "the way back to the editor", [this] { return window->m_pplStopPanel && window->m_pplStopPanel->isVisible(); },
        [this] {
            NScreenshot::Save(*window->m_pplStopPanel, "road_ppl_stop");
            Click(*window->m_pplStopPanel, "stopButton");
        });
    person.OnModal<CPplMain>("the library editor", [](CPplMain& editor) {
        editor.GetTitleField()->setFocus();
        QTest::keyClicks(editor.GetTitleField(), "By hand");
        NScreenshot::Save(editor, "road_ppl_main");
        Click(editor, "okButton");
    });
    person.Then(
        "the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
    Choose(FourCharCode("DLib"));
    ASSERT_TRUE(person.Run());
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);

    // A PBN file: its games listed, the second one chosen and bid.
    widgets.files = {WriteFile("club.pbn",
                               "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                               "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n"
                               "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"
                               "[Deal \"S:765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432 T98.765.432.AKQJ\"]\n")};
    person.OnModal<CPplStart>("the library's start", [](CPplStart& start) { Click(start, "loadButton"); });
    person.OnModal<CPplListDeals>("the list of games", [](CPplListDeals& list) {
        EXPECT_EQ(list.GetList()->count(), 2);
        NScreenshot::Save(list, "road_ppl_list");
        QRect const second = list.GetList()->visualItemRect(list.GetList()->item(1));
        QTest::mouseClick(list.GetList()->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(list.GetSelectedIndex(), 1);
        Click(list, "okButton");
    });
    person.OnModal<QMessageBox>("no auction saved", [](QMessageBox& box) { CPerson::Answer(box, QMessageBox::Ok); });
    person.OnModal<CStartBidding>("the start of the bidding", [](CStartBidding& start) {
        NScreenshot::Save(start, "road_ppl_start_bidding");
        Click(start, "bidButton");
    });
    person.Then(
        "the auction of the game", [this] { return Idle() && PersonToAct(); },
        [this] {
            EXPECT_EQ(Table().m_dealer, SOUTH);
            EXPECT_EQ(Session().m_pplReplayMode, 6);
            NScreenshot::Save(*window->GetWindow(), "road_ppl_pbn_game");
            window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
        });
    Choose(FourCharCode("DLib"));
    ASSERT_TRUE(person.Run());
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// A deal entered into the library and edited as a person does: "PPL Stop"
// through the bidding (with its interpretation open), through the play,
// Escape and its close box; a save whose panel is dismissed; then the stored
// deal's hands edited again, its texts kept, and the record read back.
TEST_F(PracticeRoad, ADealEnteredEditedAndItsHandsEditedKeepingItsTexts) {
    uInstallAnalysisWindows();
    // Every card of the play is the person's own click.
    app->GetPreferences().SetValue(kPrefAAutoPlaySingletonsKey, false);
    std::string const library = (dir.path() + "/Edited.ppl").toStdString();
    widgets.files = {QString(), QString::fromStdString(library)};
    QWidget* stop = nullptr;
    auto stopShown = [this, &stop] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stop = window->m_pplStopPanel;
        return stop != nullptr && stop->isVisible();
    };
    auto editorButtons = [](CPplMain& editor) {
        int enabled = 0;
        for (char const* name : {"handsButton", "bidsButton", "playButton", "footnotesButton", "lastTrickButton"}) {
            enabled += editor.findChild<QAbstractButton*>(name)->isEnabled() ? 1 : 0;
        }
        return enabled;
    };
    person.OnModal<CPplStart>("the library's start", [](CPplStart& start) { Click(start, "enterButton"); });
    person.OnModal<CEnterHand>("the hand entry", [](CEnterHand& hands) {
        Click(hands, "DealRestButton");
        Click(hands, "okButton");
    });
    person.Then("the way back to the editor", stopShown, [&] {
        // Escape and the close box leave it where it is.
        QTest::keyClick(stop, Qt::Key_Escape);
        EXPECT_TRUE(PressTheCloseBox(*stop));
        ASSERT_TRUE(stopShown());
        SaveTheScreen("road_ppl_stop_beside_table", {window->GetWindow(), stop});
        Click(*stop, "stopButton");
    });
    person.OnModal<CPplMain>("the editor, for the bids", [&](CPplMain& editor) {
        EXPECT_EQ(editorButtons(editor), 5);
        editor.GetTitleField()->setFocus();
        QTest::keyClicks(editor.GetTitleField(), "Entered");
        editor.GetDescriptionField()->setFocus();
        QTest::keyClicks(editor.GetDescriptionField(), "1NT all pass");
        editor.GetCommentaryField()->setFocus();
        QTest::keyClicks(editor.GetCommentaryField(), "A quiet partscore.");
        Click(editor, "bidsButton");
    });
    // North-South's 1NT, with the interpretation open; back to the editor in the middle of the auction.
    person.Then("the auction, the way back shown", [&] { return Idle() && PersonToAct() && stopShown(); }, [&] {
        QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(BID(1, NOTRUMP)), Qt::LeftButton);
        ASSERT_TRUE(ChooseFromViewMenu("AInt"));
        ASSERT_NE(CAuctionInterpPanel::GetOpen(), nullptr);
        Click(*stop, "stopButton");
    });
    person.OnModal<CPplMain>("the editor, in the middle of the auction", [&](CPplMain& editor) {
        EXPECT_EQ(CAuctionInterpPanel::GetOpen(), nullptr) << "the interpretation stayed open";
        Click(editor, "bidsButton");
    });
    person.Then("the auction again, the way back shown", [&] { return Idle() && PersonToAct() && stopShown(); }, [&] {
        EXPECT_EQ(Table().m_numCalls, 0);
        for (int call : {BID(1, NOTRUMP), PASS, PASS, PASS}) {
            QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(call), Qt::LeftButton);
        }
        ASSERT_EQ(Table().m_contract, BID(1, NOTRUMP));
        ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionOverPanel && stopShown(); }));
        SaveTheScreen("road_ppl_bids_entered", {window->GetWindow(), stop});
        Click(*stop, "stopButton");
    });
    person.OnModal<CPplMain>("the editor, for the play", [](CPplMain& editor) { Click(editor, "playButton"); });
    person.Then("the play, the way back shown",
                [&] { return Idle() && PersonToAct() && Session().m_tableState >= START_OF_CARDPLAY && stopShown(); },
                [&] {
                    for (int card = 0; card < 3; ++card) {
                        ClickACard();
                        ASSERT_TRUE(Wait([&] { return Idle() && Table().m_cardsInTrick == card + 1; }));
                    }
                    QTest::keyClick(stop, Qt::Key_Escape);
                    ASSERT_TRUE(stopShown());
                    SaveTheScreen("road_ppl_play_entered", {window->GetWindow(), stop});
                    Click(*stop, "stopButton");
                });
    person.OnModal<CPplMain>("the editor, to save", [](CPplMain& editor) { Click(editor, "okButton"); });
    // The save panel is dismissed: the editor is back with all it offered.
    person.OnModal<CPplMain>("the editor after the dismissed save", [&](CPplMain& editor) {
        EXPECT_EQ(editorButtons(editor), 5);
        EXPECT_EQ(editor.GetTitleField()->text(), "Entered");
        NScreenshot::Save(editor, "road_ppl_main_after_dismissed_save");
        Click(editor, "okButton");
    });
    sDealRecord entered;
    RunTheLibraryAndReadItsDeal(library, entered);
    if (HasFatalFailure()) return;
    EXPECT_EQ(entered.m_dealName, "Entered");
    EXPECT_EQ(entered.m_numberOfCalls, 4);
    EXPECT_EQ(entered.m_contract, BID(1, NOTRUMP));
    EXPECT_EQ(entered.m_currentTrick * 4 + entered.m_cardsInCurrentTrick, 3);

    // The stored deal edited, in the smallest window: its hands entered again, its texts kept.
    QWidget* table = window->GetWindow();
    table->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    widgets.files = {QString::fromStdString(library)};
    person.OnModal<CPplStart>("the library's start", [](CPplStart& start) { Click(start, "editButton"); });
    person.OnModal<CPplListDeals>("the list of deals", [](CPplListDeals& list) { Click(list, "okButton"); });
    person.OnModal<CPplMain>("the editor of the stored deal", [](CPplMain& editor) {
        EXPECT_EQ(editor.GetDescriptionField()->text(), "1NT all pass");
        Click(editor, "handsButton");
    });
    person.OnModal<CEnterHand>("the hand entry again", [](CEnterHand& hands) {
        Click(hands, "DealRestButton");
        Click(hands, "okButton");
    });
    person.Then("the way back after the hands", stopShown, [&] {
        EXPECT_TRUE(table->frameGeometry().contains(stop->frameGeometry()));
        SaveTheScreen("road_ppl_stop_800x600", {table, stop});
        Click(*stop, "stopButton");
    });
    person.OnModal<CPplMain>("the editor with the new hands", [](CPplMain& editor) {
        EXPECT_EQ(editor.GetTitleField()->text(), "Entered");
        EXPECT_EQ(editor.GetDescriptionField()->text(), "1NT all pass");
        EXPECT_EQ(editor.GetCommentaryField()->toPlainText(), "A quiet partscore.");
        NScreenshot::Save(editor, "road_ppl_main_new_hands");
        Click(editor, "okButton");
    });
    sDealRecord edited;
    RunTheLibraryAndReadItsDeal(library, edited);
    if (HasFatalFailure()) return;
    EXPECT_EQ(edited.m_dealName, "Entered");
    EXPECT_EQ(edited.m_description, "1NT all pass");
    EXPECT_EQ(edited.m_commentary, "A quiet partscore.");
    EXPECT_EQ(edited.m_numberOfCalls, 0);
    EXPECT_NE(static_cast<CDeal const&>(edited), static_cast<CDeal const&>(entered));
}

// Two deals of a file bid at the table with the auction interpretation open
// from the View menu: North's 1NT, the person's Stayman 2C, North's answer
// and the person's pass to the end of the auction; East's 1H and the person's
// takeout double. Each picture is the table with the panel.
TEST_F(PracticeRoad, AChosenAuctionIsReadInTheInterpretationPanel) {
    uInstallAnalysisWindows();
    uInstallScoreWindows();
    uInstallMatchWindows();
    widgets.files = {WriteFile("chosen.pbn",
                               "[Event \"Chosen\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                               "[Deal \"N:AQ4.K72.KJ83.QJ5 J85.963.Q972.872 K762.QT54.A5.643 T93.AJ8.T64.AKT9\"]\n\n"
                               "[Event \"Chosen\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
                               "[Deal \"E:A5.AKQ84.KQJ.T53 KQ74.5.A863.KJ92 J932.J97.754.874 T86.T632.T92.AQ6\"]\n")};
    widgets.files.push_back(widgets.files.front());
    auto panel = [] { return CAuctionInterpPanel::GetOpen(); };
    auto lines = [&](int seat) { return panel()->GetInterpretation(seat)->toPlainText(); };
    auto convention = [&](int seat) { return panel()->GetConvention(seat)->text(); };
    auto picture = [this, panel](char const* name) { SaveTheScreen(name, {window->GetWindow(), panel()}); };
    auto personCalls = [this] {
        return Idle() && PersonToAct() && (Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION);
    };
    auto chooseBoard = [this](int board) {
        person.OnModal<CPplStart>("the library's start", [](CPplStart& start) { Click(start, "loadButton"); });
        person.OnModal<CPplListDeals>("the list of boards", [board](CPplListDeals& list) {
            QRect const line = list.GetList()->visualItemRect(list.GetList()->item(board));
            QTest::mouseClick(list.GetList()->viewport(), Qt::LeftButton, {}, line.center());
            Click(list, "okButton");
        });
        person.OnModal<QMessageBox>("no auction saved", [](QMessageBox& box) { CPerson::Answer(box, QMessageBox::Ok); });
        person.OnModal<CStartBidding>("the start of the bidding", [](CStartBidding& start) { Click(start, "bidButton"); });
        Choose(FourCharCode("DLib"));
    };

    // Board 1: North opens 1NT, East passes; the panel is opened at South's turn.
    chooseBoard(0);
    person.Then("South to call over 1NT", personCalls, [&] {
        ASSERT_EQ(Table().m_numCalls, 2);
        ASSERT_TRUE(ChooseFromViewMenu("AInt"));
        ASSERT_NE(panel(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel()));
        QWidget* bidding = window->m_auctionPanel;
        // Beside the bidding box where the screen has room for it, and inside the screen.
        QRect const room = panel()->screen()->availableGeometry();
        EXPECT_LE(panel()->frameGeometry().right(), room.right());
        if (room.width() >= 1280) {
            EXPECT_GE(panel()->frameGeometry().left(), bidding->mapToGlobal(QPoint(bidding->width(), 0)).x());
        }
        EXPECT_TRUE(lines(NORTH).contains("HC Points")) << lines(NORTH).toStdString();
        EXPECT_TRUE(lines(NORTH).contains("balanced")) << lines(NORTH).toStdString();
        EXPECT_EQ(convention(NORTH), "Natural");
        picture("road_interp_opening");
        // Stayman, typed on the bidding box.
        for (Qt::Key key : {Qt::Key_2, Qt::Key_C, Qt::Key_Return}) QTest::keyClick(window->m_auctionPanel, key);
    });
    person.Then("Stayman made", [this] { return Idle() && Table().m_numCalls >= 3; }, [&] {
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(Table().m_calls[2], 2 * 16 + CLUBS);
        EXPECT_EQ(convention(SOUTH), "Stayman");
        picture("road_interp_stayman");
    });
    // North's answer read, the person passes: the auction is over, and the panel closes with it.
    person.Then("South to call over the answer", personCalls, [&] {
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(convention(NORTH), "Stayman Response");
        for (Qt::Key key : {Qt::Key_P, Qt::Key_Return}) QTest::keyClick(window->m_auctionPanel, key);
    });
    person.Then("the auction over", [this] { return Idle() && window->m_auctionOverPanel; }, [&] {
        QTest::qWait(50);
        EXPECT_EQ(panel(), nullptr);
        window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    });
    person.Then("the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
    ASSERT_TRUE(person.Run());

    // Board 2: East opens 1H; the person doubles with the keys.
    chooseBoard(1);
    person.Then("South to call over 1H", personCalls, [&] {
        ASSERT_EQ(Table().m_numCalls, 1);
        if (panel() == nullptr) {
            ASSERT_TRUE(ChooseFromViewMenu("AInt"));
        }
        ASSERT_NE(panel(), nullptr);
        EXPECT_TRUE(lines(EAST).contains("5 Hearts") || lines(EAST).contains("Hearts")) << lines(EAST).toStdString();
        for (Qt::Key key : {Qt::Key_X, Qt::Key_Return}) QTest::keyClick(window->m_auctionPanel, key);
    });
    person.Then("the double made", [this] { return Idle() && Table().m_numCalls >= 2; }, [&] {
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(Table().m_calls[1], DBL);
        // The card's own double of an opening (this profile plays penalty doubles).
        EXPECT_TRUE(convention(SOUTH).startsWith("for ")) << convention(SOUTH).toStdString();
        EXPECT_TRUE(lines(SOUTH).contains("HC Points")) << lines(SOUTH).toStdString();
        picture("road_interp_double");
        window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    });
    person.Then("the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
    ASSERT_TRUE(person.Run());
}

// A deal of Play Bridge (rubber scoring) saved from Deal Complete as a
// person does it, at the smallest window and a large one: the editor
// cancelled once, then the deal saved; each time Deal Complete comes back
// with the deal unscored, and Score Deal then enters it into the rubber.
class PracticeRoadSized : public PracticeRoad, public ::testing::WithParamInterface<QSize> {
protected:
    QString Picture(char const* what) const {
        return QStringLiteral("road_save_from_deal_complete_%1x%2_%3")
            .arg(GetParam().width())
            .arg(GetParam().height())
            .arg(QLatin1String(what));
    }
    CDealCompleteWindow* DealComplete() {
        auto* shown = static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data());
        return shown != nullptr && shown->isVisible() ? shown : nullptr;
    }
};

TEST_P(PracticeRoadSized, ADealSavedFromDealCompleteIsScoredAfterwards) {
    uInstallScoreWindows();
    NPreferences& prefs = app->GetPreferences();
    prefs.SetValue(kPrefAAutoPlayQuickKey, true);
    prefs.SetValue(kPrefADoNotRotateHandsKey, true);
    for (sPairProfile& profile : Session().m_pairProfiles) {
        profile.m_playingLevel.m_biddingLevel = profile.m_playingLevel.m_openingLeadLevel = 0;
        for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
    }
    ShowAtSize(GetParam());
    if (HasFatalFailure()) return;
    std::string const library = (dir.path() + "/Played.ppl").toStdString();
    widgets.files = {QString::fromStdString(library)};
    CDeal played;
    person.OnModal<CStartBidding>("the start of the bidding", [](CStartBidding& start) { Click(start, "bidButton"); });
    // The auction and the play finished by the computer: Auto Bid, then Auto Play, from the keyboard.
    person.Then("the auction", [this] { return Idle() && PersonToAct(); },
                [this] { QTest::keyClick(window->GetWindow(), Qt::Key_B, Qt::ControlModifier); });
    person.Then("the end of the auction", [this] { return Idle() && (window->m_auctionOverPanel || DealComplete()); },
                [this] {
                    if (auto* over = window->m_auctionOverPanel.data()) Click(*over, "SPly");
                });
    auto inPlay = [this] {
        int const state = Session().m_tableState;
        return !window->m_auctionOverPanel && (state == START_OF_CARDPLAY || state == DURING_CARDPLAY);
    };
    person.Then("the play", [this, inPlay] { return Idle() && (inPlay() || DealComplete()); }, [this] {
        if (!DealComplete()) QTest::keyClick(window->GetWindow(), Qt::Key_P, Qt::ControlModifier);
    });
    person.Then("Deal Complete", [this] { return Idle() && DealComplete(); }, [&] {
        played = Table().m_deal;
        NScreenshot::Save(*window->GetWindow(), Picture("deal_complete"));
        QTest::mouseClick(DealComplete()->GetButton(FourCharCode("save")), Qt::LeftButton);
    });
    person.OnModal<CPplMain>("the editor, cancelled", [this](CPplMain& editor) {
        EXPECT_FALSE(editor.findChild<QAbstractButton*>("bidsButton")->isEnabled());
        SaveTheScreen(qPrintable(Picture("editor")), {window->GetWindow(), &editor});
        Click(editor, "cancelButton");
    });
    person.Then("Deal Complete after the cancel", [this] { return DealComplete() != nullptr; }, [this] {
        EXPECT_EQ(Session().m_gameMode, GAME_MODE_PLAY_BRIDGE);
        EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
        NScreenshot::Save(*window->GetWindow(), Picture("after_cancel"));
        QTest::mouseClick(DealComplete()->GetButton(FourCharCode("save")), Qt::LeftButton);
    });
    person.OnModal<CPplMain>("the editor, saved", [](CPplMain& editor) {
        editor.GetTitleField()->setFocus();
        QTest::keyClicks(editor.GetTitleField(), "At table");
        Click(editor, "okButton");
    });
    person.Then("Deal Complete after the save", [this] { return DealComplete() != nullptr && widgets.files.empty(); },
                [this] {
                    EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
                    EXPECT_EQ(Table().m_rubberScore.m_dealCount, 0);
                    NScreenshot::Save(*window->GetWindow(), Picture("after_save"));
                    QTest::mouseClick(DealComplete()->GetButton(kCommandOK), Qt::LeftButton);
                });
    person.OnModal<CScoreRubber>("the rubber's score", [this](CScoreRubber& sheet) {
        EXPECT_EQ(Table().m_rubberScore.m_dealCount, 1);
        SaveTheScreen(qPrintable(Picture("rubber")), {window->GetWindow(), &sheet});
        Click(sheet, "ok0");
    });
    // The next deal of the rubber: the person leaves it at its start.
    person.OnModal<CStartBidding>("the next deal", [](CStartBidding& start) { Click(start, "cancelButton"); });
    person.Then("the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
    QTimer::singleShot(0, window->GetWindow(), [this] { ClickStartViewButton(1); });
    ASSERT_TRUE(person.Run());
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(static_cast<CDeal const&>(stored), played);
    EXPECT_EQ(stored.m_dealName, "At table");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PracticeRoadSized, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](::testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
