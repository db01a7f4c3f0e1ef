// A listener in place of the audio device for tests: it hears each sound as
// it starts and ends it when the event loop next turns.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QTest>
#include <QTimer>

#include "orvell/shell/orvell_sound_utils.h"

// Stands in for the audio device: every sound the program asks for, by
// folder and name, in the order started, whether or not its recording
// exists. Each sound lasts until the event loop next turns (a timer of no
// length ends it), or as long as the test gives it; a sound started while
// another still plays is an overlap.
class CSoundListener {
public:
    CSoundListener() {
        OrvellSoundUtils::SetListener([this](NString const& name, NString const& folder) {
            if (m_playing) ++overlaps;
            m_playing = true;
            heard.emplace_back(folder.GetUTF8(), name.GetUTF8());
            suggestion.push_back(OrvellSoundUtils::uSuggestionPlaying());
            // The sounds asked for after this one, still waiting behind it.
            mostWaiting = std::max(mostWaiting, OrvellSoundUtils::uSoundsPending() - 1);
            if (held) return;
            unsigned const serial = ++m_serial;
            QTimer::singleShot(milliseconds, &m_clock, [this, serial] {
                if (serial == m_serial) EndPlaying();
            });
        });
    }
    ~CSoundListener() { OrvellSoundUtils::SetListener(nullptr); }
    CSoundListener(CSoundListener const&) = delete;
    CSoundListener& operator=(CSoundListener const&) = delete;
    // The names heard from one folder ("Sounds/Bids", "Sounds/Cards", ...).
    std::vector<std::string> Of(char const* folder) const {
        std::vector<std::string> names;
        for (auto const& [from, name] : heard) {
            if (from == folder) names.push_back(name);
        }
        return names;
    }
    // Every sound asked for so far has been heard to its end.
    bool Quiet() const { return OrvellSoundUtils::uSoundsPending() == 0; }
    // Lets the sounds asked for play out.
    bool PlayOut() { return QTest::qWaitFor([this] { return Quiet(); }, 5000); }
    bool Playing() const { return m_playing; }
    // The sound playing ends now.
    void EndPlaying() {
        if (!m_playing) return;
        m_playing = false;
        ++ended;
        OrvellSoundUtils::uSoundEnded();
    }
    std::vector<std::pair<std::string, std::string>> heard;
    // Whether each sound heard was a word of a suggestion.
    std::vector<bool> suggestion;
    int ended = 0;
    int overlaps = 0;
    // How long each sound started from now lasts, as a device plays it.
    int milliseconds = 0;
    // Each sound started from now lasts until EndPlaying.
    bool held = false;
    // The most sounds that ever waited behind one as it started.
    int mostWaiting = 0;

private:
    QObject m_clock;
    bool m_playing = false;
    unsigned m_serial = 0;
};

