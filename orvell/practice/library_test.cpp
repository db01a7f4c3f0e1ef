// The deal library at the game window: a deal entered, saved, reopened and
// replayed as stored; a PBN file's games listed and played; and every
// failure of the library file said while the session and the deal stay.
#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/table/commentary.h"
#include "orvell/views/call_button.h"
#include "orvell/practice/practice_test_support.h"
#include "orvell/table/commentary.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/shell/table_command_rules.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// Keys typed as a person types them, each character with its text (any character, not only Latin-1).
void Type(QWidget* field, QString const& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype const n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

class LibraryTest : public CPracticeWindowFixture {
protected:
    // Answers the library's windows by name, in turn: each entry ends one window.
    using tAnswer = std::function<void(NModalDialog&)>;
    void Script(std::vector<std::pair<QString, tAnswer>> answers) {
        m_answers = std::move(answers);
        boxes.SetDialogScript([this](NModalDialog& dialog) {
            m_seen.push_back(dialog.GetDialogName());
            if (m_next < m_answers.size() && m_answers[m_next].first == dialog.GetDialogName()) {
                m_answers[m_next++].second(dialog);
            } else {
                ADD_FAILURE() << "unexpected window " << dialog.GetDialogName().toStdString();
                dialog.EndWithCommand(kCommandCancel);
            }
        });
    }
    static tAnswer End(tFourCharCode code) {
        return [code](NModalDialog& dialog) { dialog.EndWithCommand(code); };
    }
    // The deal list answered by `act`, which ends it.
    static tAnswer WithList(std::function<void(CPplListDeals&)> act) {
        return [act](NModalDialog& dialog) { act(dynamic_cast<CPplListDeals&>(dialog)); };
    }
    // The hands entered by the deal-rest button, then OK.
    static tAnswer DealTheHands() {
        return [](NModalDialog& dialog) {
            auto& hands = dynamic_cast<CEnterHand&>(dialog);
            hands.ProcessCommand(CEnterHand::kDealRest);
            hands.ProcessCommand(kCommandOK);
        };
    }
    // The editor cancelled, once it is seen whether it opened for saving only.
    static tAnswer CancelNotingSaveOnly(bool& saveOnly) {
        return [&saveOnly](NModalDialog& dialog) {
            saveOnly = !dynamic_cast<QWidget&>(dialog).findChild<QAbstractButton*>("bidsButton")->isEnabled();
            dialog.EndWithCommand(kCommandCancel);
        };
    }
    bool Done() { return m_next == m_answers.size(); }
    // The dealer's bid passed out, its play not begun.
    static void PassOut(sDealRecord& record, ePlayer dealer, int bid) {
        record.m_dealer = dealer;
        record.m_numberOfCalls = 4;
        record.m_calls[0] = bid;
        for (int i = 1; i < 4; ++i) record.m_calls[i] = PASS;
        record.m_contract = bid;
        record.m_trumpSuit = static_cast<eSuit>(BID_STRAIN(bid));
        record.m_declarer = dealer;
        record.mStartPlay();
    }
    // Deal number 7 with the dealer's bid passed out, its play not begun.
    static sDealRecord BidAndPassedOut(ePlayer dealer, int bid) {
        sDealRecord record;
        static_cast<CDeal&>(record) = CDeal(7L);
        PassOut(record, dealer, bid);
        return record;
    }
    std::string Path(char const* name) { return (dir.path() + "/" + name).toStdString(); }
    // The stored deal saved in a library of its own, chosen to play as
    // stored, up to South's first call.
    void ReplayStoredDeal(sDealRecord const& record, char const* name) {
        std::string const library = Path(name);
        ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
        boxes.AnswerFile(QString::fromStdString(library));
        Script({{"PPL Start", End(PplCommands::kPlay)}, {"List PPL Deals", End(kCommandOK)}});
        window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
        ASSERT_TRUE(Done());
        ASSERT_EQ(Session().m_pplReplayMode, 5);
        ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionPanel && Table().m_playerToAct == SOUTH; }));
    }

    std::vector<std::pair<QString, tAnswer>> m_answers;
    std::size_t m_next = 0;
    std::vector<QString> m_seen;
};

TEST_F(LibraryTest, ADealEnteredIsSavedReopenedAndReplayedAsStored) {
    std::string const library = Path("BridgeLibrary.ppl");
    boxes.AnswerFile(QString::fromStdString(library));
    Script({
        {"PPL Start", End(PplCommands::kEnter)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main",
         [](NModalDialog& dialog) {
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             editor.GetTitleField()->setText("Round trip");
             editor.GetDescriptionField()->setText("1NT all pass");
             editor.GetCommentaryField()->setPlainText("Entered at the table.");
             NScreenshot::Save(editor, "ppl_main");
             editor.ProcessCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    // The hands are entered; every seat is a person's: the four calls are made by hand.
    ASSERT_TRUE(Wait([&] { return window->m_auctionPanel != nullptr && !window->m_auctionPanel->isHidden(); }));
    EXPECT_EQ(Session().m_pplReplayMode, 2);
    ASSERT_TRUE(window->m_pplStopPanel);
    EXPECT_TRUE(window->m_pplStopPanel->isVisible());
    for (int call : {BID(1, NOTRUMP), PASS, PASS, PASS}) window->mMakeCall(call);
    EXPECT_EQ(Table().m_contract, BID(1, NOTRUMP));
    // Back to the editor with the button of "PPL Stop"; saved into a new file.
    QTest::mouseClick(window->m_pplStopPanel->findChild<QAbstractButton*>("stopButton"), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    ASSERT_EQ(boxes.GetFileRequests().size(), 1u);
    EXPECT_TRUE(boxes.GetFileRequests()[0].save);
    EXPECT_EQ(boxes.GetFileRequests()[0].suggestedName, "BridgeLibrary.ppl");
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(stored.m_dealName, "Round trip");
    EXPECT_EQ(stored.m_commentary, "Entered at the table.");
    EXPECT_EQ(stored.m_numberOfCalls, 4);
    EXPECT_EQ(stored.m_contract, BID(1, NOTRUMP));

    // Reopened and played as stored: the computer repeats its calls, South must find its own.
    boxes.Clear();
    boxes.AnswerFile(QString::fromStdString(library));
    m_seen.clear();
    m_next = 0;
    Script({
        {"PPL Start", End(PplCommands::kPlay)},
        {"List PPL Deals",
         [](NModalDialog& dialog) {
             auto& list = dynamic_cast<CPplListDeals&>(dialog);
             ASSERT_EQ(list.GetList()->count(), 1);
             EXPECT_TRUE(list.GetList()->item(0)->text().startsWith("Round trip"));
             EXPECT_EQ(list.windowTitle(), Text(2588));
             NScreenshot::Save(list, "ppl_list_deals");
             // Chosen with a double click on its line (the first click selects).
             QListWidget* lines = list.GetList();
             list.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
             QPoint const at = lines->visualItemRect(lines->item(0)).center();
             QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, at);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Done());
    EXPECT_TRUE(HasText(Text(7014)));  // "bid and play as entered?" answered yes
    EXPECT_EQ(Session().m_pplReplayMode, 5);
    EXPECT_EQ(Table().m_deal, static_cast<CDeal const&>(stored));
    // South's turn: a call other than the stored one is refused.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_playerToAct == SOUTH && Session().m_tableState <= DURING_AUCTION; }));
    int const storedCall = stored.m_calls[Table().m_numCalls];
    boxes.Clear();
    window->mMakeCall(storedCall == PASS ? BID(7, NOTRUMP) : PASS);
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(7002)});
    int const before = Table().m_numCalls;
    window->mMakeCall(storedCall);
    // The next seat's computer may already be calling: read the table once it is done.
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(Table().m_numCalls, before);
    EXPECT_EQ(Table().m_calls[before], storedCall);
    // The computer seats repeated their stored calls: the auction is the stored one.
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionOverPanel; }));
    ASSERT_EQ(Table().m_numCalls, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Table().m_calls[i], stored.m_calls[i]) << i;
    NScreenshot::Save(*window->GetWindow(), "ppl_replayed_auction");
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
    // The stored auction was repeated call for call; the score was said at the end.
    std::vector<QString> const texts = boxes.GetTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](QString const& t) { return t.startsWith("Your score"); }));
}

// The way back to the editor through the entry of a deal: "PPL Stop" stays
// through Escape, comes back with the bidding and with the play, and a save
// whose file panel is dismissed brings the editor back with all it offered.
TEST_F(LibraryTest, TheWayBackToTheEditorStaysAndADismissedSaveKeepsTheDeal) {
    std::string const library = Path("entered.ppl");
    app->GetPreferences().SetValue(kPrefAAutoPlaySingletonsKey, false);  // every card is played here
    boxes.AnswerFile(QString());  // the first save panel is dismissed
    boxes.AnswerFile(QString::fromStdString(library));
    std::vector<std::vector<bool>> offered;  // each editor's five editing buttons, enabled or not
    auto editor = [&](tFourCharCode code) {
        return [&offered, code](NModalDialog& dialog) {
            auto& main = dynamic_cast<CPplMain&>(dialog);
            std::vector<bool> enabled;
            for (char const* name : {"handsButton", "bidsButton", "playButton", "footnotesButton", "lastTrickButton"}) {
                enabled.push_back(main.findChild<QAbstractButton*>(name)->isEnabled());
            }
            offered.push_back(enabled);
            main.ProcessCommand(code);
        };
    };
    Script({
        {"PPL Start", End(PplCommands::kEnter)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main", editor(PplCommands::kEnterBids)},
        {"PPL Main", editor(PplCommands::kEnterPlay)},
        {"PPL Main", editor(kCommandOK)},
        {"PPL Main", editor(kCommandOK)},
    });
    auto stopShown = [&] {
        // A window closed for good is gone once its deletion has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->m_pplStopPanel && window->m_pplStopPanel->isVisible();
    };
    auto backToTheEditor = [&] {
        QTest::mouseClick(window->m_pplStopPanel->findChild<QAbstractButton*>("stopButton"), Qt::LeftButton);
    };
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait(stopShown));
    // Escape leaves it, and it asks the desktop for no close box.
    QTest::keyClick(window->m_pplStopPanel, Qt::Key_Escape);
    EXPECT_TRUE(stopShown());
    EXPECT_FALSE(window->m_pplStopPanel->windowFlags() & Qt::WindowCloseButtonHint);

    // Enter Bids: the auction is entered with the way back shown.
    backToTheEditor();
    ASSERT_TRUE(Wait([&] { return offered.size() == 1 && window->m_auctionPanel && !window->m_auctionPanel->isHidden(); }));
    EXPECT_TRUE(stopShown());
    for (int call : {BID(1, NOTRUMP), PASS, PASS, PASS}) window->mMakeCall(call);
    ASSERT_EQ(Table().m_contract, BID(1, NOTRUMP));

    // Enter Play: the play is entered with the way back shown; three cards.
    backToTheEditor();
    ASSERT_TRUE(Wait([&] { return offered.size() == 2 && Session().m_pplReplayMode == 3 && Idle(); }));
    EXPECT_TRUE(stopShown());
    for (int card = 0; card < 3; ++card) {
        ASSERT_TRUE(Wait([&] { return Idle() && PersonToAct() && Session().m_tableState >= START_OF_CARDPLAY; }));
        Session().m_command.m_variety = CV_HINT_PLAY;
        Session().mStep(false);
        window->mPlayCard(Table().mGetHintCard());
    }
    ASSERT_EQ(Table().m_cardsInTrick, 3);

    // Saved: the panel dismissed, the editor back with everything it offered; then saved.
    ASSERT_TRUE(stopShown());
    backToTheEditor();
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[3], std::vector<bool>(5, true));
    EXPECT_EQ(offered[3], offered[2]);
    ASSERT_EQ(boxes.GetFileRequests().size(), 2u);
    EXPECT_TRUE(boxes.GetFileRequests()[0].save);
    EXPECT_EQ(boxes.GetFileRequests()[0].typeName, "Bridge Orvell deal library");
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(stored.m_numberOfCalls, 4);
    EXPECT_EQ(stored.m_contract, BID(1, NOTRUMP));
    EXPECT_EQ(stored.m_currentTrick * 4 + stored.m_cardsInCurrentTrick, 3);
}

// The commentary is written as the record keeps it and the table reads it,
// in Windows Latin-1: what the editor shows of a stored one, what it writes of
// one typed, and what View > Commentary shows of it are one text. A character
// the code page cannot hold is refused where it is typed.
TEST_F(LibraryTest, TheCommentaryIsWrittenAndShownInWindowsLatin1) {
    sDealRecord record = BidAndPassedOut(NORTH, BID(1, NOTRUMP));
    record.m_dealName = "\xc3\x9c" "ber";       // the title stays UTF-8: "Über"
    record.m_commentary = "Caf\xe9 \x80 5";       // "Café € 5"
    std::string const library = Path("latin.ppl");
    ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
    boxes.AnswerFile(QString::fromStdString(library));
    QString shown;
    QString typed;
    Script({
        {"PPL Start", End(PplCommands::kEdit)},
        {"List PPL Deals", End(kCommandOK)},
        {"PPL Main",
         [&](NModalDialog& dialog) {
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             QPlainTextEdit* field = editor.GetCommentaryField();
             shown = field->toPlainText();
             field->clear();
             field->setFocus();
             // The Polish l, a Chinese character and a playing card are not in the code page.
             Type(field, QString::fromUtf8("\u00dcn\u00efc\u00f6d\u00e9 \u0142\u4e2d\U0001F0A1\u2014 \u20ac"));
             // Typed in the middle: refused there, the rest kept.
             QTextCursor cursor = field->textCursor();
             cursor.setPosition(3);
             field->setTextCursor(cursor);
             Type(field, QString::fromUtf8("\u0142"));
             typed = field->toPlainText();
             EXPECT_EQ(field->textCursor().position(), 3);
             editor.ProcessCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    EXPECT_EQ(shown, QString::fromUtf8("Caf\u00e9 \u20ac 5"));
    QString const unicode = QString::fromUtf8("\u00dcn\u00efc\u00f6d\u00e9 \u2014 \u20ac");
    EXPECT_EQ(typed, unicode);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(stored.m_commentary, "\xdcn\xef" "c\xf6" "d\xe9 \x97 \x80");
    EXPECT_EQ(stored.m_dealName, record.m_dealName);

    // Played: the table's commentary shows what was typed.
    boxes.Clear();
    m_next = 0;
    ReplayStoredDeal(stored, "played.ppl");
    if (HasFatalFailure()) return;
    QString read;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (auto* commentary = dynamic_cast<CCommentary*>(&dialog)) read = commentary->GetText()->toPlainText();
        dialog.EndWithCommand(kCommandOK);
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("RCom")});
    EXPECT_EQ(read, unicode);
}

// Edit Hands on a stored deal: the hands are entered anew, and the title,
// description and commentary stay with the deal through to the file.
TEST_F(LibraryTest, EditingTheHandsKeepsTheDealsTexts) {
    sDealRecord record = BidAndPassedOut(NORTH, BID(1, NOTRUMP));
    record.m_footnotes = {{0, "15-17"}};
    record.m_dealName = "Kept";
    record.m_description = "Its texts stay";
    record.m_commentary = "Written once, kept when the hands change.";
    std::string const library = Path("texts.ppl");
    ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
    boxes.AnswerFile(QString::fromStdString(library));
    QStringList shown;
    Script({
        {"PPL Start", End(PplCommands::kEdit)},
        {"List PPL Deals", End(kCommandOK)},
        {"PPL Main", End(PplCommands::kEditHands)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main",
         [&](NModalDialog& dialog) {
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             shown << editor.GetTitleField()->text() << editor.GetDescriptionField()->text()
                   << editor.GetCommentaryField()->toPlainText();
             editor.ProcessCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return window->m_pplStopPanel && window->m_pplStopPanel->isVisible(); }));
    QTest::mouseClick(window->m_pplStopPanel->findChild<QAbstractButton*>("stopButton"), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    EXPECT_EQ(shown, (QStringList{"Kept", "Its texts stay", "Written once, kept when the hands change."}));
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(stored.m_dealName, record.m_dealName);
    EXPECT_EQ(stored.m_description, record.m_description);
    EXPECT_EQ(stored.m_commentary, record.m_commentary);
    // The auction is bid again: it and its footnotes went with the old hands.
    EXPECT_EQ(stored.m_numberOfCalls, 0);
    EXPECT_TRUE(stored.m_footnotes.empty());
    EXPECT_NE(static_cast<CDeal const&>(stored), static_cast<CDeal const&>(record));
}

// Edit Hands cancelled (Escape on the hand entry): back to the editor with
// the deal as it was, its hands, auction, texts and footnotes, which are
// then saved whole.
TEST_F(LibraryTest, CancelledNewHandsGoBackToTheEditorWithTheDealAsItWas) {
    std::string const library = Path("kept-hands.ppl");
    boxes.AnswerFile(QString::fromStdString(library));
    CDeal entered;
    CDeal shownAgain;
    QString titleAgain;
    Script({
        {"PPL Start", End(PplCommands::kEnter)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main",
         [&](NModalDialog& dialog) {
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             entered = Table().m_deal;
             editor.GetTitleField()->setText("Kept whole");
             editor.GetCommentaryField()->setPlainText("Its commentary.");
             editor.ProcessCommand(PplCommands::kEditHands);
         }},
        {"Enter Hand",
         [](NModalDialog& dialog) {
             auto& hands = dynamic_cast<CEnterHand&>(dialog);
             QTimer::singleShot(0, &hands, [&hands] { QTest::keyClick(&hands, Qt::Key_Escape); });
             dialog.RunModalLoop();
         }},
        {"PPL Main",
         [&](NModalDialog& dialog) {
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             shownAgain = Table().m_deal;
             titleAgain = editor.GetTitleField()->text();
             editor.ProcessCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return window->m_auctionPanel != nullptr && !window->m_auctionPanel->isHidden(); }));
    for (int call : {BID(1, NOTRUMP), PASS, PASS, PASS}) window->mMakeCall(call);
    ASSERT_EQ(Table().m_contract, BID(1, NOTRUMP));
    QTest::mouseClick(window->m_pplStopPanel->findChild<QAbstractButton*>("stopButton"), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; })) << m_seen.size();
    // The table showed the deal as it was, and the editor its texts.
    EXPECT_EQ(shownAgain, entered);
    EXPECT_EQ(titleAgain, QStringLiteral("Kept whole"));
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(static_cast<CDeal const&>(stored), entered);
    EXPECT_EQ(stored.m_dealName, "Kept whole");
    EXPECT_EQ(stored.m_commentary, "Its commentary.");
    EXPECT_EQ(stored.m_numberOfCalls, 4);
    EXPECT_EQ(stored.m_contract, BID(1, NOTRUMP));
}

// Save on Deal Complete of a deal of Play Bridge (rubber scoring): the
// editor's Cancel, and then a save, each bring Deal Complete back with the
// deal unscored; it is then scored into the rubber.
TEST_F(LibraryTest, SaveFromDealCompleteGoesBackToItWithTheDealUnscored) {
    for (sPairProfile& profile : Session().m_pairProfiles) {
        profile.m_playingLevel.m_biddingLevel = profile.m_playingLevel.m_openingLeadLevel = 0;
        for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
    }
    std::string const library = Path("played.ppl");
    boxes.AnswerFile(QString::fromStdString(library));
    bool saveOnly = false;
    Script({
        {"Start Bidding", End(kCommandOK)},
        {"PPL Main", CancelNotingSaveOnly(saveOnly)},
        {"PPL Main",
         [this](NModalDialog& dialog) {
             // Behind the editor the deal keeps its own number, not the library's mark.
             EXPECT_FALSE(window->GetTextView()->toPlainText().contains(Text(2581)));
             auto& editor = dynamic_cast<CPplMain&>(dialog);
             editor.GetTitleField()->setText("Played");
             editor.ProcessCommand(kCommandOK);
         }},
        {"Start Bidding", End(kCommandOK)},  // the next deal
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_dealCompletePanel; }));
    ASSERT_EQ(Table().m_scoreType, RUBBER_SCORING);
    CDeal const played = Table().m_deal;
    int const contract = Table().m_contract;
    auto dealComplete = [&] {
        return static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data());
    };
    auto backAtDealComplete = [&](std::size_t editors) {
        return Wait([&] { return m_next == editors && dealComplete() && dealComplete()->isVisible(); });
    };
    for (std::size_t editors : {2u, 3u}) {
        SCOPED_TRACE(editors == 2 ? "cancelled" : "saved");
        QTest::mouseClick(dealComplete()->GetButton(FourCharCode("save")), Qt::LeftButton);
        ASSERT_TRUE(backAtDealComplete(editors));
        EXPECT_EQ(Session().m_gameMode, GAME_MODE_PLAY_BRIDGE);
        EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
        EXPECT_EQ(Session().m_pplReplayMode, 0);
        EXPECT_EQ(Table().m_deal, played);
        EXPECT_EQ(Table().m_contract, contract);
        EXPECT_EQ(Table().m_rubberScore.m_dealCount, 0);
        // The deal's own number is shown again, not the library's mark.
        EXPECT_FALSE(window->GetTextView()->toPlainText().contains(Text(2581)));
    }
    EXPECT_TRUE(saveOnly);
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(library), 1);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(library, 0), DEAL_RECORD_OK);
    EXPECT_EQ(static_cast<CDeal const&>(stored), played);
    EXPECT_EQ(stored.m_dealName, "Played");
    // Scored: the rubber counts it, and the next deal comes.
    QTest::mouseClick(dealComplete()->GetButton(kCommandOK), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Done() && Idle(); }));
    EXPECT_EQ(Table().m_rubberScore.m_dealCount, 1);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_PLAY_BRIDGE);
}

// Next Deal on a stored deal of the library (replayed as stored, or played
// freely): its commentary when it has one, and the deal left for the
// opening screen, never an empty table.
TEST_F(LibraryTest, NextDealOnAStoredDealShowsItsCommentaryAndLeavesIt) {
    struct sCase {
        char const* commentary;
        bool asStored;  // the answer to "bid and play as entered?"
        int stage;
    };
    for (sCase const& c : {sCase{"The moral of the deal.", true, 5}, sCase{"", false, 6}}) {
        SCOPED_TRACE(c.stage);
        sDealRecord record = BidAndPassedOut(NORTH, BID(1, NOTRUMP));
        record.m_commentary = c.commentary;
        std::string const library = Path(c.asStored ? "stored.ppl" : "free.ppl");
        ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
        boxes.AnswerFile(QString::fromStdString(library));
        boxes.Answer(c.asStored ? kMessageBoxFirstButton : kMessageBoxSecondButton);
        QString shownCommentary;
        m_next = 0;
        m_seen.clear();
        std::vector<std::pair<QString, tAnswer>> answers{{"PPL Start", End(PplCommands::kPlay)},
                                                         {"List PPL Deals", End(kCommandOK)}};
        if (!c.asStored) answers.push_back({"Start Bidding", End(kCommandOK)});
        if (*c.commentary != 0) {
            answers.push_back({"Commentary", [&](NModalDialog& dialog) {
                                   shownCommentary = dynamic_cast<CCommentary&>(dialog).GetText()->toPlainText();
                                   dialog.EndWithCommand(kCommandOK);
                               }});
        }
        Script(answers);
        window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
        ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionPanel && !window->m_auctionPanel->isHidden(); }));
        ASSERT_EQ(Session().m_pplReplayMode, c.stage);
        // Next Deal, answered Yes.
        boxes.Answer(kMessageBoxFirstButton);
        window->DoEventCommandProcess(NCommand{FourCharCode("Deal")});
        ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
        EXPECT_TRUE(Done());
        EXPECT_EQ(shownCommentary, QString::fromLatin1(c.commentary));
        EXPECT_TRUE(window->GetStartView()->isVisible());
        boxes.Clear();
    }
}

// "Library Editor" while the computer is thinking about its call: its
// thinking is ended and the editor opens (for saving: a deal of Play Bridge).
TEST_F(LibraryTest, TheEditorOpensWhileTheComputerThinks) {
    window->m_holdBack = [](CWorkerStop& stop) { stop.mWait([] { return false; }); };
    bool saveOnly = false;
    Script({
        {"Start Bidding", End(kCommandOK)},
        {"PPL Main", CancelNotingSaveOnly(saveOnly)},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    ASSERT_TRUE(Wait([&] { return window->m_playThread || (Idle() && PersonToAct()); }));
    if (!window->m_playThread) {
        window->mMakeCall(PASS);
        ASSERT_TRUE(window->m_playThread);
    }
    window->DoEventCommandProcess(NCommand{FourCharCode("PplS")});
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }, 10000))
        << m_seen.size() << " " << m_next << " " << Session().m_gameMode << " " << window->m_playThread;
    EXPECT_TRUE(saveOnly);
    EXPECT_TRUE(Idle());
}

// A PBN file's games listed and played freely, each by the start-bidding
// dialog: the one with an auction when the person will not follow it, and
// the one without an auction.
TEST_F(LibraryTest, APbnFilesGamesAreListedAndPlayedFreely) {
    std::string const games =
        "% PBN 1.0\n"
        "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
        "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
        "[Declarer \"N\"]\n[Contract \"2S\"]\n[Auction \"N\"]\n2S Pass Pass Pass\n\n"
        "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
        "[Deal \"E:T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432\"]\n\n";
    bool anotherDealOffered = true;
    auto startBidding = [&](NModalDialog& dialog) {
        anotherDealOffered = !dynamic_cast<QWidget&>(dialog).findChild<QWidget*>("dealButton")->isHidden();
        dialog.EndWithCommand(kCommandOK);
    };
    // The game with an auction, not followed ("No"): bid from the start.
    QString const path = WriteFile("club.PBN", games);
    boxes.AnswerFile(path);
    boxes.Answer(kMessageBoxSecondButton);
    Script({
        {"PPL Start", End(PplCommands::kPlay)},
        {"List PPL Deals", End(kCommandOK)},
        {"Start Bidding", startBidding},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return Done() && Idle() && window->m_auctionPanel && !window->m_auctionPanel->isHidden(); }));
    EXPECT_TRUE(HasText(Text(7014)));
    EXPECT_EQ(Session().m_pplReplayMode, 6);
    EXPECT_EQ(Table().m_dealer, NORTH);
    EXPECT_FALSE(anotherDealOffered);
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});

    // The game without an auction: said, and the deal is bid and played freely.
    boxes.Clear();
    boxes.AnswerFile(path);
    int listed = 0;
    m_next = 0;
    anotherDealOffered = true;
    Script({
        {"PPL Start", End(PplCommands::kPlay)},
        {"List PPL Deals", WithList([&](CPplListDeals& list) {
             listed = list.GetList()->count();
             // The file is read once, for the list: the game chosen comes from that reading.
             EXPECT_TRUE(QFile::remove(path));
             list.GetList()->setCurrentRow(1);
             list.ProcessCommand(kCommandOK);
         })},
        {"Start Bidding", startBidding},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    EXPECT_EQ(listed, 2);
    ASSERT_TRUE(Wait([&] { return Done(); }));
    EXPECT_TRUE(HasText(Text(7015)));
    EXPECT_EQ(Session().m_pplReplayMode, 6);
    EXPECT_FALSE(anotherDealOffered);
    EXPECT_EQ(Table().m_dealer, EAST);
    EXPECT_EQ(Table().m_deal.m_hands[SOUTH].m_holdings[SPADES], 32 | 16 | 8);  // 765
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
}

// What the PBN reader says of a file reaches the person: a comment never
// closed under the list of the games before it, a game refused for a line
// longer than any line and a file larger than the reader takes with their
// reasons under the error.
TEST_F(LibraryTest, WhatThePbnReaderSaysOfAFileIsShown) {
    std::string const game =
        "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
        "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n";
    // The file chosen to play from, its list (when it is read) answered by `list`.
    auto play = [&](QString const& path, std::vector<std::pair<QString, tAnswer>> list) {
        boxes.Clear();
        boxes.AnswerFile(path);
        m_next = 0;
        list.insert(list.begin(), {"PPL Start", End(PplCommands::kPlay)});
        Script(std::move(list));
        window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
        return Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; });
    };
    QString notice;
    int listed = 0;
    ASSERT_TRUE(play(WriteFile("open.pbn", game + "{ the boards below\n" + game + game),
                     {{"List PPL Deals", WithList([&](CPplListDeals& list) {
                           listed = list.GetList()->count();
                           auto* label = list.findChild<QLabel*>("ReadNotice");
                           if (label != nullptr && label->isVisibleTo(&list)) notice = label->text();
                           NScreenshot::Save(list, "ppl_list_pbn_notice");
                           list.ProcessCommand(kCommandCancel);
                       })}}));
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(notice.startsWith("The comment opened with { on line 7 is never closed")) << notice.toStdString();

    // A game with a line over 1 MiB: the others are listed, and the game chosen is refused with the line.
    std::string const longLine = "[Note \"" + std::string(std::size_t(1) << 20, 'a') + "\"]\n";
    ASSERT_TRUE(play(WriteFile("long.pbn", game + game.substr(0, game.size() - 1) + longLine + "\n" + game),
                     {{"List PPL Deals", WithList([&](CPplListDeals& list) {
                           listed = list.GetList()->count();
                           list.GetList()->setCurrentRow(1);
                           list.ProcessCommand(kCommandOK);
                       })}}));
    EXPECT_EQ(listed, 3);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].request.text.startsWith(Text(2558)));
    EXPECT_EQ(boxes.GetShown()[0].request.explanation,
              "Line 12 of the file is longer than 1048576 bytes, the most a line may hold.");

    // A file larger than the reader takes (sparse: it costs no disk).
    QString const large = WriteFile("large.pbn", game);
    std::filesystem::resize_file(large.toStdString(), CPbnFile::kMostFileBytes + 1);
    ASSERT_TRUE(play(large, {}));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Text(2558) + "\nThe file cannot be opened.");
    EXPECT_EQ(boxes.GetShown()[0].request.explanation,
              "The file holds more than 268435456 bytes, the most the reader takes.");
}

TEST_F(LibraryTest, FailuresOfTheLibraryFileAreSaidAndTheDealStays) {
    // A saved deal whose file cannot be written: said, and the editor comes back with the deal.
    boxes.AnswerFile(dir.path() + "/no/such/folder/library.ppl");
    boxes.AnswerFile(QString::fromStdString(Path("kept.ppl")));
    bool tableKept = false;
    Script({
        {"PPL Start", End(PplCommands::kEnter)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main", End(kCommandOK)},
        {"PPL Main",
         [&](NModalDialog& dialog) {
             tableKept = Session().m_tableSupervisor != nullptr && Table().m_deal.mValidFullDeal();
             dialog.EndWithCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return window->m_pplStopPanel && window->m_pplStopPanel->isVisible(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("PplS")});
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    EXPECT_TRUE(tableKept);
    std::vector<QString> const texts = boxes.GetTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts[0].startsWith("The deal could not be saved.")) << texts[0].toStdString();
    EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(Path("kept.ppl")), 1);

    // A file that is no deal library: said when its deals are listed.
    boxes.Clear();
    boxes.AnswerFile(WriteFile("notes.ppl", "no library here"));
    m_next = 0;
    Script({{"PPL Start", End(PplCommands::kDelete)}});
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_TRUE(boxes.GetTexts()[0].startsWith(Text(2558)));
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// A deal saved to a library that holds as many deals as a library can: the
// save is refused with the reason, the library stays whole and the deal
// can be saved elsewhere.
TEST_F(LibraryTest, ADealSavedToAFullLibraryIsRefusedAndTheLibraryKept) {
    // A full library: one deal's record over and over.
    sDealRecord record;
    static_cast<CDeal&>(record) = CDeal(77L);
    std::string one;
    ASSERT_TRUE(record.mEncode(one));
    std::string full("\x01\x04", 2);
    full.reserve(full.size() + one.size() * sDealRecord::kMostLibraryDeals);
    for (int i = 0; i < sDealRecord::kMostLibraryDeals; ++i) full += one;
    std::string const fullPath = Path("full.ppl");
    std::ofstream(fullPath, std::ios::binary) << full;
    boxes.AnswerFile(QString::fromStdString(fullPath));
    boxes.AnswerFile(QString::fromStdString(Path("kept.ppl")));
    Script({
        {"PPL Start", End(PplCommands::kEnter)},
        {"Enter Hand", DealTheHands()},
        {"PPL Main", End(kCommandOK)},
        {"PPL Main", End(kCommandOK)},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return window->m_pplStopPanel && window->m_pplStopPanel->isVisible(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("PplS")});
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
    std::vector<QString> const texts = boxes.GetTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], QStringLiteral("The deal could not be saved.\nThe library is full: it holds 65536 deals "
                                       "already, the most a library can hold."));
    EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(fullPath), sDealRecord::kMostLibraryDeals);
    EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(Path("kept.ppl")), 1);
}

TEST_F(LibraryTest, EnteringThePlayOfAPassedOutDealStopsAndSaysSo) {
    // A passed-out deal in the library: there is no play to take back to.
    sDealRecord record;
    static_cast<CDeal&>(record) = CDeal(7L);
    record.m_dealer = NORTH;
    record.m_numberOfCalls = 4;
    for (int i = 0; i < 4; ++i) record.m_calls[i] = PASS;
    record.m_dealName = "Passed";
    std::string const library = Path("passed.ppl");
    ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
    boxes.AnswerFile(QString::fromStdString(library));
    Script({
        {"PPL Start", End(PplCommands::kEdit)},
        {"List PPL Deals", End(kCommandOK)},
        {"PPL Main", End(PplCommands::kEnterPlay)},
        {"PPL Main", End(kCommandCancel)},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }, 10000));
    EXPECT_TRUE(HasText("The play could not be taken back to its first card."));
}

TEST_F(LibraryTest, AHintDuringAStoredDealIsTheStoredCallOrCard) {
    // South deals and opens 7NT, a call no computer would suggest; the first
    // trick is stored, each card the lowest that follows suit.
    sDealRecord record = BidAndPassedOut(SOUTH, BID(7, NOTRUMP));
    CDeal remaining = record;
    std::vector<sCard> trick;
    for (int i = 0; i < 4; ++i) {
        tHand const& hand = remaining.m_hands[record.m_playerToAct];
        int suit = i == 0 ? SPADES : trick[0].suit;
        if (hand.m_holdings[suit] == 0) suit = CLUBS;
        while (hand.m_holdings[suit] == 0) ++suit;
        sCard const card(static_cast<eSuit>(suit), hand.m_holdings[suit] & -hand.m_holdings[suit]);
        trick.push_back(card);
        ASSERT_TRUE(record.mPlayCard(remaining, card));
    }
    record.m_dealName = "Grand";
    ReplayStoredDeal(record, "grand.ppl");
    if (HasFatalFailure()) return;

    // The hint in the auction is the stored call; the computer was not asked.
    int const supervisorsCall = Table().mGetHintCall();
    window->mAskHint();
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionPanel->GetHintButton() != nullptr; }));
    EXPECT_EQ(window->m_auctionPanel->GetHintButton(),
              window->m_auctionPanel->GetButtons()->GetButton(BID(7, NOTRUMP)));
    EXPECT_EQ(Table().mGetHintCall(), supervisorsCall);
    window->mMakeCall(BID(7, NOTRUMP));
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionOverPanel; }));
    QTest::mouseClick(window->m_auctionOverPanel->findChild<QAbstractButton*>("SPly"), Qt::LeftButton);

    // West's stored lead; then dummy's card, played by South: the hint is the
    // stored card, and a card that is not its equal is refused.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_cardsInTrick == 1 && Table().m_playerToAct == NORTH; }));
    sCard const supervisorsCard = Table().mGetHintCard();
    window->mAskHint();
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_hintShown; }));
    EXPECT_EQ(window->m_hintCard, trick[1]);
    EXPECT_EQ(Table().mGetHintCard(), supervisorsCard);
    boxes.Clear();
    tHand const& dummy = Table().m_deal.m_hands[NORTH];
    int const followed = dummy.m_holdings[trick[0].suit];
    int const highest = followed == 0 ? 0 : 1 << (31 - __builtin_clz(static_cast<unsigned>(followed)));
    if (followed != 0 && highest != trick[1].rank && !Table().mIsCardEquivalentToSavedCard(sCard(trick[0].suit, highest))) {
        window->DoCardPlayed(NORTH, sCard(trick[0].suit, highest));
        EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(7732)});
        EXPECT_EQ(Table().m_cardsInTrick, 1);
    }
    window->DoCardPlayed(NORTH, trick[1]);
    // Read once the computer seats after North have played (the worker holds the table meanwhile).
    EXPECT_TRUE(Wait([&] { return Idle() && Table().m_cardsInTrick != 1; }));
}

// Each text field of the editor and of the footnotes takes no more than the
// record keeps, in bytes (of UTF-8, of Windows Latin-1 for the commentary) and
// whole characters: what is typed past that
// is refused where it is typed, so the field shows what is stored.
TEST(PplWindows, EachTextTakesWhatTheRecordKeepsInWholeCharacters) {
    std::unique_ptr<CPplMain> editor(CPplMain::Create(nullptr));
    ASSERT_NE(editor, nullptr);
    struct Case {
        char const* field;
        QString typed;
        QString kept;
    };
    QString const spades = QString::fromUtf8("Slam 7\u2660\u2660");
    Case const cases[] = {
        {"title", QString::fromUtf8("Schlemm \u00fcber alles"), QString::fromUtf8("Schlemm \u00fc")},  // 10 bytes
        {"title", spades, spades.left(7)},                                                          // a 3-byte character whole or not at all
        {"description", QString(20, QChar(0xe9)), QString(17, QChar(0xe9))},                       // 35 bytes
        {"commentary", QString(600, QChar(0xe4)), QString(540, QChar(0xe4))},                      // 540 bytes of Latin-1
    };
    for (Case const& c : cases) {
        editor->SetInfoFromDealRecord(sDealRecord());
        QWidget* field = c.field == std::string("title")         ? static_cast<QWidget*>(editor->GetTitleField())
                         : c.field == std::string("description") ? static_cast<QWidget*>(editor->GetDescriptionField())
                                                                 : static_cast<QWidget*>(editor->GetCommentaryField());
        Type(field, c.typed);
        sDealRecord record;
        static_cast<CDeal&>(record) = CDeal(7L);
        editor->CopyInfoIntoDealRecord(record);
        std::string bytes;
        ASSERT_TRUE(record.mEncode(bytes));
        sDealRecord stored;
        ASSERT_EQ(stored.mDecode(bytes), DEAL_RECORD_OK);
        QString const shown = c.field == std::string("title")         ? editor->GetTitleField()->text()
                              : c.field == std::string("description") ? editor->GetDescriptionField()->text()
                                                                      : editor->GetCommentaryField()->toPlainText();
        std::string const& kept = c.field == std::string("title")         ? stored.m_dealName
                                  : c.field == std::string("description") ? stored.m_description
                                                                          : stored.m_commentary;
        EXPECT_EQ(shown, c.kept) << c.field;
        // The commentary is kept in Windows Latin-1, the other texts in UTF-8.
        EXPECT_EQ(c.field == std::string("commentary") ? FromWindowsLatin1(kept) : QString::fromStdString(kept), shown) << c.field;
    }
    // Typed in front of a full title: refused there, and nothing at its end is lost.
    QLineEdit* title = editor->GetTitleField();
    title->setText(spades.left(7));
    title->setCursorPosition(0);
    Type(title, QStringLiteral("XY"));
    EXPECT_EQ(title->text(), QStringLiteral("X") + spades.left(7));
    // Pasted: what fits, in whole characters (two of three 4-byte ones).
    title->clear();
    title->insert(QString::fromUtf8("\U0001F0A1\U0001F0A1\U0001F0A1"));
    EXPECT_EQ(title->text(), QString::fromUtf8("\U0001F0A1\U0001F0A1"));
    // A stored text longer than its field is shown as a file keeps it.
    sDealRecord longer;
    longer.m_dealName = "\xc3\x9c" "berraschung";  // "Überraschung"
    editor->SetInfoFromDealRecord(longer);
    EXPECT_EQ(title->text(), QString::fromUtf8("\u00dcberrasch"));
    NScreenshot::Save(*editor, "ppl_main_limits");

    // A footnote's text: 18 bytes.
    std::unique_ptr<CFootnotes> footnotes(CFootnotes::Create(2, nullptr));
    ASSERT_NE(footnotes, nullptr);
    footnotes->GetBidNumber(0)->setValue(1);
    Type(footnotes->GetText(0), QString::fromUtf8("Stayman \u2013 fr\u00e4gt nach Oberfarben"));
    EXPECT_EQ(footnotes->GetText(0)->text(), QString::fromUtf8("Stayman \u2013 fr\u00e4gt"));
    ASSERT_EQ(footnotes->GetFootnotes().size(), 1u);
    EXPECT_EQ(footnotes->GetFootnotes()[0].m_string, "Stayman \xe2\x80\x93 fr\xc3\xa4gt");
}

// A card equal to the stored one (touching it in the same hand) is played in
// its place and the rest of the stored play stands: the computer's next card
// is still the stored one and Forward still offers the person's.
TEST_F(LibraryTest, ACardEqualToTheStoredOneKeepsTheStoredPlay) {
    // A deal where North holds two touching cards of a suit West holds.
    sDealRecord record;
    eSuit suit = NO_SUIT;
    int lower = 0;
    for (long number = 1; suit == NO_SUIT; ++number) {
        ASSERT_LT(number, 500);
        static_cast<CDeal&>(record) = CDeal(number);
        for (int s = CLUBS; s <= SPADES && suit == NO_SUIT; ++s) {
            int const north = record.m_hands[NORTH].m_holdings[s];
            int const touching = north & (north >> 1);
            if (touching != 0 && record.m_hands[WEST].m_holdings[s] != 0) {
                suit = static_cast<eSuit>(s);
                lower = touching & -touching;
            }
        }
    }
    // South opens 7NT; the first trick is stored with North's lower card of the two.
    PassOut(record, SOUTH, BID(7, NOTRUMP));
    CDeal remaining = record;
    std::vector<sCard> trick;
    for (int i = 0; i < 4; ++i) {
        tHand const& hand = remaining.m_hands[record.m_playerToAct];
        // The suit followed where the hand holds it, else its first suit; the lowest card.
        int s = hand.m_holdings[suit] != 0 ? suit : CLUBS;
        while (hand.m_holdings[s] == 0) ++s;
        int const rank = i == 1 ? lower : hand.m_holdings[s] & -hand.m_holdings[s];
        sCard const card(static_cast<eSuit>(s), rank);
        trick.push_back(card);
        ASSERT_TRUE(record.mPlayCard(remaining, card));
    }
    ReplayStoredDeal(record, "equal.ppl");
    if (HasFatalFailure()) return;
    window->mMakeCall(BID(7, NOTRUMP));
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionOverPanel; }));
    QTest::mouseClick(window->m_auctionOverPanel->findChild<QAbstractButton*>("SPly"), Qt::LeftButton);

    // West's stored lead; North's card, played by South: the higher of the two.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_cardsInTrick == 1 && Table().m_playerToAct == NORTH; }));
    sCard const equal(suit, lower << 1);
    ASSERT_TRUE(Table().mIsCardEquivalentToSavedCard(equal));
    boxes.Clear();
    window->DoCardPlayed(NORTH, equal);
    EXPECT_TRUE(boxes.GetTexts().empty());
    // East's stored card follows; then South is to play the stored card, which Forward offers.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_cardsInTrick == 3; }));
    EXPECT_EQ(Table().mGetPlayArray(0, 1), equal);
    EXPECT_EQ(Table().mGetPlayArray(0, 2), trick[2]);
    EXPECT_EQ(Session().m_pplReplayMode, 5);
    EXPECT_EQ(Table().m_savedTrick * 4 + Table().m_savedCardsInTrick, 4);
    EXPECT_TRUE(uCommandEnabled(FourCharCode("Frwd"), window->mTableFacts()));
    window->DoEventCommandProcess(NCommand{FourCharCode("Frwd")});
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_trick == 1; }));
    EXPECT_EQ(Table().mGetPlayArray(0, 3), trick[3]);
}

TEST(PplWindows, FootnotesAndTheLastCriticalTrick) {
    std::unique_ptr<CFootnotes> footnotes(CFootnotes::Create(3, nullptr));
    ASSERT_NE(footnotes, nullptr);
    footnotes->SetFootnotes({{0, "strong"}, {2, "forcing"}});
    footnotes->UpdateFootnotes();
    EXPECT_EQ(footnotes->GetBidNumber(0)->value(), 1);
    EXPECT_EQ(footnotes->GetBidNumber(1)->value(), 3);
    EXPECT_EQ(footnotes->GetBidNumber(2)->value(), 0);
    // The numbers stop at the auction's calls; a footnote without a number is dropped.
    EXPECT_EQ(footnotes->GetBidNumber(2)->maximum(), 3);
    footnotes->GetText(2)->setText("no number");
    std::vector<sIntAndString> const back = footnotes->GetFootnotes();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].m_int, 2);
    EXPECT_EQ(back[1].m_string, "forcing");
    footnotes->show();
    NScreenshot::Save(*footnotes, "ppl_footnotes");

    std::unique_ptr<CLastCTrick> last(CLastCTrick::Create(nullptr));
    ASSERT_NE(last, nullptr);
    last->SetLastCTrick(5);
    EXPECT_EQ(last->GetLastCTrick(), 5);
    EXPECT_EQ(last->GetBox()->maximum(), 13);
}

}  // namespace
