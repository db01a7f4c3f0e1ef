#include "kit/nfile.h"

#include <system_error>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace fs = std::filesystem;

bool NFile::Exists() const {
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

Overrides& GetOverrides() {
    static Overrides overrides;
    return overrides;
}

NFile FolderFromQt(QString const& path) {
    return path.isEmpty() ? NFile() : NFile(QDir::cleanPath(path));
}

}  // namespace

bool IsPlainFileName(NString const& name) {
    std::string const& text = name.GetUTF8();
    // 255 bytes is the longest name a folder entry may have.
    if (text.empty() || text.size() > 255 || text == "." || text.find("..") != std::string::npos) {
        return false;
    }
    for (char c : text) {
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
    static NFile const found = [] {
        QString const exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (exeDir.isEmpty()) {
            return NFile();
        }
        fs::path dir = fs::path(exeDir.toStdString());
        for (int up = 0; up < 5 && !dir.empty(); ++up) {
            std::error_code ec;
            if (fs::is_directory(dir / "resources", ec)) {
                return NFile(dir / "resources");
            }
            if (fs::is_directory(dir / "share" / "bridge-orvell" / "resources", ec)) {
                return NFile(dir / "share" / "bridge-orvell" / "resources");
            }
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
    if (!IsPlainFileName(name)) {
        return NFile();
    }
    NFile const folder = subfolder.IsEmpty() ? GetResourcesFolder() : GetResourceSubfolder(subfolder);
    if (!folder.IsValid()) {
        return NFile();
    }
    NString fileName = name;
    if (!extension.IsEmpty()) {
        fileName += NString(".") + extension;
    }
    NFile const file = folder.GetChild(fileName);
    return file.IsFile() ? file : NFile();
}

void SetUserDataFolder(NFile const& folder) { GetOverrides().userData = folder; }
void SetLocalDataFolder(NFile const& folder) { GetOverrides().localData = folder; }
void SetResourcesFolder(NFile const& folder) { GetOverrides().resources = folder; }

bool ReadFile(NFile const& file, QByteArray& contents, QString* error, std::int64_t maxBytes) {
    QFile in(QString::fromStdString(file.GetPath().string()));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Cannot open %1: %2").arg(in.fileName(), in.errorString());
        return false;
    }
    if (in.size() > maxBytes) {
        if (error) *error = QStringLiteral("%1 is too large (%2 bytes)").arg(in.fileName()).arg(in.size());
        return false;
    }
    QByteArray data = in.read(maxBytes + 1);
    if (in.error() != QFileDevice::NoError || data.size() > maxBytes) {
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(in.fileName(), in.errorString());
        return false;
    }
    contents = std::move(data);
    return true;
}

bool WriteFile(NFile const& file, QByteArray const& contents, QString* error) {
    QSaveFile out(QString::fromStdString(file.GetPath().string()));
    // Unbuffered: a write the disk takes only in part is seen here. Through
    // the buffer it would be lost at the commit, which then puts the cut
    // file in the place of the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(out.fileName(), out.errorString());
        return false;
    }
    if (out.write(contents) != contents.size() || !out.commit()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(out.fileName(), out.errorString());
        out.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace NFileUtilities
