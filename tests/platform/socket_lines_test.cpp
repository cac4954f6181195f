#include "platform/lines/socket_lines.h"
#include "support/loopback_listener.h"
#include "support/reserved_port.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns a descriptor the caller must close, or -1 when the connection fails. The port must be
// decimal text, since std::stoi throws on anything else.
int Connect(const std::string& port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(std::stoi(port)));
    if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Does a single read after waiting up to ten seconds; a timeout, an error and a closed peer all
// give an empty string.
std::string ReadSome(int descriptor) {
    char buffer[256];
    pollfd entry{descriptor, POLLIN, 0};
    if (poll(&entry, 1, 10000) <= 0) return "";
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, size_t(got)) : "";
}

// What the door writes reaches the BBS's end as it is, and the BBS closing its end is a hang-up.
void ExpectBytesReachTheBbsAndItsCloseHangsUp(platform::HostLine& line, int bbs) {
    const uint8_t text[] = {'h', 'i', 0xFF};
    EXPECT_EQ(line.Write(text), platform::LineStatus::Data);
    EXPECT_EQ(ReadSome(bbs), "hi\xFF");
    close(bbs);
    std::vector<uint8_t> got;
    for (int attempt = 0; attempt < 100 && line.Read(got) != platform::LineStatus::HungUp;
         ++attempt)
        poll(nullptr, 0, 5);
    EXPECT_FALSE(line.HasCarrier());
}

TEST(SocketLines, ConnectsToADoorServer) {
    LoopbackListener server;
    std::string why_not;
    auto line = platform::ConnectTcpLine("127.0.0.1", server.Port(), why_not);
    ASSERT_TRUE(line) << why_not;
    ExpectBytesReachTheBbsAndItsCloseHangsUp(*line, server.Accept());
}

TEST(SocketLines, AcceptsOneCaller) {
    const ReservedPort reserved;
    const std::string port = reserved.Text();

    int caller = -1;
    std::thread dialer([&] {
        if (reserved.WaitForListener()) caller = Connect(port);
    });
    std::string why_not;
    auto line = platform::AcceptTcpLine("127.0.0.1", port, why_not);
    // The join comes before the assertions because it makes the dialer's write to caller visible
    // here, and because leaving the test with a joinable thread would terminate the process.
    dialer.join();
    ASSERT_TRUE(line) << why_not;
    ASSERT_GE(caller, 0);
    const uint8_t text[] = {'o', 'k'};
    line->Write(text);
    EXPECT_EQ(ReadSome(caller), "ok");
    EXPECT_LT(Connect(port), 0) << "only one caller is taken";
    close(caller);
}

// A door server on a UNIX-domain socket of the test's own.
TEST(SocketLines, ConnectsToAUnixSocket) {
    TemporaryDirectory directory;
    const std::string path = directory.PathOf("bbs.sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    std::string why_not;
    auto line = platform::ConnectUnixLine(path, why_not);
    ASSERT_TRUE(line) << why_not;
    ExpectBytesReachTheBbsAndItsCloseHangsUp(*line, accept(listener, nullptr, nullptr));
    close(listener);
}

// A path that is not there, one that is a regular file, and one too long for a socket address.
TEST(SocketLines, UnixSocketRefusalsSayWhy) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("plain.txt"), "not a socket");
    const std::string long_path =
        directory.Path() + "/" + std::string(200 - directory.Path().size() - 1, 's');
    const struct {
        std::string path;
        std::string why_not;
    } cases[] = {
        {directory.PathOf("missing.sock"),
         "connect to unix:" + directory.PathOf("missing.sock") + ": No such file or directory"},
        {directory.PathOf("plain.txt"),
         "connect to unix:" + directory.PathOf("plain.txt") + ": Connection refused"},
        {long_path,
         "unix:" + long_path + ": the path is longer than the 107 bytes a socket address holds"},
    };
    for (const auto& c : cases) {
        std::string why_not;
        EXPECT_FALSE(platform::ConnectUnixLine(c.path, why_not)) << c.path;
        EXPECT_EQ(why_not, c.why_not);
    }
    EXPECT_EQ(long_path.size(), 200u);
}

TEST(SocketLines, RefusalsSayWhy) {
    std::string why_not;
    EXPECT_FALSE(platform::ConnectTcpLine("127.0.0.1", "1", why_not));
    EXPECT_NE(why_not.find("127.0.0.1:1"), std::string::npos) << why_not;
    EXPECT_FALSE(platform::ConnectTcpLine("127.0.0.1", "no-such-service", why_not));
    EXPECT_NE(why_not.find("no-such-service"), std::string::npos) << why_not;
}

}  // namespace
