// Deals found by the deal generator, at the game window: deal-list files read
// and played from their last line to their first, convention practice found
// and played deal by deal, and the generator's hand and auction ranges.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/model/deal.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/practice/conv_practice_window.h"
#include "orvell/practice/deal_gen_window.h"
#include "orvell/practice/deal_list_file.h"
#include "orvell/practice/practice_commands.h"
#include "orvell/views/auction_panel.h"
#include "orvell/practice/practice_test_support.h"
#include "orvell/table/start_bidding.h"

namespace {

// Looks the wording up by its number, so the expectations below follow the string table instead of
// repeating its words.
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// Serves both as the deal type asked for and as an offset: 4800 + 3 is the string that names the
// convention in the texts checked below.
constexpr eDGDealType kStayman = 3;

// Adds nothing of its own. The window, the message boxes, the application and the helpers such as
// Wait and HasText come from the fixture.
class PracticeTest : public CPracticeWindowFixture {};

// ---------------------------------------------------------------- deal-list files

TEST(DealListFile, LinesAreReadAsAtolDoesAndLongLinesAreRefused) {
    QTemporaryDir dir;
    struct Case {
        char const* name;
        std::string text;
        std::vector<long> numbers;
        std::vector<int> longLines;
    };
    // 255 characters is the shortest length these cases show as refused. The padded line, 254
    // spaces and a "3", reaches the same length, so blanks count towards it.
    std::string const longLine(255, '7');
    // Zero, negative numbers and words are dropped, while leading blanks, a plus sign and trailing
    // words are tolerated: " 34 deals" gives 34. A number past 2147483647 is dropped, not cut down
    // to the limit. Refused lines are reported by position counted from 1, hence {2, 4}.
    Case const cases[] = {
        {"worked", "12\n0\nabc\n-5\n7\n", {12, 7}, {}},
        {"no last line end", "12\r\n 34 deals\r\n+56", {12, 34, 56}, {}},
        {"long line", "1\n" + longLine + "\n2\n" + std::string(254, ' ') + "3\n4", {1, 2, 4}, {2, 4}},
        {"past 32 bits", "2147483647\n2147483648\n99999999999999999999\n", {2147483647}, {}},
        {"empty", "", {}, {}},
    };
    for (Case const& c : cases) {
        std::string const path = (dir.path() + "/list.dlg").toStdString();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the list is read. Binary mode keeps the "\r\n" and "\n" endings exactly as the
        // case spells them.
        std::ofstream(path, std::ios::binary) << c.text;
        sDealListReading const reading = uReadDealList(path);
        EXPECT_TRUE(reading.opened) << c.name;
        EXPECT_EQ(reading.numbers, c.numbers) << c.name;
        EXPECT_EQ(reading.longLines, c.longLines) << c.name;
    }
    // An empty file counts as opened with no numbers, so only this flag tells it from a file that
    // is not there.
    EXPECT_FALSE(uReadDealList((dir.path() + "/missing.dlg").toStdString()).opened);
    // Written one number a line, read back the same.
    std::vector<sDGResult> deals{uDealListEntry(5), uDealListEntry(123456)};
    ASSERT_TRUE(uWriteDealList((dir.path() + "/out.dlg").toStdString(), deals));
    EXPECT_EQ(uReadDealList((dir.path() + "/out.dlg").toStdString()).numbers, (std::vector<long>{5, 123456}));
    EXPECT_FALSE(uWriteDealList((dir.path() + "/no/such/folder/out.dlg").toStdString(), deals));
}

// A list is written only when its reader takes it back: one byte past the
// reader's bound is refused and the old file stays.
TEST(DealListFile, WriterRefusesAListLargerThanItsReaderTakes) {
    QTemporaryDir dir;
    std::string const path = (dir.path() + "/big.dlg").toStdString();
    // Lines of 11 bytes ("1000000000\n") and a last line that ends at the bound, or a byte past it.
    std::size_t const longLines = kDealListMostBytes / 11;
    // The last line takes the bytes left over: rest - 1 digits and the line end. If the bound were
    // 1000, 90 lines would fill 990 bytes and leave 10, so nine ones and "\n". The remainder must
    // be at least 2, because std::stol throws on an empty string.
    std::size_t const rest = kDealListMostBytes - 11 * longLines;
    long const fits = std::stol(std::string(rest - 1, '1'));
    // One entry more than the long lines; the spare one at the back is replaced in each round
    // below.
    std::vector<sDGResult> deals(longLines + 1, uDealListEntry(1000000000));
    struct Case {
        long last;
        bool written;
    };
    // fits * 10 + 1 puts one more digit 1 at the end, making the file a single byte longer. With
    // at most nine digits in fits, the larger number is at most 1111111111, still within 32 bits.
    for (Case const c : {Case{fits, true}, Case{fits * 10 + 1, false}}) {
        // Puts a known old list in place first, so that a refused write can be seen to have left
        // it untouched.
        std::ofstream(path, std::ios::binary) << "7\n";
        deals.back() = uDealListEntry(c.last);
        EXPECT_EQ(uWriteDealList(path, deals), c.written) << c.last;
        sDealListReading const reading = uReadDealList(path);
        ASSERT_TRUE(reading.opened) << c.last;
        if (c.written) {
            // The size must equal the bound exactly; otherwise the refused case would not be
            // testing the first byte beyond it.
            EXPECT_EQ(std::filesystem::file_size(path), kDealListMostBytes);
            EXPECT_EQ(reading.numbers.size(), deals.size());
            EXPECT_EQ(reading.numbers.back(), c.last);
        } else {
            EXPECT_EQ(reading.numbers, std::vector<long>{7});
        }
    }
}

TEST_F(PracticeTest, ADealListPlaysItsDealsFromTheLastLineToTheFirst) {
    app->GetPreferences().SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_DEAL_LIST));
    // The line of 300 ones is the sixth, counting the skipped "0", "abc" and "-5" as lines too.
    // That is why the message checked below ends in 6 although only two deals are usable.
    boxes.AnswerFile(WriteFile("worked.dlg", "12\n0\nabc\n-5\n7\n" + std::string(300, '1') + "\n"));
    std::vector<long> dealt;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        // Each deal is looked at and the next one asked for.
        dealt.push_back(Table().m_dealNumber);
        // Ending the dialog with this command moves on to the next deal without any bidding, so
        // the session runs through the whole list by itself.
        dialog.EndWithCommand(CStartBidding::kAnotherDeal);
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
    EXPECT_EQ(dealt, (std::vector<long>{7, 12}));
    // The file is asked for once for the whole session, not again for each deal.
    ASSERT_EQ(boxes.GetFileRequests().size(), 1u);
    EXPECT_EQ(boxes.GetFileRequests()[0].extension, "dlg");
    EXPECT_EQ(boxes.GetFileRequests()[0].typeName, "Bridge Orvell deal lists");
    // The long sixth line is named; the list ran out after its two deals.
    std::vector<QString> const texts = boxes.GetTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].endsWith(": 6")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], Text(7011));
    EXPECT_TRUE(window->GetStartView()->isVisible());
}

TEST_F(PracticeTest, ADealListThatCannotBeOpenedOrIsCancelledEndsTheSession) {
    app->GetPreferences().SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_DEAL_LIST));
    boxes.AnswerFile(dir.path() + "/missing.dlg");
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    // Both conditions are needed: the mode alone could already read as none before the error has
    // been shown.
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE && !boxes.GetTexts().empty(); }));
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{"Error opening file!"});
    boxes.Clear();
    window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});  // the file panel dismissed
    // The mode is already none from the first attempt, so the second file request is what proves
    // that another session was started. The count reaches 2 because clearing the boxes keeps the
    // earlier request.
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE && boxes.GetFileRequests().size() == 2; }));
    // Dismissing the file panel ends the session silently, unlike a file that fails to open.
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// ---------------------------------------------------------------- convention practice

TEST_F(PracticeTest, PracticeWindowFindsDealsOfTheChosenConvention) {
    std::unique_ptr<CConvPracticeWindow> practice(CConvPracticeWindow::Create(Session(), window->GetWindow()));
    ASSERT_NE(practice, nullptr);
    std::vector<eDGDealType> const& offered = practice->GetOfferedTypes();
    ASSERT_NE(std::find(offered.begin(), offered.end(), kStayman), offered.end());
    // The list has one row for each offered type.
    EXPECT_EQ(practice->GetList()->count(), static_cast<int>(offered.size()));
    // Nothing chosen: said, and no search.
    EXPECT_FALSE(practice->mFind());
    EXPECT_EQ(boxes.GetTexts().size(), 1u);
    practice->mChoose(kStayman, true);
    practice->GetDealCount()->setValue(3);
    // mFind only checks the choices and starts the search. The results are complete once
    // IsSearching turns false, which is why the test waits before reading them.
    ASSERT_TRUE(practice->mFind());
    EXPECT_TRUE(practice->IsSearching());
    practice->mFinishSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !practice->IsSearching(); }, 5000));
    ASSERT_EQ(practice->GetResults().size(), 3u);
    for (sDGResult const& deal : practice->GetResults()) EXPECT_EQ(deal.m_dealType, kStayman);
    // The progress bar counts deals found, so it stands at 3 when the search is done.
    EXPECT_EQ(practice->GetProgress()->value(), 3);
    practice->show();
    NScreenshot::Save(*practice, "conv_practice_window");
    // OK hands the deals, shuffled, to the session.
    practice->ProcessCommand(kCommandOK);
    EXPECT_EQ(practice->GetEndingCommand(), kCommandOK);
    ASSERT_EQ(Session().m_dgResults.size(), 3u);
    // Compares by deal number in any order. This form of std::is_permutation takes no end for the
    // second range, so both sizes must have been checked as 3 beforehand.
    EXPECT_TRUE(std::is_permutation(Session().m_dgResults.begin(), Session().m_dgResults.end(),
                                    practice->GetResults().begin(), [](sDGResult const& a, sDGResult const& b) {
                                        return a.m_dealNumber == b.m_dealNumber;
                                    }));
}

TEST_F(PracticeTest, APracticeSessionOfThreeDealsIsBidThenEnds) {
    // Taken before the session starts, because practice puts its own profiles in place and must
    // give these back at the end.
    CFixedLenVecPartnership2<sPairProfile> const before = Session().m_pairProfiles;
    std::vector<long> found;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto* practice = dynamic_cast<CConvPracticeWindow*>(&dialog);
        // A failed ASSERT leaves only this lambda, not the test. The check that three deals were
        // found, after the command, stops the test in that case.
        ASSERT_NE(practice, nullptr) << dialog.GetDialogName().toStdString();
        practice->mChoose(kStayman, true);
        practice->GetDealCount()->setValue(3);
        ASSERT_TRUE(practice->mFind());
        practice->mFinishSearch();
        for (sDGResult const& deal : practice->GetResults()) found.push_back(deal.m_dealNumber);
        practice->ProcessCommand(kCommandOK);
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("LCon")});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_CONVENTIONS_PRACTICE);
    // The practice table: raw score, South the only person, rules only.
    EXPECT_EQ(Table().m_scoreType, RAW_SCORING);
    EXPECT_TRUE(Table().m_humanSeats[SOUTH]);
    EXPECT_FALSE(Table().m_humanSeats[NORTH]);
    EXPECT_EQ(Table().mGetPairProfile(EAST_WEST).m_playingLevel.m_biddingLevel, 0);
    std::vector<long> played;
    QString const announcement = Text(7256) + " " + Text(4800 + kStayman) + ".";
    for (int deal = 0; deal < 3; ++deal) {
        // The panel pointer is tested first because there may be no auction panel yet when the
        // wait begins.
        ASSERT_TRUE(Wait([&] { return window->m_auctionPanel != nullptr && !window->m_auctionPanel->isHidden() && Idle(); }));
        played.push_back(Table().m_dealNumber);
        EXPECT_TRUE(HasText(announcement));
        // Drops the announcement and anything older, so that the verdicts counted later belong to
        // this auction alone.
        boxes.Clear();
        int const personCalls = BidTheDealAsThePerson();
        ASSERT_TRUE(window->m_auctionOverPanel) << "deal " << deal;
        // The practised call came up in the auction, and the person was asked
        // for it: the program made their calls before it.
        sDGResult const practised = Session().m_dgResults.back();
        // The deal in play is the last entry of the session's results, so the shuffled list is
        // used up from its back.
        EXPECT_EQ(practised.m_dealNumber, played.back());
        EXPECT_GE(personCalls, 1) << "deal " << deal;
        // A near miss is a deal where the convention need not come up, so its call is looked for
        // only in the other deals.
        if (!practised.m_nearMiss) {
            bool made = false;
            for (int i = 0; i < Table().m_numCalls; ++i) made = made || Table().m_calls[i] == practised.m_conventionCall;
            EXPECT_TRUE(made) << "deal " << deal;
        }
        // The person's practised call was judged (the person made the
        // computer's call), and the end of the auction said what was practised.
        QString const name = Text(4800 + practised.m_dealType);
        int const conventional = practised.m_conventionCall;
        // Calls up to REDOUBLE have a string each. A bid is its level as a digit followed by the
        // strain's string, so BID(2, CLUBS) becomes "2" and string 9057 + CLUBS.
        QString const shortCall =
            conventional <= REDOUBLE ? Text(8045 + conventional)
                                     : QString::number(BID_LEVEL(conventional)) + Text(9057 + BID_STRAIN(conventional));
        std::vector<QString> const texts = boxes.GetTexts();
        // Reads the boxes anew on each call, unlike the copy in texts, so it can be used again
        // after Bid Again has cleared them.
        auto verdicts = [&] {
            int n = 0;
            for (QString const& text : boxes.GetTexts()) {
                // A text scores once for every listed opening it starts with, so none of these
                // four strings may begin with another, or one verdict would count twice.
                for (int id : {7701, 7052, 7700, 7050}) n += text.startsWith(Text(id)) ? 1 : 0;
            }
            return n;
        };
        EXPECT_EQ(verdicts(), 1) << "deal " << deal;
        // On a near miss the person may have kept off the convention or used it wrongly, and
        // either verdict is accepted.
        if (practised.m_nearMiss) {
            bool const avoided = HasText(Text(7052) + " " + name + ".");
            bool const used = std::any_of(texts.begin(), texts.end(), [&](QString const& t) {
                return t.startsWith(Text(7701) + " " + name + ".");
            });
            EXPECT_TRUE(avoided || used) << "deal " << deal;
        } else {
            EXPECT_TRUE(HasText(Text(7050) + " " + OrvellUtils::CallToString(conventional, true, false).ToQString() +
                                Text(7051) + " " + name + "."))
                << "deal " << deal;
        }
        EXPECT_TRUE(HasText(Text(7053) + " " + name + ".  " + Text(practised.m_nearMiss ? 7056 : 7055) + " " + shortCall))
            << "deal " << deal;
        if (deal == 0) {
            // Bid Again: the same deal from its first call, the program making
            // the person's calls up to the practised one, which is judged again.
            boxes.Clear();
            int const calls = Table().m_numCalls;
            QTest::mouseClick(window->m_auctionOverPanel->findChild<QAbstractButton*>("Rbid"), Qt::LeftButton);
            // The restart shows as a drop in the number of calls. Waiting for idle alone could
            // succeed on the finished auction.
            ASSERT_TRUE(Wait([&] { return Table().m_numCalls < calls && Idle(); }));
            EXPECT_EQ(Table().m_dealNumber, played.back());
            // The replay must ask the person for as many calls as the first time.
            EXPECT_EQ(BidTheDealAsThePerson(), personCalls);
            ASSERT_TRUE(window->m_auctionOverPanel);
            EXPECT_EQ(verdicts(), 1) << "the practised call was not judged again";
        }
        // Looked up only now, since Bid Again may have put another panel in place of the earlier
        // one.
        QAbstractButton* next = window->m_auctionOverPanel->findChild<QAbstractButton*>("SPly");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->text(), Text(7054));
        if (deal == 0) NScreenshot::Save(*window->GetWindow(), "conv_practice_auction_over");
        QTest::mouseClick(next, Qt::LeftButton);
        // Without this wait the next round could take the finished deal's table for the new one.
        ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
    }
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
    EXPECT_TRUE(HasText(Text(7010)));
    // The session shuffles the deals, so both lists are sorted and compared for content, not
    // order.
    std::sort(played.begin(), played.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(played, found);
    // The profiles come back as they were before practice.
    EXPECT_EQ(Session().m_pairProfiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel,
              before[NORTH_SOUTH].m_playingLevel.m_biddingLevel);
    EXPECT_EQ(Session().m_pairProfiles[EAST_WEST].m_playingLevel.m_biddingLevel, before[EAST_WEST].m_playingLevel.m_biddingLevel);
    EXPECT_TRUE(Session().m_pairProfiles[NORTH_SOUTH].m_conventionCard == before[NORTH_SOUTH].m_conventionCard);
    EXPECT_TRUE(Session().m_dgResults.empty());
}

// ---------------------------------------------------------------- the deal generator

TEST_F(PracticeTest, GeneratorFindsDealsOfItsHandAndAuctionRanges) {
    std::unique_ptr<CDealGenWindow> generator(CDealGenWindow::Create(Session(), window->GetWindow()));
    ASSERT_NE(generator, nullptr);
    // North 20-21 points with five or more spades opens; any seat may deal.
    generator->GetPointsBox(NORTH, false)->setValue(20);
    // The flag picks the end of the range: false is the minimum, true the maximum.
    generator->GetPointsBox(NORTH, true)->setValue(21);
    generator->GetLengthBox(NORTH, SPADES, false)->setValue(5);
    // Item 0 of this box is not a seat, so a seat's item is its number plus one.
    generator->GetFirstCaller()->setCurrentIndex(1 + NORTH);
    generator->GetLeadingPasses()->setValue(3);
    generator->GetCall(0)->setCurrentIndex(0);  // any opening
    generator->GetDealCount()->setValue(3);
    ASSERT_TRUE(generator->mFind());
    generator->mFinishSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !generator->IsSearching(); }, 5000));
    ASSERT_EQ(generator->GetResults().size(), 3u);
    for (sDGResult const& found : generator->GetResults()) {
        // The cards are rebuilt from the deal number alone, so the check does not lean on what the
        // generator says about them.
        CDeal const deal(found.m_dealNumber);
        int const points = deal.m_hands[NORTH].mCountHighCardPoints();
        EXPECT_GE(points, 20) << found.m_dealNumber;
        EXPECT_LE(points, 21) << found.m_dealNumber;
        EXPECT_GE(deal.m_hands[NORTH].m_lengths[SPADES], 5) << found.m_dealNumber;
    }
    generator->show();
    NScreenshot::Save(*generator, "deal_gen_window");

    // Ranges that cannot be met are refused before any search.
    struct Case {
        char const* what;
        std::function<void(CDealGenWindow&)> set;
    };
    // East's minimum of 15 lies above the maximum of 10. West with at most 3 cards in each suit
    // holds 12, short of 13. Four hands of at least 11 points need 44, but the pack has 40.
    Case const refused[] = {
        {"points upside down", [](CDealGenWindow& w) { w.GetPointsBox(EAST, false)->setValue(15); w.GetPointsBox(EAST, true)->setValue(10); }},
        {"too few cards", [](CDealGenWindow& w) { for (int s = 0; s < 4; ++s) w.GetLengthBox(WEST, static_cast<eSuit>(s), true)->setValue(3); }},
        {"too many points", [](CDealGenWindow& w) { for (int p = 0; p < 4; ++p) w.GetPointsBox(static_cast<ePlayer>(p), false)->setValue(11); }},
    };
    for (Case const& c : refused) {
        // A new window for each case keeps one case's settings from causing the refusal of the
        // next.
        std::unique_ptr<CDealGenWindow> w(CDealGenWindow::Create(Session(), window->GetWindow()));
        c.set(*w);
        boxes.Clear();
        EXPECT_FALSE(w->mFind()) << c.what;
        EXPECT_EQ(boxes.GetTexts().size(), 1u) << c.what;
    }
    // The calls: any, then pass, double, redouble and the bids in order.
    EXPECT_EQ(CDealGenWindow::uCallOfItem(0), INVALID_BID);
    EXPECT_EQ(CDealGenWindow::uCallOfItem(1), PASS);
    EXPECT_EQ(CDealGenWindow::uCallOfItem(3), REDOUBLE);
    EXPECT_EQ(CDealGenWindow::uCallOfItem(4), BID(1, CLUBS));
    // Bids start at item 4 with five strains to a level, so 7NT is 4 + 6 * 5 + 4 = 38, the last of
    // them.
    EXPECT_EQ(CDealGenWindow::uCallOfItem(38), BID(7, NOTRUMP));
}

TEST_F(PracticeTest, GeneratedDealsArePlayedAtTheTableThenTheSessionEnds) {
    std::vector<long> found;
    std::vector<long> dealt;
    // One script serves two kinds of dialog: the generator's window, which is filled in and
    // accepted, and then the dialog shown for each deal, which is noted and passed over.
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (auto* generator = dynamic_cast<CDealGenWindow*>(&dialog)) {
            generator->GetPointsBox(SOUTH, false)->setValue(15);
            generator->GetFirstCaller()->setCurrentIndex(1 + SOUTH);
            generator->GetCall(0)->setCurrentIndex(4 + 4);  // South opens 1NT
            generator->GetDealCount()->setValue(2);
            ASSERT_TRUE(generator->mFind());
            generator->mFinishSearch();
            for (sDGResult const& deal : generator->GetResults()) found.push_back(deal.m_dealNumber);
            generator->ProcessCommand(kCommandOK);
            // Without this return the generator's own window would be counted as a dealt hand and
            // ended with the wrong command.
            return;
        }
        dealt.push_back(Table().m_dealNumber);
        dialog.EndWithCommand(CStartBidding::kAnotherDeal);
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("DGen")});
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));
    ASSERT_EQ(found.size(), 2u);
    std::sort(found.begin(), found.end());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, found);
    // The same closing message as when a deal list runs out; convention practice ends with 7010
    // instead.
    EXPECT_TRUE(HasText(Text(7011)));
}

}  // namespace
