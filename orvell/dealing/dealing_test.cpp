// The windows for choosing the deal and the contract, driven through their
// controls on a game window's session: typing, pasting and stepping deal
// numbers in both styles, entering hands card by card, and specifying a
// contract with its opening lead. Each window leaves a picture.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/dealing/card_menu_item_view.h"
#include "orvell/dealing/deal_number_panel.h"
#include "orvell/dealing/dealing_commands.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/dealing/enter_hand_view.h"
#include "orvell/dealing/new_deal_number_panel.h"
#include "orvell/dealing/specify_contract_window.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/start_bidding.h"

namespace {

// Expected wording is looked up by string id, so the tests compare with what the string table
// holds and no window text is copied here.
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A deal written as four hands of "spades.hearts.diamonds.clubs", North first.
CDeal MakeDeal(std::array<char const*, 4> const& hands) {
    // The hands are only sorted into the deal; nothing here checks for thirteen cards a seat or
    // for a card given twice, so the strings must describe a proper deal.
    CDeal deal;
    // A rank's position is its bit in a holding: '2' is 1 << 0, '8' is 1 << 6 = 64, 'K' is 1 << 11
    // = 2048 and 'A' is 1 << 12 = 4096. The hands may hold only these letters and dots, as any
    // other character has no position to shift by.
    std::string const ranks = "23456789TJQKA";
    for (int seat = NORTH; seat <= WEST; ++seat) {
        // Suits run downwards from spades, one step for each dot, so a void is simply an empty
        // stretch. In ".8765.AKQ8.AKQ98" the first dot comes at once and the 8 already goes to
        // hearts.
        int suit = SPADES;
        for (char const* c = hands[seat]; *c != '\0'; ++c) {
            if (*c == '.') {
                --suit;
                continue;
            }
            deal.mPutBackCard(static_cast<ePlayer>(seat),
                              sCard(static_cast<eSuit>(suit), 1 << static_cast<int>(ranks.find(*c))));
        }
    }
    return deal;
}

// A click on a check box where a person clicks it: on its box.
void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

// Every seat 10 points and 4-3-3-3: the computer passes it out.
CDeal const kFlatTens = MakeDeal({"A432.K32.Q32.J32", "J65.A654.K54.Q54", "Q87.J87.A876.K76", "KT9.QT9.JT9.AT98"});

// The helpers work through the session's m_command: they fill in its arguments, then Step() names
// the command and runs it. The command object stays between steps, so a helper also resets the
// arguments it does not want.
class DealingTest : public CGameWindowFixture {
protected:
    // A failed check only gets reported here and the test still runs, since the ASSERT macros
    // return from the function and cannot be used in a constructor.
    DealingTest() : CGameWindowFixture(1) {
        uRegisterDealingCommands();
        EXPECT_TRUE(Session().mCreateTS());
        ThinkQuickly();
    }

    // Fill in the command's other fields before calling this. The ASSERT leaves only this helper
    // when the step fails; the calling test carries on after it.
    void Step(eCommandVariety variety) {
        Session().m_command.m_variety = variety;
        Session().mStep(true);
        ASSERT_EQ(Session().m_lastErrorCode, TS_NO_ERROR);
    }
    // A deal at the start of its auction: a numbered one, or the given hands.
    void DealNumber(long number) {
        // A deal is specified from one of the two ready states; in any other state the current
        // deal is skipped first. That lets a test deal again and again, as the loops over cases
        // do.
        if (Session().m_tableState != READY_FOR_ANY_DEAL && Session().m_tableState != READY_FOR_SPECIFIED_DEAL) {
            Step(CV_SKIP_TO_NEXT_DEAL);
        }
        Session().m_command.m_dealNumber = number;
        // The new-style number is reset so that one left from an earlier step does not compete
        // with the old-style number just set.
        Session().m_command.m_newDealNumber = CVectorOfDigits();
        Step(CV_NEXT_DEAL_SPECIFIED);
    }
    // Deals exact cards, for tests whose results depend on them. Both numbers are reset so that
    // the hands alone describe the deal.
    void DealHands(CDeal const& deal, ePlayer dealer = NORTH) {
        if (Session().m_tableState != READY_FOR_ANY_DEAL && Session().m_tableState != READY_FOR_SPECIFIED_DEAL) {
            Step(CV_SKIP_TO_NEXT_DEAL);
        }
        Session().m_command.m_deal = deal;
        Session().m_command.m_player = dealer;
        Session().m_command.m_dealNumber = 0;
        Session().m_command.m_newDealNumber = CVectorOfDigits();
        // Vulnerability belongs to the deal, and the command would otherwise carry over whatever
        // was set before.
        Session().m_command.m_nsVulnerable = Session().m_command.m_ewVulnerable = false;
        Step(CV_NEXT_DEAL_SPECIFIED);
    }
    // Text put into a field as a paste puts it: one edit.
    static void Paste(QLineEdit* field, QString const& text) {
        QApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the old text in one go, where typing
        // would give the panel every prefix as a number of its own. With an empty text the
        // selection is just removed, which the cases with "" rely on.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Bare digits, without the "N", the dashes or the padding: the deal shown as "N0001-23456"
    // reads "123456" here.
    std::string NewNumber() { return Table().mGetNewDealNumber().mGetString(); }
};

// ---------------------------------------------------------------- old-style numbers

TEST_F(DealingTest, OldStylePanelDealsWhatIsTypedAndRefusesNumbersOutOfRange) {
    // A deal must be on the table before the panel opens, so that there is a number for it to
    // show.
    DealNumber(77);
    std::unique_ptr<CDealNumberPanel> panel(CDealNumberPanel::Create(Session(), window->GetWindow()));
    ASSERT_NE(panel, nullptr);
    // Opening shows the session's number and deals nothing.
    EXPECT_EQ(panel->GetNumberField()->text(), "77");
    // The number lives in three places, the field, the arrows and the table, and the tests check
    // that they agree after each kind of change.
    EXPECT_EQ(panel->GetArrows()->GetValue(), 77);
    EXPECT_EQ(Table().m_dealNumber, 77);
    EXPECT_TRUE(boxes.GetTexts().empty());
    panel->show();

    // The opened panel has its number selected, so the 4 replaces 77 and does not make 774. The
    // keys after it are appended, which gives 421.
    QTest::keyClicks(panel->GetNumberField(), "4");
    EXPECT_EQ(Table().m_dealNumber, 4);
    QTest::keyClicks(panel->GetNumberField(), "21");
    EXPECT_EQ(Table().m_dealNumber, 421);
    EXPECT_EQ(panel->GetArrows()->GetValue(), 421);
    // The label gives the same deal in the new style, so it is compared with the number the table
    // itself worked out.
    EXPECT_EQ(panel->GetNewStyleLabel()->text(), OrvellUtils::NewDealNumberToString(Table().mGetNewDealNumber(), 0).ToQString());
    // The deal source has to follow as well, not just the table.
    EXPECT_EQ(Session().m_dealSource.m_firstDealNumber, 421);
    NScreenshot::Save(*panel, "deal_number_panel");

    struct Case {
        char const* text;
        long dealt;
        bool refused;
    };
    // Surrounding spaces are ignored and reading stops at the first character that is no digit, so
    // "12abc" deals 12 without a message. "abc" and the empty text give no number, and 0 and -5
    // lie below the first deal; these are refused and deal 1 takes their place. 2147483647 is the
    // largest 32-bit signed number and the last one accepted.
    Case const cases[] = {
        {"2147483647", 2147483647, false}, {" 815 ", 815, false}, {"12abc", 12, false},
        {"0", 1, true},  {"", 1, true},    {"abc", 1, true},     {"-5", 1, true},
        // Past the largest number: refused, never a different deal in silence.
        {"2147483648", 1, true}, {"99999999999999999999999", 1, true},
    };
    for (Case const& c : cases) {
        // Starting each case from 500 proves that a 1 afterwards was dealt by this case: several
        // refused cases follow each other and all end on deal 1.
        DealNumber(500);
        // The recorded messages add up, so those of the previous case must go before this one is
        // counted.
        boxes.Clear();
        Paste(panel->GetNumberField(), QString::fromLatin1(c.text));
        EXPECT_EQ(Table().m_dealNumber, c.dealt) << c.text;
        EXPECT_EQ(panel->GetDealNumber(), c.dealt) << c.text;
        EXPECT_EQ(panel->GetArrows()->GetValue(), c.dealt) << c.text;
        if (c.refused) {
            // Comparing the whole list also proves that the message came once and not a second
            // time when the field was set back to "1".
            EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(2572)}) << c.text;
            EXPECT_EQ(panel->GetNumberField()->text(), "1") << c.text;
        } else {
            EXPECT_TRUE(boxes.GetTexts().empty()) << c.text;
            // An accepted text stays as it was entered, spaces and letters included: the field
            // keeps "12abc" while the arrows and the table hold 12.
            EXPECT_EQ(panel->GetNumberField()->text(), QString::fromLatin1(c.text)) << c.text;
        }
    }
}

TEST_F(DealingTest, OldStyleArrowsAndRandomNumbersKeepFieldArrowsAndTableTogether) {
    // One below the last number, so the first click up reaches it and the second one has nowhere
    // to go.
    DealNumber(2147483646);
    std::unique_ptr<CDealNumberPanel> panel(CDealNumberPanel::Create(Session(), window->GetWindow()));
    ASSERT_NE(panel, nullptr);
    panel->show();
    QToolButton* up = panel->GetArrows()->GetUpButton();
    QToolButton* down = panel->GetArrows()->GetDownButton();
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Table().m_dealNumber, 2147483647);
    QTest::mouseClick(up, Qt::LeftButton);  // the arrows stop at the last number
    EXPECT_EQ(Table().m_dealNumber, 2147483647);
    EXPECT_EQ(panel->GetNumberField()->text(), "2147483647");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(panel->GetNumberField()->text(), "2147483646");
    EXPECT_EQ(Table().m_dealNumber, 2147483646);
    // The number is selected again after an arrow click, so that typing replaces it.
    EXPECT_EQ(panel->GetNumberField()->selectedText(), "2147483646");

    // The random number is the session generator's next draw.
    int32_t seed = Session().m_randomSeed;
    // ran0() moves on the seed it is given, here a copy, so the session's own seed is still
    // untouched when the panel makes its draw.
    int32_t const expected = ran0(&seed);
    panel->ProcessCommand(CDealNumberPanelBase::kRandomDeal);
    EXPECT_EQ(Table().m_dealNumber, expected);
    EXPECT_EQ(panel->GetNumberField()->text(), QString::number(expected));
    EXPECT_EQ(panel->GetArrows()->GetValue(), expected);
    // Equal seeds show that the panel drew exactly once; a further draw would have moved the
    // session's seed past the copy.
    EXPECT_EQ(Session().m_randomSeed, seed);
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// ---------------------------------------------------------------- new-style numbers

TEST_F(DealingTest, NewStylePanelReadsTypedAndPastedDigits) {
    // The deal is asked for by its old-style number, but the table has a new-style number for it
    // too, and that is what this panel shows.
    DealNumber(5);
    std::unique_ptr<CNewDealNumberPanel> panel(CNewDealNumberPanel::Create(Session(), window->GetWindow()));
    ASSERT_NE(panel, nullptr);
    std::string const opened = NewNumber();
    EXPECT_EQ(panel->GetNumberField()->text(), OrvellUtils::NewDealNumberToString(Table().mGetNewDealNumber(), 0).ToQString());
    EXPECT_EQ(panel->GetDealNumber().mGetString(), opened);
    panel->show();

    struct Case {
        char const* text;
        char const* dealt;  // null: nothing dealt
        char const* shown;  // the field afterwards
        // True when message 2615 is expected. Ending on deal 1 does not imply it: the empty text
        // and "0" become 1 without a word here, while the old-style panel refuses both.
        bool refused;
    };
    // The digits are read through "N", dashes, spaces and line breaks, and leading zeros do not
    // count: "N0001-23456" gives 000123456, which is deal 123456. The grouped form is four digits
    // and then fives, padded with zeros in front, so 1234567 becomes 001234567 and is shown as
    // "N0012-34567". The last number accepted, 53644737765488792839237440000, is the count of all
    // bridge deals; one more is refused.
    Case const cases[] = {
        // A pasted grouped number is dealt and left as pasted.
        {"N0001-23456", "123456", "N0001-23456", false},
        {"  12 345\n678 ", "12345678", "  12 345\n678 ", false},
        {"0000042", "42", "0000042", false},
        // Six dashes or more: rewritten in the grouped form.
        {"1-2-3-4-5-6-7", "1234567", "N0012-34567", false},
        // "N" and the pad of a grouped number being typed wait for digits.
        {"N", nullptr, "N", false},
        {"n", nullptr, "n", false},
        {"N000", nullptr, "N000", false},
        {"", "1", "1", false},
        {"0", "1", "1", false},
        {"53644737765488792839237440000", "53644737765488792839237440000", "53644737765488792839237440000", false},
        {"53644737765488792839237440001", "1", "1", true},
        {"123456789012345678901234567890", "1", "1", true},
        {"N-", nullptr, "N-", false},
        {"abc", "1", "1", true},
    };
    for (Case const& c : cases) {
        DealNumber(9);
        // Deal 9's own new-style number, read after dealing it. The cases that must deal nothing
        // have to leave exactly this on the table.
        std::string const before = NewNumber();
        boxes.Clear();
        Paste(panel->GetNumberField(), QString::fromLatin1(c.text));
        EXPECT_EQ(NewNumber(), c.dealt != nullptr ? std::string(c.dealt) : before) << c.text;
        // The field is checked apart from the deal because the two can differ: "0000042" stays as
        // pasted though deal 42 is on the table.
        EXPECT_EQ(panel->GetNumberField()->text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(boxes.GetTexts(), c.refused ? std::vector<QString>{Text(2615)} : std::vector<QString>{}) << c.text;
        if (c.refused) {
            // The low four bits of the type carry the icon; the next four, masked with 0xF0 in the
            // hand entry test, carry the buttons.
            EXPECT_EQ(boxes.GetShown()[0].request.type & 0xF, kMessageBoxIconStop) << c.text;
        }
    }
    // Typed from the start, a grouped number deals once its first digit shows.
    Paste(panel->GetNumberField(), QString());
    boxes.Clear();
    // The empty paste before this deals 1 and leaves a "1" in the field, as the case with ""
    // shows. It is taken out so that the typed keys do not follow it.
    panel->GetNumberField()->clear();
    // "N" to "N000" wait, the 1 makes deal 1, and the 2 after the dash makes the digits 00012,
    // deal 12. The field must not be rewritten on the way, or the remaining keys would land in a
    // different text.
    QTest::keyClicks(panel->GetNumberField(), "N0001-2");
    EXPECT_EQ(NewNumber(), "12");
    EXPECT_TRUE(boxes.GetTexts().empty());
    NScreenshot::Save(*panel, "new_deal_number_panel");
}

TEST_F(DealingTest, NewStyleArrowsStopAtTheFirstAndTheLastDeal) {
    std::unique_ptr<CNewDealNumberPanel> panel(CNewDealNumberPanel::Create(Session(), window->GetWindow()));
    ASSERT_NE(panel, nullptr);
    panel->show();
    QToolButton* up = panel->GetArrows()->GetUpButton();
    QToolButton* down = panel->GetArrows()->GetDownButton();
    // The paste gives the arrows a known start one above the first deal, so the first click down
    // reaches deal 1 and the second must stay there.
    Paste(panel->GetNumberField(), "2");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(NewNumber(), "1");
    // The arrows write the grouped form, here 1 padded to four digits, whereas the pasted "2" was
    // left as it was.
    EXPECT_EQ(panel->GetNumberField()->text(), "N0001");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(NewNumber(), "1");
    // The same at the other end: one below the last deal, so one click reaches it and the next
    // must change nothing.
    Paste(panel->GetNumberField(), "53644737765488792839237439999");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(NewNumber(), "53644737765488792839237440000");
    // One step further would deal deal 1 behind a larger number: the last deal stays.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(NewNumber(), "53644737765488792839237440000");
    // All 29 digits fill the groups exactly, four and then five times five, so no zeros are put in
    // front.
    EXPECT_EQ(panel->GetNumberField()->text(), "N5364-47377-65488-79283-92374-40000");

    // Random numbers: three draws of the session's generator, always a deal.
    for (int i = 0; i < 20; ++i) {
        // Repeated twenty times because a draw outside the range of deals need not show up in a
        // single try.
        panel->ProcessCommand(CDealNumberPanelBase::kRandomDeal);
        EXPECT_TRUE(Table().mGetNewDealNumber().mIsValidBridgeDealNumber());
        // The field holds the grouped form and the table bare digits; reading the field's text
        // into a CVectorOfDigits brings both to the same form.
        EXPECT_EQ(CVectorOfDigits(panel->GetNumberField()->text().toStdString()).mGetString(), NewNumber());
    }
    EXPECT_TRUE(boxes.GetTexts().empty());
}

TEST_F(DealingTest, AllHandsBoxShowsTheTableAndCopyPutsTheGroupedNumberOnTheClipboard) {
    // Without a table the clipboard is left alone.
    Session().mKillTS();
    QApplication::clipboard()->setText("kept");
    window->DoEventCommandProcess(NCommand{FourCharCode("Copy")});
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    ASSERT_TRUE(Session().mCreateTS());
    // The reverse of DealNumber(): the old-style number is 0 and the new-style one is set, so the
    // deal is found by its new-style number.
    Session().m_command.m_dealNumber = 0;
    Session().m_command.m_newDealNumber = CVectorOfDigits(1L);
    if (Session().m_tableState != READY_FOR_ANY_DEAL) Step(CV_SKIP_TO_NEXT_DEAL);
    Step(CV_NEXT_DEAL_SPECIFIED);
    // Chosen from the Game menu, as a person does.
    window->mUpdateMenus();
    auto* copy = window->GetWindow()->findChild<QAction*>(QStringLiteral("actionCopy"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "N0001");

    std::unique_ptr<CNewDealNumberPanel> panel(CNewDealNumberPanel::Create(Session(), window->GetWindow()));
    ASSERT_NE(panel, nullptr);
    // The panel does not turn the hands itself; it calls this handler when the box is ticked. The
    // panel is destroyed at the end of the test body, before the fixture that the handler points
    // to.
    panel->SetAllVisibleHandler([this] { window->ToggleAllVisible(); });
    panel->show();
    QCheckBox* box = panel->GetAllVisibleBox();
    Tick(box);
    EXPECT_TRUE(box->isChecked());
    // The box acts on all four seats at once, and the second tick below has to take every one of
    // them back.
    for (int seat = NORTH; seat <= WEST; ++seat) EXPECT_TRUE(window->m_userShowsHand[static_cast<ePlayer>(seat)]);
    Tick(box);
    for (int seat = NORTH; seat <= WEST; ++seat) EXPECT_FALSE(window->m_userShowsHand[static_cast<ePlayer>(seat)]);
}

// ---------------------------------------------------------------- hand entry

class EnterHandTest : public DealingTest {
protected:
    // The base class is constructed first, so the game window exists when the dialog is created on
    // it. A failed creation does not stop the constructor, hence the test before show() and the
    // ASSERT_NE that opens each test.
    EnterHandTest() : dialog(CEnterHand::Create(window->GetWindow())) {
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->show();
    }
    // A person's click on a rank (1 the ace .. 13 the two) of a row.
    void Click(ePlayer seat, eSuit suit, int part) {
        // The row gives the position of its own ranks, so the click lands on the right one
        // whatever the font or the spacing.
        CEnterHandView* row = dialog->GetRow(seat, suit);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->GetRankCentre(part).toPoint());
    }
    QString Label(ePlayer seat) { return dialog->GetSeatLabel(seat)->text(); }
    std::unique_ptr<CEnterHand> dialog;
};

TEST_F(EnterHandTest, ClicksMoveCardsBetweenHandsAndCountThem) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(NORTH), "North: 0 cards");
    Click(EAST, SPADES, 1);  // the ace of spades to East
    EXPECT_EQ(Label(EAST), "East: 1 card");
    // Holdings and rows count in opposite directions: the ace is bit 12, 4096, in a holding but
    // bit 0, the value 1, in a row.
    EXPECT_EQ(dialog->GetDeal().m_hands[EAST].m_holdings[SPADES], 4096);
    Click(NORTH, SPADES, 1);  // and on to North
    EXPECT_EQ(Label(EAST), "East: 0 cards");
    EXPECT_EQ(Label(NORTH), "North: 1 card");
    // The grid and the deal are separate records of the same card. A move has to update both of
    // them for both seats, or the ace would show in two hands or be counted twice.
    EXPECT_EQ(dialog->GetRow(EAST, SPADES)->GetValue(), 0);
    EXPECT_EQ(dialog->GetRow(NORTH, SPADES)->GetValue(), 1);
    EXPECT_EQ(dialog->GetDeal().m_hands[EAST].m_holdings[SPADES], 0);
    EXPECT_EQ(dialog->GetDeal().m_hands[NORTH].m_holdings[SPADES], 4096);
    Click(NORTH, SPADES, 1);  // clicked again: gone
    EXPECT_EQ(Label(NORTH), "North: 0 cards");
    EXPECT_EQ(dialog->GetDeal().m_hands[NORTH].m_holdings[SPADES], 0);

    // Thirteen cards for North; a fourteenth changes nothing.
    for (int part = 1; part <= 13; ++part) Click(NORTH, HEARTS, part);
    EXPECT_EQ(Label(NORTH), "North: 13 cards");
    // The king of clubs, a card nobody holds, so only North's full hand can be the reason for
    // refusing it.
    Click(NORTH, CLUBS, 2);
    EXPECT_EQ(Label(NORTH), "North: 13 cards");
    // The row must not keep the mark of the refused card either, or the grid would show a card the
    // deal does not have.
    EXPECT_EQ(dialog->GetRow(NORTH, CLUBS)->GetValue(), 0);
    EXPECT_EQ(dialog->GetDeal().m_hands[NORTH].m_holdings[CLUBS], 0);
    // Between the ranks and past the two nothing is hit.
    CEnterHandView* row = dialog->GetRow(SOUTH, CLUBS);
    EXPECT_EQ(row->HitTest(QPointF(row->width() - 1, 10)), 0);
    // The x is the ace's own and only the height is off, so the hit area is limited downwards as
    // well as sideways.
    EXPECT_EQ(row->HitTest(QPointF(row->GetRankCentre(1).x(), 20)), 0);
    EXPECT_EQ(row->HitTest(row->GetRankCentre(13)), 13);
    NScreenshot::Save(*dialog, "enter_hand");
}

TEST_F(EnterHandTest, OkWithAnIncompleteDealAsksAndLosesNoCard) {
    ASSERT_NE(dialog, nullptr);
    // South's hand and two cards of West's are placed by the person.
    for (int part = 1; part <= 13; ++part) Click(SOUTH, part <= 5 ? SPADES : part <= 9 ? HEARTS : DIAMONDS, part);
    // By now South has the five top spades, the 9 to 6 of hearts and the 5 to 2 of diamonds,
    // thirteen in all. West gets just the ace and king of clubs, which leaves three hands to be
    // filled.
    Click(WEST, CLUBS, 1);
    Click(WEST, CLUBS, 2);
    // A copy, so it keeps the cards as placed while the dialog's deal changes below.
    CDeal const placed = dialog->GetDeal();

    // No: the dialog stays, the grid as it was.
    boxes.Answer(kMessageBoxSecondButton);
    // The answer has to be set before the command, because the question is put and answered while
    // the command runs.
    dialog->ProcessCommand(kCommandOK);
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(8118)});
    EXPECT_EQ(boxes.GetShown()[0].request.type & 0xF0, kMessageBoxButtonsYesNo);
    // An ending command of 0 means the dialog has not been ended.
    EXPECT_EQ(dialog->GetEndingCommand(), 0u);
    EXPECT_EQ(dialog->GetDeal(), placed);

    // Yes: the rest is dealt around the placed cards, and the dialog still waits.
    boxes.Answer(kMessageBoxFirstButton);
    dialog->ProcessCommand(kCommandOK);
    // Filling in the rest does not count as accepting it; the completed hands stay on view and a
    // second OK is needed.
    EXPECT_EQ(dialog->GetEndingCommand(), 0u);
    CDeal const full = dialog->GetDeal();
    EXPECT_TRUE(full.mValidFullDeal());
    EXPECT_EQ(full.m_hands[SOUTH], placed.m_hands[SOUTH]);
    // West receives eleven more cards, which may include clubs, so only the two placed ones are
    // picked out for the comparison.
    EXPECT_EQ(full.m_hands[WEST].m_holdings[CLUBS] & (4096 | 2048), 4096 | 2048);
    for (int seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_EQ(dialog->mGetCardCount(static_cast<ePlayer>(seat)), 13);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            int value = dialog->GetRow(static_cast<ePlayer>(seat), static_cast<eSuit>(suit))->GetValue();
            int holding = 0;
            // Turns a row's value into a holding by reversing the order of the bits: k = 0, the
            // ace, gives 4096 and k = 12, the two, gives 1. A row value of 3 becomes 4096 | 2048,
            // ace and king.
            for (int k = 0; k < 13; ++k) holding |= (value >> k & 1) ? 4096 >> k : 0;
            EXPECT_EQ(holding, full.m_hands[seat].m_holdings[suit]);
        }
    }
    // A complete deal: the rest button changes nothing, and OK ends the dialog.
    dialog->ProcessCommand(CEnterHand::kDealRest);
    EXPECT_EQ(dialog->GetDeal(), full);
    // The question asked earlier is still on record and would spoil the check that this OK asks
    // nothing.
    boxes.Clear();
    dialog->ProcessCommand(kCommandOK);
    EXPECT_TRUE(boxes.GetTexts().empty());
    EXPECT_EQ(dialog->GetEndingCommand(), kCommandOK);
}

TEST_F(EnterHandTest, PopupsAndClear) {
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int item;
        int vulnerability;
    };
    // The popup's order is not the stored value: items 1 and 2 stand for 2 and 1, while 0 and 3
    // stand for themselves. Item 0 comes last, so it is tested as a change back from 3.
    for (Case c : {Case{1, 2}, Case{2, 1}, Case{3, 3}, Case{0, 0}}) {
        dialog->GetVulnerabilityPopup()->setCurrentIndex(c.item);
        dialog->ProcessCommand(CEnterHand::kVulnerability);
        EXPECT_EQ(dialog->GetVulnerability(), c.vulnerability) << c.item;
    }
    // Values other than 0 and North are chosen on purpose, so that the checks at the end can tell
    // whether clearing the cards reset them.
    dialog->GetVulnerabilityPopup()->setCurrentIndex(1);
    dialog->ProcessCommand(CEnterHand::kVulnerability);
    // The dealer popup follows the seat order, North, East, South, West, so index 2 is South.
    dialog->GetDealerPopup()->setCurrentIndex(2);
    dialog->ProcessCommand(CEnterHand::kDealer);
    EXPECT_EQ(dialog->GetDealer(), SOUTH);
    // With an empty grid, Yes deals all 52 cards, a quick way to get something to clear.
    boxes.Answer(kMessageBoxFirstButton);
    dialog->ProcessCommand(kCommandOK);
    ASSERT_TRUE(dialog->GetDeal().mValidFullDeal());
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("clearButton"), Qt::LeftButton);
    for (int seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_EQ(dialog->mGetCardCount(static_cast<ePlayer>(seat)), 0);
        // The counts and the deal are checked separately, as cards left in the deal would come
        // back with the next OK.
        EXPECT_EQ(dialog->GetDeal().m_hands[seat].mCountTotalLength(), 0);
    }
    EXPECT_EQ(Label(WEST), "West: 0 cards");
    EXPECT_EQ(dialog->GetDealer(), SOUTH);
    EXPECT_EQ(dialog->GetVulnerability(), 2);
}

// ---------------------------------------------------------------- card menu items

TEST(CardMenuItemView, MeasuresEveryItemAndDrawsTheRedSuitsRed) {
    QComboBox menu;
    CCardMenuItemView withMarks(&menu);
    // With true as the second argument no room is kept for marks, so the titles start further
    // left.
    CCardMenuItemView withoutMarks(&menu, true);
    EXPECT_GT(withMarks.GetTitleLeft(), withoutMarks.GetTitleLeft());
    QStyleOptionViewItem option;
    for (CCardMenuItemView const* view : {&withMarks, &withoutMarks}) {
        // 92 beyond the title's left edge, whatever the title.
        EXPECT_EQ(view->sizeHint(option, QModelIndex()).width(), static_cast<int>(92 + view->GetTitleLeft()));
        EXPECT_EQ(view->sizeHint(option, QModelIndex()).height(), 20);
    }
    double emptyWidth = 0;
    double sampleWidth = 0;
    // The width is the same for an empty title and for "Sample", so it is not the width of the
    // text. Both variables start at 0, which shows that the call really sets them.
    EXPECT_EQ(withMarks.GetTitleHeight(QString(), &emptyWidth), withMarks.GetTitleHeight("Sample", &sampleWidth));
    EXPECT_GT(emptyWidth, 0);
    EXPECT_EQ(emptyWidth, sampleWidth);

    // A heart is drawn red, a spade is not.
    menu.addItem(QStringLiteral("A") + Text(9059));
    // String 9059 is the heart and 9060 the spade, so row 0 is the one that has to come out red.
    menu.addItem(QStringLiteral("A") + Text(9060));
    for (int row = 0; row < 2; ++row) {
        QImage image(112, 20, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill, leftover memory could pass for
        // red.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem item;
        item.rect = QRect(0, 0, 112, 20);
        item.state = QStyle::State_Enabled;
        item.palette = menu.palette();
        withMarks.paint(&painter, item, menu.model()->index(row, 0));
        painter.end();
        bool red = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QColor const c = image.pixelColor(x, y);
                // One clearly red pixel is enough. The limits leave room for smoothed edges, and
                // the white ground, with green and blue at 255, does not count.
                red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
            }
        }
        EXPECT_EQ(red, row == 0) << row;
    }
}

// ---------------------------------------------------------------- specifying the contract

TEST_F(DealingTest, SpecifyContractProposesTheComputersContractAndKeepsTheLevels) {
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        Session().m_command.m_partnership = side;
        // The two sides get different levels, so that levels lost or swapped while the computer
        // bids would be noticed.
        Session().m_command.m_playingLevel = side == NORTH_SOUTH ? 3 : 5;
        Step(CV_CHANGE_PLAYING_LEVEL);
    }
    // North opens 2NT-ish strength; the computer bids to a contract.
    CDeal const deal = MakeDeal({"AKQ2.AK2.AQ2.K32", "J987.QJ9.J98.J98", "T65.T876.K765.AQ", "43.543.T43.T7654"});
    DealHands(deal);
    std::unique_ptr<CSpecifyContractWindow> contract(CSpecifyContractWindow::Create(Session(), window.get(), nullptr));
    ASSERT_NE(contract, nullptr);
    // The exact contract is up to the computer's bidding, so only its range and the declaring side
    // are fixed here.
    EXPECT_GE(contract->m_contractCall, ONE_CLUB);
    EXPECT_LE(contract->m_contractCall, BID(7, NOTRUMP));
    EXPECT_TRUE(contract->m_declarer == NORTH || contract->m_declarer == SOUTH);
    EXPECT_TRUE(contract->GetCallButton(contract->m_contractCall)->isChecked());
    int checked = 0;
    for (int call = ONE_CLUB; call <= BID(7, NOTRUMP); ++call) {
        // Not every call in the range need have a button, so a null is passed over.
        if (QAbstractButton* b = contract->GetCallButton(call)) checked += b->isChecked();
    }
    EXPECT_EQ(checked, 1);
    // The popup lists the seats in their own order, so its index is the seat's number.
    EXPECT_EQ(contract->GetDeclarerPopup()->currentIndex(), contract->m_declarer);
    // The deal is at its start again, the levels as they were.
    EXPECT_EQ(Session().m_tableState, START_OF_AUCTION);
    // The proposal comes from bidding on this same table, so the calls made for it must have been
    // taken back.
    EXPECT_EQ(Table().m_numCalls, 0);
    EXPECT_EQ(Table().mGetPairProfile(NORTH_SOUTH).m_playingLevel.m_biddingLevel, 3);
    EXPECT_EQ(Table().mGetPairProfile(EAST_WEST).m_playingLevel.m_biddingLevel, 5);

    // A click on a bid: exactly that one is on.
    QTest::mouseClick(contract->GetCallButton(BID(3, SPADES)), Qt::LeftButton);
    EXPECT_EQ(contract->m_contractCall, BID(3, SPADES));
    EXPECT_TRUE(contract->GetCallButton(BID(3, SPADES))->isChecked());
    EXPECT_FALSE(contract->GetCallButton(BID(3, HEARTS))->isChecked());
    contract->show();
    NScreenshot::Save(*contract, "specify_contract");
}

TEST_F(DealingTest, SpecifyContractLevelsComeBackWhenTheComputerMayNotBid) {
    // A table of one player (given deals, every seat a person's) never lets the computer bid.
    Session().mKillTS();
    // The settings are changed between removing the old table and creating the new one, so that
    // the new table starts with them.
    app->GetPreferences().SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_GIVEN));
    for (char const* key : {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey, kPrefPlayerTypeWestKey}) {
        app->GetPreferences().SetValue(key, 1u);
    }
    Session().m_onePlayerMode = true;
    ASSERT_TRUE(Session().mCreateTS());
    // The mode is wanted only while the table is created and is switched off before any step is
    // taken.
    Session().m_onePlayerMode = false;
    Session().m_command.m_partnership = EAST_WEST;
    Session().m_command.m_playingLevel = 4;
    // The earlier table went with its levels, so the level to be restored is set on the new one.
    Step(CV_CHANGE_PLAYING_LEVEL);
    DealHands(MakeDeal({"AKQ2.AK2.AQ2.K32", "J987.QJ9.J98.J98", "T65.T876.K765.AQ", "43.543.T43.T7654"}));
    std::unique_ptr<CSpecifyContractWindow> contract(CSpecifyContractWindow::Create(Session(), window.get(), nullptr));
    ASSERT_NE(contract, nullptr);
    EXPECT_FALSE(boxes.GetTexts().empty());  // the refusal was said
    EXPECT_EQ(contract->m_contractCall, CSpecifyContractWindow::kNoCall);
    // The level has to be put back on this way out too, where no contract was found.
    EXPECT_EQ(Table().mGetPairProfile(EAST_WEST).m_playingLevel.m_biddingLevel, 4);
}

TEST_F(DealingTest, SpecifyContractOfAPassedOutDealAndItsLeads) {
    DealHands(kFlatTens);
    std::unique_ptr<CSpecifyContractWindow> contract(CSpecifyContractWindow::Create(Session(), window.get(), nullptr));
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->m_contractCall, CSpecifyContractWindow::kNoCall);
    // Without an auction to go by, the window starts with South as declarer, undoubled and with no
    // bid chosen.
    EXPECT_EQ(contract->m_declarer, SOUTH);
    EXPECT_EQ(contract->m_doubling, 0);
    for (int call = ONE_CLUB; call <= BID(7, NOTRUMP); ++call) {
        QAbstractButton const* button = contract->GetCallButton(call);
        if (button != nullptr) {
            EXPECT_FALSE(button->isChecked()) << call;
        }
    }
    // South declares: West leads, from the highest card of the highest suit down.
    EXPECT_EQ(contract->GetLeadPopup()->count(), 13);
    // West holds KT9.QT9.JT9.AT98, so the list begins with the king of spades and ends with the
    // eight of clubs.
    EXPECT_EQ(contract->GetLeadPopup()->itemText(0), "K" + Text(9060));
    EXPECT_EQ(contract->GetLeadPopup()->itemText(12), "8" + Text(9057));
    EXPECT_EQ(contract->m_lead, sCard(SPADES, 2048));
    // West declares: North leads.
    contract->GetDeclarerPopup()->setCurrentIndex(WEST);
    // Setting the index from code is followed by the popup's command, on which the window reads
    // the choice and fills the lead list for the new leader.
    contract->ProcessCommand(CSpecifyContractWindow::kDeclarer);
    EXPECT_EQ(contract->m_declarer, WEST);
    EXPECT_EQ(contract->m_lead, sCard(SPADES, 4096));
    EXPECT_EQ(contract->GetLeadPopup()->currentIndex(), 0);
    // North holds A432.K32.Q32.J32: items 0 to 3 are the spades, so item 4 is the king of hearts,
    // 2048.
    contract->GetLeadPopup()->setCurrentIndex(4);
    contract->ProcessCommand(CSpecifyContractWindow::kLead);
    EXPECT_EQ(contract->m_lead, sCard(HEARTS, 2048));

    // The lead popup follows the check box.
    EXPECT_FALSE(contract->GetLeadPopup()->isEnabled());
    // The lead has been followed all along with this flag off; the flag is kept apart from the
    // card itself.
    EXPECT_FALSE(contract->m_specifyLead);
    Tick(contract->GetSpecifyLeadCheckbox());
    EXPECT_TRUE(contract->m_specifyLead);
    EXPECT_TRUE(contract->GetLeadPopup()->isEnabled());

    // OK without a bid: the window stays and says a contract is needed.
    contract->ProcessCommand(kCommandOK);
    EXPECT_EQ(contract->GetEndingCommand(), 0u);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    // A command the window does not know must not close it.
    contract->ProcessCommand(FourCharCode("????"));
    EXPECT_EQ(contract->GetEndingCommand(), 0u);
}

TEST_F(DealingTest, SpecifyContractLeadOfALeaderWithoutSpadesAndTheShowBoxes) {
    // West holds no spade.
    CDeal const deal = MakeDeal({"AKQJ.432.432.432", "T987.AKQ.765.765", "65432.JT9.JT9.JT", ".8765.AKQ8.AKQ98"});
    DealHands(deal);
    std::unique_ptr<CSpecifyContractWindow> contract(CSpecifyContractWindow::Create(Session(), window.get(), nullptr));
    ASSERT_NE(contract, nullptr);
    contract->GetDeclarerPopup()->setCurrentIndex(SOUTH);
    contract->ProcessCommand(CSpecifyContractWindow::kDeclarer);
    EXPECT_EQ(contract->GetLeadPopup()->itemText(0), "8" + Text(9059));
    // With no spade to start from, the list begins with the hearts 8765, and the eight is 1 << 6 =
    // 64.
    EXPECT_EQ(contract->m_lead, sCard(HEARTS, 64));

    EXPECT_FALSE(contract->GetShowNorthSouthCheckbox()->isChecked());
    // One box shows both hands of its side in the game window, not in this one.
    Tick(contract->GetShowNorthSouthCheckbox());
    EXPECT_TRUE(window->m_userShowsHand[NORTH] && window->m_userShowsHand[SOUTH]);
    Tick(contract->GetShowEastWestCheckbox());
    EXPECT_TRUE(window->m_userShowsHand[EAST] && window->m_userShowsHand[WEST]);
}

TEST_F(DealingTest, SpecifiedContractAndLeadAreSetAtTheTable) {
    DealHands(kFlatTens);
    // uSpecifyContract() runs the window itself and returns only when it has ended, so the choices
    // are made from a script that is called while the window is up.
    boxes.SetDialogScript([](NModalDialog& dialog) {
        auto* contract = dynamic_cast<CSpecifyContractWindow*>(&dialog);
        ASSERT_NE(contract, nullptr);
        QTest::mouseClick(contract->GetCallButton(BID(4, HEARTS)), Qt::LeftButton);
        contract->GetDoublingPopup()->setCurrentIndex(1);
        contract->ProcessCommand(CSpecifyContractWindow::kDoubling);
        // The declarer comes before the lead, because a new declarer means a new leader and sets
        // the lead popup back to its first card.
        contract->GetDeclarerPopup()->setCurrentIndex(WEST);
        contract->ProcessCommand(CSpecifyContractWindow::kDeclarer);
        Tick(contract->GetSpecifyLeadCheckbox());
        // North's spades are A432, so index 2 is the three, checked below as 1 << 1 = 2.
        contract->GetLeadPopup()->setCurrentIndex(2);
        contract->ProcessCommand(CSpecifyContractWindow::kLead);
        contract->ProcessCommand(kCommandOK);
    });
    ASSERT_TRUE(CSpecifyContractWindow::uSpecifyContract(Session(), window.get(), nullptr));
    EXPECT_EQ(Table().m_contract, BID(4, HEARTS));
    EXPECT_EQ(Table().m_declarer, WEST);
    EXPECT_EQ(Table().m_doubling, DOUBLED);
    // North led its third card, the three of spades, and is the computer's seat again.
    EXPECT_EQ(Session().m_tableState, DURING_CARDPLAY);
    EXPECT_EQ(Table().mGetPlayArray(0, 0), sCard(SPADES, 2));
    EXPECT_FALSE(Table().m_humanSeats[NORTH]);
    EXPECT_FALSE(Table().m_permanentHumanSeats[NORTH]);
}

TEST_F(DealingTest, ContractSpecifiedAtTheStartOfTheBiddingIsPlayedFromTheDeclarersHand) {
    // The person at South gives North the contract: the table turns, as after an auction.
    std::vector<QString> dialogs;
    // One script serves every dialog that comes up, one inside the other: the command sent to the
    // first opens the second, and the script is then called again for that one.
    boxes.SetDialogScript([&dialogs](NModalDialog& dialog) {
        // The names are kept in order of appearance, so that an unexpected dialog shows up in the
        // comparison below.
        dialogs.push_back(dialog.GetDialogName());
        if (auto* sheet = dynamic_cast<CStartBidding*>(&dialog)) {
            sheet->ProcessCommand(CStartBidding::kSpecifyContract);
        } else if (auto* contract = dynamic_cast<CSpecifyContractWindow*>(&dialog)) {
            QTest::mouseClick(contract->GetCallButton(BID(4, SPADES)), Qt::LeftButton);
            contract->GetDeclarerPopup()->setCurrentIndex(NORTH);
            contract->ProcessCommand(CSpecifyContractWindow::kDeclarer);
            contract->ProcessCommand(kCommandOK);
        } else {
            // Anything else is cancelled, so that an unexpected dialog cannot hold up the test.
            dialog.EndWithCommand(kCommandCancel);
        }
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    QString const rotation = Text(8037) + Text(8078) + Text(8037) + ".";
    // The message about the turned table comes later, out of the event loop. qWaitFor() keeps
    // events running and returns as soon as the text is found, or fails after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            std::vector<QString> const texts = boxes.GetTexts();
            return std::find(texts.begin(), texts.end(), rotation) != texts.end();
        },
        10000));
    EXPECT_EQ(dialogs, (std::vector<QString>{"Start Bidding", "Specify Contract"}));
    EXPECT_EQ(Table().m_contract, BID(4, SPADES));
    EXPECT_EQ(Table().m_declarer, NORTH);
    // North is two seats on from South, so the table turns by two to bring the declarer's hand to
    // the person.
    EXPECT_EQ(Session().m_handRotation, 2);
    // The person plays the declarer's hand, so North must now count as a person's seat.
    EXPECT_TRUE(Table().m_humanSeats[NORTH]);
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
}

}  // namespace
