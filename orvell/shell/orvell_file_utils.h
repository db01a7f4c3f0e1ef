// Pair-profile and levels files. A pair-profile file (name.ovp) holds the
// convention card, the riskiness values and the carding agreements; a levels
// file (name-ns.ovl, name-ew.ovl) holds one partnership's playing levels, its
// double-dummy switch and its point-counting method. Shipped profiles lie in
// the resources folder "PairProfiles" and are never written; the user's lie
// in the user's "PairProfiles" folder, as does every levels file written.
#pragma once

#include <istream>
#include <vector>

#include <QString>

#include "engine/model/seats.h"
#include "engine/profiles/pair_profile.h"
#include "kit/nfile.h"
#include "kit/nstring.h"

namespace OrvellFileUtils {
// The longest profile name: its longest file's name, a levels file's with
// "-ns.ovl", fills the 255 bytes of a folder entry.
inline constexpr int kMostProfileNameBytes = 255 - 7;

// A shipped profile of that name when there is one (unless userOnly), else the
// user's file of that name, whether or not it exists. Invalid for a name that
// is not a plain file name.
NFile GetPairProfileFile(NString const& name, bool userOnly);
// True when a shipped profile has that name.
bool IsShippedPairProfile(NString const& name);
// True when a profile can be saved under the name: its profile file and both
// its levels files have names a folder entry can hold (255 bytes of UTF-8 at
// the most, no "/" or "..").
bool IsPairProfileName(NString const& name);
// Every profile file: the shipped ones, then the user's (a name may appear in
// both), each folder's sorted by name. Only the files at the top of each
// folder: a profile is known by its name alone, which names a file there.
std::vector<NFile> GetPairProfileList();
// The user's profile files alone.
std::vector<NFile> GetUserPairProfileList();
// A name for a copy of the named profile that no profile of the user's has:
// "X copy", then "X copy 1", "X copy 2", ... ("X copy 7" goes on from 8).
NString ProposeNewProfileName(NString const& name);
// The user's levels file of the profile file for the partnership; unless
// userOnly, the shipped one when the user has none (invalid when neither exists).
NFile GetLevelsFile(NFile const& profileFile, ePartnership partnership, bool userOnly);

// The highest playing level the program offers (its level sliders run from 0
// to it); a levels file with a higher one is refused.
inline constexpr int kHighestPlayingLevel = 30;

// Reads the profile (and its levels) into the target; false, with the target
// unchanged and the reason in error, when the file is missing or cannot be
// read as a whole: no convention card or one the card refuses, a block cut
// short, a line that is not a number, a signal block the profile refuses,
// values out of range, or a levels file that cannot be read.
bool LoadPairProfile(NString const& name, ePartnership partnership, sPairProfile* profile, QString* error = nullptr);
bool LoadPairProfile(NFile const& file, ePartnership partnership, sPairProfile* profile, QString* error = nullptr);
// The 16 lines of a levels file, each a whole number: levels 0 to the highest,
// the double-dummy switch 0 or 1, the point-counting method 0 to 3. All or
// nothing: a refused file leaves the target as it was.
bool LoadPairProfileLevels(NFile const& file, sPairProfile* profile, QString* error = nullptr);

// Writes through a temporary file renamed over the old one; false, with a
// message and the old file intact, when it cannot be written.
bool SavePairProfile(NFile const& file, sPairProfile const& profile, QString* error = nullptr);
bool SavePairProfileLevels(NFile const& file, sPairProfile const& profile, QString* error = nullptr);
// Deletes the user's levels file of the profile for the partnership.
void ResetPairProfileLevels(NString const& name, ePartnership partnership);

// One line of at most 255 characters, blanks, tabs, CR and LF trimmed, cut at
// ";" when asked; false at the end (a last line without a line end is not returned).
bool GetNextLine(std::istream& in, NString& line, bool cutComments);

}  // namespace OrvellFileUtils
