// The layers' arrows, read off the source tree: each layer includes only the layers below it,
// no program includes another, and only platform/ includes a system header of Linux, POSIX or
// curses (every such header ends in ".h"; the C++ library's do not). And held by the build: with
// the include path its library is compiled with, a layer finds its own headers and those below,
// while an include of any other layer fails to compile.
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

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
                const std::string where =
                    entry.path().lexically_relative(source).string() + ":" + std::to_string(number);
                std::smatch match;
                if (std::regex_search(line, match, project_include)) {
                    const std::string target = match[1];
                    EXPECT_TRUE(target == layer || allowed.count(target))
                        << where << " includes " << target << "/";
                }
                if (layer != "platform") {
                    EXPECT_FALSE(std::regex_search(line, system_header)) << where << ": " << line;
                }
            }
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << source;
}

// Inside platform/ the keys are decoded below the console: the key type, the decoder and the key
// tables are pure and include only each other, the character sets and the names of control
// characters, so the console can include them and never the other way round.
TEST(Layering, TheKeyDecodingIsBelowTheConsole) {
    const std::filesystem::path keyboard =
        std::filesystem::path(SUITE_SOURCE_DIR) / "platform/keyboard";
    const std::regex allowed(
        R"re(^\s*#\s*include\s+"platform/(keyboard/(bios_key|key_decoder|pc_keys|terminfo_keys)|text/[a-z0-9_]+|screen/control_characters)\.h")re");
    const std::regex project_include(R"(^\s*#\s*include\s+")");
    for (const char* name : {"bios_key.h", "key_decoder.h", "key_decoder.cpp", "pc_keys.h",
                             "pc_keys.cpp", "terminfo_keys.h", "terminfo_keys.cpp"}) {
        std::ifstream file(keyboard / name);
        ASSERT_TRUE(file) << name;
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            if (std::regex_search(line, project_include)) {
                EXPECT_TRUE(std::regex_search(line, allowed))
                    << name << ":" << number << ": " << line;
            }
        }
    }
}

// The door runtime's files as a graph: each pair of a header and its source file is one node
// ("doorrt/output/door_output"), with an arrow to every doorrt/ header either of them includes.
std::map<std::string, std::set<std::string>> DoorRuntimeIncludes() {
    const std::filesystem::path source = SUITE_SOURCE_DIR;
    const std::regex runtime_include(R"(^\s*#\s*include\s+"(doorrt/[a-z0-9_/]+)\.h")");
    std::map<std::string, std::set<std::string>> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "doorrt")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::filesystem::path node = entry.path().lexically_relative(source);
        node.replace_extension();
        std::set<std::string>& targets = includes[node.string()];
        std::ifstream file(entry.path());
        std::string line;
        for (std::smatch match; std::getline(file, line);) {
            if (std::regex_search(line, match, runtime_include) && match[1] != node.string())
                targets.insert(match[1]);
        }
    }
    return includes;
}

// Every node that the includes reach from the given one, through any number of arrows.
std::set<std::string> Reached(const std::map<std::string, std::set<std::string>>& includes,
                              const std::string& from) {
    std::set<std::string> reached;
    std::vector<std::string> to_visit{from};
    while (!to_visit.empty()) {
        const std::string node = to_visit.back();
        to_visit.pop_back();
        const auto found = includes.find(node);
        if (found == includes.end()) continue;
        for (const std::string& target : found->second) {
            if (reached.insert(target).second) to_visit.push_back(target);
        }
    }
    return reached;
}

// Writing text never waits for a key and drawing the status line never writes text: the output
// reaches neither the key reader nor the supervision that the key wait runs, and the status
// line reaches no key wait, so neither can be entered again from inside itself. Both stand on
// no include circle of the door runtime.
TEST(Layering, TheDoorsOutputAndStatusLineAreOnNoIncludeCircle) {
    const auto includes = DoorRuntimeIncludes();
    ASSERT_TRUE(includes.count("doorrt/output/door_output")) << "the source tree was not found";
    const struct {
        std::string node;
        std::vector<std::string> never_reached;
    } cases[] = {
        {"doorrt/output/door_output",
         {"doorrt/input/door_input", "doorrt/input/more_pause", "doorrt/supervision/supervision"}},
        {"doorrt/supervision/status_line",
         {"doorrt/input/door_input", "doorrt/input/more_pause", "doorrt/supervision/supervision"}},
    };
    for (const auto& c : cases) {
        const std::set<std::string> reached = Reached(includes, c.node);
        EXPECT_FALSE(reached.count(c.node)) << c.node << " includes itself through others";
        for (const std::string& other : c.never_reached)
            EXPECT_FALSE(reached.count(other)) << c.node << " reaches " << other;
    }
}

// A header of each layer, for the planted includes.
const std::map<std::string, std::string> LayerHeaders = {
    {"platform", "platform/start/clock.h"},    {"common", "common/data_files.h"},
    {"doorrt", "doorrt/config/door_info.h"},   {"door", "door/caller_record.h"},
    {"manager", "manager/data/caller_file.h"}, {"editor", "editor/editor_view.h"},
    {"setup", "setup/config_file.h"},
};

// The include flags each layer's library is compiled with, from the build's
// compile_commands.json: those of a source file of the layer's folder.
std::map<std::string, std::vector<std::string>> LayerIncludeFlags() {
    const std::filesystem::path source = SUITE_SOURCE_DIR;
    std::ifstream file(std::string(SUITE_BUILD_DIR) + "/compile_commands.json");
    const nlohmann::json commands = nlohmann::json::parse(file);
    std::map<std::string, std::vector<std::string>> flags;
    for (const auto& command : commands) {
        const std::string layer = std::filesystem::path(command.at("file").get<std::string>())
                                      .lexically_relative(source)
                                      .begin()
                                      ->string();
        if (!AllowedArrows.count(layer) || flags.count(layer)) continue;
        std::istringstream words(command.at("command").get<std::string>());
        std::vector<std::string>& layer_flags = flags[layer];
        for (std::string word; words >> word;) {
            if (word.rfind("-I", 0) == 0) layer_flags.push_back(word);
            if (word == "-isystem" && words >> word)
                layer_flags.insert(layer_flags.end(), {"-isystem", word});
        }
    }
    return flags;
}

struct Compiled {
    bool succeeded;
    std::string messages;
};

// Runs the preprocessor of the build's compiler on a file in a directory of its own that holds
// only the one line: a missing header is the error it stops with.
Compiled PreprocessWith(const std::vector<std::string>& include_flags, const std::string& header) {
    TemporaryDirectory directory;
    const std::string planted = directory.PathOf("planted.cpp");
    const std::string messages = directory.PathOf("messages.txt");
    WriteFileBytes(planted, "#include \"" + header + "\"\n");
    std::vector<std::string> arguments{SUITE_CXX_COMPILER, "-std=c++20", "-E", "-o", "/dev/null"};
    arguments.insert(arguments.end(), include_flags.begin(), include_flags.end());
    arguments.push_back(planted);
    const pid_t child = StartChild([&] {
        const int output = open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, 1);
        dup2(output, 2);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    });
    const int status = WaitForChild(child);
    return {status == 0, ReadFileBytes(messages)};
}

TEST(Layering, EachLibrarySeesItsOwnLayerAndThoseBelowOnly) {
    const auto include_paths = LayerIncludeFlags();
    ASSERT_EQ(include_paths.size(), AllowedArrows.size());
    for (const auto& [layer, allowed] : AllowedArrows) {
        for (const auto& [target, header] : LayerHeaders) {
            const Compiled compiled = PreprocessWith(include_paths.at(layer), header);
            if (target == layer || allowed.count(target)) {
                EXPECT_TRUE(compiled.succeeded) << layer << " including " << header << ":\n"
                                                << compiled.messages;
            } else {
                EXPECT_FALSE(compiled.succeeded) << layer << " including " << header;
                EXPECT_NE(compiled.messages.find(header + ": No such file or directory"),
                          std::string::npos)
                    << layer << " including " << header << ":\n"
                    << compiled.messages;
            }
        }
    }
}

}  // namespace
