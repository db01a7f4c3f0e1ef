/*
 * Answers questions about paths, locates the program's data and resource folders, and reads and
 * writes whole files. Each folder getter looks first at a shared set of overrides and works out
 * the default only when the override is invalid. Resource lookup builds on those getters and gives
 * an invalid NFile when nothing is found. Reading and writing leave the file work to
 * ReadFileWithin and WriteFileReplacing, and turn failures into messages for the caller.
 */
#include "kit/nfile.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <system_error>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"

namespace fs = std::filesystem;

bool NFile::Exists() const {
    // The error_code overloads make a failed query, such as one in an unreadable folder, answer
    // false instead of throwing.
    std::error_code ec;
    return IsValid() && fs::exists(m_path, ec);
}

bool NFile::IsDirectory() const {
    std::error_code ec;
    return IsValid() && fs::is_directory(m_path, ec);
}

bool NFile::IsFile() const {
    std::error_code ec;
    return IsValid() && fs::is_regular_file(m_path, ec);
}

bool NFile::CreateDirectory() const {
    if (!IsValid()) {
        return false;
    }
    std::error_code ec;
    // create_directories returns false when the folder is already there, so its result is ignored
    // and the state afterwards decides.
    fs::create_directories(m_path, ec);
    return fs::is_directory(m_path, ec);
}

namespace NFileUtilities {

namespace {

constexpr const char* kProgramFolder = "Bridge Orvell";

struct Overrides {
    NFile userData;
    NFile localData;
    NFile resources;
};

// Built on first use and shared by the getters and the Set functions, so a change takes effect at
// the next getter call.
Overrides& GetOverrides() {
    static Overrides overrides;
    return overrides;
}

NFile FolderFromQt(QString const& path) {
    return path.isEmpty() ? NFile() : NFile(QDir::cleanPath(path));
}

}  // namespace

bool IsPlainFileName(NString const& name) {
    // The ".." search also refuses harmless-looking names such as "x..y", so no separate test for
    // ".." itself is needed.
    std::string const& text = name.GetUTF8();
    // 255 bytes is the longest name a folder entry may have.
    if (text.empty() || text.size() > 255 || text == "." || text.find("..") != std::string::npos) {
        return false;
    }
    for (char c : text) {
        // The cast matters where char is signed: the bytes of a letter such as é would be negative
        // there and be taken for control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

NFile GetUserDataFolder() {
    if (GetOverrides().userData.IsValid()) {
        return GetOverrides().userData;
    }
    QString const base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return FolderFromQt(base).GetChild(kProgramFolder);
}

NFile GetLocalDataFolder() {
    if (GetOverrides().localData.IsValid()) {
        return GetOverrides().localData;
    }
    QStringList const all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first location is the user's own; the shared ones follow.
    QString const shared = all.size() > 1 ? all.at(1) : QStringLiteral("/usr/local/share");
    return FolderFromQt(shared).GetChild(kProgramFolder);
}

NFile GetUserDataSubfolder(NString const& name) {
    NFile const folder = GetUserDataFolder().GetChild(name);
    folder.CreateDirectory();
    return folder;
}

NFile GetResourcesFolder() {
    if (GetOverrides().resources.IsValid()) {
        return GetOverrides().resources;
    }
    // The search runs once and its result is kept for the life of the process, even when nothing
    // was found. The application object must therefore exist before the first call that has no
    // override set.
    static NFile const found = [] {
        QString const exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (exeDir.isEmpty()) {
            return NFile();
        }
        fs::path dir = fs::path(exeDir.toStdString());
        // Tries the executable's own folder and up to four parents. For /usr/bin the second round
        // looks in /usr and can find /usr/share/bridge-orvell/resources.
        for (int up = 0; up < 5 && !dir.empty(); ++up) {
            std::error_code ec;
            if (fs::is_directory(dir / "resources", ec)) {
                return NFile(dir / "resources");
            }
            if (fs::is_directory(dir / "share" / "bridge-orvell" / "resources", ec)) {
                return NFile(dir / "share" / "bridge-orvell" / "resources");
            }
            // The root folder is its own parent, so going on would only test it again.
            if (dir == dir.parent_path()) {
                break;
            }
            dir = dir.parent_path();
        }
        return NFile();
    }();
    return found;
}

NFile GetResourceSubfolder(NString const& name) {
    NFile const resources = GetResourcesFolder();
    if (!resources.IsValid()) {
        return NFile();
    }
    NFile const shipped = resources.GetChild(name);
    return shipped.IsDirectory() ? shipped : resources.GetParent().GetChild(name);
}

NFile FindResource(NString const& subfolder, NString const& name, NString const& extension) {
    // Checked before any path is built, so a name holding a separator or ".." never reaches the
    // file system.
    if (!IsPlainFileName(name)) {
        return NFile();
    }
    NFile const folder = subfolder.IsEmpty() ? GetResourcesFolder() : GetResourceSubfolder(subfolder);
    if (!folder.IsValid()) {
        return NFile();
    }
    NString fileName = name;
    // The extension is added, not substituted: "BridgeOrvell.de" with "txt" gives
    // "BridgeOrvell.de.txt".
    if (!extension.IsEmpty()) {
        fileName += NString(".") + extension;
    }
    NFile const file = folder.GetChild(fileName);
    return file.IsFile() ? file : NFile();
}

// Passing an invalid NFile clears the override, because the getters test IsValid before using it.
void SetUserDataFolder(NFile const& folder) { GetOverrides().userData = folder; }
void SetLocalDataFolder(NFile const& folder) { GetOverrides().localData = folder; }
void SetResourcesFolder(NFile const& folder) { GetOverrides().resources = folder; }

bool ReadFile(NFile const& file, QByteArray& contents, QString* error, std::int64_t maxBytes) {
    std::string const path = file.GetPath().string();
    QString const name = QString::fromStdString(path);
    std::string bytes;
    // A negative limit is raised to 0 first; cast directly to size_t it would become a huge limit.
    switch (ReadFileWithin(path, bytes, {.m_maxBytes = static_cast<std::size_t>(std::max<std::int64_t>(maxBytes, 0))})) {
        case eFileRead::READ:
            // The caller's buffer is assigned only here, so it keeps its old contents after any
            // failure.
            contents = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
            return true;
        case eFileRead::TOO_LARGE:
            if (error) *error = QStringLiteral("%1 is too large (more than %2 bytes)").arg(name).arg(maxBytes);
            return false;
        default:
            if (error) {
                // The path is looked at again only to choose the wording of the message; the read
                // has already failed.
                switch (KindOfPath(path)) {
                    case ePathKind::MISSING:
                        *error = QStringLiteral("Cannot read %1: there is no such file").arg(name);
                        break;
                    case ePathKind::OTHER:
                        *error = QStringLiteral("Cannot read %1: it is not a regular file").arg(name);
                        break;
                    case ePathKind::REGULAR_FILE:
                        *error = QStringLiteral("Cannot read %1").arg(name);
                        break;
                }
            }
            return false;
    }
}

bool WriteFile(NFile const& file, QByteArray const& contents, QString* error) {
    std::string const path = file.GetPath().string();
    QString const name = QString::fromStdString(path);
    // A missing target passes this test, so a new file can be created.
    if (KindOfPath(path) == ePathKind::OTHER) {
        // A folder, pipe or device (or a link to one) is never replaced.
        if (error) *error = QStringLiteral("Cannot write %1: it is not a regular file").arg(name);
        return false;
    }
    bool const written = WriteFileReplacing(path, [&contents](std::ostream& out) {
        out.write(contents.constData(), static_cast<std::streamsize>(contents.size()));
        // Hands the stream's state back, so a write that failed here is reported to
        // WriteFileReplacing.
        return static_cast<bool>(out);
    });
    if (!written && error) *error = QStringLiteral("Cannot write %1").arg(name);
    return written;
}

}  // namespace NFileUtilities
