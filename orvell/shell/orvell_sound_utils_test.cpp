#include "orvell/shell/orvell_sound_utils.h"

#include <memory>

#include <QDir>
#include <QFile>

#include "engine/model/calls.h"
#include "engine/scoring/bridge_match.h"
#include "engine/supervisor/table_supervisor.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/sound_listener_test_support.h"

namespace {

using namespace OrvellSoundUtils;

TEST(SoundNames, CardsAndCalls) {
    EXPECT_EQ(uCardSoundName(sCard(HEARTS, TEN)), NString("T-of-H"));
    EXPECT_EQ(uCardSoundName(sCard(CLUBS, DEUCE)), NString("2-of-C"));
    EXPECT_EQ(uCardSoundName(sCard(SPADES, ACE)), NString("A-of-S"));
    EXPECT_EQ(uCallSoundName(BID(6, NOTRUMP)), NString("6-NT"));
    EXPECT_EQ(uCallSoundName(BID(1, CLUBS)), NString("1-C"));
    EXPECT_EQ(uCallSoundName(PASS), NString("Pass"));
    EXPECT_EQ(uCallSoundName(DBL), NString("Double"));
    EXPECT_EQ(uCallSoundName(REDOUBLE), NString("Redouble"));
    EXPECT_TRUE(uCallSoundName(133).IsEmpty());
}

class SoundTest : public ShellFixture {
protected:
    SoundTest() { Initialized(); }
    QString CardFile() const { return dir.path() + "/resources/Sounds/Cards/T-of-H.wav"; }
};

TEST_F(SoundTest, PlayingByNameAndAMissingSoundIsSilent) {
    mPlayPlay(sCard(HEARTS, TEN));
    mPlayBid(BID(6, NOTRUMP));
    EXPECT_EQ(played, (std::vector<std::string>{"T-of-H", "6-NT"}));
    played.clear();
    EXPECT_EQ(PlaySound("2-of-C", "Sounds/Cards"), kSoundNotFound);
    mPlayBid(PASS);
    EXPECT_TRUE(played.empty());
    // A name that would leave its folder is no sound.
    EXPECT_EQ(PlaySound("../Welcome/welcome-1", "Sounds/Cards"), kSoundNotFound);
}

TEST_F(SoundTest, GreetingsFollowTheirPreferenceAndHintsDoNot) {
    App().GetPreferences().SetValue(kPrefSoundGreetingsKey, false);
    mPlayWelcome();
    mPlayExit();
    mPlayCongrats();
    EXPECT_TRUE(played.empty());
    mPlayHint();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("hint-", 0), 0u);

    App().GetPreferences().SetValue(kPrefSoundGreetingsKey, true);
    played.clear();
    mPlayWelcome();
    mPlayCongrats();
    CApplication::GetOrvellState()->m_pplReplayMode = 2;
    mPlayCongrats();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].rfind("congr-", 0), 0u);
}

// A hint's word and its call, and a burst of calls, are each heard whole,
// in the order asked: a sound starts only once the one before it has ended,
// and the caller does not wait for them.
TEST_F(SoundTest, EachSoundWaitsForTheOneBeforeItToEnd) {
    CSoundListener sounds;
    mPlayHint();
    mPlayBid(BID(1, SPADES));
    for (int call : {DBL, PASS, BID(1, NOTRUMP), PASS}) mPlayBid(call);
    ASSERT_EQ(sounds.heard.size(), 1u);
    EXPECT_EQ(uSoundsPending(), 6);
    ASSERT_TRUE(sounds.PlayOut());
    EXPECT_EQ(sounds.overlaps, 0);
    EXPECT_EQ(sounds.ended, 6);
    std::vector<std::string> names;
    for (auto const& [folder, name] : sounds.heard) names.push_back(name);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0].rfind("hint-", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()),
              (std::vector<std::string>{"1-S", "Double", "Pass", "1-NT", "Pass"}));
}

// What waits for the sounds asked for before it goes on once they have
// ended or been dropped, not waiting for those asked for after it.
TEST_F(SoundTest, AStepWaitsOnlyForTheSoundsAskedForBeforeIt) {
    CSoundListener sounds;
    sounds.held = true;
    int ran = 0;
    mPlayBid(PASS);
    mPlayBid(DBL);
    auto context = std::make_unique<QObject>();
    uAfterSoundsHeard(context.get(), [&] { ++ran; });
    mPlayHint();
    mPlayBid(BID(1, SPADES));
    EXPECT_EQ(uSoundsPending(), 4);
    sounds.EndPlaying();  // Pass said; Double starts
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
    sounds.EndPlaying();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }, 2000));
    EXPECT_EQ(uSoundsPending(), 2);  // the hint's word and its call still to come
    sounds.EndPlaying();
    sounds.EndPlaying();
    // With nothing pending it goes on at the next turn of the loop; dropped
    // sounds count as heard; what belongs to an object gone does not run.
    uAfterSoundsHeard(context.get(), [&] { ++ran; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 2; }, 2000));
    mPlayBid(PASS);
    mPlayBid(DBL);
    uAfterSoundsHeard(context.get(), [&] { ++ran; });
    uDropWaitingSounds();
    sounds.EndPlaying();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 3; }, 2000));
    EXPECT_EQ(sounds.heard.size(), 5u);  // the Double dropped was never said
    mPlayBid(PASS);
    uAfterSoundsHeard(context.get(), [&] { ++ran; });
    context.reset();
    sounds.EndPlaying();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 3);
}

// The program's own player goes on to the next sound once a recording has
// had its length, even where the desktop never tells its end (a test
// machine without a sound device).
TEST_F(SoundTest, TheProgramsPlayerGoesOnOnceASoundHasHadItsLength) {
    OrvellSoundUtils::SetPlayer(nullptr);
    // A tenth of a second of silence (8 kHz, 8-bit, mono) in place of the card's word.
    QByteArray wav("RIFF");
    auto const append32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    append32(36 + 800);
    wav.append("WAVEfmt ");
    append32(16);
    wav.append(QByteArray::fromHex("01000100"));  // PCM, one channel
    append32(8000);
    append32(8000);
    wav.append(QByteArray::fromHex("01000800"));  // one byte a frame, 8 bits
    wav.append("data");
    append32(800);
    wav.append(QByteArray(800, static_cast<char>(0x80)));
    QFile card(CardFile());
    ASSERT_TRUE(card.open(QIODevice::WriteOnly | QIODevice::Truncate));
    card.write(wav);
    card.close();
    EXPECT_EQ(PlaySound("T-of-H", "Sounds/Cards"), 0);
    EXPECT_EQ(PlaySound("T-of-H", "Sounds/Cards"), 0);
    EXPECT_GE(uSoundsPending(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return uSoundsPending() == 0; }, 20000));
}

// No congratulation while the computer replays a bridge match for its next player.
TEST_F(SoundTest, NoCongratulationInTheMatchReplay) {
    COrvellState& session = *CApplication::GetOrvellState();
    ASSERT_TRUE(session.mCreateTS());
    session.m_match = std::make_unique<CBridgeMatch>();
    session.m_match->mAddPlayer("Ann");
    session.m_match->mAddPlayer("Ben");
    session.m_tableSupervisor->m_permanentHumanSeats[SOUTH] = false;
    EXPECT_TRUE(OrvellUtils::uInBMOrvellReplay(session));
    played.clear();
    mPlayCongrats();
    EXPECT_TRUE(played.empty());
    session.m_tableSupervisor->m_permanentHumanSeats[SOUTH] = true;
    EXPECT_FALSE(OrvellUtils::uInBMOrvellReplay(session));
    mPlayCongrats();
    EXPECT_EQ(played.size(), 1u);
}

#ifdef ORVELL_SOUNDS_FOLDER
// The build speaks every sound the program asks for.
TEST(GeneratedSounds, EverySoundNameHasItsRecording) {
    QDir const folder(QStringLiteral(ORVELL_SOUNDS_FOLDER));
    std::vector<std::string> names{"Welcome/welcome-1"};
    for (char const* stem : {"Goodbye/bye-", "Hints/hint-", "Approvals/congr-"})
        for (int i = 1; i <= 3; ++i) names.push_back(stem + std::to_string(i));
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = DEUCE; rank <= ACE; rank <<= 1)
            names.push_back("Cards/" + uCardSoundName(sCard(static_cast<eSuit>(suit), rank)).GetUTF8());
    for (int call : {PASS, DBL, REDOUBLE}) names.push_back("Bids/" + uCallSoundName(call).GetUTF8());
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
            names.push_back("Bids/" + uCallSoundName(BID(level, static_cast<eSuit>(strain))).GetUTF8());
    EXPECT_EQ(names.size(), 100u);
    for (std::string const& name : names) {
        QFileInfo const file(folder.filePath(QString::fromStdString(name) + ".wav"));
        EXPECT_TRUE(file.isFile() && file.size() > 1000) << name;
    }
}
#endif

}  // namespace
