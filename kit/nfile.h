// Files and folders: a path with the operations the programs need, the
// user's data folder (with its subfolders PairProfiles, Statistics and
// Tournaments), the shipped resources folder, and safe reading and writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <QByteArray>
#include <QString>

#include "kit/nstring.h"

class NFile {
public:
    NFile() = default;
    explicit NFile(std::filesystem::path path) : m_path(std::move(path)) {}
    explicit NFile(QString const& path) : m_path(path.toStdString()) {}

    bool IsValid() const { return !m_path.empty(); }
    bool Exists() const;
    bool IsDirectory() const;
    bool IsFile() const;
    std::filesystem::path const& GetPath() const { return m_path; }
    NString GetPathText() const { return NString(m_path.string()); }
    NString GetName() const { return NString(m_path.filename().string()); }
    NFile GetParent() const { return NFile(m_path.parent_path()); }
    NFile GetChild(NString const& name) const { return NFile(m_path / name.GetUTF8()); }
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool CreateDirectory() const;

    friend bool operator==(NFile const&, NFile const&) = default;

private:
    std::filesystem::path m_path;
};

namespace NFileUtilities {

// Names of the user's data subfolders.
inline constexpr const char* kPairProfilesFolder = "PairProfiles";
inline constexpr const char* kStatisticsFolder = "Statistics";
inline constexpr const char* kTournamentsFolder = "Tournaments";

// A name that stays inside the folder it is looked up in: not empty, at most
// 255 bytes, no path separator, not "." or "..", no ".." anywhere, no control
// character.
bool IsPlainFileName(NString const& name);

// The user's data folder ("Bridge Orvell" under the desktop's application data
// folder, for example ~/.local/share/Bridge Orvell); not created here.
NFile GetUserDataFolder();
// The all-users data folder (the first shared application data location).
NFile GetLocalDataFolder();
// A child folder of the user's data folder, created when missing. The path is
// returned whether or not creation succeeded.
NFile GetUserDataSubfolder(NString const& name);

// The shipped resources folder: a "resources" folder beside the executable or
// in one of its parent folders (so the build tree runs as it is), or the
// installed share/bridge-orvell/resources.
NFile GetResourcesFolder();
// A folder of shipped resources: the one inside the resources folder when it
// is there, else the one of that name beside it, where the build writes the
// resources it generates (sounds, pair profiles). Returned whether or not it
// exists; invalid when the resources folder is not found.
NFile GetResourceSubfolder(NString const& name);
// A shipped resource: name.extension in the resource subfolder (see
// GetResourceSubfolder; the resources folder itself for an empty subfolder).
// Empty when the name is not a plain file name or the file does not exist.
NFile FindResource(NString const& subfolder, NString const& name, NString const& extension);

// Overrides for tests and for a portable set-up; an invalid file restores the default.
void SetUserDataFolder(NFile const& folder);
void SetLocalDataFolder(NFile const& folder);
void SetResourcesFolder(NFile const& folder);

// Reads a whole regular file of at most maxBytes (anything else, a named pipe
// or a device included, is refused unopened). On failure returns false and a message.
bool ReadFile(NFile const& file, QByteArray& contents, QString* error, std::int64_t maxBytes = 64 << 20);
// Writes through a temporary file of this save's own beside the target,
// renamed over it once complete and on the disk (see WriteFileReplacing): a
// link to a regular file is written through, the permissions of the file
// replaced are kept, and a target that is, or links to, anything but a
// regular file, or that the user may not write, is refused. On failure the
// old file is untouched; returns false and a message.
bool WriteFile(NFile const& file, QByteArray const& contents, QString* error);

}  // namespace NFileUtilities
