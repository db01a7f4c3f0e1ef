#include "engine/model/file_reading.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

bool ReadWholeFile(std::string const& path, std::string& bytes)
{
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) return false;
    // The C stream reports a read error through ferror on every library,
    // where a C++ file stream may either throw or stop as if at the end.
    auto close = [](std::FILE* f) { std::fclose(f); };
    std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"), close);
    if (!file) return false;
    std::string text;
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    if (std::ferror(file.get())) return false;
    bytes = std::move(text);
    return true;
}
