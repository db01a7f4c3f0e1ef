#include "orvell/shell/orvell_sound_utils.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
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

// The program's own player: one sound at a time, kept alive while it plays.
// It belongs to the application, so that it goes before the application's
// media layer does (a player left to the end of the run crashes it).
void PlayFile(NFile const& file) {
    static QPointer<QSoundEffect> effect;
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr) return;
    delete effect.data();
    effect = new QSoundEffect(application);
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.GetPath().string())));
    effect->play();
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
    if (Listener()) {
        // The listener stands in for the audio device: nothing is played.
        Listener()(name, folder);
        return file.IsValid() ? 0 : kSoundNotFound;
    }
    if (!file.IsValid()) {
        return kSoundNotFound;
    }
    if (Player()) {
        Player()(file);
    } else {
        PlayFile(file);
    }
    return 0;
}

void SetPlayer(tPlayer player) { Player() = std::move(player); }
void SetListener(tListener listener) { Listener() = std::move(listener); }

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
    if (Greetings()) PlaySound(Numbered("bye-", 3), "Sounds/Goodbye");
}

void mPlayCongrats() {
    COrvellState const* state = COrvellServices::GetOrvellState();
    if (!Greetings() || state == nullptr) return;
    if (OrvellUtils::uInDuplicateReplay(*state) || state->m_pplReplayMode == 2 || state->m_pplReplayMode == 3) return;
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
