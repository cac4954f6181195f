#include "doorrt/drop_files/drop_facts.h"

#include <gtest/gtest.h>

namespace {

TEST(FinishDropFacts, UpperCaseNodeAnsiAndTheMaxTimeCut) {
    const struct {
        int graphics;
        int16_t time_allowed;
        uint16_t max_time;
        bool ansi;
        int16_t time_after;
    } cases[] = {
        {3, 200, 60, true, 60},    {2, 30, 60, false, 30}, {4, 60, 60, true, 60},
        {1, 999, 999, false, 999}, {0, -5, 60, false, -5}, {3, 1000, 999, true, 999},
    };
    for (const auto& c : cases) {
        DoorInfoRecord info;
        info.FirstName = "mary\x82";
        info.LastName = "ann smith";
        info.Node = 0;
        info.Graphics = uint8_t(c.graphics);
        info.TimeAllowed = c.time_allowed;
        info.MaxTime = c.max_time;
        FinishDropFacts(info);
        EXPECT_EQ(info.FirstName, "MARY\x82");
        EXPECT_EQ(info.LastName, "ANN SMITH");
        EXPECT_EQ(info.Node, 1);
        EXPECT_EQ(info.Ansi, c.ansi) << c.graphics;
        EXPECT_EQ(info.TimeAllowed, c.time_after) << c.time_allowed << " " << c.max_time;
    }
}

TEST(SettleComPort, ForcedPortWinsAConfiguredPortFillsOnlyPcboard12) {
    const struct {
        uint8_t bbs_type;
        uint8_t port_read;
        uint8_t configured;
        bool forced;
        uint8_t port_after;
    } cases[] = {
        {11, 1, 3, false, 1},                       // DOOR.SYS names COM1; COMPORT 3 gives way
        {11, 1, 3, true, 3},                        // FORCECOM 3 wins
        {11, 0, 3, true, 3},  {4, 0, 2, false, 2},  // PCBoard 12 names no port: the configured one stands
        {4, 0, 2, true, 2},   {10, 1, 2, false, 1}, {7, 2, 4, true, 4},
        {13, 1, 4, true, 4},  {0, 0, 3, true, 0},  // the logons and type 6 keep no port
        {1, 0, 3, true, 0},   {2, 0, 3, false, 0},  {6, 0, 3, true, 0},
        {15, 0, 3, true, 0},  {14, 1, 3, false, 1},  // DOOR32.SYS hands the caller over on COM1
        {14, 1, 3, true, 3},
    };
    for (const auto& c : cases) {
        DoorInfoRecord info;
        info.BbsType = c.bbs_type;
        info.ComPort = c.port_read;
        SettleComPort(info, c.configured, c.forced);
        EXPECT_EQ(info.ComPort, c.port_after) << int(c.bbs_type) << " forced " << c.forced;
    }
}

}  // namespace
