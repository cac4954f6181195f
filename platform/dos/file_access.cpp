// File access checks; see file_access.h.
#include "platform/dos/file_access.h"

#include "platform/dos/dos_path.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry ? std::string(entry->pw_name) : std::to_string(user);
}

bool EffectiveUserMay(const std::string& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

}  // namespace

FileFacts LookAtFile(std::string_view dos_name) {
    FileFacts facts;
    facts.host_path = FullHostPath(dos_name);
    struct stat status {};
    if (stat(facts.host_path.c_str(), &status) != 0) {
        facts.why_not = std::strerror(errno);
        return facts;
    }
    // The current directory removed under a run can still be looked at, by no name.
    if (status.st_nlink == 0) {
        facts.why_not = "it has been removed";
        return facts;
    }
    facts.exists = true;
    facts.is_directory = S_ISDIR(status.st_mode);
    facts.readable = EffectiveUserMay(facts.host_path, R_OK);
    facts.writable = EffectiveUserMay(facts.host_path, W_OK);
    facts.on_read_only_file_system = !facts.writable && errno == EROFS;
    facts.size = int64_t(status.st_size);
    facts.owner = UserName(status.st_uid);
    facts.permissions = unsigned(status.st_mode & 07777);
    return facts;
}

std::string RunningUserName() { return UserName(geteuid()); }

std::string PermissionFix(const FileFacts& facts, bool for_writing) {
    const std::string permission = for_writing ? "write" : "read";
    const std::string user = RunningUserName();
    if (for_writing && facts.on_read_only_file_system)
        return "the file system holding it is read-only: mount it for writing";
    if (user != facts.owner)
        return "give user " + user + " " + permission + " access (chown " + user + " " +
               facts.host_path + ", or a group both share), or run the program as its owner " +
               facts.owner;
    return "give its owner " + user + " " + permission + " permission (chmod u+" +
           permission.substr(0, 1) + " " + facts.host_path + ")";
}

bool CanWrite(std::string_view dos_name) { return access(HostPath(dos_name).c_str(), W_OK) == 0; }

std::optional<FileVersion> FileVersionOf(std::string_view dos_name) {
    struct stat status {};
    if (stat(HostPath(dos_name).c_str(), &status) != 0) return std::nullopt;
    return FileVersion{uint64_t(status.st_dev), uint64_t(status.st_ino),
                       int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool StandardOutputIsUtf8Terminal() {
    if (!isatty(STDOUT_FILENO)) return false;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale(value);
        std::transform(locale.begin(), locale.end(), locale.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return locale.find("utf-8") != std::string::npos ||
               locale.find("utf8") != std::string::npos;
    }
    return false;
}

}  // namespace platform
