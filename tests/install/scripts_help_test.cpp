// Every script in scripts/ answers --help with its usage and does nothing else: it builds
// nothing, installs nothing and makes no file or directory (one once took "--help" for the
// board directory and made a folder of that name).
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Scripts, HelpPrintsTheUsageAndChangesNothing) {
    const std::filesystem::path source = SUITE_SOURCE_DIR;
    TemporaryDirectory directory;
    const std::set<std::string> root_before = Entries(source);
    const std::set<std::string> scripts_before = Entries(source / "scripts");
    int scripts = 0;
    for (const std::string& name : scripts_before) {
        const std::filesystem::path script = source / "scripts" / name;
        const std::string interpreter =
            script.extension() == ".py" ? "/usr/bin/python3" : "/bin/bash";
        if (script.extension() != ".py" && script.extension() != ".sh") continue;
        ++scripts;
        const std::string output_path = directory.PathOf("output.txt");
        const pid_t child = StartChild([&] {
            const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(output, 1);
            dup2(output, 2);
            execl(interpreter.c_str(), interpreter.c_str(), script.c_str(), "--help", nullptr);
            _exit(127);
        });
        EXPECT_EQ(WaitForChild(child), 0) << name;
        const std::string output = ReadFileBytes(output_path);
        EXPECT_TRUE(output.rfind("Usage: ", 0) == 0 || output.rfind("usage: ", 0) == 0)
            << name << ": " << output;
        std::filesystem::remove(output_path);
        EXPECT_TRUE(Entries(directory.Path()).empty()) << name;
        EXPECT_EQ(Entries(source), root_before) << name;
        EXPECT_EQ(Entries(source / "scripts"), scripts_before) << name;
    }
    EXPECT_GT(scripts, 0);
}

}  // namespace
