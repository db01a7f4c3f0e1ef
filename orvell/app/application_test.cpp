/*
 * Drives a whole application object through start-up, menu commands, printing and quitting, and
 * checks what the user would see, hear and find on disk. The StartupTest cases make the
 * application themselves through App() or Initialized(), often after laying out files in the
 * fixture's folder, and those that repeat a start drop the old application with app.reset() first.
 * The CommandTest cases begin with an initialized application and send it commands through Post().
 * Results are read from the fixture's shared recorders, boxes for messages, dialogs and file
 * panels and played for sounds, and from the options, session and files left behind.
 */
#include "orvell/app/application.h"

#include <optional>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include "kit/localization.h"
#include "kit/screenshot.h"
#include "orvell/app/first_run.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/sound_listener_test_support.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

using namespace OrvellCommands;

// Expected messages are looked up by their number in the string table, so a changed wording there
// does not break the checks.
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

using StartupTest = ShellFixture;

TEST_F(StartupTest, FirstStartRunsTheQuestionnaireBeforeTheWindowAndGreetsAfterIt) {
    CApplication& app = App();
    // Both flags start at the value that fails the checks after Run(), so a questionnaire that
    // never shows QD_04 cannot pass unnoticed.
    bool markedBeforeFirstPage = false;
    bool windowDuringQuestionnaire = true;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (dialog.GetDialogName() == "QD_04") {
            // Read while the page is still open: the run mark must already be stored at this
            // moment, not merely by the time Run() returns.
            markedBeforeFirstPage = app.GetPreferences().GetValueUInt32(kPrefWhichRunKey) == 1;
            windowDuringQuestionnaire = app.GetMainWindow() != nullptr && app.GetMainWindow()->GetWindow()->isVisible();
            EXPECT_TRUE(app.GetPreferences().GetValueBoolean(kSUBridgeOrvellKey));
        }
        // Checked on each dialog, since the greeting may come only after the last page has closed.
        EXPECT_TRUE(played.empty());
        // OK on each page leads along the one path listed below, from QD_04 to QD_09; another
        // answer could lead to other pages.
        dialog.EndWithCommand(kCommandOK);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.GetStartupStages(),
              (std::vector<QString>{"properties", "folders", "options", "pair profiles", "statistics", "questionnaire",
                                    "main window", "greeting"}));
    EXPECT_TRUE(markedBeforeFirstPage);
    EXPECT_FALSE(windowDuringQuestionnaire);
    EXPECT_EQ(boxes.GetDialogs(), (std::vector<QString>{"QD_04", "QD_10", "QD_11", "QD_06", "QD_09"}));
    EXPECT_TRUE(app.GetMainWindow()->GetWindow()->isVisible());
    EXPECT_EQ(played, std::vector<std::string>{"welcome-1"});
    // The same key was true while QD_04 was open, so it has to be switched off again before Run()
    // returns.
    EXPECT_FALSE(app.GetPreferences().GetValueBoolean(kSUBridgeOrvellKey));
}

// A settings file that cannot be read (empty, cut short, random bytes, UTF-16)
// has lost the first-start mark. Without a profile of the user's the questions
// come back after a message that says so; with one, only after the person's
// yes, and the profile is never replaced without a second yes.
TEST_F(StartupTest, ADamagedSettingsFileNeverCostsTheUsersProfile) {
    // WhichRun stands last on purpose: the cut-short variant ends in the middle of that key, after
    // "Whi", and so loses the mark while the lines before it stay whole.
    QByteArray const good =
        "[General]\nCardFaces=2\nPairProfileNameEW=Goren\nPairProfileNameNS=Goren\nWhichRun=1\n";
    QByteArray random;
    // A fixed formula gives the same bytes on each run, so a failure can be repeated: i = 0 gives
    // 13, i = 1 gives 7932 % 251 = 151. Values stay between 0 and 250.
    for (int i = 0; i < 300; ++i) random.append(static_cast<char>((i * 7919 + 13) % 251));
    QString const text = QString::fromLatin1(good);
    // The length is given because the two bytes are the UTF-16 byte order mark, not text. utf16()
    // yields units of two bytes each, hence the size times 2 below.
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<char const*>(text.utf16()), text.size() * 2);
    // The optional keeps two cases apart: an empty QByteArray writes a settings file of no bytes,
    // which counts as damaged, while nullopt writes no file at all, as on a real first start.
    std::vector<std::pair<char const*, std::optional<QByteArray>>> const damages{
        {"empty", QByteArray()}, {"cut short", good.left(good.indexOf("WhichRun") + 3)}, {"random bytes", random},
        {"UTF-16", utf16}, {"no settings file", std::nullopt}};
    // North-South end up with this very name after the questionnaire when the user has no profile,
    // as the last check of the loop shows. A profile of the user's under it is therefore right in
    // the way of the answers.
    NString const mine("Custom Std Am with Weak Two Bids");
    QString const profilePath = dir.path() + "/user/PairProfiles/" + mine.ToQString() + ".ovp";
    QByteArray const agreements = "my own agreements\n";
    // The answers given: to the question whether to answer the questions again,
    // then to replacing the profile.
    struct sCase {
        // The second case declines the questions, so there is no second message to answer. The
        // third accepts them but refuses to replace the profile, which must send the answers to a
        // copy.
        bool ownProfile;
        std::vector<int> answers;
    } const cases[] = {{false, {}}, {true, {kMessageBoxSecondButton}},
                       {true, {kMessageBoxFirstButton, kMessageBoxSecondButton}}};
    for (auto const& [damage, contents] : damages) {
        for (sCase const& c : cases) {
            SCOPED_TRACE(std::string(damage) + (c.ownProfile ? ", own profile, answers " + std::to_string(c.answers.size())
                                                             : ", no profile of the user's"));
            // The old application has to go before the files are swapped, so that App() further
            // down makes a new one that starts from this round's files.
            app.reset();
            QFile::remove(dir.path() + "/settings.ini");
            if (contents) {
                QFile settings(dir.path() + "/settings.ini");
                ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
                settings.write(*contents);
            }
            // Without this a " copy" profile from an earlier round would still be there and spoil
            // the check that one appears only when the questions were answered.
            QDir(dir.path() + "/user").removeRecursively();
            if (c.ownProfile) {
                QDir().mkpath(dir.path() + "/user/PairProfiles");
                QFile profile(profilePath);
                ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
                profile.write(agreements);
            }
            // A script made anew for each round, so that the texts and dialogs read below belong
            // to this start alone.
            NScriptedMessageBoxes script;
            for (int answer : c.answers) script.Answer(answer);
            CApplication& a = App();
            ASSERT_EQ(a.Run(), 0);
            std::vector<QString> const texts = script.GetTexts();
            // A file that is present but unreadable counts as lost, even an empty one; a missing
            // file does not, since nothing was there to lose.
            bool const settingsLost = contents.has_value();
            // A plain first start, with neither a damaged file nor a profile to protect, must go
            // to the questions without any message.
            if (!settingsLost && !c.ownProfile) {
                EXPECT_TRUE(texts.empty());
            } else {
                ASSERT_FALSE(texts.empty());
                // The first message says what was lost and what is kept.
                EXPECT_EQ(texts[0].contains(Text(9402).arg(a.GetPreferences().GetFileName())), settingsLost);
                EXPECT_EQ(texts[0].contains(Text(9404)), c.ownProfile);
                // The mask leaves just the bits that choose the buttons. There is something to
                // decide only when a profile is at stake; otherwise the message merely informs.
                EXPECT_EQ(script.GetShown()[0].request.type & 0xF0,
                          c.ownProfile ? kMessageBoxButtonsYesNo : kMessageBoxButtonsOK);
            }
            // The order of the two tests matters: the first case has no answers, and front() on an
            // empty vector is undefined. The result is true for the first and third cases and
            // false for the second.
            bool const asked = !c.ownProfile || c.answers.front() == kMessageBoxFirstButton;
            EXPECT_EQ(script.GetDialogs().empty(), !asked);
            // The mark is written again even when the user declined the questions, so the next
            // start does not count as a first one.
            EXPECT_EQ(a.GetPreferences().GetValueUInt32(kPrefWhichRunKey), 1u);
            if (c.ownProfile) {
                QFile profile(profilePath);
                ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
                // Compared byte for byte, after a declined questionnaire as well as after a
                // refused replacement.
                EXPECT_EQ(profile.readAll(), agreements);
                // The answers, when given, went to a new name.
                EXPECT_EQ(OrvellFileUtils::GetPairProfileFile(mine + NString(" copy"), true).IsFile(), asked);
            } else {
                EXPECT_EQ(a.GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH), mine);
            }
        }
    }
}

// A profile or levels file of the user's that cannot be read is reported at
// the start, naming the profile, why, and the profile played instead for the
// session; the settings go on naming the user's profile, and the damaged file
// is left as it is.
TEST_F(StartupTest, AProfileThatCannotBeReadIsReportedWithTheOneUsedInstead) {
    QDir().mkpath(dir.path() + "/user/PairProfiles");
    sPairProfile mine;
    // Acol differs from the Standard American of the profile used instead, so the bidding system
    // found in the session tells which of the two was really loaded.
    mine.m_conventionCard.mSet(BIDDING_SYSTEM, ACOL, false);
    // Both partnerships name this one profile file, but the levels file beside it serves
    // North-South alone. That is why the two kinds of damage reach different sides.
    QString const profile = dir.path() + "/user/PairProfiles/Mine.ovp";
    QString const levels = dir.path() + "/user/PairProfiles/Mine-ns.ovl";
    struct sCase {
        char const* what;
        bool damagedProfile;
    } const cases[] = {{"a signal block cut short", true}, {"a level above the highest", false}};
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        app.reset();
        boxes.Clear();
        // Both files are written afresh in each round, so that only the file picked below is
        // damaged and the other one stays readable.
        ASSERT_TRUE(OrvellFileUtils::SavePairProfile(NFile(profile), mine));
        ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(NFile(levels), mine));
        QFile file(c.damagedProfile ? profile : levels);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        // The marker is 18 characters long, so 22 characters after it survive: the signal block
        // has begun but is cut off before its end.
        if (c.damagedProfile) text = text.left(text.indexOf("#START_NEW_SIGNALS") + 40);
        else text.replace("0\t; bidding level", "1000\t; bidding level");
        // The file is emptied before writing because the damaged text can be shorter than the old
        // one, whose tail would otherwise remain and partly mend the damage.
        file.resize(0);
        file.write(text);
        file.close();
        CApplication& a = App();
        // The names must be stored before InitializeSelf(), which loads the profiles they name.
        // They are set in each round because the round before ended with "Chosen" stored for
        // North-South.
        a.GetPreferences().SetValue(kPrefPairProfNameNSKey, QStringLiteral("Mine"));
        a.GetPreferences().SetValue(kPrefPairProfNameEWKey, QStringLiteral("Mine"));
        a.InitializeProperties({"en"});
        ASSERT_EQ(a.InitializeSelf(), 0);
        // One message even when both sides fail: the two partnerships share it, joined by " / ",
        // and are not reported one after the other.
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        NString const fallback("Std Am with Strong Two Bids");
        // A damaged profile file fails both partnerships; North-South's levels file only North-South.
        QString const sides = c.damagedProfile ? Text(8144) + " / " + Text(8145) : Text(8144);
        EXPECT_EQ(boxes.GetShown()[0].request.text, Text(9405).arg("Mine", sides, fallback.ToQString()));
        EXPECT_FALSE(boxes.GetShown()[0].request.explanation.isEmpty());
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            // With only North-South's levels damaged, East-West must go on with "Mine" and its
            // Acol card, undisturbed by the other side's failure.
            bool const failed = c.damagedProfile || side == NORTH_SOUTH;
            EXPECT_EQ(a.GetOrvellOptions()->GetPairProfileName(side), failed ? fallback : NString("Mine"));
            // Options and preferences disagree on purpose here: the options give the name played
            // in this session, the preferences the name to try again at the next start.
            EXPECT_EQ(a.GetPreferences().GetValueString(side == NORTH_SOUTH ? kPrefPairProfNameNSKey : kPrefPairProfNameEWKey),
                      QStringLiteral("Mine"));
            EXPECT_EQ(CApplication::GetOrvellState()->m_pairProfiles[side].m_conventionCard.mValue(BIDDING_SYSTEM),
                      failed ? STANDARD_AMERICAN : ACOL);
        }
        QFile kept(c.damagedProfile ? profile : levels);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Text holds the damaged content as written, so any repair or rewriting of the file during
        // the start shows up here.
        EXPECT_EQ(kept.readAll(), text);
        // A choice of profile during the session is stored as usual.
        a.GetOrvellOptions()->SetPairProfileName(NORTH_SOUTH, NString("Chosen"));
        // The name used instead must not hide a later choice: from here on the options and the
        // stored preference agree again.
        EXPECT_EQ(a.GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH), NString("Chosen"));
        EXPECT_EQ(a.GetPreferences().GetValueString(kPrefPairProfNameNSKey), QStringLiteral("Chosen"));
    }
    // Once the files are mended, the next start plays the user's own profile again.
    app.reset();
    boxes.Clear();
    ASSERT_TRUE(OrvellFileUtils::SavePairProfile(NFile(profile), mine));
    ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(NFile(levels), mine));
    CApplication& a = App();
    // Only North-South's name is set again, as it alone was changed to "Chosen" above.
    a.GetPreferences().SetValue(kPrefPairProfNameNSKey, QStringLiteral("Mine"));
    a.InitializeProperties({"en"});
    ASSERT_EQ(a.InitializeSelf(), 0);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(CApplication::GetOrvellState()->m_pairProfiles[NORTH_SOUTH].m_conventionCard.mValue(BIDDING_SYSTEM), ACOL);
}

// The stored run mark of 1 is what makes this a later start. With the greetings off as well, Run()
// has to finish without a dialog, a message or a sound.
TEST_F(StartupTest, ALaterStartSkipsTheQuestionnaire) {
    CApplication& app = App();
    app.GetPreferences().SetValue(kPrefWhichRunKey, 1);
    app.GetPreferences().SetValue(kPrefSoundGreetingsKey, false);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(boxes.GetDialogs().empty());
    EXPECT_EQ(app.GetQuestionnaireEnding(), 0);
    EXPECT_TRUE(played.empty());  // greetings switched off
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// Run() goes on to the greeting although no window could be made, and hands the failure back as
// its result instead of stopping halfway.
TEST_F(StartupTest, WithoutAMainWindowTheGreetingStillPlaysAndTheStartReportsIt) {
    CApplication& app = App(false);
    app.GetPreferences().SetValue(kPrefWhichRunKey, 1);
    EXPECT_EQ(app.Run(), kCommandNoWindow);
    EXPECT_EQ(played, std::vector<std::string>{"welcome-1"});
}

TEST_F(StartupTest, TheRememberedWindowSizeIsUsedFrom800By600AndTheWindowStaysOnTheScreen) {
    struct Case {
        // Each rejected case falls short in one dimension only: 799 by 700 in width, 900 by 599 in
        // height. Both limits must therefore hold together, and 800 by 600 itself is accepted.
        double width, height;
        bool applied;
    } const cases[] = {{799, 700, false}, {900, 599, false}, {800, 600, true}, {1000, 700, true}, {5000, 4000, true}};
    QSize const screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (Case const& c : cases) {
        app.reset();
        CApplication& a = Initialized();
        // Width and height are the third and fourth numbers of the stored list.
        a.GetPreferences().SetValue(kPrefMainWindowSizeKey, QVariantList{20.0, 30.0, c.width, c.height});
        ASSERT_EQ(CApplication::CreateWindow(), 0);
        QWidget const* window = a.GetMainWindow()->GetWindow();
        // Applied, or else the window's own size; either kept within the screen.
        QSize const margins = window->frameGeometry().size() - window->size();
        QSize const wanted = c.applied ? QSize(static_cast<int>(c.width), static_cast<int>(c.height)) : QSize(1024, 720);
        // On a screen of 1280 by 1024 with a title bar of 30 and no side borders, 5000 by 4000
        // becomes 1280 by 994. The default of 1024 by 720 is held to the same limit.
        QSize const expected(std::min(wanted.width(), screen.width() - margins.width()),
                             std::min(wanted.height(), screen.height() - margins.height()));
        EXPECT_EQ(window->size(), expected) << c.width << "x" << c.height;
        QRect const area = QGuiApplication::primaryScreen()->availableGeometry();
        // A fitting size is not enough: from its stored position a large window could still reach
        // over the edge, so the frame's place is checked too.
        EXPECT_TRUE(area.contains(window->frameGeometry())) << c.width << "x" << c.height << " " << window->geometry().x()
                                                       << "," << window->geometry().y();
    }
}

// Options loaded from a file are played at once: both partnerships' profiles
// are the ones the file names, and the statistics it switches on run (those
// it switches off stop).
TEST_F(StartupTest, LoadedOptionsArePlayedAtOnce) {
    NString const twoOverOne("Two Over One - Intermediate");
    NString const acol("Acol (Standard English) - Basic");
    CApplication& a = App();
    a.InitializeProperties({"en"});
    for (char const* key : {kPrefPairProfNameNSKey, kPrefPairProfNameEWKey}) {
        a.GetPreferences().SetValue(key, twoOverOne.ToQString());
    }
    ASSERT_EQ(a.InitializeSelf(), 0);
    COrvellOptions& options = *a.GetOrvellOptions();
    COrvellState& session = *CApplication::GetOrvellState();
    // These assertions fix the starting point. The load must change each of these values, or the
    // checks at the end would prove nothing.
    ASSERT_EQ(session.m_pairProfiles[NORTH_SOUTH].m_conventionCard.mValue(BIDDING_SYSTEM), TWO_OVER_ONE);
    // South's statistics are kept, North's not.
    ASSERT_TRUE(session.m_statistics[SOUTH].m_enabled);
    ASSERT_FALSE(session.m_statistics[NORTH].m_enabled);
    // The file names Acol for both sides and keeps North's statistics, not South's.
    QString const path = dir.path() + "/Acol.borvellopt";
    // The options file is made by the program itself: the wanted options are set, saved, and then
    // put back, so that the later load has real differences to bring in.
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) options.SetPairProfileName(side, acol);
    options.SetPlayerStatsEnabled(NORTH, true);
    options.SetPlayerStatsEnabled(SOUTH, false);
    ASSERT_EQ(options.SaveToFile(NFile(path)), COrvellOptions::kStatusOK);
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) options.SetPairProfileName(side, twoOverOne);
    options.SetPlayerStatsEnabled(NORTH, false);
    options.SetPlayerStatsEnabled(SOUTH, true);

    // The file panel's answer must be waiting before the command runs, because the command asks
    // for the path while it is being handled.
    boxes.AnswerFile(path);
    EXPECT_EQ(a.DoEventCommandProcess(NCommand{kLoadOptions}), kCommandHandled);
    EXPECT_TRUE(boxes.GetTexts().empty());
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        EXPECT_EQ(options.GetPairProfileName(side), acol);
        // The name in the options could change without its profile being loaded, so the card in
        // the session is checked as well.
        EXPECT_EQ(session.m_pairProfiles[side].m_conventionCard.mValue(BIDDING_SYSTEM), ACOL) << side;
    }
    EXPECT_TRUE(session.m_statistics[NORTH].m_enabled);
    EXPECT_FALSE(session.m_statistics[SOUTH].m_enabled);
}

// The Help menu ends in the program's own pages (its help and its release
// notes); the about box, centred on the game window, opens the web site from
// its first button and stays until OK.
TEST_F(StartupTest, TheHelpMenuOpensThePagesAndTheAboutBoxTheWebSite) {
    // The pages are linked into the fixture's resources before the application is made, so that
    // the file handed to the page opener can really be read.
    QFile::link(QStringLiteral(ORVELL_RESOURCES_DIR "/html"), dir.path() + "/resources/html");
    CApplication& a = Initialized();
    ASSERT_EQ(CApplication::CreateWindow(), 0);
    QWidget* const window = a.GetMainWindow()->GetWindow();
    // Off the screen's centre, inside the screen.
    window->setGeometry(20, 30, 500, 400);
    auto* help = window->findChild<QMenu*>(QStringLiteral("menuHelp"));
    ASSERT_NE(help, nullptr);
    std::vector<tFourCharCode> codes;
    // Separators carry no command and are skipped. The codes are compared in menu order, which
    // also makes back() below the release notes.
    for (QAction* action : help->actions()) {
        if (!action->isSeparator()) codes.push_back(NMenuCommands::GetCode(action));
    }
    EXPECT_EQ(codes, (std::vector<tFourCharCode>{kAbout, kWebSite, kReleaseNotes}));
    std::vector<QString> opened;
    // The opener records paths instead of starting a browser. It holds a reference to the local
    // vector, so it has to be taken out before the test ends.
    CApplication::SetPageOpener([&](QString const& path) {
        opened.push_back(path);
        return true;
    });
    help->actions().back()->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/html/release.html"))) << opened[0].toStdString();
    QFile page(opened[0]);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<title>Bridge Orvell"));

    bool stayed = false;
    QPoint offCentre(-1, -1);
    // This script does not end the dialog itself but clicks its real buttons, so that their wiring
    // is tried too. A failed ASSERT inside leaves only the lambda; the test itself goes on.
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto* box = dynamic_cast<QDialog*>(&dialog);
        ASSERT_NE(box, nullptr);
        box->show();
        NScreenshot::Save(*box, "about-box");
        offCentre = box->frameGeometry().center() - window->frameGeometry().center();
        auto* web = box->findChild<QPushButton*>(QStringLiteral("WebS0"));
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->text(), QStringLiteral("Web Site"));
        QTest::mouseClick(web, Qt::LeftButton);
        // Read between the two clicks: the box must still be open after the web button, and only
        // the OK click may close it.
        stayed = box->isVisible();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("ok0")), Qt::LeftButton);
    });
    EXPECT_EQ(a.DoEventCommandProcess(NCommand{kAbout}), kCommandHandled);
    EXPECT_EQ(boxes.GetDialogs(), std::vector<QString>{QStringLiteral("About Box")});
    // Two in all: the release notes opened from the menu earlier and now the web site.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], QStringLiteral("https://www.bridgeorvell.com/"));
    EXPECT_TRUE(stayed);
    // Within the title bar the offscreen frames leave out.
    EXPECT_LE(offCentre.manhattanLength(), 24) << offCentre.x() << "," << offCentre.y();
    // The opener is set on the class and not on one object, so it would otherwise go on pointing
    // at the vector destroyed with this test.
    CApplication::SetPageOpener(nullptr);
}

TEST_F(StartupTest, UserFoldersAreCreatedWhenFirstAskedFor) {
    CApplication& app = Initialized();
    QString const user = dir.path() + "/user/";
    EXPECT_FALSE(QDir(user + "PairProfiles").exists());
    EXPECT_FALSE(QDir(user + "Tournaments").exists());
    // Called for their effect: asking for a folder creates it, while initializing the application
    // alone leaves the user's folder without them.
    app.GetUserPairProfilesDir();
    app.GetUserStatisticsDir();
    app.GetUserTournamentScoresDir();
    EXPECT_TRUE(QDir(user + "PairProfiles").exists());
    EXPECT_TRUE(QDir(user + "Statistics").exists());
    EXPECT_TRUE(QDir(user + "Tournaments").exists());
}

// The windows reach the running program only through its services: the
// application must provide them from its making and withdraw them with it, or
// every window would work on no session, no options and no print target.
TEST_F(StartupTest, TheWindowsReachTheApplicationThroughItsServicesWhileItLives) {
    // Has to come before the first App() or Initialized() of this test, since making the
    // application is what registers the services.
    EXPECT_EQ(COrvellServices::Get(), nullptr);
    EXPECT_EQ(COrvellServices::GetOrvellState(), nullptr);
    CApplication& application = Initialized();
    COrvellServices* const services = COrvellServices::Get();
    // The application itself is the service object. The checks that follow compare addresses,
    // because an equal copy of the state or options would let windows and program drift apart.
    ASSERT_EQ(services, &application);
    ASSERT_NE(COrvellServices::GetOrvellState(), nullptr);
    EXPECT_EQ(COrvellServices::GetOrvellState(), CApplication::GetOrvellState());
    ASSERT_NE(COrvellServices::GetOrvellOptions(), nullptr);
    EXPECT_EQ(COrvellServices::GetOrvellOptions(), CApplication::GetOrvellOptions());
    EXPECT_EQ(&services->GetPreferences(), &application.GetPreferences());
    EXPECT_EQ(services->GetMainWindow(), application.GetMainWindow());
    EXPECT_EQ(services->GetUserPairProfilesDir().GetPath(), application.GetUserPairProfilesDir().GetPath());

    struct Page : CPrintable {
        int UpdatePrintDialog(PrintDialogKind, QPrinter&) override { return 0; }
        int PrintSelf(QPainter&, QPrinter&, int) override { return 0; }
    } page;
    services->SetPrintable(&page);
    EXPECT_EQ(application.GetPrintable(), &page);
    // The application holds a bare pointer to this local page, so it is withdrawn while the page
    // still exists.
    services->SetPrintable(nullptr);

    app.reset();
    EXPECT_EQ(COrvellServices::Get(), nullptr);
    EXPECT_EQ(COrvellServices::GetOrvellState(), nullptr);
    EXPECT_EQ(COrvellServices::GetOrvellOptions(), nullptr);
}

class CommandTest : public ShellFixture {
protected:
    CommandTest() {
        Initialized();
        App().GetMainWindow();
    }
    // Sends a command as the windows do and returns its result, which tells a handled command from
    // a dismissed one.
    int Post(tFourCharCode code) { return NWindowController::PostCommand(code); }
    // Asks the dispatcher for a command's enabled and checked state without carrying the command
    // out.
    NCommandState State(tFourCharCode code) { return NCommands::GetDispatcher().GetState(NCommand{code, false}); }
    // This and Session() dereference the application's static pointers, which are null once the
    // application is gone, so neither may be used after app.reset().
    COrvellOptions& Options() { return *CApplication::GetOrvellOptions(); }
    COrvellState& Session() { return *CApplication::GetOrvellState(); }
};

TEST_F(CommandTest, EveryCommandsStatus) {
    struct Case {
        tFourCharCode code;
        bool enabledNoGame;
        bool enabledInGame;
    } const cases[] = {
        {kLoadOptions, true, false},   {kSaveOptions, true, false},        {kResetOptions, true, false},
        {CardFacesCommand(0), false, false}, {CardFacesCommand(1), true, true}, {CardFacesCommand(6), true, true},
        {kPageSetup, true, true},      {kPrint, true, true},
        // Windows no part of the program provides yet cannot be opened.
        {kPairProfileNS, false, false}, {kStatistics, false, false},        {kUpdateSettings, false, false},
        {kGameOptions, false, false},  {kPlayingLevels, false, false},
        // The table's commands wait for a game.
        {FourCharCode("Hint"), false, false},
    };
    for (Case const& c : cases) {
        // Stage 0 stands for no game and stage 2 for a running one. The stage is set before each
        // query because the state is worked out when it is asked for.
        Session().m_sessionStage = 0;
        EXPECT_EQ(State(c.code).enabled, c.enabledNoGame) << FourCharCodeText(c.code);
        Session().m_sessionStage = 2;
        EXPECT_EQ(State(c.code).enabled, c.enabledInGame) << FourCharCodeText(c.code);
    }
    // With the windows provided, the profile windows follow the automatic play.
    App().SetWindowOpener(CApplication::kWindowPairProfileChooser, [](int) { return 0; });
    App().SetWindowOpener(CApplication::kWindowGameOptions, [](int) { return 0; });
    Session().m_sessionStage = 0;
    // The loop above found these same commands disabled at stage 0, so the openers set just before
    // are what enables them.
    EXPECT_TRUE(State(kPairProfileNS).enabled);
    EXPECT_TRUE(State(kGameOptions).enabled);
    Session().m_sessionStage = 2;
    EXPECT_FALSE(State(kGameOptions).enabled);

    // Check marks: the faces in use, and North as dummy.
    Options().SetCardFaces(CARD_FACES_GERMAN);
    // The check mark is optional, so the comparison asks for a mark that is present and on, or
    // present and off; a command without any mark would fail both.
    EXPECT_EQ(State(CardFacesCommand(3)).checked, std::optional<bool>(true));
    EXPECT_EQ(State(CardFacesCommand(2)).checked, std::optional<bool>(false));
    Options().SetNorthIsDummy(true);
    EXPECT_EQ(State(kNorthIsDummy).checked, std::optional<bool>(true));
}

TEST_F(CommandTest, CheckNowRunsTheUpdateCheckAsOneTheUserAskedFor) {
    // Without a checker the command has nothing to run and stays disabled. Once one is set it is
    // enabled even with a game running, unlike the game options.
    EXPECT_FALSE(State(kUpdateCheckNow).enabled);
    std::vector<bool> checks;
    App().SetUpdateChecker([&](bool background) {
        checks.push_back(background);
        return 0L;
    });
    Session().m_sessionStage = 2;
    EXPECT_TRUE(State(kUpdateCheckNow).enabled);
    EXPECT_EQ(Post(kUpdateCheckNow), kCommandHandled);
    // One single call, and with false for background: that is how the checker learns that the user
    // is waiting for an answer.
    EXPECT_EQ(checks, std::vector<bool>({false}));
}

TEST_F(CommandTest, CardFacesAndNorthAsDummyChangeTheirPreferences) {
    EXPECT_EQ(Post(CardFacesCommand(3)), kCommandHandled);
    EXPECT_EQ(Options().GetCardFaces(), CARD_FACES_GERMAN);
    // The command switches the setting over, so the old value is remembered and the check holds
    // whatever the default is.
    bool const before = Options().GetNorthIsDummy();
    EXPECT_EQ(Post(kNorthIsDummy), kCommandHandled);
    EXPECT_NE(Options().GetNorthIsDummy(), before);
}

TEST_F(CommandTest, SavingAndLoadingOptionsReportFailures) {
    // Dismissed panels: nothing written, 128.
    EXPECT_EQ(Post(kSaveOptions), kCommandDismissed);
    EXPECT_EQ(Post(kLoadOptions), kCommandDismissed);
    ASSERT_EQ(boxes.GetFileRequests().size(), 2u);
    EXPECT_TRUE(boxes.GetFileRequests()[0].save);
    EXPECT_EQ(boxes.GetFileRequests()[0].suggestedName, "OrvellOptions.borvellopt");
    EXPECT_EQ(boxes.GetFileRequests()[1].fileType, "com.bridgeorvell.borvell.options");
    // The panels' filter named for people.
    EXPECT_EQ(boxes.GetFileRequests()[0].typeName, "Bridge Orvell options");
    EXPECT_EQ(boxes.GetFileRequests()[1].typeName, "Bridge Orvell options");

    // A folder that does not exist cannot take the file: the user hears of it.
    boxes.AnswerFile(dir.path() + "/missing/OrvellOptions.borvellopt");
    // The command counts as handled even though saving failed; the message is the only sign of the
    // failure, so its text is checked.
    EXPECT_EQ(Post(kSaveOptions), kCommandHandled);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], Text(9390));

    // A file that is not an options file is refused and changes nothing.
    QFile bad(dir.path() + "/bad.borvellopt");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a property list");
    bad.close();
    // Set to a known value beforehand, so that a load that changes the options before finding the
    // file bad is noticed.
    Options().SetCardFaces(CARD_FACES_SPANISH);
    boxes.AnswerFile(bad.fileName());
    EXPECT_EQ(Post(kLoadOptions), kCommandHandled);
    ASSERT_EQ(boxes.GetTexts().size(), 2u);
    EXPECT_EQ(boxes.GetTexts()[1], Text(9391));
    EXPECT_EQ(Options().GetCardFaces(), CARD_FACES_SPANISH);

    // A good round trip says nothing.
    QString const good = dir.path() + "/good.borvellopt";
    boxes.AnswerFile(good);
    EXPECT_EQ(Post(kSaveOptions), kCommandHandled);
    // The file holds the Spanish faces from the save just made. Changing to French first means
    // that only a working load can bring Spanish back.
    Options().SetCardFaces(CARD_FACES_FRENCH);
    boxes.AnswerFile(good);
    EXPECT_EQ(Post(kLoadOptions), kCommandHandled);
    EXPECT_EQ(Options().GetCardFaces(), CARD_FACES_SPANISH);
    // Still the two messages of the failures above: the successful save and load added none.
    EXPECT_EQ(boxes.GetTexts().size(), 2u);
}

TEST_F(CommandTest, ResettingOptionsConfirmsOnlyWhenBothProfilesLoaded) {
    // No profile of the default names exists: the reset says which could not be loaded.
    ASSERT_TRUE(QFile::remove(dir.path() + "/resources/PairProfiles/" + Options().GetPairProfileName(NORTH_SOUTH).ToQString() +
                              ".ovp"));
    // Changed away from the default so that the reset is visible even though the profile cannot be
    // loaded.
    Options().SetCardFaces(CARD_FACES_SPANISH);
    EXPECT_EQ(Post(kResetOptions), kCommandHandled);
    EXPECT_NE(Options().GetCardFaces(), CARD_FACES_SPANISH);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    // Only the part of the message before its "%1" is compared, as the rest depends on the names
    // put in. From "Missing: %1." the section would be "Missing: ".
    EXPECT_TRUE(boxes.GetTexts()[0].startsWith(Text(9392).section("%1", 0, 0))) << boxes.GetTexts()[0].toStdString();

    // With the profiles there, and a levels file of the user's, the reset
    // reloads them by the reset names and drops the user's levels.
    NString const nameNS = Options().GetPairProfileName(NORTH_SOUTH);
    NString const nameEW = Options().GetPairProfileName(EAST_WEST);
    sPairProfile profile;
    // A level of 7 acts as a tracer: finding it in the session after the reset would mean that the
    // user's levels file was still in use.
    profile.m_playingLevel.m_biddingLevel = 7;
    for (NString const& name : {nameNS, nameEW}) {
        NFile const file = OrvellFileUtils::GetPairProfileFile(name, true);
        ASSERT_TRUE(OrvellFileUtils::SavePairProfile(file, profile));
    }
    NFile const levels = OrvellFileUtils::GetLevelsFile(OrvellFileUtils::GetPairProfileFile(nameNS, true), NORTH_SOUTH, true);
    ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(levels, profile));
    // North-South's name is moved away so that the second reset has something to put back.
    Options().SetPairProfileName(NORTH_SOUTH, "Someone Else");
    boxes.Clear();
    EXPECT_EQ(Post(kResetOptions), kCommandHandled);
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(7009)});
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), nameNS);
    // The user's levels of 7 were dropped: the other side's levels were taken and stored anew.
    EXPECT_NE(Session().m_pairProfiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel, 7);
}

TEST_F(CommandTest, OnlinePlayTellsThatItIsMissing) {
    EXPECT_EQ(Post(kOnlinePlay), kCommandHandled);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], NBundleString("MissingOVNet"));
    // The check before this one would also hold if the lookup merely gave the key back. This one
    // makes sure that a real text exists.
    EXPECT_NE(boxes.GetTexts()[0], "MissingOVNet");
}

TEST_F(CommandTest, EditingAShippedCardWarnsAndAUserCardOpensTheEditor) {
    std::vector<std::pair<int, int>> opened;  // window, partnership
    App().SetWindowOpener(CApplication::kWindowPairProfileChooser, [&](int side) {
        opened.push_back({CApplication::kWindowPairProfileChooser, side});
        return 0;
    });
    App().SetWindowOpener(CApplication::kWindowEditProfile, [&](int side) {
        opened.push_back({CApplication::kWindowEditProfile, side});
        return 0;
    });
    // A shipped profile of the name.
    QDir().mkpath(dir.path() + "/resources/PairProfiles");
    // A file of that name in the resources folder is what makes the profile a shipped one, and an
    // empty file is enough for that. "Mine" has none there, so it counts as the user's.
    QFile shipped(dir.path() + "/resources/PairProfiles/Shipped.ovp");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    Options().SetPairProfileName(NORTH_SOUTH, "Shipped");
    Options().SetPairProfileName(EAST_WEST, "Mine");
    EXPECT_EQ(Post(kEditCardNS), kCommandHandled);
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(9382)});
    EXPECT_EQ(Post(kEditCardEW), kCommandHandled);
    // Still the one warning from the shipped card: editing the user's own card adds no message.
    EXPECT_EQ(boxes.GetTexts().size(), 1u);
    // Order counts. The shipped card leads to the chooser twice and never to the editor, while the
    // user's card goes through the chooser once and then on to the editor, with the side passed
    // along each time.
    std::vector<std::pair<int, int>> const expected{{CApplication::kWindowPairProfileChooser, NORTH_SOUTH},
                                                    {CApplication::kWindowPairProfileChooser, NORTH_SOUTH},
                                                    {CApplication::kWindowPairProfileChooser, EAST_WEST},
                                                    {CApplication::kWindowEditProfile, EAST_WEST}};
    EXPECT_EQ(opened, expected);
}

TEST_F(CommandTest, TheLevelDialogSetsAllFourteenLevelsOnlyWhenConfirmed) {
    bool confirm = false;
    App().SetLevelsDialog([&](int& ns, int& ew) {
        ns = 3;
        ew = 6;
        return confirm;
    });
    EXPECT_EQ(Post(kPlayingLevels), kCommandHandled);
    EXPECT_EQ(Session().m_pairProfiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel, 0);
    confirm = true;
    EXPECT_EQ(Post(kPlayingLevels), kCommandHandled);
    for (auto [side, level] : {std::pair{NORTH_SOUTH, 3}, std::pair{EAST_WEST, 6}}) {
        sPlayingLevel const& levels = Session().m_pairProfiles[side].m_playingLevel;
        EXPECT_EQ(levels.m_biddingLevel, level);
        EXPECT_EQ(levels.m_openingLeadLevel, level);
        // Together with the two levels compared above, this covers the remaining ones without
        // naming each: if all are the same and one is right, all are.
        EXPECT_TRUE(levels.mGetAllSame());
    }
}

TEST_F(CommandTest, QuittingTwicePlaysTheGoodbyeOnce) {
    App().CommandQuit();
    App().CommandQuit();
    ASSERT_EQ(played.size(), 1u);
    // A search backwards from position 0 can match only at the very start, so this asks whether
    // the name begins with "bye-" and leaves open which goodbye was played.
    EXPECT_EQ(played[0].rfind("bye-", 0), 0u);
}

// The goodbye is heard to its end before the quit goes on; announcements
// still waiting are not said.
TEST_F(CommandTest, TheGoodbyeEndsBeforeTheProgramDoes) {
    CSoundListener sounds;
    // Three calls are announced at once. The first is already being said when the quit comes and
    // is heard out; the double and the pass are still waiting and must be dropped.
    for (int call : {BID(1, SPADES), DBL, PASS}) OrvellSoundUtils::mPlayBid(call);
    App().CommandQuit();
    ASSERT_EQ(sounds.heard.size(), 2u);
    EXPECT_EQ(sounds.heard[0].second, "1-S");
    EXPECT_EQ(sounds.heard[1].first, "Sounds/Goodbye");
    // Both sounds have ended by the time CommandQuit() returns, so the quit waited for the
    // goodbye, and no overlap means that the goodbye waited for the bid.
    EXPECT_EQ(sounds.ended, 2);
    EXPECT_EQ(sounds.overlaps, 0);
}

// A printable of three numbered pages that asks for pages 2 to 3.
class Pages : public CPrintable {
public:
    int UpdatePrintDialog(PrintDialogKind, QPrinter& printer) override {
        // The range is set on the printer itself, which is where the print run takes it from.
        printer.setFromTo(2, 3);
        return 0;
    }
    int PrintSelf(QPainter& painter, QPrinter&, int page) override {
        // The page is noted before the result is decided, so a page that fails is in the list too.
        printed.push_back(page);
        painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
        return page == failOn ? -1 : 0;
    }
    std::vector<int> printed;
    // Zero matches none of the pages printed here, so by default no page fails.
    int failOn = 0;
};

// Counts the page objects in a PDF, or gives -1 when the file cannot be opened, which differs from
// a file of no pages. The character after "/Page" must not be an s, so the "/Pages" node above
// them is left out. Latin-1 turns each byte into one character, so binary parts do no harm. It
// relies on the page objects standing uncompressed in the file.
int PdfPages(QString const& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST_F(CommandTest, PrintingWritesThePagesThePrintableChose) {
    QString const pdf = dir.path() + "/print.pdf";
    // Output goes to a PDF file, so the test needs no printer and can count the pages afterwards.
    App().GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    App().GetPrinter().setOutputFileName(pdf);

    // Nothing registered: the dialog runs, nothing is printed.
    EXPECT_EQ(Post(kPrint), kCommandDismissed);
    EXPECT_FALSE(QFile::exists(pdf));

    Pages pages;
    App().SetPrintable(&pages);
    // The result of the print run comes back through the command: 0 when all pages went well,
    // something else when PrintSelf() failed.
    EXPECT_EQ(Post(kPrint), 0);
    EXPECT_EQ(pages.printed, (std::vector<int>{2, 3}));
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(App().GetPrinter().docName(), "Bridge Orvell 24");

    // An error on a page stops the run there.
    pages.printed.clear();
    // The first page of the range fails, so page 3 must never be asked for.
    pages.failOn = 2;
    EXPECT_NE(Post(kPrint), 0);
    EXPECT_EQ(pages.printed, std::vector<int>{2});

    // A cancelled dialog prints nothing.
    pages.printed.clear();
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kCommandCancel); });
    EXPECT_EQ(Post(kPrint), kCommandDismissed);
    EXPECT_TRUE(pages.printed.empty());
    // The pages object is local, so the application's pointer to it is cleared before it is
    // destroyed.
    App().SetPrintable(nullptr);
}

// A document that names itself.
class Named : public CPrintable {
public:
    explicit Named(QString name) : m_name(std::move(name)) {}
    int UpdatePrintDialog(PrintDialogKind, QPrinter& printer) override {
        // The document's name reaches the file name only by way of the printer, so this has to run
        // before the file name is proposed.
        printer.setDocName(m_name);
        return 0;
    }
    int PrintSelf(QPainter&, QPrinter&, int) override { return 0; }

private:
    QString m_name;
};

// The print dialog proposes each document's own file name, never the one
// printed before it (which printing would overwrite); printing to a printer
// stays so.
TEST_F(CommandTest, ThePrintDialogProposesTheDocumentsOwnFileName) {
    QPrinter& printer = App().GetPrinter();
    // Stands for the file of an earlier print. Its folder should be kept and only its name
    // replaced.
    printer.setOutputFileName(dir.path() + "/Play Signals - Mine.pdf");
    struct sCase {
        QString document;
        QString file;
    } const cases[] = {
        {"Match Score", "Match Score.pdf"},
        {"Profile - A/B: 1", "Profile - A-B- 1.pdf"},
        {"", "Bridge Orvell.pdf"},
    };
    for (sCase const& c : cases) {
        Named named(c.document);
        App().SetPrintable(&named);
        App().UpdatePrintDialog(kPrintDialogPrint, printer);
        // UpdatePrintDialog() must come first, as it lets the document put its name on the
        // printer. From the second case on, the file name found here is the one proposed in the
        // round before, so this also shows that old names do not stick.
        CApplication::uProposeOwnFileName(printer);
        EXPECT_EQ(printer.outputFileName(), dir.path() + "/" + c.file) << c.document.toStdString();
    }
    // In Qt an empty output file name means printing to a printer. Proposing a name here would
    // silently turn the job into a file, so it must stay empty.
    printer.setOutputFileName(QString());
    Named score(QStringLiteral("Match Score"));
    App().SetPrintable(&score);
    App().UpdatePrintDialog(kPrintDialogPrint, printer);
    CApplication::uProposeOwnFileName(printer);
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    App().SetPrintable(nullptr);
}

}  // namespace
