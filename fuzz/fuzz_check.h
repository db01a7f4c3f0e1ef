// What the fuzz targets share: the entry point libFuzzer calls, and the check
// that stops the run on a broken promise of a reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The input as text.
inline std::string FuzzText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the input to a file (for readers that take a file name).
inline void FuzzWriteFile(std::string const& path, const uint8_t* data, size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A name of this run in the temporary folder.
inline std::string FuzzRunPath(std::string const& name)
{
    return (std::filesystem::temp_directory_path() / ("orvell_fuzz_" + std::to_string(getpid()) + name)).string();
}

// The input written to a file of this run.
inline std::string FuzzInputFile(const uint8_t* data, size_t size, const char* extension)
{
    static const std::string path = FuzzRunPath(extension);
    FuzzWriteFile(path, data, size);
    return path;
}

// A folder, for the readers that take a file name: they refuse it with their
// code like a missing file.
inline std::string FuzzFolder() { return std::filesystem::temp_directory_path().string(); }

// Stops the run with the broken promise named; libFuzzer keeps the input.
inline void FuzzCheck(bool holds, const char* promise)
{
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}
