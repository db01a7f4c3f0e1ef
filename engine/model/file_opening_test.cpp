// What the readers open. This program takes the place of the C library's
// open and openat with its own, which open through the system call and look
// at every descriptor opened for reading or writing (one that opens nothing
// is only a place): the kinds of file opened are counted while a test
// watches. (A regular file read is counted, so the tests see that the
// readers' opens come here.)
#include "engine/model/file_reading.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/model/scratch_folder_test_support.h"

namespace {

std::atomic<bool> gWatching{false};
std::atomic<int> gRegularFilesOpened{0};
std::atomic<int> gOthersOpened{0};

int Opened(long descriptor, int flags)
{
    if (descriptor >= 0 && (flags & O_PATH) == 0 && gWatching) {
        struct stat status;
        const bool regular = fstat(static_cast<int>(descriptor), &status) == 0 && S_ISREG(status.st_mode);
        ++(regular ? gRegularFilesOpened : gOthersOpened);
    }
    return static_cast<int>(descriptor);
}

int OpenAt(int folder, const char* path, int flags, std::va_list arguments)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, unsigned)) : 0;
    return Opened(syscall(SYS_openat, folder, path, flags, mode), flags);
}

}  // namespace

extern "C" {
int open(const char* path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenAt(AT_FDCWD, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}
int openat(int folder, const char* path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenAt(folder, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}
}

namespace {

class FileOpening : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        gRegularFilesOpened = 0;
        gOthersOpened = 0;
        gWatching = true;
    }
    void TearDown() override
    {
        gWatching = false;
        ScratchFolder::TearDown();
    }
};

// Opening a device may do something, and a pipe may have a writer waiting
// for a reader: neither is opened, nor is anything a link leads to that is
// no regular file. A regular file, a link to one included, is opened once.
TEST_F(FileOpening, NothingButARegularFileIsOpened)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    MakeDevice(Path("device"));
    std::filesystem::create_directory(Path("folder"));
    Write(Path("file"), "text");
    for (const char* name : {"pipe", "device", "folder", "file"})
        std::filesystem::create_symlink(Path(name), Path((std::string("link to ") + name).c_str()));
    for (const char* name : {"pipe", "link to pipe", "device", "link to device", "folder", "link to folder"}) {
        SCOPED_TRACE(name);
        std::string bytes;
        EXPECT_EQ(ReadFileWithin(Path(name), bytes), eFileRead::CANNOT_READ);
        EXPECT_EQ(OpenRegularFileForReading(Path(name)), -1);
        EXPECT_EQ(gOthersOpened + gRegularFilesOpened, 0);
    }
    for (const char* name : {"file", "link to file"}) {
        SCOPED_TRACE(name);
        gRegularFilesOpened = 0;
        std::string bytes;
        EXPECT_EQ(ReadFileWithin(Path(name), bytes), eFileRead::READ);
        EXPECT_EQ(bytes, "text");
        EXPECT_EQ(gRegularFilesOpened, 1);
    }
    EXPECT_EQ(gOthersOpened, 0);
}

// Another program swaps a regular file, a named pipe and a device node into
// the place the reader reads, as fast as it can: every read is the file
// whole or a refusal, and nothing but the regular file is ever opened.
TEST_F(FileOpening, UnderARaceOnlyTheRegularFileIsOpened)
{
    std::string text;
    for (int line = 0; line < 200; ++line) text += "line " + std::to_string(line) + " of the whole file\n";
    const std::string path = Path("read here");
    Write(path, text);
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::vector<std::string> others = {Path("pipe")};
    // A device node of the test's own (the numbers of the machine's zero
    // device, which would read as zeros without end).
    const bool device = mknod(Path("device").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    if (device) others.push_back(Path("device"));

    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::atomic<bool> swapFailed{false};
    std::thread swapper([&] {
        while (!stop) {
            for (const std::string& other : others) {
                if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) {
                    swapFailed = true;
                    return;
                }
                ++swaps;
            }
        }
    });
    // The reads begin once the swaps have.
    while (swaps == 0 && !swapFailed) std::this_thread::yield();
    int whole = 0;
    int refused = 0;
    int other = 0;
    for (int read = 0; read < 20000; ++read) {
        std::string bytes;
        const eFileRead result = ReadFileWithin(path, bytes);
        if (result == eFileRead::READ && bytes == text) {
            ++whole;
        } else if (result == eFileRead::CANNOT_READ) {
            ++refused;
        } else {
            ++other;
        }
    }
    stop = true;
    swapper.join();
    ASSERT_FALSE(swapFailed) << "the file system cannot exchange two names";
    EXPECT_EQ(other, 0) << whole << " whole, " << refused << " refused";
    EXPECT_EQ(gOthersOpened, 0) << "of " << whole + refused + other << " reads (" << swaps << " swaps)";
    EXPECT_EQ(gRegularFilesOpened, whole);
    if (!device) GTEST_SKIP() << "no device node could be made here (that needs the superuser): only the pipe was swapped";
}

}  // namespace
