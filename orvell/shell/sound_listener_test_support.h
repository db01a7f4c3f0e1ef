// A listener in place of the audio device for tests: it hears each sound as
// it starts and ends it when the event loop next turns.
#pragma once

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
// length ends it), or, held, until the test ends it; a sound started while
// another still plays is an overlap.
class CSoundListener {
public:
    CSoundListener() {
        OrvellSoundUtils::SetListener([this](NString const& name, NString const& folder) {
            if (m_playing) ++overlaps;
            m_playing = true;
            heard.emplace_back(folder.GetUTF8(), name.GetUTF8());
            // A timer ends only the sound it was set for.
            unsigned const serial = ++m_serial;
            if (held) return;
            QTimer::singleShot(0, &m_clock, [this, serial] {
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
    int ended = 0;
    int overlaps = 0;
    // Each sound started from now lasts until EndPlaying.
    bool held = false;

private:
    QObject m_clock;
    bool m_playing = false;
    unsigned m_serial = 0;
};

