/*
 * Runs the whole questionnaire with scripted answers and checks the pages shown, the names in the
 * options, the live profiles and the files written. RunWith starts the application in a given
 * language and answers each page as it comes up; the tests then compare the route and the
 * resulting card with what the answers should give. Other tests cover failures of reading and
 * writing, a name that is already taken, and the form itself. Tests that run several cases clear
 * the user's folder and settings between them, since a saved profile would change the next run.
 */
#include "orvell/app/first_run.h"

#include <map>

#include "engine/profiles/convention_card_enums.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/preference_keys.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

class FirstRunTest : public ShellFixture {
protected:

    // Answers the pages by the script (page number -> answers in order); a
    // page without an answer keeps its initial one. Records the initial answers.
    int RunWith(std::map<int, std::vector<int>> answers, eGuiLang language = GUI_LANG_ENGLISH) {
        // The language goes into the properties because CFlow takes it from the options and hands
        // it to each page, where it decides the first page's starting answer.
        CApplication& app = App();
        app.InitializeProperties({COrvellOptions::uLanguageCode(language)});
        app.InitializeSelf();
        // The script owns a mutable copy of the answers and uses them up as pages appear, so a
        // page shown twice takes its next answer the second time. A dialog of another type makes
        // the reference cast throw.
        boxes.SetDialogScript([this, answers](NModalDialog& dialog) mutable {
            auto& page = dynamic_cast<CQDPage&>(dialog);
            // Recorded before the scripted answer is set, so it shows what the page opened with.
            // Entries run parallel to Pages(): initial[1] belongs to the second page shown.
            initial.push_back(page.GetAnswer());
            auto& queue = answers[page.GetPage()];
            if (!queue.empty()) {
                // mSetRadio checks the button as well as storing the answer. That matters because
                // OK reads the answer back from the checked button.
                page.mSetRadio(queue.front());
                queue.erase(queue.begin());
            }
            page.ProcessCommand(kCommandOK);
        });
        return COrvellFirstRun::Run(app);
    }
    std::vector<QString> Pages() const { return boxes.GetDialogs(); }
    // NS and EW read the application's live profiles, not the saved files.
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
    // Answer 1 throughout leads from 4 to 10, 11 and 6. Page 5 was never shown, so its answer is
    // still 0 and the run closes on page 9 rather than 8.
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
    // Page 7 appears although the level is only Intermediate, because system 2 always gets the
    // discard page. Page 7 in turn leads to closing page 8.
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_05", "QD_06", "QD_07", "QD_08"}));
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Two Over One - Intermediate"));
    // This system is never asked for a notrump range, so the value comes from the base profile.
    EXPECT_EQ(Value(NS(), ONE_NT_OPENING_RANGE), ONE_NT_15_17);
    // Both levels files hold the level of page 06.
    NFile const file = OrvellFileUtils::GetPairProfileFile(Name(NORTH_SOUTH), true);
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        sPairProfile levels;
        ASSERT_TRUE(OrvellFileUtils::LoadPairProfileLevels(OrvellFileUtils::GetLevelsFile(file, side, true), &levels));
        // Answer 3 on page 6 stands for level 5, and mGetAllSame confirms that no part of the
        // levels was left at another value.
        EXPECT_EQ(levels.m_playingLevel.m_biddingLevel, 5);
        EXPECT_TRUE(levels.m_playingLevel.mGetAllSame());
    }
    // Answer 2 on page 7 sets both entries, and they have to survive the save and the reload in
    // Finish.
    EXPECT_EQ(NS().m_aOldSignalsGeneral[6], 1);
    EXPECT_EQ(NS().m_aOldSignalsGeneral[7], 1);
}

TEST_F(FirstRunTest, AcolPaths) {
    // Page 14 opens on 12-14 for Acol; the basic Acol openings keep that range.
    EXPECT_EQ(RunWith({{4, {4}}, {16, {1}}}), COrvellFirstRun::kClosingPageBasic);
    // Answer 1 on page 16 loads the Basic profile directly, so page 5 does not appear in the
    // route.
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_14", "QD_16", "QD_06", "QD_09"}));
    EXPECT_EQ(initial[1], 1);
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Acol (Standard English) - Basic"));
    EXPECT_EQ(Value(NS(), ONE_NT_OPENING_RANGE), ONE_NT_12_14);
}

TEST_F(FirstRunTest, AcolStrongTwosWithMultiRomanAndABackStep) {
    // Page 17 answered 4 goes back to a fresh page 16; then strong twos with Multi Roman.
    EXPECT_EQ(RunWith({{4, {4}}, {16, {4, 4}}, {17, {4, 3}}, {5, {3}}}), COrvellFirstRun::kClosingPageAdvanced);
    // The first 4 on page 17 returns to page 16, and the second visit answers 3. Page 5 then gives
    // Advanced, which adds page 7 and closes on page 8.
    EXPECT_EQ(Pages(), (std::vector<QString>{"QD_04", "QD_14", "QD_16", "QD_17", "QD_16", "QD_17", "QD_05", "QD_06",
                                             "QD_07", "QD_08"}));
    EXPECT_EQ(initial[4], 1);  // the second page 16 starts afresh
    EXPECT_EQ(Value(NS(), BIDDING_SYSTEM), ACOL);
    // Multi Roman is a strong-two convention: it comes with the strong twos the page is about.
    EXPECT_EQ(Value(NS(), TWO_LEVEL_OPENINGS), STRONG_TWOS);
    EXPECT_EQ(Value(NS(), ARTIFICIAL_TWO_LEVEL_OPENINGS), MULTI_ROMAN);
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Custom Acol (Standard English) - Advanced"));
}

// Each system's answers, read back from the saved profile: the system, its
// two-level openings, its notrump range and the conventions the answers imply.
TEST_F(FirstRunTest, EachSystemsAnswersAreInTheSavedCard) {
    using tSlots = std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>>;
    // Pages missing from answers keep their initial choice, so an empty map is the route of pure
    // confirmation. The name is given without the "Custom " prefix, and also lists further card
    // slots that the base profile or the answers should have set.
    struct sCase {
        char const* what;
        std::map<int, std::vector<int>> answers;
        char const* name;
        eBiddingConventionCardValue system, twos, notrump;
        tSlots also;
    } const cases[] = {
        {"weak twos", {}, "Std Am with Weak Two Bids", STANDARD_AMERICAN, WEAK_TWOS, ONE_NT_15_17,
         {{JACOBY_TRANSFERS, IS_OFF}, {NEGATIVE_DOUBLES, IS_ON}}},
        {"weak twos and transfers", {{11, {2}}}, "Std Am with Weak Two Bids", STANDARD_AMERICAN, WEAK_TWOS,
         ONE_NT_15_17, {{JACOBY_TRANSFERS, IS_ON}}},
        {"SAYC", {{11, {3}}, {12, {2}}}, "SAYC - Intermediate", SAYC, WEAK_TWOS, ONE_NT_15_17,
         {{JACOBY_TRANSFERS, IS_ON}, {RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION}, {NEGATIVE_DOUBLES, IS_ON}}},
        {"strong twos, 16-18", {{10, {2}}, {13, {1}}}, "Std Am with Strong Two Bids", STANDARD_AMERICAN, STRONG_TWOS,
         ONE_NT_16_18, {}},
        {"strong twos, 15-17", {{10, {2}}, {13, {2}}}, "Std Am with Strong Two Bids", STANDARD_AMERICAN, STRONG_TWOS,
         ONE_NT_15_17, {}},
        {"Goren", {{4, {3}}}, "Goren", STANDARD_AMERICAN, STRONG_TWOS, ONE_NT_16_18, {{GOREN, IS_ON}}},
        // Systems that never ask the notrump question keep their base profile's range:
        // Precision's 1NT stays below its strong 1C at every level.
        {"Two Over One", {{4, {2}}, {5, {3}}}, "Two Over One - Advanced", TWO_OVER_ONE, WEAK_TWOS, ONE_NT_15_17,
         {{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT}, {JACOBY_TRANSFERS, IS_ON}}},
        {"Acol", {{4, {4}}, {16, {1}}}, "Acol (Standard English) - Basic", ACOL, WEAK_TWOS, ONE_NT_12_14,
         {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION}, {TWO_NT_OPENING_RANGE, TWO_NT_20_22}}},
        {"Acol, weak twos", {{4, {4}}, {16, {2}}, {5, {2}}}, "Acol (Standard English) - Intermediate", ACOL, WEAK_TWOS,
         ONE_NT_12_14, {{JACOBY_TRANSFERS, IS_ON}}},
        {"Acol, Benjamin, 15-17", {{4, {4}}, {14, {2}}, {16, {3}}, {5, {1}}}, "Acol (Standard English) - Basic", ACOL,
         BENJAMIN, ONE_NT_15_17, {}},
        {"Acol, strong twos with Multi", {{4, {4}}, {16, {4}}, {17, {2}}, {5, {2}}},
         "Acol (Standard English) - Intermediate", ACOL, STRONG_TWOS, ONE_NT_12_14,
         {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}}},
        {"Precision", {{4, {5}}, {5, {1}}}, "Precision - Basic", PRECISION, WEAK_TWOS, ONE_NT_14_16,
         {{JACOBY_TRANSFERS, IS_ON}}},
        {"Precision, advanced", {{4, {5}}, {5, {3}}}, "Precision - Advanced", PRECISION, WEAK_TWOS, ONE_NT_14_16, {}},
        {"La Majeure", {{4, {6}}, {14, {2}}, {15, {1}}}, "La Majeure Cinq - Basic", LA_MAJEURE, STRONG_TWOS,
         ONE_NT_15_17, {{POINT_COUNTING_METHOD, LA_MAJEURE_POINT_COUNT}, {NEGATIVE_DOUBLES, IS_ON}}},
        {"La Majeure, Benjamin", {{4, {6}}, {15, {3}}, {5, {2}}}, "La Majeure Cinq - Intermediate", LA_MAJEURE,
         BENJAMIN, ONE_NT_16_18, {{POINT_COUNTING_METHOD, LA_MAJEURE_POINT_COUNT}}},
        {"Forum D, weak twos", {{4, {7}}, {14, {2}}, {15, {2}}, {5, {3}}}, "Forum D - Advanced", FORUM_D, WEAK_TWOS,
         ONE_NT_15_17, {{POINT_COUNTING_METHOD, FORUM_D_POINT_COUNT}, {DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS}}},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous application goes first, then the recorded answers and boxes. Otherwise one
        // case's profile name or pages would leak into the next, and a custom profile left on disk
        // would bring up the question about replacing it.
        app.reset();
        initial.clear();
        boxes.Clear();
        // A fresh start each time: no profile of the user's, no settings naming one.
        QDir(dir.path() + "/user").removeRecursively();
        QFile::remove(dir.path() + "/settings.ini");
        ASSERT_NE(RunWith(c.answers), 0);
        EXPECT_TRUE(boxes.GetTexts().empty()) << "a base profile was not read";
        NString const custom = NString("Custom ") + NString(c.name);
        EXPECT_EQ(Name(NORTH_SOUTH), custom);
        EXPECT_EQ(Name(EAST_WEST), custom);
        sPairProfile saved;
        // The card is read from the file into a separate object, so these checks prove what was
        // stored and not merely what the live state holds.
        ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(OrvellFileUtils::GetPairProfileFile(custom, true), EAST_WEST, &saved));
        EXPECT_EQ(Value(saved, BIDDING_SYSTEM), c.system);
        EXPECT_EQ(Value(saved, TWO_LEVEL_OPENINGS), c.twos);
        EXPECT_EQ(Value(saved, ONE_NT_OPENING_RANGE), c.notrump);
        for (auto const& [slot, value] : c.also) {
            EXPECT_EQ(Value(saved, slot), value) << CBiddingConventionCard::m_aSlotStrings[slot];
        }
        // Both partnerships play what was saved.
        EXPECT_EQ(NS().m_conventionCard.mValues(), saved.m_conventionCard.mValues());
        EXPECT_EQ(EW().m_conventionCard.mValues(), saved.m_conventionCard.mValues());
    }
}

// Every profile the questionnaire and the default options name is shipped
// under the name each interface language looks it up by, and loads as the
// system its name says.
TEST_F(FirstRunTest, EveryProfileTheProgramNamesIsShippedInEveryLanguage) {
    // Three single profiles are listed here; the loop below adds six systems at three levels each,
    // which makes 21 names per language.
    std::vector<std::pair<QString, eBiddingConventionCardValue>> names{
        {"Goren", STANDARD_AMERICAN}, {"Std Am with Weak Two Bids", STANDARD_AMERICAN},
        {"Std Am with Strong Two Bids", STANDARD_AMERICAN}};
    for (auto const& [system, value] : std::vector<std::pair<QString, eBiddingConventionCardValue>>{
             {"SAYC", SAYC}, {"Two Over One", TWO_OVER_ONE}, {"Acol (Standard English)", ACOL},
             {"Precision", PRECISION}, {"La Majeure Cinq", LA_MAJEURE}, {"Forum D", FORUM_D}}) {
        for (char const* level : {"Basic", "Intermediate", "Advanced"}) names.emplace_back(system + " - " + level, value);
    }
    for (eGuiLang language : {GUI_LANG_ENGLISH, GUI_LANG_GERMAN, GUI_LANG_FRENCH}) {
        // The language has to be switched before the lookup names are built, because NBundleString
        // translates each name for the current language.
        NLocalization::SetLanguage(COrvellOptions::uLanguageCode(language));
        std::vector<std::pair<NString, eBiddingConventionCardValue>> lookups;
        for (auto const& [name, system] : names) lookups.emplace_back(NString(NBundleString(name)), system);
        QVariantMap const defaults = COrvellOptions::uDefaultPreferences(language);
        // The default profile is checked too, and its system depends on the language: Forum D for
        // German, La Majeure for French, Standard American for English.
        lookups.emplace_back(NString(defaults.value(kPrefPairProfNameNSKey).toString()),
                             language == GUI_LANG_GERMAN ? FORUM_D
                             : language == GUI_LANG_FRENCH ? LA_MAJEURE : STANDARD_AMERICAN);
        for (auto const& [name, system] : lookups) {
            SCOPED_TRACE(name.GetUTF8());
            EXPECT_TRUE(OrvellFileUtils::IsShippedPairProfile(name));
            sPairProfile profile;
            ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(name, NORTH_SOUTH, &profile));
            EXPECT_EQ(Value(profile, BIDDING_SYSTEM), system);
        }
    }
    // A German start says and saves its names in German.
    RunWith({{4, {7}}, {15, {2}}, {5, {3}}}, GUI_LANG_GERMAN);
    // Page 15 answered 2 leads to page 5, where 3 picks "Forum D - Advanced". Both the prefix and
    // the level are translated in the saved name.
    EXPECT_EQ(Name(NORTH_SOUTH), NString("Eigene Forum D - Fortgeschritten"));
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// Page 12 answered 2 asks for the SAYC profile just deleted. ChooseBase then puts the former name
// back and the run goes on with the profile in use, so exactly one message appears and the card
// remains Standard American.
TEST_F(FirstRunTest, ABaseProfileThatCannotBeReadIsReported) {
    ASSERT_TRUE(QFile::remove(dir.path() + "/resources/PairProfiles/SAYC - Intermediate.ovp"));
    RunWith({{11, {3}}, {12, {2}}});
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    // The message names the profile that could not be read and the one the answers went on from.
    EXPECT_TRUE(boxes.GetTexts()[0].contains("\"SAYC - Intermediate\"")) << boxes.GetTexts()[0].toStdString();
    EXPECT_TRUE(boxes.GetTexts()[0].contains("\"Std Am with Strong Two Bids\""));
    EXPECT_EQ(Value(NS(), BIDDING_SYSTEM), STANDARD_AMERICAN);
}

// A profile of the custom name is replaced only with the person's yes; a no
// keeps it byte for byte and saves the answers under a free name.
TEST_F(FirstRunTest, AnExistingCustomProfileIsReplacedOnlyWithAYes) {
    NString const custom("Custom Std Am with Weak Two Bids");
    QString const path = dir.path() + "/user/PairProfiles/" + custom.ToQString() + ".ovp";
    QByteArray const mine = "my own agreements\n";
    // The second button is No and the first is Yes. Both rounds start from the same hand-written
    // file, so any difference in the outcome comes from the answer alone.
    for (int answer : {kMessageBoxSecondButton, kMessageBoxFirstButton}) {
        SCOPED_TRACE(answer);
        app.reset();
        boxes.Clear();
        QDir(dir.path() + "/user").removeRecursively();
        QFile::remove(dir.path() + "/settings.ini");
        QDir().mkpath(dir.path() + "/user/PairProfiles");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mine);
        file.close();
        // The reply is set up before the run, because Finish asks its question during it.
        boxes.Answer(answer);
        RunWith({});
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        // Finish combines the button style with a caution icon; the mask drops the icon bits so
        // that only the buttons are compared.
        EXPECT_EQ(boxes.GetShown()[0].request.type & 0xF0, kMessageBoxButtonsYesNo);
        EXPECT_TRUE(boxes.GetTexts()[0].contains(custom.ToQString()));
        // The file is read again from disk, since only its bytes show whether the person's own
        // content was kept.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray const now = file.readAll();
        file.close();
        if (answer == kMessageBoxSecondButton) {
            EXPECT_EQ(now, mine);
            EXPECT_EQ(Name(NORTH_SOUTH), custom + NString(" copy"));
            EXPECT_TRUE(OrvellFileUtils::GetPairProfileFile(custom + NString(" copy"), true).IsFile());
        } else {
            EXPECT_NE(now, mine);
            EXPECT_EQ(Name(NORTH_SOUTH), custom);
        }
        // Whichever name was used, the answers themselves must have reached the live profile.
        EXPECT_EQ(Value(NS(), TWO_LEVEL_OPENINGS), WEAK_TWOS);
    }
}

// French starts the first page on answer 6, which leads to the notrump page. No preset applies
// there, as that is kept for Acol, so it opens on 3 (16-18), and page 15 follows.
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
    // Taken before the run, because ChooseBase changes the North-South name in the options long
    // before Finish tries to save.
    NString const before = Name(NORTH_SOUTH);
    // A file where the profiles folder should be: nothing can be written into it.
    QFile blocker(dir.path() + "/user/PairProfiles");
    QDir().mkpath(dir.path() + "/user");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The dialogs are ended directly, without ProcessCommand, so each page returns the answer it
    // opened with and the route is that of pure confirmation.
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kCommandOK); });
    // The closing page is still returned after a failed save; the failure shows only in the
    // message and in the restored names.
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
    // Seven buttons match the answers 1 to 7 that the flow tells apart on this page; another
    // button would shift or extend that numbering.
    EXPECT_EQ(page->GetAnswerCount(), 7);
    page->resize(520, 380);
    page->show();
    EXPECT_FALSE(NScreenshot::Save(*page, "questionnaire_first_page").isEmpty());
    // Every page of the flow exists; the closing pages have no answers.
    for (int number : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        std::unique_ptr<CQDPage> other(CQDPage::Create(number, GUI_LANG_ENGLISH));
        ASSERT_NE(other, nullptr) << number;
        // Show relies on this count: a page with no buttons counts as answered with 1, which lets
        // the closing pages pass as shown.
        EXPECT_EQ(other->GetAnswerCount() == 0, number == 8 || number == 9) << number;
    }
}

}  // namespace
