// The deal library at the game window: a deal entered, saved, reopened and
// replayed as stored; a PBN file's games listed and played; and every
// failure of the library file said while the session and the deal stay.
#include <fstream>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/views/call_button.h"
#include "orvell/practice/practice_test_support.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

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
    // The hands entered by the deal-rest button, then OK.
    static tAnswer DealTheHands() {
        return [](NModalDialog& dialog) {
            auto& hands = dynamic_cast<CEnterHand&>(dialog);
            hands.ProcessCommand(CEnterHand::kDealRest);
            hands.ProcessCommand(kCommandOK);
        };
    }
    bool Done() { return m_next == m_answers.size(); }
    std::string Path(char const* name) { return (dir.path() + "/" + name).toStdString(); }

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

TEST_F(LibraryTest, APbnFilesGamesAreListedAndOneIsPlayed) {
    std::string const games =
        "% PBN 1.0\n"
        "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
        "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
        "[Declarer \"N\"]\n[Contract \"2S\"]\n[Auction \"N\"]\n2S Pass Pass Pass\n\n"
        "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
        "[Deal \"E:T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432\"]\n\n";
    QString const path = WriteFile("club.PBN", games);
    boxes.AnswerFile(path);
    int listed = 0;
    Script({
        {"PPL Start", End(PplCommands::kPlay)},
        {"List PPL Deals",
         [&](NModalDialog& dialog) {
             auto& list = dynamic_cast<CPplListDeals&>(dialog);
             listed = list.GetList()->count();
             // The file is read once, for the list: the game chosen comes from that reading.
             EXPECT_TRUE(QFile::remove(path));
             list.GetList()->setCurrentRow(1);
             list.ProcessCommand(kCommandOK);
         }},
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    EXPECT_EQ(listed, 2);
    // The second game has no auction: said, and the deal is bid and played freely.
    EXPECT_TRUE(HasText(Text(7015)));
    EXPECT_EQ(Session().m_pplReplayMode, 6);
    EXPECT_EQ(Table().m_dealer, EAST);
    EXPECT_EQ(Table().m_deal.m_hands[SOUTH].m_holdings[SPADES], 32 | 16 | 8);  // 765
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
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
    sDealRecord record;
    static_cast<CDeal&>(record) = CDeal(7L);
    record.m_dealer = SOUTH;
    record.m_numberOfCalls = 4;
    record.m_calls[0] = BID(7, NOTRUMP);
    for (int i = 1; i < 4; ++i) record.m_calls[i] = PASS;
    record.m_contract = BID(7, NOTRUMP);
    record.m_trumpSuit = NOTRUMP;
    record.m_declarer = SOUTH;
    record.mStartPlay();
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
    std::string const library = Path("grand.ppl");
    ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
    boxes.AnswerFile(QString::fromStdString(library));
    Script({{"PPL Start", End(PplCommands::kPlay)}, {"List PPL Deals", End(kCommandOK)}});
    window->DoEventCommandProcess(NCommand{FourCharCode("DLib")});
    ASSERT_TRUE(Done());
    ASSERT_EQ(Session().m_pplReplayMode, 5);

    // The hint in the auction is the stored call; the computer was not asked.
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionPanel && Table().m_playerToAct == SOUTH; }));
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
    EXPECT_TRUE(Wait([&] { return Table().m_cardsInTrick != 1; }));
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
