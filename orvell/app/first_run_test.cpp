#include "orvell/app/first_run.h"

#include <map>

#include "engine/profiles/convention_card_enums.h"
#include "kit/screenshot.h"
#include "orvell/app/orvell_state.h"
#include "orvell/app/orvell_string_table.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/profiles/orvell_file_utils.h"

namespace {

class FirstRunTest : public ShellFixture {
protected:
    // Answers the pages by the script (page number -> answers in order); a
    // page without an answer keeps its initial one. Records the initial answers.
    int RunWith(std::map<int, std::vector<int>> answers, eGuiLang language = GUI_LANG_ENGLISH) {
        CApplication& app = App();
        app.InitializeProperties({COrvellOptions::uLanguageCode(language)});
        app.InitializeSelf();
        boxes.SetDialogScript([this, answers](NModalDialog& dialog) mutable {
            auto& page = dynamic_cast<CQDPage&>(dialog);
            initial.push_back(page.GetAnswer());
            auto& queue = answers[page.GetPage()];
            if (!queue.empty()) {
                page.mSetRadio(queue.front());
                queue.erase(queue.begin());
            }
            page.ProcessCommand(kCommandOK);
        });
        return COrvellFirstRun::Run(app);
    }
    std::vector<QString> Pages() const { return boxes.GetDialogs(); }
    sPairProfile const& NS() { return CApplication::GetOrvellState()->m_pairProfiles[NORTH_SOUTH]; }
    sPairProfile const& EW() { return CApplication::GetOrvellState()->m_pairProfiles[EAST_WEST]; }
    NString Name(ePartnership side) { return CApplication::GetOrvellOptions()->GetPairProfileName(side); }
    int Value(sPairProfile const& profile, eBiddingConventionCardSlot slot) {
        return profile.m_conventionCard.mValue(slot);
    }

    std::vector<int> initial;
};

TEST_F(FirstRunTest, EveryPageConfirmedGivesTheWeakTwoProfileForBothSides) {
    EXPECT_EQ(RunWith({}), COrvellFirstRun::kClosingPageBasic);
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_10", "QD_11", "QD_06", "QD_09"}));
    NString const custom("Custom Std Am with Weak Two Bids");
    EXPECT_EQ(Name(NORTH_SOUTH), custom);
    EXPECT_EQ(Name(EAST_WEST), custom);
    EXPECT_TRUE(OrvellFileUtils::GetPairProfileFile(custom, true).IsFile());
    EXPECT_EQ(NS().m_playingLevel.m_biddingLevel, 0);
    EXPECT_EQ(NS().m_conventionCard, EW().m_conventionCard);
}

TEST_F(FirstRunTest, TwoOverOneIntermediateEndsOnThePageThatOpensTheChooser) {
    EXPECT_EQ(RunWith({{4, {2}}, {5, {2}}, {6, {3}}, {7, {2}}}), COrvellFirstRun::kClosingPageAdvanced);
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_05", "QD_06", "QD_07", "QD_08"}));
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Two Over One - Intermediate"));
    EXPECT_EQ(Value(NS(), ONE_NT_OPENING_RANGE), ONE_NT_15_17);
    // Both levels files hold the level of page 06.
    NFile const file = OrvellFileUtils::GetPairProfileFile(Name(NORTH_SOUTH), true);
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        sPairProfile levels;
        ASSERT_TRUE(OrvellFileUtils::LoadPairProfileLevels(OrvellFileUtils::GetLevelsFile(file, side, true), &levels));
        EXPECT_EQ(levels.m_playingLevel.m_biddingLevel, 5);
        EXPECT_TRUE(levels.m_playingLevel.mGetAllSame());
    }
    EXPECT_EQ(NS().m_aOldSignalsGeneral[6], 1);
    EXPECT_EQ(NS().m_aOldSignalsGeneral[7], 1);
}

TEST_F(FirstRunTest, AcolPaths) {
    // Page 14 opens on 12-14 for Acol; the basic Acol openings keep that range.
    EXPECT_EQ(RunWith({{4, {4}}, {16, {1}}}), COrvellFirstRun::kClosingPageBasic);
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_14", "QD_16", "QD_06", "QD_09"}));
    EXPECT_EQ(initial[1], 1);
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Acol (Standard English) - Basic"));
    EXPECT_EQ(Value(NS(), ONE_NT_OPENING_RANGE), ONE_NT_12_14);
}

TEST_F(FirstRunTest, AcolStrongTwosWithMultiRomanAndABackStep) {
    // The shipped Acol profile the flow starts from.
    sPairProfile acol;
    acol.m_conventionCard.mResetToRequiredConventionsForSystem(ACOL);
    QDir().mkpath(dir.path() + "/resources/PairProfiles");
    ASSERT_TRUE(OrvellFileUtils::SavePairProfile(
        NFile(dir.path() + "/resources/PairProfiles/Acol (Standard English) - Advanced.ovp"), acol));
    // Page 17 answered 4 goes back to a fresh page 16; then strong twos with Multi Roman.
    EXPECT_EQ(RunWith({{4, {4}}, {16, {4, 4}}, {17, {4, 3}}, {5, {3}}}), COrvellFirstRun::kClosingPageAdvanced);
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_14", "QD_16", "QD_17", "QD_16", "QD_17", "QD_05", "QD_06",
                                             "QD_07", "QD_08"}));
    EXPECT_EQ(initial[4], 1);  // the second page 16 starts afresh
    EXPECT_EQ(Value(NS(), BIDDING_SYSTEM), ACOL);
    EXPECT_EQ(Value(NS(), ARTIFICIAL_TWO_LEVEL_OPENINGS), MULTI_ROMAN);
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Acol (Standard English) - Advanced"));
}

TEST_F(FirstRunTest, FrenchStartOpensOnLaMajeureAndItsRange) {
    RunWith({}, GUI_LANG_FRENCH);
    ASSERT_GE(Pages().size(), 3u);
    EXPECT_EQ(Pages()[1], "QD_14");
    EXPECT_EQ(Pages()[2], "QD_15");
    EXPECT_EQ(initial[0], 6);
    EXPECT_EQ(initial[1], 3);
}

TEST_F(FirstRunTest, AProfileThatCannotBeWrittenIsReportedAndTheOldNamesStay) {
    CApplication& app = App();
    app.InitializeSelf();
    NString const before = Name(NORTH_SOUTH);
    // A file where the profiles folder should be: nothing can be written into it.
    QFile blocker(dir.path() + "/user/PairProfiles");
    QDir().mkpath(dir.path() + "/user");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kCommandOK); });
    EXPECT_EQ(COrvellFirstRun::Run(app), COrvellFirstRun::kClosingPageBasic);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_TRUE(boxes.GetTexts()[0].contains("Custom Std Am with Weak Two Bids"));
    EXPECT_EQ(Name(NORTH_SOUTH), before);
    EXPECT_EQ(Name(EAST_WEST), before);
}

TEST_F(FirstRunTest, PictureOfTheFirstPage) {
    App().InitializeSelf();
    std::unique_ptr<CQDPage> page(CQDPage::Create(4, GUI_LANG_ENGLISH));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetAnswerCount(), 7);
    page->resize(520, 380);
    page->show();
    EXPECT_FALSE(NScreenshot::Save(*page, "questionnaire_first_page").isEmpty());
    // Every page of the flow exists; the closing pages have no answers.
    for (int number : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        std::unique_ptr<CQDPage> other(CQDPage::Create(number, GUI_LANG_ENGLISH));
        ASSERT_NE(other, nullptr) << number;
        EXPECT_EQ(other->GetAnswerCount() == 0, number == 8 || number == 9) << number;
    }
}

}  // namespace
