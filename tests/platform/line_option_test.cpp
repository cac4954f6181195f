#include "platform/lines/line_option.h"

#include <gtest/gtest.h>

using platform::LineOption;
using platform::ParseLineOption;

TEST(LineOption, EveryKindWithItsSuffixes) {
    using Kind = LineOption::Kind;
    const struct {
        const char* text;
        Kind kind;
        // Stays -1 for the kinds that carry no descriptor number.
        int descriptor;
        // The brackets around an IPv6 address are taken off: "tcp:[::1]:23" gives host "::1" and
        // port "23".
        const char* host;
        const char* port;
        const char* device;
        // Listening lines have telnet on without a suffix; the other kinds need ",telnet" for it.
        bool telnet;
        bool utf8;
    } cases[] = {
        {"stdio", Kind::Stdio, -1, "", "", "", false, false},
        {"stdio,utf8", Kind::Stdio, -1, "", "", "", false, true},
        {"fd:3", Kind::Descriptor, 3, "", "", "", false, false},
        {"fd:12,telnet", Kind::Descriptor, 12, "", "", "", true, false},
        {"tcp:127.0.0.1:2323", Kind::Connect, -1, "127.0.0.1", "2323", "", false, false},
        {"tcp:[::1]:23,telnet,utf8", Kind::Connect, -1, "::1", "23", "", true, true},
        {"listen:127.0.0.1:2323", Kind::Listen, -1, "127.0.0.1", "2323", "", true, false},
        {"listen:0.0.0.0:23,utf8", Kind::Listen, -1, "0.0.0.0", "23", "", true, true},
        {"/dev/ttyS0", Kind::Device, -1, "", "", "/dev/ttyS0", false, false},
    };
    for (const auto& c : cases) {
        std::string why_not;
        const auto option = ParseLineOption(c.text, why_not);
        // Has to stop the test on failure, since the option is dereferenced below.
        ASSERT_TRUE(option) << c.text << ": " << why_not;
        EXPECT_EQ(option->kind, c.kind) << c.text;
        EXPECT_EQ(option->descriptor, c.descriptor) << c.text;
        EXPECT_EQ(option->host, c.host) << c.text;
        EXPECT_EQ(option->port, c.port) << c.text;
        EXPECT_EQ(option->device, c.device) << c.text;
        EXPECT_EQ(option->telnet, c.telnet) << c.text;
        EXPECT_EQ(option->utf8, c.utf8) << c.text;
    }
}

// The path is the rest up to the first comma, taken as it is (relative paths too).
TEST(LineOption, UnixSocketPath) {
    const struct {
        const char* text;
        const char* path;
        bool telnet;
        bool utf8;
    } cases[] = {
        {"unix:/run/wwiv/node1.sock", "/run/wwiv/node1.sock", false, false},
        {"unix:node 1.sock,telnet,utf8", "node 1.sock", true, true},
        {"unix:/tmp/a:b,utf8", "/tmp/a:b", false, true},
    };
    for (const auto& c : cases) {
        std::string why_not;
        const auto option = ParseLineOption(c.text, why_not);
        ASSERT_TRUE(option) << c.text << ": " << why_not;
        EXPECT_EQ(option->kind, LineOption::Kind::UnixSocket) << c.text;
        EXPECT_EQ(option->socket_path, c.path) << c.text;
        EXPECT_EQ(option->telnet, c.telnet) << c.text;
        EXPECT_EQ(option->utf8, c.utf8) << c.text;
    }
}

TEST(LineOption, MalformedOptionsAreRefusedWithAReason) {
    for (const char* text :
         {"", "com1", "fd:", "fd:x", "fd:-1", "fd:3x", "tcp:", "tcp:host", "unix:", "unix:,telnet",
          "tcp::23", "tcp:host:", "listen:2323", "stdio,", "stdio,raw", "stdio,telnet,bogus"}) {
        std::string why_not;
        EXPECT_FALSE(ParseLineOption(text, why_not)) << text;
        EXPECT_FALSE(why_not.empty()) << text;
    }
}
