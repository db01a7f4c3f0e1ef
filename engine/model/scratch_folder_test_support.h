// A scratch folder for tests that write files, and whole files as bytes.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class ScratchFolder : public ::testing::Test {
public:
    static std::string Bytes(std::string const& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(std::string const& path, std::string const& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/orvell_scratch_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// A character device node at the path, the numbers of the machine's null
// device, where the tests may make one; else a link to the null device.
inline void MakeDevice(std::string const& path)
{
    if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) std::filesystem::create_symlink("/dev/null", path);
}

// The number of a process that has ended (as a save killed half way left).
inline long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return static_cast<long>(child);
}

// What may stand at a name beside a file: each kind is made at `at`, a link
// to a file naming `outside` and one to a folder naming `folder`.
struct sThingAtAName {
    const char* m_why;
    void (*m_make)(std::string const& at, std::string const& outside, std::string const& folder);
};
inline const sThingAtAName kThingsAtAName[] = {
    {"nothing", [](auto&, auto&, auto&) {}},
    {"a regular file", [](auto& a, auto&, auto&) { ScratchFolder::Write(a, "half a fi"); }},
    {"a named pipe", [](auto& a, auto&, auto&) { ASSERT_EQ(mkfifo(a.c_str(), 0600), 0); }},
    {"a device node", [](auto& a, auto&, auto&) { MakeDevice(a); }},
    {"a folder", [](auto& a, auto&, auto&) { std::filesystem::create_directory(a); }},
    {"a link to a file", [](auto& a, auto& o, auto&) { std::filesystem::create_symlink(o, a); }},
    {"a link to nothing", [](auto& a, auto&, auto&) { std::filesystem::create_symlink("nowhere", a); }},
    {"a link to a folder", [](auto& a, auto&, auto& f) { std::filesystem::create_symlink(f, a); }},
};
