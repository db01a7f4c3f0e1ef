// A PBN file read once for every game taken from it. The file's text is kept
// with where each game begins and the game's name in the deal list, so a game
// is read into a record without reading or cutting up the file again: the
// deal library lists a file and then plays any of its games.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scoring/deal_record.h"

// Where a game begins in the file's text.
struct sPbnGameStart {
    // The byte where the line of the game's first tag begins.
    std::size_t m_line = 0;
    // The tags of that line that belong to the games before.
    int m_tagsBefore = 0;
    // The line begins inside a comment opened on a line before.
    bool m_inComment = false;
    // The game begins where an Event or Board tag came a second time in the
    // game before: that tag's name; empty otherwise.
    std::string m_cutAt;
};

class CPbnFile {
public:
    // A game is a few kilobytes, its auction and play a few hundred bytes: a
    // game whose tags and sections take more memory than this is no game and
    // is refused. The bound keeps a game's memory small whatever its tags and
    // sections hold, so a file takes little more than its size.
    static constexpr std::size_t kMostGameBytes = std::size_t(4) << 20;

    // Reads the file and finds its games; false when it cannot be read.
    bool mOpen(std::string const& fileName);

    int mNumberOfGames() const { return static_cast<int>(m_starts.size()); }
    // Each game's Board tag as it stands, or a name made from its place in
    // the file (counted from 1) when it has none; in file order.
    std::vector<std::string> const& mNames() const { return m_names; }
    // Game `index` (from 0) into `record`: 0, 3 when there is no such game,
    // or 4 with the reason in `why`; the record is unchanged unless 0.
    int mReadGame(int index, sDealRecord& record, std::string& why) const;

    // Every game of a file in order, in one pass that keeps only the file's
    // text and the game being read. Returns 0, or 1 when the file cannot be read.
    static int uReadAll(std::string const& fileName, sDealRecord::tPbnGameTaker const& take);

private:
    std::string m_text;
    std::vector<sPbnGameStart> m_starts;
    std::vector<std::string> m_names;
    // The values that tags written "#" copy from the games before: by game,
    // the tag's place in the game and the value (for the few games that copy).
    std::map<int, std::vector<std::pair<std::size_t, std::string>>> m_copies;
};
