/*
 * Finds, lists, reads and writes pair profiles (.ovp) and their levels files (.ovl), which are
 * plain text with one value to a line. Loading a profile goes through the convention card, 78
 * numbers, the signal block and the levels file of the given side, in that order. Everything is
 * gathered in a working copy, and the caller's profile is assigned only after the last check, so a
 * refused file leaves it as it was. The save functions write the same sections in the same order;
 * values are found again by position, so a change to one direction has to be made in the other
 * too.
 */
#include "orvell/shell/orvell_file_utils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/profiles/convention_card_enums.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"

namespace OrvellFileUtils {

namespace {

// These names are written only as remarks behind the values, and reading ignores them. Their order
// has to follow the index of the array they describe.
constexpr char const* kSignalSuitString[30] = {
    "AGAINST_SUIT_XX",   "AGAINST_SUIT_XXX",  "AGAINST_SUIT_XXXX", "AGAINST_SUIT_XXXXX", "AGAINST_SUIT_TXX",
    "AGAINST_SUIT_T9X",  "AGAINST_SUIT_HXX",  "AGAINST_SUIT_HXXX", "AGAINST_SUIT_KQX",   "AGAINST_SUIT_AKX",
    "AGAINST_SUIT_AK",   "AGAINST_SUIT_QJX",  "AGAINST_SUIT_JT9",  "AGAINST_SUIT_KQT9",  "AGAINST_SUIT_KJTX",
    "AGAINST_SUIT_KT9X", "AGAINST_SUIT_QT9X", "AGAINST_SUIT_AQJ",  "AGAINST_SUIT_AJT",   "AGAINST_SUIT_AT9",
    "AGAINST_SUIT_JTX",  "AGAINST_SUIT_KQTX", "AGAINST_SUIT_QJ9X", "AGAINST_SUIT_JT8X",  "AGAINST_SUIT_KQ",
    "AGAINST_SUIT_QJ",   "AGAINST_SUIT_JT",   "AGAINST_SUIT_T9",   "AGAINST_SUIT_9XX",   "AGAINST_SUIT_98X"};
// Does not run parallel to the suit list: index 8 is AKX here and KQX there, and this list has one
// entry more.
constexpr char const* kSignalNTString[31] = {
    "AGAINST_NT_XX",   "AGAINST_NT_XXX",  "AGAINST_NT_XXXX", "AGAINST_NT_XXXXX", "AGAINST_NT_TXX",  "AGAINST_NT_T9X",
    "AGAINST_NT_HXX",  "AGAINST_NT_HXXX", "AGAINST_NT_AKX",  "AGAINST_NT_AK",    "AGAINST_NT_AKJX", "AGAINST_NT_AJTX",
    "AGAINST_NT_KQJX", "AGAINST_NT_QJTX", "AGAINST_NT_JT9X", "AGAINST_NT_AQJX",  "AGAINST_NT_AT9X", "AGAINST_NT_KQT9",
    "AGAINST_NT_QT9X", "AGAINST_NT_AKJT", "AGAINST_NT_AKQT", "AGAINST_NT_KJTX",  "AGAINST_NT_KT9X", "AGAINST_NT_KQX",
    "AGAINST_NT_QJX",  "AGAINST_NT_JTX",  "AGAINST_NT_KQTX", "AGAINST_NT_QJ9X",  "AGAINST_NT_JT8X", "AGAINST_NT_9XX",
    "AGAINST_NT_98X"};
constexpr char const* kSignalGeneralString[14] = {
    "GENERAL_AGAINST_NT",           "GENERAL_AGAINST_SUIT",          "GENERAL_ANY_PARTNERS_LEAD",
    "GENERAL_PRIMARY_PARTNERS_LEAD", "GENERAL_FIRST_DISCARD_RELEVANT", "GENERAL_FIRST_DISCARD_GENERALLY",
    "GENERAL_ATTITUDE_DISCARD",     "GENERAL_COUNT_DISCARD",         "GENERAL_TRUMP_PARITY",
    "GENERAL_COUNT_OPPONENTS_LEAD", "GENERAL_SMITH_LEADERS_PARTNER", "GENERAL_SMITH_BY_LEADER",
    "GENERAL_ALLOW_DECEPTIVE_SIGNALS", "GENERAL_COMPUTER_OPPONENT"};

// The user's profiles folder, named only: a lookup creates nothing.
NFile UserFolder() { return NFileUtilities::GetUserDataFolder().GetChild(NFileUtilities::kPairProfilesFolder); }

// The user's profiles folder may not exist before the first save, so the parent is created here.
bool Write(NFile const& file, std::string const& text, QString* error) {
    file.GetParent().CreateDirectory();
    return NFileUtilities::WriteFile(file, QByteArray(text.data(), static_cast<qsizetype>(text.size())), error);
}

}  // namespace

// Reads up to the newline and trims blanks and carriage returns, so CRLF files give the same
// lines. Bytes past the 255th are read and dropped, which leaves the stream at the start of the
// next line. Text without a closing newline returns false and leaves line alone: a file cut off
// inside its last value is noticed, where "12" might otherwise pass as "1".
bool GetNextLine(std::istream& in, NString& line, bool cutComments) {
    std::string text;
    char c = 0;
    bool ended = false;
    while (in.get(c)) {
        if (c == '\n') {
            ended = true;
            break;
        }
        if (text.size() < 255) text.push_back(c);
    }
    if (!ended) return false;
    if (cutComments) {
        // Turns "3<tab>; opening Riskiness" into "3" once the blanks are trimmed.
        std::size_t const at = text.find(';');
        if (at != std::string::npos) text.resize(at);
    }
    std::size_t const first = text.find_first_not_of(" \t\r\n");
    std::size_t const last = text.find_last_not_of(" \t\r\n");
    // A line of blanks, or of a cut comment alone, becomes an empty string and still counts as a
    // line.
    line = first == std::string::npos ? NString() : NString(text.substr(first, last - first + 1));
    return true;
}

// A shipped profile goes before a user's one of the same name unless userOnly is set. The user's
// path is returned whether or not the file exists, so callers test Exists(); a name that is no
// plain file name gives an invalid NFile.
NFile GetPairProfileFile(NString const& name, bool userOnly) {
    if (!NFileUtilities::IsPlainFileName(name)) return NFile();
    if (!userOnly) {
        NFile const shipped = NFileUtilities::FindResource("PairProfiles", name, "ovp");
        if (shipped.IsValid()) return shipped;
    }
    return UserFolder().GetChild(name + NString(".ovp"));
}

bool IsShippedPairProfile(NString const& name) {
    return NFileUtilities::FindResource("PairProfiles", name, "ovp").IsValid();
}

bool IsPairProfileName(NString const& name) {
    // The levels files' names ("-ns.ovl", "-ew.ovl") are the longest of the three.
    return NFileUtilities::IsPlainFileName(name) && NFileUtilities::IsPlainFileName(name + NString("-ns.ovl"));
}

namespace {

// Appends the .ovp files of one folder in path order, as a directory walk promises no order. Only
// the new entries are sorted, so the files of each folder stay together behind those already
// listed. A missing folder adds nothing, and an error of the iterator ends the walk with what it
// has found.
void AddProfileFiles(NFile const& folder, std::vector<NFile>& files) {
    std::vector<NFile> found;
    std::error_code ec;
    if (!folder.IsValid() || !folder.IsDirectory()) return;
    for (auto it = std::filesystem::directory_iterator(folder.GetPath(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".ovp" && it->is_regular_file(ec)) found.emplace_back(it->path());
    }
    std::sort(found.begin(), found.end(), [](NFile const& a, NFile const& b) { return a.GetPath() < b.GetPath(); });
    files.insert(files.end(), found.begin(), found.end());
}

}  // namespace

// Shipped profiles come first, then the user's; a name present in both folders is listed twice.
std::vector<NFile> GetPairProfileList() {
    std::vector<NFile> files;
    AddProfileFiles(NFileUtilities::GetResourceSubfolder("PairProfiles"), files);
    AddProfileFiles(UserFolder(), files);
    return files;
}

std::vector<NFile> GetUserPairProfileList() {
    std::vector<NFile> files;
    AddProfileFiles(UserFolder(), files);
    return files;
}

// Counts on until the user's folder has no profile of that name: "Club" gives "Club copy", then
// "Club copy 1", then "Club copy 2". The body runs before the first test, so even a free name gets
// its " copy".
NString ProposeNewProfileName(NString const& name) {
    NString candidate = name;
    do {
        std::vector<NPatternMatch> const match = candidate.Find("^(.*) copy( [0-9]+)?$");
        std::string base = candidate.GetUTF8();
        std::string suffix = " copy";
        if (!match.empty()) {
            // The number counted on in its decimal digits, however many there are.
            std::string number = candidate.GetGroup(match.front(), 2);
            number = number.empty() ? "0" : number.substr(1);
            // Adds one from the right with a carry: "199" becomes "200", while "99" becomes "00"
            // and gets a 1 in front. No integer is involved that could overflow.
            std::size_t at = number.size();
            while (at > 0 && number[at - 1] == '9') number[--at] = '0';
            if (at == 0) number.insert(number.begin(), '1');
            else ++number[at - 1];
            // Drops leading zeros but keeps at least one digit, so "007" counts on to "8".
            number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
            base = candidate.GetGroup(match.front(), 1);
            suffix += " " + number;
        }
        // A long name gives up the end of its base, so that the copy's name
        // fits a name box and keeps its " copy N" (cut to fit, it would be
        // the taken name itself).
        int const room = kMostProfileNameBytes - static_cast<int>(suffix.size());
        if (static_cast<int>(base.size()) > room) {
            // room is at most 0 when the suffix alone fills the limit; the base is then cut to
            // nothing. Spaces left at the cut are removed too, or two would stand before "copy".
            QString cut = CutToUtf8Bytes(QString::fromStdString(base), std::max(room, 0));
            while (!cut.isEmpty() && cut.back().isSpace()) cut.chop(1);
            base = cut.toStdString();
        }
        candidate = NString(base + suffix);
    } while (GetPairProfileFile(candidate, true).Exists());
    return candidate;
}

// Adds the side to the profile's stem: "Club.ovp" gives "Club-ns.ovl" for NORTH_SOUTH. Here the
// user's file goes before the shipped one, the reverse of GetPairProfileFile, so a shipped profile
// can have levels of the user's own. With userOnly the path comes back even if no file is there,
// as a target for saving or removing.
NFile GetLevelsFile(NFile const& profileFile, ePartnership partnership, bool userOnly) {
    std::string base = profileFile.GetPath().stem().string();
    base += partnership == NORTH_SOUTH ? "-ns" : "-ew";
    NFile const user = UserFolder().GetChild(NString(base + ".ovl"));
    if (userOnly || user.Exists()) return user;
    return NFileUtilities::FindResource("PairProfiles", NString(base), "ovl");
}

namespace {

// The reasons a file is refused, by their string-table numbers.
constexpr int kCannotReadFile = 9410;
constexpr int kNoConventionCard = 9411;
constexpr int kDamagedConventionCard = 9412;
constexpr int kNoRestOfProfile = 9413;
constexpr int kCutShort = 9414;
constexpr int kNotANumber = 9415;
constexpr int kDamagedSignals = 9416;
constexpr int kOutOfRange = 9417;
constexpr int kLevelOutOfRange = 9418;
constexpr int kDamagedLevels = 9419;
constexpr int kUnknownLevelsValue = 9420;

// Returns false in every case, so a loader can refuse in one return statement, and a null error
// just loses the text. QString::arg warns about a text without a place marker, hence the test for
// %1.
bool Refuse(QString* error, int reason, QString const& detail = QString()) {
    if (error) {
        QString text = OrvellStringTable::GetString(reason).ToQString();
        *error = text.contains(QStringLiteral("%1")) ? text.arg(detail) : text;
    }
    return false;
}

// A value line's number: the whole text (its comment cut) a decimal integer
// within the bounds; nothing for any other text (a UTF-16 file, a number past
// the integer range, an empty line).
std::optional<int> Number(NString const& line, int lowest, int highest) {
    std::string const& text = line.GetUTF8();
    int value = 0;
    // from_chars skips no blanks, takes no plus sign and stops at the first character that does
    // not fit, so "12x" and "1.5" fail the test of end below. A number too large for int comes
    // back as a failure.
    auto const [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Profile and levels files are small: a larger file is not one of them.
constexpr std::int64_t kMaxProfileFileBytes = 1 << 20;

// The size limit goes to the reader itself, and the reader's own reason becomes the detail of the
// refusal.
bool ReadProfileText(NFile const& file, std::string& text, QString* error) {
    QByteArray bytes;
    QString why;
    if (!NFileUtilities::ReadFile(file, bytes, &why, kMaxProfileFileBytes)) return Refuse(error, kCannotReadFile, why);
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

// Replaces only the levels, the double-dummy switch and the point-counting method; the other
// fields keep what *profile already holds. Nothing is assigned unless all 16 lines and the card's
// setting are accepted.
bool LoadPairProfileLevels(NFile const& file, sPairProfile* profile, QString* error) {
    std::string text;
    if (!ReadProfileText(file, text, error)) return false;
    std::istringstream in(text);
    // Lines 1 to 14 the levels, 15 the double-dummy switch, 16 the point-counting method.
    int values[16];
    for (int i = 0; i < 16; ++i) {
        NString line;
        if (!GetNextLine(in, line, true)) return Refuse(error, kCutShort);
        // The upper bound depends on the line: kHighestPlayingLevel for indices 0 to 13, 1 for the
        // switch at 14 and 3 for the method at 15.
        std::optional<int> const value =
            Number(line, 0, i < 14 ? kHighestPlayingLevel : i == 14 ? 1 : 3);
        if (!value) return Refuse(error, i < 14 ? kLevelOutOfRange : kUnknownLevelsValue, QString::number(kHighestPlayingLevel));
        values[i] = *value;
    }
    sPairProfile working = *profile;
    sPlayingLevel& level = working.m_playingLevel;
    // Indices 0 to 11 are the tricks, 12 the bidding and 13 the opening lead, as
    // SavePairProfileLevels writes them.
    for (int trick = 0; trick < 12; ++trick) level.m_aTrickLevels[trick] = values[trick];
    level.m_biddingLevel = values[12];
    level.m_openingLeadLevel = values[13];
    working.m_doubleDummyCardplay = values[14] != 0;
    try {
        // The file's 0 to 3 count from LONG_SUIT_POINT_COUNT, so the four methods have to stay
        // consecutive in the enum. A C string thrown here becomes an ordinary refusal.
        working.m_conventionCard.mSet(POINT_COUNTING_METHOD,
                                      static_cast<eBiddingConventionCardValue>(LONG_SUIT_POINT_COUNT + values[15]), false);
    } catch (char const*) {
        return Refuse(error, kUnknownLevelsValue);
    }
    *profile = working;
    return true;
}

// Starts from a fresh sPairProfile, so nothing of the caller's earlier profile survives a
// successful load. Loading can also write: when no levels file is found, one is created in the
// user's folder.
bool LoadPairProfile(NFile const& file, ePartnership partnership, sPairProfile* profile, QString* error) {
    if (!file.IsValid() || !file.IsFile()) return Refuse(error, kCannotReadFile, file.GetPathText().ToQString());
    std::string text;
    if (!ReadProfileText(file, text, error)) return false;
    sPairProfile working;
    // These fields have no line in the file and are set here to fixed values.
    working.m_randomPlay = false;
    working.m_testSwitch = false;
    working.m_testKind = 0;
    working.m_seatsKnown = true;
    working.m_traceFlowcharts = false;
    // The convention card: a file without one, or with one the card refuses, is no profile of ours.
    if (text.find("#START_BIDDING_CONVENTIONS") == std::string::npos) return Refuse(error, kNoConventionCard);
    {
        std::istringstream block(text);
        // A null pointer means that the card was read; otherwise the text is the reason for the
        // refusal.
        if (char const* reason = working.m_conventionCard.mReadConventionCardBlock(block)) {
            return Refuse(error, kDamagedConventionCard, QString::fromLatin1(reason));
        }
    }

    // A second stream starts again at the top of the text, so the search for the next marker does
    // not depend on where the card's reader stopped.
    std::istringstream in(text);
    NString line;
    bool found = false;
    while (GetNextLine(in, line, false)) {
        if (line.GetUTF8().find("#START_REST_OF_PROFILE") != std::string::npos) {
            found = true;
            break;
        }
    }
    if (!found) return Refuse(error, kNoRestOfProfile);
    // 3 riskiness values, 30 signals against suits, 31 against no trump and 14 general ones make
    // 78. The offsets 3, 33 and 64 below follow from these counts, so a value added to one group
    // moves all groups behind it.
    int values[78];
    for (int& value : values) {
        if (!GetNextLine(in, line, true)) return Refuse(error, kCutShort);
        // Any int passes at this point; the profile's values are judged by mValid() at the end. A
        // refusal quotes at most 40 characters of the line.
        std::optional<int> const number = Number(line, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!number) return Refuse(error, kNotANumber, line.ToQString().left(40));
        value = *number;
    }
    working.m_overcallingRiskiness = values[0];
    working.m_preemptingRiskiness = values[1];
    working.m_openingRiskiness = values[2];
    for (int i = 0; i < 30; ++i) working.m_aOldSignalsAgainstSuit[i] = values[3 + i];
    for (int i = 0; i < 31; ++i) working.m_aOldSignalsAgainstNT[i] = values[33 + i];
    for (int i = 0; i < 14; ++i) working.m_aOldSignalsGeneral[i] = values[64 + i];
    found = false;
    while (GetNextLine(in, line, false)) {
        if (line.GetUTF8().find("#START_NEW_SIGNALS") != std::string::npos) {
            found = true;
            break;
        }
    }
    // A signal block that cannot be read refuses the file: its lead and
    // signal agreements are never replaced by defaults behind the user's back.
    try {
        // If the marker was found, the stream stands on the line behind it, where the signal
        // reader takes over. A file without the marker is still accepted: its new signals are then
        // set from the old ones, so the three arrays above have to be filled first.
        if (found) {
            if (!working.mReadNewSignalChoicesFromCurrentStreamLocation(in)) return Refuse(error, kDamagedSignals);
        } else if (!working.mSetNewSignalsBasedOnOldSignals()) {
            return Refuse(error, kOutOfRange);
        }
    } catch (char const*) {
        return Refuse(error, kDamagedSignals);
    }

    NFile const levels = GetLevelsFile(file, partnership, false);
    if (levels.IsValid() && levels.Exists()) {
        QString why;
        // Reads into the working copy, so a damaged levels file refuses the whole profile. The
        // message carries the path of the levels file and the inner reason.
        if (!LoadPairProfileLevels(levels, &working, &why)) {
            return Refuse(error, kDamagedLevels, levels.GetPathText().ToQString() + QStringLiteral(": ") + why);
        }
    } else {
        // No levels anywhere: the other partnership's levels, stored for next time.
        if (COrvellState* state = COrvellServices::GetOrvellState()) {
            // A load for NORTH_SOUTH takes the EAST_WEST levels of the running state, and the
            // other way round. Without a state the levels of the fresh profile remain.
            ePartnership const other = partnership == NORTH_SOUTH ? EAST_WEST : NORTH_SOUTH;
            working.m_playingLevel = state->m_pairProfiles[other].m_playingLevel;
        }
        working.m_doubleDummyCardplay = false;
        try {
            working.m_conventionCard.mSet(POINT_COUNTING_METHOD, SHORT_SUIT_POINT_COUNT, false);
        } catch (char const*) {
        }
        // Goes to the user's folder even for a shipped profile. The result is not looked at: a
        // failed save does not stop the load, and the next one finds no levels file and comes
        // through here again.
        SavePairProfileLevels(GetLevelsFile(file, partnership, true), working);
    }
    if (!working.mValid()) return Refuse(error, kOutOfRange);
    *profile = working;
    return true;
}

// A name that exists both as a shipped and as a user's profile loads the shipped one.
bool LoadPairProfile(NString const& name, ePartnership partnership, sPairProfile* profile, QString* error) {
    NFile const file = GetPairProfileFile(name, false);
    if (!file.IsValid() || !file.Exists()) return Refuse(error, kCannotReadFile, name.ToQString());
    return LoadPairProfile(file, partnership, profile, error);
}

// Writes no levels; these go to their own file through SavePairProfileLevels. The text behind each
// semicolon is for a person reading the file, as GetNextLine cuts it when the values are read.
bool SavePairProfile(NFile const& file, sPairProfile const& profile, QString* error) {
    if (!file.IsValid()) {
        if (error) *error = QStringLiteral("No file name");
        return false;
    }
    // The text is put together in memory and reaches the disk in one call at the end.
    std::ostringstream out;
    out << profile.m_conventionCard;
    out << "\n#START_REST_OF_PROFILE\n";
    out << profile.m_overcallingRiskiness << "\t; overcalling Riskiness\n";
    out << profile.m_preemptingRiskiness << "\t; preempting Riskiness\n";
    out << profile.m_openingRiskiness << "\t; opening Riskiness\n";
    for (int i = 0; i < 30; ++i) out << profile.m_aOldSignalsAgainstSuit[i] << "\t; " << kSignalSuitString[i] << '\n';
    for (int i = 0; i < 31; ++i) out << profile.m_aOldSignalsAgainstNT[i] << "\t; " << kSignalNTString[i] << '\n';
    for (int i = 0; i < 14; ++i) out << profile.m_aOldSignalsGeneral[i] << "\t; " << kSignalGeneralString[i] << '\n';
    out << "#END_REST_OF_PROFILE\n\n\n#START_NEW_SIGNALS\n";
    profile.mWriteNewSignalChoicesToCurrentStreamLocation(out);
    out << "#END_NEW_SIGNALS\n";
    return Write(file, out.str(), error);
}

// Writes 12 trick levels, the bidding and opening lead levels, the switch and the method, the 16
// lines that LoadPairProfileLevels counts on.
bool SavePairProfileLevels(NFile const& file, sPairProfile const& profile, QString* error) {
    if (!file.IsValid()) {
        if (error) *error = QStringLiteral("No file name");
        return false;
    }
    std::ostringstream out;
    sPlayingLevel const& level = profile.m_playingLevel;
    for (int trick = 0; trick < 12; ++trick) out << level.m_aTrickLevels[trick] << "\t; play level trick " << trick << '\n';
    out << level.m_biddingLevel << "\t; bidding level\n";
    out << level.m_openingLeadLevel << "\t; opening lead level\n";
    out << (profile.m_doubleDummyCardplay ? 1 : 0) << "\t; double dummy cardplay\n";
    // Stored as the distance from LONG_SUIT_POINT_COUNT. A card value outside the four methods is
    // written as 1, because a number above 3 would make the loader refuse the file.
    int method = static_cast<int>(profile.m_conventionCard.mValue(POINT_COUNTING_METHOD)) - LONG_SUIT_POINT_COUNT;
    if (method < 0 || method > 3) method = 1;
    out << method << "\t; point method count 0-long, 1-short, 2-french, 3-german\n";
    return Write(file, out.str(), error);
}

// Removes the user's levels file and leaves a shipped one alone. The next load then takes the
// shipped levels or, if there are none, those of the other partnership. A file that is not there
// is no error, and a failed removal is not reported.
void ResetPairProfileLevels(NString const& name, ePartnership partnership) {
    NFile const profileFile = GetPairProfileFile(name, false);
    if (!profileFile.IsValid()) return;
    NFile const levels = GetLevelsFile(profileFile, partnership, true);
    std::error_code ec;
    if (levels.IsValid()) std::filesystem::remove(levels.GetPath(), ec);
}

}  // namespace OrvellFileUtils
