// The game window's printouts, printed to PDF and read back as text with
// pdftotext: the deal-information page before the auction and during the
// play, and sets of deals through the set-of-deals dialog and the print
// dialog, eighteen to a page, on a table of their own. A page of each is
// turned into a picture with pdftoppm.
#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/table/deal_printing.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/print_set_of_deals.h"

namespace {

// The rows of seat headings (West, North, East, South) on a page.
int HeadingRows(QString const& page) {
    static QRegularExpression const row(QStringLiteral("West +North +East +South"));
    int count = 0;
    for (auto it = row.globalMatch(page); it.hasNext(); it.next()) ++count;
    return count;
}

// The pages of a PDF as text, in reading order.
QStringList PdfPages(QString const& pdf) {
    QProcess run;
    run.start(QStringLiteral(ORVELL_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The first page of a PDF as a picture under the screenshots folder.
void PageToPicture(QString const& pdf, QString const& name) {
    QString const stem = NScreenshot::GetFolder() + QLatin1Char('/') + name;
    int const status = QProcess::execute(QStringLiteral(ORVELL_PDFTOPPM),
                                         {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(QFile::exists(stem + ".png"));
}

class PrintingFixture : public CGameWindowFixture {
protected:
    PrintingFixture() : CGameWindowFixture(4, true) {
        uRegisterWindowCommand(FourCharCode("prSD"), [](CTableWindow& w) { return w.OnFilePrintSetOfDeals(); });
    }
    ~PrintingFixture() override { uRegisterWindowCommand(FourCharCode("prSD"), nullptr); }

    // The application's printer writes a PDF; every print dialog is confirmed.
    QString PrintToPdf(QString const& name) {
        QString const path = dir.path() + "/" + name + ".pdf";
        app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
        app->GetPrinter().setOutputFileName(path);
        return path;
    }
    // The deal-information page of the window printed as it stands.
    QString PrintDealPage(QString const& name) {
        QString const path = PrintToPdf(name);
        app->SetPrintable(window.get());
        app->UpdatePrintDialog(kPrintDialogPrint, app->GetPrinter());
        EXPECT_EQ(app->PrintDocument(), 0);
        return path;
    }
    // 'prSD' with the dialog's fields filled in, then the print dialog's answer.
    int PrintSet(QString const& first, int deals, ePlayer seat, bool confirmPrint = true) {
        boxes.SetDialogScript([=, this](NModalDialog& dialog) {
            if (auto* set = dynamic_cast<CPrintSetOfDeals*>(&dialog)) {
                set->GetStartingDealNumberField()->setText(first);
                QLineEdit* number = set->GetNumberOfDealsField();
                number->selectAll();
                if (deals == 0) {
                    QTest::keyClick(number, Qt::Key_Backspace);  // the field emptied
                } else {
                    QTest::keyClicks(number, QString::number(deals));
                }
                set->GetSeatButton(seat)->click();
                set->findChild<QAbstractButton*>("OKButton")->click();
                return;
            }
            EXPECT_EQ(dialog.GetDialogName(), "Print");
            EXPECT_EQ(app->GetPrinter().fromPage(), 1);
            pagesOffered = app->GetPrinter().toPage();
            dialog.EndWithCommand(confirmPrint ? kCommandOK : kCommandCancel);
        });
        return window->DoEventCommandProcess(NCommand{FourCharCode("prSD"), false});
    }
    // A deal from a fixed seed played by the computer into its third trick.
    void PlayIntoTheThirdTrick() {
        for (int32_t seed = 11;; ++seed) {
            Session().mKillTS();
            Session().m_randomSeed = seed ^ 85001562;
            ASSERT_TRUE(Session().mCreateTS());
            ThinkQuickly();
            Session().m_gameMode = GAME_MODE_PLAY_BRIDGE;
            Session().m_sessionStage = 3;
            Step(CV_NEXT_DEAL_NORMAL);
            while (Session().m_tableState >= START_OF_AUCTION && Session().m_tableState <= COMPUTER_CONDUCTED_AUCTION) {
                Step(CV_STEP_FORWARD);
            }
            if (Session().m_tableState != START_OF_CARDPLAY && Session().m_tableState != DURING_CARDPLAY) continue;
            while (Table().m_trick < 2 || Table().m_cardsInTrick != 1) Step(CV_STEP_FORWARD);
            return;
        }
    }
    void Step(eCommandVariety variety) {
        Session().m_command.m_variety = variety;
        Session().mStep(false);
        ASSERT_EQ(Session().m_lastErrorCode, TS_NO_ERROR);
    }

    int pagesOffered = 0;
};

TEST_F(PrintingFixture, DealPageBeforeTheAuction) {
    Session().m_randomSeed = 7 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    Step(CV_NEXT_DEAL_NORMAL);
    QStringList const pages = PdfPages(PrintDealPage("before"));
    ASSERT_EQ(pages.size(), 1);
    QString const& page = pages[0];
    EXPECT_TRUE(page.contains("Deal Information"));
    EXPECT_FALSE(page.contains("New Style Deal #:"));
    EXPECT_TRUE(page.contains("Old Style Deal #: " + QString::number(Table().m_dealNumber))) << page.toStdString();
    EXPECT_TRUE(page.contains("Contract: Incomplete"));
    EXPECT_TRUE(page.contains("N/S Tricks: 0"));
    // The four hands, and no auction or play grid below them.
    QString const southSpades = OrvellUtils::uCreateSuitString(Session(), SOUTH, SPADES, SUIT_SYMBOL_NONE).ToQString();
    EXPECT_TRUE(page.contains(southSpades));
    EXPECT_EQ(HeadingRows(page), 0);
}

TEST_F(PrintingFixture, DealPageDuringThePlayNamesTheTrueDeclarer) {
    PlayIntoTheThirdTrick();
    ePlayer const declarer = Table().m_declarer;
    // The table turned so the declarer's partner sits at the bottom: the hands print as dealt, and so does the declarer.
    Session().m_handRotation = 2;
    QString const path = PrintDealPage("during");
    QStringList const pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    QString const& page = pages[0];
    QString const contract = OrvellUtils::ContractToString(Table().m_contract, declarer, Table().m_doubling,
                                                           DOUBLING_WORDS, true).ToQString();
    EXPECT_TRUE(page.contains("Contract: " + contract)) << page.toStdString();
    EXPECT_TRUE(page.contains("New Style Deal #: N")) << page.toStdString();
    EXPECT_TRUE(page.contains("Game Type: Play Bridge"));
    // The auction and the play side by side; the two completed tricks, each with its winner starred.
    EXPECT_EQ(HeadingRows(page), 2) << page.toStdString();
    EXPECT_EQ(page.count('*'), 2);
    int const winnerPlace = (Table().m_leaders[2] - Table().m_leaders[1] + 4) % 4;
    sCard const winning = Table().m_plays(1, winnerPlace);
    EXPECT_TRUE(page.contains("*" + OrvellUtils::CardToString(winning, true, true).ToQString())) << page.toStdString();
    // The trick in progress is not printed: its lead, where no call could read the same.
    sCard const third = Table().m_plays(2, 0);
    if (third.rank >= 64) {
        EXPECT_FALSE(page.contains(OrvellUtils::CardToString(third, true, true).ToQString())) << page.toStdString();
    }
    PageToPicture(path, "printed_deal_information");
}

TEST_F(PrintingFixture, NineteenDealsPrintOnTwoPagesWithTheContinuedTitle) {
    QString const path = PrintToPdf("set");
    ASSERT_EQ(PrintSet("5", 19, EAST), 0);
    EXPECT_EQ(pagesOffered, 2);
    EXPECT_EQ(window->m_printDeals, nullptr);  // the set ends with its print run
    QStringList const pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Set of Deals for East"));
    EXPECT_FALSE(pages[0].contains("(cont.)"));
    EXPECT_TRUE(pages[1].contains("Set of Deals for East (cont.)"));
    // Deals 5, 6, ... 22 on page 1, deal 23 alone on page 2.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("Deal: 1\\b"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QRegularExpression("Deal #: 5\\b")));
    EXPECT_TRUE(pages[0].contains("Deal: 18"));
    EXPECT_TRUE(pages[0].contains("Deal #: 22"));
    EXPECT_EQ(pages[0].count("Deal #:"), 18);
    EXPECT_EQ(pages[1].count("Deal #:"), 1);
    EXPECT_TRUE(pages[1].contains("Deal: 19"));
    EXPECT_TRUE(pages[1].contains("Deal #: 23"));
    // East's hand of deal 23.
    QString const spades = OrvellUtils::uCreateSuitString(CDeal(23L), EAST, SPADES, SUIT_SYMBOL_NONE).ToQString();
    EXPECT_TRUE(pages[1].contains(spades)) << pages[1].toStdString();
    PageToPicture(path, "printed_set_of_deals");
}

TEST_F(PrintingFixture, SetSizesAndStartingNumbers) {
    struct Case {
        char const* first;
        int deals;
        int pages;
        long firstNumber;  // of the first deal printed; 0 for none
    };
    for (Case const c : {Case{"1", 18, 1, 1}, Case{"0", 2, 1, 1}, Case{"", 0, 1, 0}, Case{"700", 37, 3, 700}}) {
        QString const path = PrintToPdf(QStringLiteral("set%1").arg(c.deals));
        ASSERT_EQ(PrintSet(c.first, c.deals, NORTH), 0);
        EXPECT_EQ(pagesOffered, c.pages) << c.deals;
        QStringList const pages = PdfPages(path);
        ASSERT_EQ(pages.size(), c.pages) << c.deals;
        EXPECT_TRUE(pages[0].contains("Set of Deals for North")) << c.deals;
        if (c.firstNumber == 0) {
            EXPECT_FALSE(pages[0].contains("Deal #:"));
        } else {
            QRegularExpression const first(QStringLiteral("Deal #: %1\\b").arg(c.firstNumber));
            EXPECT_TRUE(pages[0].contains(first)) << pages[0].toStdString();
        }
    }
}

// The set of deals is chosen from the File menu, just below Print: offered on
// the opening screen, where it opens the set's dialog.
TEST_F(PrintingFixture, TheSetIsReachedFromTheFileMenuBesidePrint) {
    QMenu* file = window->GetWindow()->findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(file, nullptr);
    QList<QAction*> const items = file->actions();
    auto const print = std::find_if(items.begin(), items.end(), [](QAction* a) { return a->objectName() == "actionPrint"; });
    ASSERT_NE(print, items.end());
    ASSERT_NE(print + 1, items.end());
    QAction* const set = *(print + 1);
    EXPECT_EQ(NMenuCommands::GetCode(set), FourCharCode("prSD"));
    EXPECT_EQ(set->text(), QStringLiteral("Print Set of Deals..."));

    NMenuCommands::Update(file);
    ASSERT_TRUE(set->isEnabled());
    std::vector<QString> shown;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        shown.push_back(dialog.GetDialogName());
        dialog.EndWithCommand(kCommandCancel);
    });
    set->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, std::vector<QString>{"Print Set of Deals"});
    EXPECT_EQ(window->m_printDeals, nullptr);
}

TEST_F(PrintingFixture, TheSetNeverTouchesTheGamesTable) {
    PlayIntoTheThirdTrick();
    CTableSupervisor const* const game = Session().m_tableSupervisor.get();
    long const number = game->m_dealNumber;
    int const state = Session().m_tableState;
    int const trick = game->m_trick;
    PrintToPdf("during_game");
    // A set printed while a game runs: the game's table stays, where it was.
    window->m_printDeals = std::make_unique<CDealSet>(100, 20, WEST, GUI_DEAL_SOURCE_RANDOM, BEST_HAND_AS_DEALT);
    app->SetPrintable(window.get());
    app->UpdatePrintDialog(kPrintDialogPrint, app->GetPrinter());
    EXPECT_EQ(app->GetPrinter().toPage(), 2);
    EXPECT_EQ(app->PrintDocument(), 0);
    window->m_printDeals.reset();
    ASSERT_EQ(Session().m_tableSupervisor.get(), game);
    EXPECT_EQ(game->m_dealNumber, number);
    EXPECT_EQ(Session().m_tableState, state);
    EXPECT_EQ(game->m_trick, trick);

    // The set-of-deals dialog left with the Escape key prints nothing.
    std::vector<QString> escaped;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        escaped.push_back(dialog.GetDialogName());
        if (auto* set = dynamic_cast<CPrintSetOfDeals*>(&dialog)) QTest::keyClick(set, Qt::Key_Escape);
    });
    EXPECT_EQ(window->DoEventCommandProcess(NCommand{FourCharCode("prSD"), false}), kCommandDismissed);
    EXPECT_EQ(escaped, std::vector<QString>{"Print Set of Deals"});

    // A print dialog dismissed drops the set: the next print is of the deal again.
    app->GetPrinter().setOutputFileName(dir.path() + "/dismissed.pdf");
    ASSERT_EQ(PrintSet("9", 3, SOUTH, false), kCommandDismissed);
    EXPECT_EQ(window->m_printDeals, nullptr);
    QStringList const pages = PdfPages(PrintDealPage("after"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Deal Information"));
}

TEST(DealSet, AnyPageInAnyOrderFromItsOwnTable) {
    CDealSet set(5, 40, SOUTH, GUI_DEAL_SOURCE_RANDOM, BEST_HAND_AS_DEALT);
    EXPECT_EQ(set.GetPageCount(), 3);
    std::vector<CDealSet::sSetDeal> const third = set.mDealsOfPage(3);
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(third[0].index, 36);
    EXPECT_EQ(third[0].dealNumber, 41);
    std::vector<CDealSet::sSetDeal> const first = set.mDealsOfPage(1);
    ASSERT_EQ(first.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(first[static_cast<std::size_t>(i)].dealNumber, 5 + i);
        EXPECT_TRUE(first[static_cast<std::size_t>(i)].deal == CDeal(static_cast<long>(5 + i))) << i;
    }
    EXPECT_TRUE(set.mDealsOfPage(4).empty());
    // A deal filter of the options holds for the set: every deal it prints passes it.
    CDealSet strong(1, 5, NORTH, GUI_DEAL_SOURCE_33_OR_MORE, BEST_HAND_AS_DEALT);
    std::vector<CDealSet::sSetDeal> const deals = strong.mDealsOfPage(1);
    ASSERT_EQ(deals.size(), 5u);
    for (std::size_t i = 1; i < deals.size(); ++i) EXPECT_GT(deals[i].dealNumber, deals[i - 1].dealNumber);
    EXPECT_GT(deals.back().dealNumber, 5);  // numbers that fail the filter are passed over
}

}  // namespace
