#include "engine/model/file_replacement.h"

#include "engine/model/file_reading.h"

#include <filesystem>
#include <fstream>

std::string TemporaryPathFor(std::string const& path) { return path + ".orvell-save.tmp"; }

bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer)
{
    if (path.empty() || KindOfPath(path) == ePathKind::OTHER) return false;
    const std::string temporary = TemporaryPathFor(path);
    std::error_code error;
    // What an earlier save left: a link is removed rather than written through.
    const std::filesystem::file_status left = std::filesystem::symlink_status(temporary, error);
    if (std::filesystem::is_regular_file(left) || std::filesystem::is_symlink(left))
        std::filesystem::remove(temporary, error);
    bool opened = false;
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
        if (out.is_open()) {
            opened = true;
            written = writer(out);
            out.flush();
            written = written && !out.fail();
            out.close();
            written = written && !out.fail();
        }
    }
    error.clear();
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        if (opened) std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
