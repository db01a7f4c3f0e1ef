// The roads a person takes to a deal of their own choosing, driven as a
// person drives them on a virtual display: the deal-number panel of each
// style (typing, pasting, the arrows, a random number), a whole deal entered
// card by card with the rest dealt, and a contract with its opening lead
// specified at the start of the bidding and then played out.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/shell/start_view.h"
#include "orvell/dealing/deal_number_panel.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/dealing/enter_hand_view.h"
#include "orvell/dealing/new_deal_number_panel.h"
#include "orvell/dealing/person_test_support.h"
#include "orvell/dealing/specify_contract_window.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/start_bidding.h"

namespace {

class DealingRoad : public CGameWindowFixture {
protected:
    DealingRoad() : CGameWindowFixture(1) { NMessageBox::SetService(&widgets); }
    ~DealingRoad() override { NMessageBox::SetService(&boxes); }

    // The table made from the preferences as they now stand, thinking at
    // its quickest; then the person clicks Play Bridge.
    void ClickPlayBridge(eGuiDealSource source, bool newNumbers = false) {
        NPreferences& prefs = app->GetPreferences();
        prefs.SetValue(kPrefDealSourceKey, static_cast<unsigned>(source));
        prefs.SetValue(kPrefUsingNewDealNumbersKey, newNumbers);
        prefs.SetValue(kPrefAAutoPlayQuickKey, true);
        Session().mKillTS();
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        ClickStartViewButton(1);
    }
    static QAbstractButton* Button(QWidget& window, char const* name) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    static void Click(QWidget& window, char const* name) {
        if (QAbstractButton* button = Button(window, name)) QTest::mouseClick(button, Qt::LeftButton);
    }
    // The table behind a panel and the panel itself, as the person sees them.
    void Picture(QWidget& panel, QString const& name) {
        NScreenshot::Save(*window->GetWindow(), name + "_table");
        NScreenshot::Save(panel, name);
    }
    std::string NewNumber() { return Table().mGetNewDealNumber().mGetString(); }

    NWidgetMessageBoxes widgets;
    CPerson person;
};

TEST_F(DealingRoad, OldStyleNumberTypedAndSteppedThenBid) {
    ClickPlayBridge(GUI_DEAL_SOURCE_ASK_NUMBER);
    person.OnModal<CDealNumberPanel>("the deal-number panel", [this](CDealNumberPanel& panel) {
        QLineEdit* field = panel.GetNumberField();
        EXPECT_EQ(panel.focusWidget(), field);  // the field takes the keys when the panel opens
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "12345");
        EXPECT_EQ(Table().m_dealNumber, 12345);
        QTest::mouseClick(panel.GetArrows()->GetUpButton(), Qt::LeftButton);
        QTest::mouseClick(panel.GetArrows()->GetUpButton(), Qt::LeftButton);
        QTest::mouseClick(panel.GetArrows()->GetDownButton(), Qt::LeftButton);
        EXPECT_EQ(field->text(), "12346");
        EXPECT_EQ(Table().m_dealNumber, 12346);
        CPerson::Tick(panel.GetAllVisibleBox());
        EXPECT_TRUE(window->m_userShowsHand[NORTH] && window->m_userShowsHand[WEST]);
        Picture(panel, "road_deal_number");
        Click(panel, "okButton");
    });
    person.OnModal<CStartBidding>("the start of the bidding", [this](CStartBidding& sheet) {
        EXPECT_EQ(Table().m_dealNumber, 12346);
        Click(sheet, "bidButton");
    });
    person.Then(
        "the auction", [this] { return Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION; },
        [this] { EXPECT_EQ(Table().m_dealNumber, 12346); });
    ASSERT_TRUE(person.Run());
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
}

TEST_F(DealingRoad, NewStyleNumberPastedSteppedAndDrawnThenCancelled) {
    ClickPlayBridge(GUI_DEAL_SOURCE_ASK_NUMBER, true);
    person.OnModal<CNewDealNumberPanel>("the new deal-number panel", [this](CNewDealNumberPanel& panel) {
        QLineEdit* field = panel.GetNumberField();
        QApplication::clipboard()->setText("N0001-23456");
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(NewNumber(), "123456");
        EXPECT_EQ(field->text(), "N0001-23456");
        QTest::mouseClick(panel.GetArrows()->GetDownButton(), Qt::LeftButton);
        EXPECT_EQ(NewNumber(), "123455");
        EXPECT_EQ(field->text(), "N0001-23455");
        Picture(panel, "road_new_deal_number");
        Click(panel, "randomButton");
        EXPECT_TRUE(Table().mGetNewDealNumber().mIsValidBridgeDealNumber());
        EXPECT_NE(NewNumber(), "123455");
        Click(panel, "cancelButton");
    });
    person.Then(
        "the opening screen", [this] { return Session().m_gameMode == GAME_MODE_NONE; }, [] {});
    ASSERT_TRUE(person.Run());
    EXPECT_TRUE(window->GetStartView()->isVisible());
    EXPECT_EQ(Session().m_tableSupervisor, nullptr);
}

// North, East and South as a person enters them; West gets the rest.
struct sEntered {
    ePlayer seat;
    eSuit suit;
    std::vector<int> parts;  // 1 the ace .. 13 the two
};
std::vector<sEntered> const kEntered = {
    {NORTH, SPADES, {1, 2, 5}}, {NORTH, HEARTS, {1, 4, 10}}, {NORTH, DIAMONDS, {2, 3, 8, 13}}, {NORTH, CLUBS, {2, 7, 9}},
    {EAST, SPADES, {3, 4, 9, 12}}, {EAST, HEARTS, {2, 6}}, {EAST, DIAMONDS, {1, 6, 9}}, {EAST, CLUBS, {3, 5, 11, 13}},
    {SOUTH, SPADES, {6, 7}}, {SOUTH, HEARTS, {3, 5, 7, 11}}, {SOUTH, DIAMONDS, {4, 5, 10}}, {SOUTH, CLUBS, {1, 4, 6, 10}},
};

TEST_F(DealingRoad, AWholeDealEnteredCardByCardThenAContractSpecifiedAndPlayedOut) {
    ClickPlayBridge(GUI_DEAL_SOURCE_GIVEN);
    person.OnModal<CEnterHand>("the hand entry", [](CEnterHand& dialog) {
        for (sEntered const& row : kEntered) {
            CEnterHandView* view = dialog.GetRow(row.seat, row.suit);
            for (int part : row.parts) QTest::mouseClick(view, Qt::LeftButton, {}, view->GetRankCentre(part).toPoint());
        }
        for (ePlayer seat : {NORTH, EAST, SOUTH}) EXPECT_EQ(dialog.mGetCardCount(seat), 13);
        EXPECT_EQ(dialog.GetSeatLabel(WEST)->text(), "West: 0 cards");
        CPerson::Choose(dialog.GetDealerPopup(), 3);  // West deals
        CPerson::Choose(dialog.GetVulnerabilityPopup(), 3);  // both vulnerable
        Click(dialog, "okButton");  // West's hand is missing: asked
    });
    person.OnModal<QMessageBox>("the question about the missing cards", [](QMessageBox& box) {
        NScreenshot::Save(box, "road_enter_hand_question");
        CPerson::Answer(box, QMessageBox::No);
    });
    person.OnModal<CEnterHand>("the hand entry again", [](CEnterHand& dialog) {
        EXPECT_EQ(dialog.mGetCardCount(WEST), 0);
        EXPECT_EQ(dialog.mGetCardCount(NORTH), 13);
        Click(dialog, "DealRestButton");
        EXPECT_EQ(dialog.GetSeatLabel(WEST)->text(), "West: 13 cards");
        EXPECT_TRUE(dialog.GetDeal().mValidFullDeal());
        NScreenshot::Save(dialog, "road_enter_hand");
        Click(dialog, "okButton");
    });
    person.OnModal<CStartBidding>("the start of the bidding", [this](CStartBidding& sheet) {
        // The entered deal is at the table, West dealing (at rubber bridge the
        // rubber, not the entry, says who is vulnerable).
        EXPECT_EQ(Table().m_dealer, WEST);
        EXPECT_EQ(Table().m_deal.m_hands[NORTH].m_holdings[SPADES], 4096 | 2048 | 256);
        NScreenshot::Save(sheet, "road_start_bidding");
        Click(sheet, "specButton");
    });
    sCard chosen;
    person.OnModal<CSpecifyContractWindow>("the specify-contract window", [&chosen](CSpecifyContractWindow& contract) {
        QTest::mouseClick(contract.GetCallButton(BID(3, NOTRUMP)), Qt::LeftButton);
        CPerson::Choose(contract.GetDeclarerPopup(), SOUTH);
        CPerson::Tick(contract.GetSpecifyLeadCheckbox());
        EXPECT_TRUE(contract.GetLeadPopup()->isEnabled());
        CPerson::Choose(contract.GetLeadPopup(), 1);  // West's second card
        chosen = contract.m_leaderCards[1];
        EXPECT_EQ(contract.m_lead, chosen);
        NScreenshot::Save(contract, "road_specify_contract");
        Click(contract, "okButton");
    });
    person.Then(
        "the play", [this] { return Session().m_tableState == DURING_CARDPLAY && !window->m_playThread; },
        [this, &chosen] {
            EXPECT_EQ(Table().m_contract, BID(3, NOTRUMP));
            EXPECT_EQ(Table().m_declarer, SOUTH);
            EXPECT_EQ(Table().mGetPlayArray(0, 0), chosen);  // West led the card it was given
            NScreenshot::Save(*window->GetWindow(), "road_specified_contract_play");
            // The rest of the deal by the computer, chosen from the Actions menu.
            window->mUpdateMenus();
            auto* autoPlay = window->GetWindow()->findChild<QAction*>(QStringLiteral("actionAAtP"));
            ASSERT_NE(autoPlay, nullptr);
            ASSERT_TRUE(autoPlay->isEnabled());
            autoPlay->trigger();
        });
    person.Then(
        "the end of the deal", [this] { return !window->m_dealCompletePanel.isNull(); },
        [this] {
            EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
            NScreenshot::Save(*window->GetWindow(), "road_specified_contract_played");
        });
    ASSERT_TRUE(person.Run(120000));
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
}

}  // namespace
