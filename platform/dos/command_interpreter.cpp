// COMMAND.COM and the DOS program loader on Linux. DEL and COPY are done here, so the programs
// work with no DOS command interpreter at all; the sysop's shell and other programs run as
// child processes with the terminal handed over. While a child runs, SIGINT and SIGQUIT are
// ignored here (as system(3) does): a Ctrl+C typed in the sysop's shell reaches the whole
// foreground process group and must not end the door behind it.
#include "platform/dos/command_interpreter.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/file_beside.h"
#include "platform/dos/io_error.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/text/words.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// The command word and its arguments, cut at blanks and TABs as COMMAND.COM cuts them.
std::vector<std::string> CommandWords(std::string_view command_line) {
    const std::vector<std::string_view> words = Words(command_line, " \t");
    return {words.begin(), words.end()};
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// A name with a directory in it is a path; a bare name is looked up in PATH.
std::optional<std::string> ExecutableNamed(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.find_first_of("/\\:") != std::string_view::npos) {
        const std::string path = HostPath(name);
        return IsExecutableFile(path) ? std::optional(path) : std::nullopt;
    }
    const char* search = std::getenv("PATH");
    std::string_view directories = search ? search : "";
    while (!directories.empty()) {
        const size_t end = std::min(directories.find(':'), directories.size());
        const std::string directory(directories.substr(0, end));
        const std::string path = (directory.empty() ? "." : directory) + "/" + std::string(name);
        if (IsExecutableFile(path)) return path;
        directories.remove_prefix(std::min(end + 1, directories.size()));
    }
    return std::nullopt;
}

std::optional<std::string> Comspec() {
    const char* comspec = std::getenv("COMSPEC");
    return ExecutableNamed(comspec ? comspec : "");
}

std::string SysopShell() {
    if (const std::optional<std::string> comspec = Comspec()) return *comspec;
    const char* shell = std::getenv("SHELL");
    if (const std::optional<std::string> path = ExecutableNamed(shell ? shell : "")) return *path;
    return "/bin/sh";
}

// Runs the program with the terminal handed over and waits for it: its exit code, 128 + the
// signal that ended it, or -1 when it could not be started or its end could not be learned.
int RunChild(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The child starts with the signal dispositions a program expects, not this one's.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&defaults, signal_number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t no_signals;
    sigemptyset(&no_signals);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    RunWaitHooks();
    SuspendConsole();
    struct sigaction ignore {
    }, old_interrupt{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &old_interrupt);
    sigaction(SIGQUIT, &ignore, &old_quit);

    pid_t child = -1;
    int result = -1;
    if (posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ) == 0) {
        int status = 0;
        pid_t waited;
        do
            waited = waitpid(child, &status, 0);
        while (waited < 0 && errno == EINTR);
        // A child whose end could not be learned (with SIGCHLD ignored the kernel reaps it
        // itself and waitpid fails with ECHILD) has no exit code, least of all 0.
        if (waited == child && WIFEXITED(status))
            result = WEXITSTATUS(status);
        else if (waited == child && WIFSIGNALED(status))
            result = 128 + WTERMSIG(status);
    }

    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    posix_spawnattr_destroy(&attributes);
    ResumeConsole();
    return result;
}

// "DEL name" and "COPY from to" after "/C"; anything else is not ours to carry out.
std::optional<bool> RunNativeCommand(const std::vector<std::string>& words) {
    if (words.size() < 2 || !SameIgnoringCase(words[0], "/C")) return std::nullopt;
    if (SameIgnoringCase(words[1], "DEL") && words.size() == 3) return DeleteFile(words[2]);
    if (SameIgnoringCase(words[1], "COPY") && words.size() == 4)
        return CopyFile(words[2], words[3]);
    return std::nullopt;
}

// The kernel copies within the page cache (copy_file_range); where the two files cannot be
// copied that way (another file system, an old kernel) the bytes come through a buffer.
bool CopyBytes(int from, int to) {
    for (;;) {
        const ssize_t copied = copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
        if (copied < 0 && errno == EINTR) continue;
        if (copied == 0) return true;
        if (copied < 0) {
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return false;
            break;
        }
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += put;
        }
    }
}

std::string_view BaseName(std::string_view dos_name) {
    const size_t slash = dos_name.find_last_of("/\\");
    return slash == std::string_view::npos ? dos_name : dos_name.substr(slash + 1);
}

std::string ExecutableDirectory() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string_view executable(path, size_t(length));
    return std::string(executable.substr(0, executable.find_last_of('/') + 1));
}

// The places a program is looked for: as named, and without ".EXE", in the current directory
// (or the directory named), then under its base name beside the running executable.
std::vector<std::string> ProgramCandidates(std::string_view dos_name) {
    std::vector<std::string> names{std::string(dos_name)};
    if (dos_name.size() > 4 && SameIgnoringCase(dos_name.substr(dos_name.size() - 4), ".EXE"))
        names.emplace_back(dos_name.substr(0, dos_name.size() - 4));
    std::vector<std::string> candidates;
    for (const std::string& name : names)
        candidates.push_back(HostPath(name));
    const std::string beside = ExecutableDirectory();
    if (!beside.empty())
        for (const std::string& name : names)
            candidates.push_back(HostPath(beside + std::string(BaseName(name))));
    return candidates;
}

}  // namespace

bool RunCommandInterpreter(std::string_view command_line) {
    const std::vector<std::string> words = CommandWords(command_line);
    if (words.empty()) return RunChild(SysopShell(), {}) >= 0;
    if (const std::optional<bool> done = RunNativeCommand(words)) return *done;
    const std::optional<std::string> comspec = Comspec();
    return comspec && RunChild(*comspec, words) == 0;
}

bool DeleteFile(std::string_view dos_name) { return unlink(HostPath(dos_name).c_str()) == 0; }

namespace {

struct CopyFailure {
    int error_number;
    bool reading;  // the source could not be read, else the copy not written
};

std::optional<CopyFailure> Copy(std::string_view from_dos_name, std::string_view to_dos_name) {
    const int from = open(HostPath(from_dos_name).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return CopyFailure{errno, true};
    const std::string final_path = HostPath(to_dos_name);
    std::string temporary_path;
    const int to = CreateFileBeside(final_path, temporary_path);
    if (to < 0) {
        const int create_error = errno;
        close(from);
        return CopyFailure{create_error, false};
    }
    std::optional<CopyFailure> failure;
    errno = 0;
    if (!CopyBytes(from, to) || fsync(to) != 0)
        failure = CopyFailure{errno ? errno : ENOSPC, false};
    close(from);
    if (close(to) != 0 && !failure) failure = CopyFailure{errno, false};
    if (!failure && rename(temporary_path.c_str(), final_path.c_str()) != 0)
        failure = CopyFailure{errno, false};
    if (failure) unlink(temporary_path.c_str());
    ForgetTemporaryFile(temporary_path);
    return failure;
}

}  // namespace

bool CopyFile(std::string_view from_dos_name, std::string_view to_dos_name) {
    return !Copy(from_dos_name, to_dos_name);
}

void CopyFileOrStop(std::string_view from_dos_name, std::string_view to_dos_name) {
    if (const std::optional<CopyFailure> failure = Copy(from_dos_name, to_dos_name)) {
        if (failure->reading)
            StopOnHostError(failure->error_number, DosDiskReadError, "cannot copy", from_dos_name);
        StopOnHostError(failure->error_number, DosDiskWriteError,
                        "cannot copy " + std::string(from_dos_name) + " to", to_dos_name);
    }
}

bool RenameFile(std::string_view from_dos_name, std::string_view to_dos_name) {
    return rename(HostPath(from_dos_name).c_str(), HostPath(to_dos_name).c_str()) == 0;
}

int RunProgram(std::string_view dos_name, const std::vector<std::string>& arguments) {
    for (const std::string& candidate : ProgramCandidates(dos_name))
        if (IsExecutableFile(candidate)) return RunChild(candidate, arguments);
    return -1;
}

}  // namespace platform
