/*
 * Applies argument lists to a record that already holds values and checks the type, node and path
 * that result. Switches match in either case and are taken in order, so the later of two wins.
 */
#include "doorrt/config/command_line_switches.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineSwitches, Table) {
    // The node is cut to eight bits, so 300 becomes 300 - 256 = 44.
    const struct {
        std::vector<std::string> arguments;
        int bbs_type;
        int node;
        std::string drop_path;
    } cases[] = {
        {{}, 11, 1, ""},
        {{"/PC:\\BBS"}, 11, 1, "C:\\BBS\\"},
        {{"/pc:\\bbs\\"}, 11, 1, "C:\\BBS\\"},
        {{"/P"}, 11, 1, "\\"},
        {{"/P/home/bbs"}, 11, 1, "/HOME/BBS\\"},
        {{"/PC:\\ONE", "/PD:\\TWO"}, 11, 1, "D:\\TWO\\"},
        {{"/L", "/M"}, 0, 1, ""},
        {{"/M", "/L"}, 1, 1, ""},
        {{"/s"}, 3, 1, ""},
        {{"/N3"}, 11, 3, ""},
        {{"/n2", "/N5"}, 11, 5, ""},
        {{"/NX"}, 11, 0, ""},
        {{"/N"}, 11, 0, ""},
        {{"/N300"}, 11, 44, ""},
        {{"/", "L", "?", "/?", "/X", "7"}, 11, 1, ""},
        {{"/PC:\\BBS", "/N2", "/S"}, 3, 2, "C:\\BBS\\"},
    };
    for (const auto& c : cases) {
        DoorInfoRecord info;
        info.BbsType = 11;
        info.Node = 1;
        // Unlike the type and node, the old path does not survive when /P is absent: those rows
        // expect an empty string.
        info.DropPath = "C:\\LEFTOVER\\";
        ApplyCommandLine(info, c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(info.BbsType, c.bbs_type) << shown;
        EXPECT_EQ(info.Node, c.node) << shown;
        EXPECT_EQ(info.DropPath, c.drop_path) << shown;
    }
}

}  // namespace
