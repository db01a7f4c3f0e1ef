#include "engine/model/file_replacement.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer)
{
    if (path.empty()) return false;
    const std::string temporary = path + ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
        if (out.is_open()) {
            written = writer(out);
            out.flush();
            written = written && !out.fail();
            out.close();
            written = written && !out.fail();
        }
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
