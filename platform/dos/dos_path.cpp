// DOS names to host paths. The walk goes one component at a time from the start directory:
// the name as spelled when it exists, else the directory's first entry (in byte order, so the
// choice does not depend on the directory's order) that matches without regard to ASCII case.
// Once a component is missing the rest of the path is kept as spelled, which is where a file
// that is about to be created belongs.
#include "platform/dos/dos_path.h"
#include "platform/start/machine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <dirent.h>
#include <optional>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

static_assert(platform::LongestPathLength == PATH_MAX - 1);

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> EntryMatchingCase(const std::string& directory,
                                             const std::string& name) {
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (!listing) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(listing)) {
        const std::string candidate = entry->d_name;
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (!found || candidate < *found))
            found = candidate;
    }
    closedir(listing);
    return found;
}

std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> components;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".") components.emplace_back(component);
        start = end + 1;
    }
    return components;
}

// The directory the walk starts from ("" is the current directory) and the rest of the name.
std::pair<std::string, std::string_view> StartOf(std::string_view name) {
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const std::string& drive = TheMachine().drive_directories[std::toupper(name[0]) - 'A'];
        name.remove_prefix(2);
        if (!drive.empty()) return {drive.back() == '/' ? drive : drive + "/", name};
        return {"/", name};
    }
    if (!name.empty() && name[0] == '/') return {"/", name};
    return {"", name};
}

}  // namespace

std::string HostPath(std::string_view dos_name) {
    std::string slashed(dos_name);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    auto [path, rest] = StartOf(slashed);
    const std::vector<std::string> components = Components(rest);
    bool walking = true;
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        std::string spelled = component;
        if (walking && !Exists(path + component)) {
            const std::optional<std::string> match = EntryMatchingCase(path, component);
            if (match)
                spelled = *match;
            else
                walking = false;
        }
        path += spelled;
        if (i + 1 < components.size()) path += '/';
    }
    if (!components.empty() && rest.back() == '/') path += '/';
    if (path.empty() && !slashed.empty()) return ".";
    return path;
}

std::string FullHostPath(std::string_view dos_name) {
    const std::string path = HostPath(dos_name);
    if (!path.empty() && path[0] == '/') return path;
    char directory[4096];
    if (!getcwd(directory, sizeof directory)) return path;
    return path == "." ? std::string(directory) : std::string(directory) + "/" + path;
}

void SetDriveDirectory(char drive_letter, std::string directory) {
    if (!std::isalpha(static_cast<unsigned char>(drive_letter))) return;
    TheMachine().drive_directories[std::toupper(static_cast<unsigned char>(drive_letter)) - 'A'] =
        std::move(directory);
}

}  // namespace platform
