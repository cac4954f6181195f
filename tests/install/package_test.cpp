// The Debian package: CPack builds it from this build, it holds exactly the installed set under
// /usr and declares what it depends on, and the programs unpacked from it (dpkg -x, as an
// install without root) run.
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

struct ShellRun {
    int exit_code = -1;
    std::string output;
};

ShellRun RunShell(const std::string& command_line) {
    ShellRun run;
    FILE* pipe = popen((command_line + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char block[4096];
    while (const size_t got = std::fread(block, 1, sizeof block, pipe))
        run.output.append(block, got);
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The regular files of "dpkg-deb -c": its last column, "./usr/bin/kivota".
std::set<std::string> PackagedFiles(const std::string& listing) {
    std::set<std::string> files;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '-') files.insert(line.substr(line.rfind(' ') + 1));
    return files;
}

// One package for the suite's cases: building it takes seconds.
class DebianPackage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_output = std::make_unique<TemporaryDirectory>();
        s_build = RunShell("cd '" + std::string(SUITE_BUILD_DIR) + "' && '" + SUITE_CPACK_COMMAND +
                           "' -B '" + s_output->Path() + "'");
        for (const auto& entry : std::filesystem::directory_iterator(s_output->Path()))
            if (entry.path().extension() == ".deb") s_package = entry.path();
    }
    static void TearDownTestSuite() {
        s_output.reset();
        s_package.clear();
    }
    void SetUp() override {
        ASSERT_EQ(s_build.exit_code, 0) << s_build.output;
        ASSERT_FALSE(s_package.empty()) << s_build.output;
    }

    static inline std::unique_ptr<TemporaryDirectory> s_output;
    static inline ShellRun s_build;
    static inline std::string s_package;
};

TEST_F(DebianPackage, HoldsTheInstalledSetUnderUsr) {
    const ShellRun listing = RunShell("dpkg-deb -c '" + s_package + "'");
    ASSERT_EQ(listing.exit_code, 0) << listing.output;
    const std::set<std::string> expected = {"./usr/bin/kivota",
                                            "./usr/bin/morvek",
                                            "./usr/bin/tessun",
                                            "./usr/bin/velarin",
                                            "./usr/share/man/man1/kivota.1",
                                            "./usr/share/man/man1/morvek.1",
                                            "./usr/share/man/man1/tessun.1",
                                            "./usr/share/man/man1/velarin.1",
                                            "./usr/share/doc/kivota/KIVOTA.DOC",
                                            "./usr/share/doc/kivota/cp437/KIVOTA.DOC",
                                            "./usr/share/doc/kivota/examples/KIVOTA.CTL",
                                            "./usr/share/kivota/demo_board.py"};
    EXPECT_EQ(PackagedFiles(listing.output), expected) << listing.output;
}

TEST_F(DebianPackage, DeclaresItsDependencies) {
    const ShellRun depends = RunShell("dpkg-deb -f '" + s_package + "' Package Depends Recommends");
    ASSERT_EQ(depends.exit_code, 0) << depends.output;
    EXPECT_NE(depends.output.find("Package: kivota\n"), std::string::npos) << depends.output;
    for (std::string_view library : {"libc6", "libstdc++6", "libncursesw6", "libtelnet2"})
        EXPECT_NE(depends.output.find(library), std::string::npos)
            << library << " in " << depends.output;
    EXPECT_NE(depends.output.find("Recommends: python3"), std::string::npos) << depends.output;
}

TEST_F(DebianPackage, UnpackedProgramsRun) {
    TemporaryDirectory root;
    const ShellRun unpack = RunShell("dpkg -x '" + s_package + "' '" + root.Path() + "'");
    ASSERT_EQ(unpack.exit_code, 0) << unpack.output;
    const ShellRun version = RunShell("'" + root.PathOf("usr/bin/kivota") + "' --version");
    EXPECT_EQ(version.exit_code, 0) << version.output;
    EXPECT_EQ(version.output, "kivota 1.3\n");
    const ShellRun help = RunShell("'" + root.PathOf("usr/bin/morvek") + "' --help");
    EXPECT_EQ(help.exit_code, 0) << help.output;
    EXPECT_NE(help.output.find("Usage: morvek"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--list"), std::string::npos) << help.output;
}

}  // namespace
