// A PBN file read once for every game taken from it. The file's text is kept
// with where some of its games begin, at least one in every few hundred bytes,
// so a game is read into a record, or named, by cutting up no more than those
// bytes and the game itself, without reading the file again: the deal library
// lists a file and then plays any of its games. However small its games, a
// file takes little more memory than its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scoring/deal_record.h"

// The tag whose second coming in a game cut it from the game before.
enum class ePbnCut : std::uint8_t { NONE, EVENT, BOARD };

// Where a game begins in the file's text.
struct sPbnGameStart {
    // The byte where the line of the game's first tag begins.
    std::uint64_t m_line = 0;
    // The game's place in the file, from 0.
    std::int32_t m_game = 0;
    // The tags of that line that belong to the games before.
    std::int32_t m_tagsBefore = 0;
    // The number of that line in the file, from 1.
    std::int32_t m_lineNumber = 1;
    // The line begins inside a comment opened on a line before.
    bool m_inComment = false;
    // The game begins where an Event or Board tag came a second time in the
    // game before: that tag; NONE otherwise.
    ePbnCut m_cutAt = ePbnCut::NONE;
};

class CPbnFile {
public:
    // A game is a few kilobytes, its auction and play a few hundred bytes: a
    // game whose tags and sections take more memory than this is no game and
    // is refused. The bound keeps a game's memory small whatever its tags and
    // sections hold, so a file takes little more than its size.
    static constexpr std::size_t kMostGameBytes = std::size_t(4) << 20;
    // Exporters keep lines short and commentary may run long, but not to a
    // megabyte: a game with a longer line is refused, naming the line.
    static constexpr std::size_t kMostLineBytes = std::size_t(1) << 20;
    // The most a file may hold.
    static constexpr std::size_t kMostFileBytes = std::size_t(256) << 20;

    // Reads the file and finds its games; false when it cannot be read, with
    // the reason in `why` where there is more to say than that (a file larger
    // than kMostFileBytes, or one the memory cannot hold).
    bool mOpen(std::string const& fileName, std::string& why);
    bool mOpen(std::string const& fileName)
    {
        std::string why;
        return mOpen(fileName, why);
    }
    // What the user should know of a file read besides its games: a comment
    // opened with "{" and never closed, after which the rest of the file is
    // commentary and holds no game; empty otherwise.
    std::string const& mNotice() const { return m_notice; }

    int mNumberOfGames() const { return m_numberOfGames; }
    // Each game's Board tag as it stands, or a name made from its place in
    // the file (counted from 1) when it has none; in file order. The names
    // are made when asked for, in one pass over the text.
    std::vector<std::string> mNames() const;
    // Game `index` (from 0) into `record`: 0, 3 when there is no such game,
    // or 4 with the reason in `why`; the record is unchanged unless 0.
    int mReadGame(int index, sDealRecord& record, std::string& why) const;

    // Every game of a file in order, in one pass that keeps only the file's
    // text and the game being read. Returns 0, with the file's notice (as
    // mNotice) in `why`, or 1 when the file cannot be read, with the reason
    // as mOpen gives it.
    static int uReadAll(std::string const& fileName, sDealRecord::tPbnGameTaker const& take, std::string& why);

private:
    static constexpr std::uint64_t kStartSpacing = 512;

    std::string m_text;
    // The first game and then every game that begins kStartSpacing bytes or
    // more after the last one kept here; in file order.
    std::vector<sPbnGameStart> m_starts;
    int m_numberOfGames = 0;
    std::string m_notice;
    // The values that tags written "#" copy from the games before: by game,
    // the tag's place in the game and the value (for the few games that copy).
    std::map<int, std::vector<std::pair<std::size_t, std::string>>> m_copies;
};
