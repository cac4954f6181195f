#include "platform/dos/io_error.h"

#include "platform/dos/typed_file.h"
#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include "support/running_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

TEST(DosErrorFromErrno, HostErrorsBecomeTheDosCodes) {
    // DOS: 2 file not found, 3 path not found, 4 too many open files, 5 access denied,
    // 6 invalid handle; the run time: 100 disk read error, 101 disk write error.
    const struct {
        int error_number;
        int other_error;
        int dos_error;
    } cases[] = {
        {ENOENT, 100, 2}, {ENOTDIR, 100, 3}, {EMFILE, 100, 4}, {EACCES, 100, 5}, {EPERM, 100, 5},
        {EROFS, 101, 5},  {EBADF, 100, 6},   {EIO, 100, 100},  {EIO, 101, 101},  {ENOSPC, 100, 101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DosErrorFromErrno(c.error_number, c.other_error), c.dos_error)
            << c.error_number;
}

namespace {

// Stands for the console's StopConsole: what it leaves on standard error shows when it ran.
void MarkTerminalRestored() { std::fputs("[terminal restored]\n", stderr); }

}  // namespace

// The terminal is given back before the message, or the screen would be drawn over it.
TEST(StopOnIoError, RestoresTheTerminalThenNamesTheOperationAndTheFile) {
    TemporaryDirectory directory;
    platform::SetTerminalRestore(MarkTerminalRestored);
    testing::internal::CaptureStderr();
    int exit_code = -1;
    try {
        platform::TypedFile file("KIVOTA.DAT", 15267, platform::TypedFile::Mode::Read);
    } catch (const ProgramHalted& halted) {
        exit_code = halted.exit_code;
    }
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2);
    // The Halt that follows restores once more, as every Halt does last (a no-op by then).
    EXPECT_EQ(message,
              "[terminal restored]\n"
              "Runtime error 2: cannot open " +
                  directory.PathOf("KIVOTA.DAT") +
                  ": File not found "
                  "(No such file or directory); running as user " +
                  RunningUser() +
                  ": start the program in the directory that holds it (it was looked for in " +
                  directory.Path() +
                  ")\n"
                  "[terminal restored]\n");
}
