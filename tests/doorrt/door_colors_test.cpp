#include "doorrt/output/door_colors.h"

#include "support/door_fixture.h"

namespace {

using DoorColors = DoorFixture;

TEST_F(DoorColors, LocalColoursFollowThePcAttribute) {
    const struct {
        uint16_t fore, back;
        uint8_t attribute;  // background in bits 4-6, foreground in 0-3
    } cases[] = {{14, 1, 0x1E}, {7, 0, 0x07}, {15, 12, 0x4F}, {4, 8, 0x04}};
    for (const auto& c : cases) {
        DoorSetFore(c.fore);
        DoorSetBack(c.back);
        EXPECT_EQ(platform::TextAttr(), c.attribute) << c.fore << " on " << c.back;
        EXPECT_EQ(DoorInfo.Run.CurrentFore, c.fore);
        EXPECT_EQ(DoorInfo.Run.CurrentBack, c.back & 7);
    }
}

TEST_F(DoorColors, WithoutAnsiNothingChanges) {
    DoorInfo.Ansi = false;
    platform::SetTextAttr(0x07);
    DoorSetFore(14);
    DoorSetBack(1);
    EXPECT_EQ(platform::TextAttr(), 0x07);
    EXPECT_EQ(DoorInfo.Run.CurrentFore, 7);
    EXPECT_EQ(DoorInfo.Run.LocalFore, 7);
}

TEST_F(DoorColors, AMonochromeLocalScreenStillRemembersTheColour) {
    DoorInfo.LocalColor = false;
    platform::SetTextAttr(0x07);
    DoorSetFore(12);
    DoorSetBack(3);
    EXPECT_EQ(platform::TextAttr(), 0x07);
    EXPECT_EQ(DoorInfo.Run.LocalFore, 12);
    EXPECT_EQ(DoorInfo.Run.LocalBack, 3);
    EXPECT_EQ(DoorInfo.Run.CurrentFore, 12);
}

}  // namespace
