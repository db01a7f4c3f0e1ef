#include "orvell/shell/orvell_sound_utils.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "engine/model/calls.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"

namespace OrvellSoundUtils {

namespace {

tPlayer& Player() {
    static tPlayer player;
    return player;
}

tListener& Listener() {
    static tListener listener;
    return listener;
}

struct sSound {
    NString name;
    NString folder;
    NFile file;
};

// What runs once the sounds asked for before it are over: the number of
// sounds asked for by then, and the function with the object it belongs to.
struct sAfterSounds {
    unsigned long long asked;
    QPointer<QObject> context;
    std::function<void()> then;
};

// The sounds asked for and not yet started, and whether one is playing.
struct sSoundQueue {
    std::deque<sSound> waiting;
    bool playing = false;
    // The serial number of the sound playing: a device's late word about an
    // earlier sound ends nothing.
    unsigned serial = 0;
    // Sounds asked for in the run, and those of them over (ended or dropped):
    // they end in the order asked.
    unsigned long long asked = 0;
    unsigned long long over = 0;
    std::vector<sAfterSounds> after;
};

sSoundQueue& Queue() {
    static sSoundQueue queue;
    return queue;
}

// The longest a sound is waited for when its length cannot be read.
constexpr int kLongestSoundMilliseconds = 8000;

// How long a recording plays, from its WAV header (bytes a second at offset
// 28), with a margin: a device that never tells a sound's end holds up the
// sounds after it no longer than this.
int WaitLimitMilliseconds(NFile const& file) {
    QFile wav(QString::fromStdString(file.GetPath().string()));
    if (!wav.open(QIODevice::ReadOnly)) return kLongestSoundMilliseconds;
    QByteArray const header = wav.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") return kLongestSoundMilliseconds;
    auto const byte = [&header](int at) { return static_cast<quint32>(static_cast<unsigned char>(header[at])); };
    quint32 const bytesPerSecond = byte(28) | byte(29) << 8 | byte(30) << 16 | byte(31) << 24;
    if (bytesPerSecond == 0) return kLongestSoundMilliseconds;
    qint64 const milliseconds = (wav.size() - 44) * 1000 / bytesPerSecond;
    return static_cast<int>(std::min<qint64>(milliseconds, kLongestSoundMilliseconds)) + 500;
}

void StartNext();

// Those waiting for sounds now over go on, each from the event loop (never
// from inside the device's word that a sound ended).
void RunThoseAfter() {
    sSoundQueue& queue = Queue();
    std::vector<sAfterSounds> due;
    std::vector<sAfterSounds> still;
    for (sAfterSounds& a : queue.after) (a.asked <= queue.over ? due : still).push_back(std::move(a));
    queue.after = std::move(still);
    for (sAfterSounds& a : due) {
        if (a.context) QTimer::singleShot(0, a.context.data(), std::move(a.then));
    }
}

void EndSound(unsigned serial) {
    sSoundQueue& queue = Queue();
    if (!queue.playing || serial != queue.serial) return;
    queue.playing = false;
    ++queue.over;
    StartNext();
    RunThoseAfter();
}

// The program's own player: one sound at a time, kept alive while it plays.
// It belongs to the application, so that it goes before the application's
// media layer does (a player left to the end of the run crashes it). False
// when nothing can be played.
bool PlayFile(NFile const& file, unsigned serial) {
    static QPointer<QSoundEffect> effect;
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr) return false;
    if (effect) effect->deleteLater();
    effect = new QSoundEffect(application);
    QSoundEffect* const playing = effect.data();
    auto ended = [serial] { EndSound(serial); };
    QObject::connect(playing, &QSoundEffect::playingChanged, playing, [playing, ended] {
        if (!playing->isPlaying()) ended();
    });
    QObject::connect(playing, &QSoundEffect::statusChanged, playing, [playing, ended] {
        if (playing->status() == QSoundEffect::Error) ended();
    });
    QTimer::singleShot(WaitLimitMilliseconds(file), playing, ended);
    playing->setSource(QUrl::fromLocalFile(QString::fromStdString(file.GetPath().string())));
    playing->play();
    return true;
}

void StartNext() {
    sSoundQueue& queue = Queue();
    while (!queue.playing && !queue.waiting.empty()) {
        sSound const sound = queue.waiting.front();
        queue.waiting.pop_front();
        queue.playing = true;
        unsigned const serial = ++queue.serial;
        if (Listener()) {
            // The listener stands in for the audio device and ends the sound itself.
            Listener()(sound.name, sound.folder);
        } else if (Player()) {
            Player()(sound.file);
            EndSound(serial);
        } else if (!PlayFile(sound.file, serial)) {
            EndSound(serial);
        }
    }
}

NString Numbered(char const* stem, int count) {
    return NString(std::string(stem) + std::to_string(std::rand() % count + 1));
}

}  // namespace

NFile uSoundsFolder() { return NFileUtilities::GetResourceSubfolder("Sounds"); }

NFile uSoundFile(NString const& name, NString const& folder) {
    if (!NFileUtilities::IsPlainFileName(name)) {
        return NFile();
    }
    NFile const root = uSoundsFolder();
    if (!root.IsValid()) {
        return NFile();
    }
    // The folder names the kind of sound under "Sounds/".
    std::string sub = folder.GetUTF8();
    if (sub.rfind("Sounds/", 0) == 0) sub = sub.substr(7);
    if (!NFileUtilities::IsPlainFileName(NString(sub))) {
        return NFile();
    }
    NFile const file = root.GetChild(NString(sub)).GetChild(name + NString(".wav"));
    return file.IsFile() ? file : NFile();
}

int PlaySound(NString const& name, NString const& folder) {
    NFile const file = uSoundFile(name, folder);
    // A listener hears every sound asked for; a device only those recorded.
    if (!Listener() && !file.IsValid()) {
        return kSoundNotFound;
    }
    ++Queue().asked;
    Queue().waiting.push_back(sSound{name, folder, file});
    StartNext();
    return file.IsValid() ? 0 : kSoundNotFound;
}

int uSoundsPending() {
    sSoundQueue const& queue = Queue();
    return static_cast<int>(queue.waiting.size()) + (queue.playing ? 1 : 0);
}

void uWaitForSounds(int maxMilliseconds) {
    if (uSoundsPending() == 0 || QCoreApplication::instance() == nullptr) return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (uSoundsPending() == 0 || clock.elapsed() >= maxMilliseconds) loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void uSoundEnded() { EndSound(Queue().serial); }

void uDropWaitingSounds() {
    sSoundQueue& queue = Queue();
    queue.over += queue.waiting.size();
    queue.waiting.clear();
    RunThoseAfter();
}

void uAfterSoundsHeard(QObject* context, std::function<void()> then) {
    if (context == nullptr || !then) return;
    Queue().after.push_back(sAfterSounds{Queue().asked, context, std::move(then)});
    RunThoseAfter();
}

void SetPlayer(tPlayer player) { Player() = std::move(player); }

void SetListener(tListener listener) {
    Listener() = std::move(listener);
    // The sounds asked for so far are forgotten: whatever waited for them goes on.
    sSoundQueue& queue = Queue();
    queue.waiting.clear();
    queue.playing = false;
    queue.over = queue.asked;
    RunThoseAfter();
}

NString uCardSoundName(sCard const& card) {
    static char const* const ranks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
    static char const* const suits[4] = {"C", "D", "H", "S"};
    // The rank word: the number of shifts that empty the rank bit.
    int shifts = 0;
    for (int rank = card.rank & kFullSuit; rank != 0; rank >>= 1) ++shifts;
    if (shifts == 0 || card.suit < CLUBS || card.suit > SPADES) return NString();
    return NString(std::string(ranks[shifts - 1]) + "-of-" + suits[card.suit]);
}

NString uCallSoundName(int call) {
    static char const* const strains[5] = {"C", "D", "H", "S", "NT"};
    switch (call) {
        case 0: return NString("Pass");
        case 1: return NString("Double");
        case 2: return NString("Redouble");
        default: break;
    }
    if (call < 16 || call > 132) return NString();
    int const level = BID_LEVEL(call);
    int const strain = BID_STRAIN(call);
    if (level < 1 || level > 7 || strain < 0 || strain > 4) return NString();
    return NString(std::to_string(level) + "-" + strains[strain]);
}

namespace {
bool Greetings() {
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    return options != nullptr && options->GetSoundGreetings();
}
}  // namespace

void mPlayWelcome() {
    if (Greetings()) PlaySound("welcome-1", "Sounds/Welcome");
}

void mPlayExit() {
    if (!Greetings()) return;
    // The announcements still waiting are not said at quit; the goodbye follows the word being said.
    uDropWaitingSounds();
    PlaySound(Numbered("bye-", 3), "Sounds/Goodbye");
    // The program ends once the goodbye has been said (a device that never
    // tells its end holds it up no longer than the sounds' lengths).
    uWaitForSounds(2 * kLongestSoundMilliseconds + 1000);
}

void mPlayCongrats() {
    COrvellState const* state = COrvellServices::GetOrvellState();
    if (!Greetings() || state == nullptr) return;
    if (OrvellUtils::uInDuplicateReplay(*state) || OrvellUtils::uInBMOrvellReplay(*state) ||
        state->m_pplReplayMode == 2 || state->m_pplReplayMode == 3) {
        return;
    }
    PlaySound(Numbered("congr-", 3), "Sounds/Approvals");
}

void mPlayHint() { PlaySound(Numbered("hint-", 3), "Sounds/Hints"); }

void mPlayPlay(sCard card) {
    NString const name = uCardSoundName(card);
    if (!name.IsEmpty()) PlaySound(name, "Sounds/Cards");
}

void mPlayBid(int call) {
    NString const name = uCallSoundName(call);
    if (!name.IsEmpty()) PlaySound(name, "Sounds/Bids");
}

}  // namespace OrvellSoundUtils
