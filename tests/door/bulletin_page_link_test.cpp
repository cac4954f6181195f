// One bulletin page on the wire through each driver, over a real socket pair: the same bytes
// through the FOSSIL and the internal UART driver, a telnet client reading 0xFF as one 0xFF,
// and the number of host writes the page costs. The page reaches the line at the door's next
// wait: the prompt's key read.
#include "door/bulletin_page.h"

#include "bulletin_builder.h"
#include "common/data_files.h"
#include "doorrt/config/door_info.h"
#include "doorrt/link_fixture.h"
#include "doorrt/output/door_stream.h"
#include "support/door_fixture.h"
#include "support/fresh_machine.h"

#include <atomic>
#include <thread>

namespace {

size_t Count(const std::string& text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class BulletinPageLink : public LinkFixture, public ::testing::WithParamInterface<Driver> {
protected:
    void OpenDoorLink(std::unique_ptr<platform::HostLine> line) {
        ASSERT_NO_FATAL_FAILURE(Open(GetParam(), std::move(line)));
        DoorInfo.Run.LinkOpened = true;
        OpenDoorOutput();
    }
    // The page with the caller reading along, as a terminal does.
    std::string ShowPage(const BulletinRecord& bulletin) {
        std::string received;
        std::atomic<bool> done = false;
        std::thread caller([&] {
            for (;;) {
                const std::string more = pair.Received(300);
                received += more;
                if (more.empty() && done) break;
            }
        });
        ShowBulletinPage(bulletin, DoorDefaultColors);
        LinkPushOutput();
        done = true;
        caller.join();
        return received;
    }
    ~BulletinPageLink() override { DoorInfo.Run.LinkOpened = false; }

    HeadlessDoor door;
};

TEST_P(BulletinPageLink, FfInABulletinLineReachesATelnetClientAsOneFf) {
    OpenDoorLink(PairLine(",telnet"));
    const std::string wire = ShowPage(MakeBulletin({.title = "Yen", .lines = {"100\xFF today"}}));
    const std::string seen = AsTelnetClientSeesIt(wire);
    EXPECT_NE(seen.find("\x1B[1;33m100\xFF today "), std::string::npos);
    EXPECT_EQ(Count(seen, "\xFF"), 1u);
    EXPECT_EQ(Count(wire, "\xFF\xFF"), 1u);
}

// A full bulletin: 200 lines, with the caller's keys for the paging prompts typed ahead. The
// bytes go out at the paging pauses, about one host write for each screenful.
TEST_P(BulletinPageLink, PageOf200LinesCostsAboutOneHostWritePerScreenful) {
    int writes = 0;
    OpenDoorLink(std::make_unique<CountingLine>(PairLine(""), writes));
    std::vector<std::string> texts;
    for (int line = 1; line <= 200; ++line)
        texts.push_back("Line " + std::to_string(line) + " of the news");
    const std::vector<std::string_view> lines(texts.begin(), texts.end());
    pair.Send(std::string(20, ' '));
    DoorInfo.MorePrompt = true;
    writes = 0;
    const std::string wire = ShowPage(MakeBulletin({.title = "Long", .lines = lines}));
    for (const std::string& text : texts)
        EXPECT_NE(wire.find(text + " "), std::string::npos) << text;
    EXPECT_NE(wire.find("<More>"), std::string::npos);
    EXPECT_LE(writes, 10);
}

// The page through one driver on a machine fresh from boot.
std::string PageThrough(Driver driver, const BulletinRecord& bulletin) {
    UseFreshTestMachine();
    LinkInit();
    HeadlessDoor door;
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::BindComLine(1, std::make_unique<platform::FdLine>(end, end, true));
    SelectDriver(driver);
    EXPECT_TRUE(LinkOpen(1));
    LinkSetBaud(2400);
    DoorInfo.Run.LinkOpened = true;
    OpenDoorOutput();
    ShowBulletinPage(bulletin, DoorDefaultColors);
    LinkPushOutput();
    const std::string wire = pair.Received(1000);
    LinkClose();
    DoorInfo.Run.LinkOpened = false;
    return wire;
}

TEST(BulletinPageBothDrivers, SendTheSameBytes) {
    const BulletinRecord bulletin =
        MakeBulletin({.title = "Same", .lines = {"one \xB0\xB1\xB2", "two"}});
    const std::string through_fossil = PageThrough(Driver::Fossil, bulletin);
    EXPECT_NE(through_fossil.find("\x1B[1;33mone \xB0\xB1\xB2 "), std::string::npos);
    EXPECT_EQ(PageThrough(Driver::Internal, bulletin), through_fossil);
}

INSTANTIATE_TEST_SUITE_P(EachDriver, BulletinPageLink,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
