// The layers' arrows, read off the source tree: each layer includes only the layers below it,
// no program includes another, and only platform/ includes a system header of Linux, POSIX or
// curses (every such header ends in ".h"; the C++ library's do not).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>> AllowedArrows = {
    {"platform", {}},
    {"common", {"platform"}},
    {"doorrt", {"common", "platform"}},
    {"door", {"doorrt", "common", "platform"}},
    {"manager", {"common", "platform"}},
    {"editor", {"platform"}},
    {"setup", {"platform"}},
};

TEST(Layering, IncludesFollowTheArrows) {
    const std::filesystem::path source = SUITE_SOURCE_DIR;
    const std::regex project_include(R"(^\s*#\s*include\s+"([a-z_]+)/)");
    const std::regex system_header(R"(^\s*#\s*include\s+<[^>]+\.h>)");
    int files = 0;
    for (const auto& [layer, allowed] : AllowedArrows) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / layer)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            ++files;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number) {
                const std::string where = entry.path().lexically_relative(source).string() + ":" + std::to_string(number);
                std::smatch match;
                if (std::regex_search(line, match, project_include)) {
                    const std::string target = match[1];
                    EXPECT_TRUE(target == layer || allowed.count(target)) << where << " includes " << target << "/";
                }
                if (layer != "platform") {
                    EXPECT_FALSE(std::regex_search(line, system_header)) << where << ": " << line;
                }
            }
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << source;
}

}  // namespace
