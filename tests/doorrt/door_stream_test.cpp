#include "doorrt/output/door_stream.h"

#include "support/door_fixture.h"

namespace {

using DoorStream = DoorFixture;

TEST_F(DoorStream, ItemsAndLineEndsReachTheScreenAtOnceUncounted) {
    OpenDoorOutput();
    DoorInfo.Run.LineCount = 5;
    DoorOutput << "Posted " << 12 << "-" << int16_t(-7);
    EXPECT_EQ(Row(0), "Posted 12--7");
    DoorOutput << '\n' << "next" << std::endl;
    EXPECT_EQ(Row(1), "next");
    EXPECT_EQ(platform::Screen().CursorRow(), 2);
    EXPECT_EQ(platform::Screen().CursorColumn(), 0);
    EXPECT_EQ(DoorInfo.Run.LineCount, 5);
}

TEST_F(DoorStream, ALongItemIsWrittenWhole) {
    OpenDoorOutput();
    const std::string long_text(300, 'z');
    DoorOutput << long_text;
    EXPECT_EQ(Row(0), std::string(80, 'z'));
    // At 80 columns, 300 characters fill rows 0 to 2 and leave 60 for row 3.
    EXPECT_EQ(Row(3), std::string(60, 'z'));
}

}  // namespace
