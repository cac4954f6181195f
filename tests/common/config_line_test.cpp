// Configuration lines, one at a time and in sequence, from the defaults.
#include "common/door_config/config_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DoorSettings Configured(const std::vector<std::string>& lines) {
    DoorSettings info;
    SetConfigDefaults(info);
    for (const std::string& line : lines)
        ApplyConfigLine(info, line);
    return info;
}

TEST(ConfigLine, NumbersAndSwitches) {
    const struct {
        std::vector<std::string> lines;
        int64_t (*field)(const DoorSettings&);
        int64_t expected;
    } cases[] = {
        {{"QUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 1},
        {{"quiet"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 1},
        {{"QuIeT"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 1},
        {{";QUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        // The second character is the semicolon.
        {{" ;QUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        {{"X;QUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        // Two spaces first: the word ";QUIET" is no keyword.
        {{"  ;QUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        {{"   QUIET   "}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 1},
        // A tab is part of the word.
        {{"QUIET\t"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        {{"\tQUIET"}, [](const DoorSettings& i) -> int64_t { return i.Quiet; }, 0},
        {{"STATFORE 300"}, [](const DoorSettings& i) -> int64_t { return i.StatusFore; }, 44},
        {{"STATBACK -1"}, [](const DoorSettings& i) -> int64_t { return i.StatusBack; }, 255},
        {{"STATBACK 3"}, [](const DoorSettings& i) -> int64_t { return i.StatusBack; }, 3},
        {{"MAXTIME 60 minutes a day"},
         [](const DoorSettings& i) -> int64_t { return i.MaxTime; },
         60},
        {{"MAXTIME    +45"}, [](const DoorSettings& i) -> int64_t { return i.MaxTime; }, 45},
        {{"MAXTIME 4 5"}, [](const DoorSettings& i) -> int64_t { return i.MaxTime; }, 4},
        {{"MAXTIME 10", "MAXTIME 20"},
         [](const DoorSettings& i) -> int64_t { return i.MaxTime; },
         20},
        // A value that is not a number is refused and changes nothing.
        {{"MAXTIME 10", "MAXTIME X"},
         [](const DoorSettings& i) -> int64_t { return i.MaxTime; },
         10},
        {{"IDLELIMIT 5", "IDLELIMIT x"},
         [](const DoorSettings& i) -> int64_t { return i.IdleLimit; },
         5},
        // The value is cut to 80 characters: the 7 beyond them is never read.
        {{"MAXTIME " + std::string(85, '0') + "7"},
         [](const DoorSettings& i) -> int64_t { return i.MaxTime; },
         0},
        {{"SBADDR $220"}, [](const DoorSettings& i) -> int64_t { return i.SbAddress; }, 544},
        {{"SBADDR 220"}, [](const DoorSettings& i) -> int64_t { return i.SbAddress; }, 220},
        {{"sbaddr $2a0"}, [](const DoorSettings& i) -> int64_t { return i.SbAddress; }, 0x2A0},
        {{"SBINT 5"}, [](const DoorSettings& i) -> int64_t { return i.SbInterrupt; }, 5},
        {{"SOUNDBLASTER"}, [](const DoorSettings& i) -> int64_t { return i.SoundBlaster; }, 1},
        {{"MONO"}, [](const DoorSettings& i) -> int64_t { return i.LocalColor; }, 0},
        {{"MONO", "COLOR"}, [](const DoorSettings& i) -> int64_t { return i.LocalColor; }, 1},
        {{"MONO", "COLORS"}, [](const DoorSettings& i) -> int64_t { return i.LocalColor; }, 0},
        {{"COLOR1"}, [](const DoorSettings& i) -> int64_t { return i.ColorOne; }, 1},
        {{"COLOR1"}, [](const DoorSettings& i) -> int64_t { return i.LocalColor; }, 1},
        {{"43line"}, [](const DoorSettings& i) -> int64_t { return i.Lines43; }, 1},
        {{"INTERNAL"}, [](const DoorSettings& i) -> int64_t { return i.UseFossil; }, 0},
        {{"STATUS off"}, [](const DoorSettings& i) -> int64_t { return i.StatusLine; }, 0},
        {{"STATUS OFF", "STATUS On"},
         [](const DoorSettings& i) -> int64_t { return i.StatusLine; },
         1},
        {{}, [](const DoorSettings& i) -> int64_t { return i.SysopShell; }, 0},
        {{"SysopShell on"}, [](const DoorSettings& i) -> int64_t { return i.SysopShell; }, 1},
        {{"SYSOPSHELL ON", "SYSOPSHELL OFF"},
         [](const DoorSettings& i) -> int64_t { return i.SysopShell; },
         0},
        {{"COMPORT 2"}, [](const DoorSettings& i) -> int64_t { return i.ComPort; }, 2},
        {{"COMPORT 258"}, [](const DoorSettings& i) -> int64_t { return i.ComPort; }, 2},
        {{"FORCECOM 3"}, [](const DoorSettings& i) -> int64_t { return i.ComPort; }, 3},
        {{"FORCECOM 3"}, [](const DoorSettings& i) -> int64_t { return i.ComPortForced; }, 1},
        {{"COMPORT 2", "FORCECOM 3"},
         [](const DoorSettings& i) -> int64_t { return i.ComPortForced; },
         1},
        {{"FORCECOM 3", "COMPORT 2"},
         [](const DoorSettings& i) -> int64_t { return i.ComPortForced; },
         0},
        {{"FORCECOM 3", "COMPORT 2"},
         [](const DoorSettings& i) -> int64_t { return i.ComPort; },
         2},
        {{"BBSTYPE quick"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 7},
        {{"BBSTYPE RBBS"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 7},
        {{"BBSTYPE LOCAL"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 1},
        {{"BBSTYPE SYSOP"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 2},
        {{"BBSTYPE PCB12"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 4},
        {{"BBSTYPE WWIV"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 5},
        {{"BBSTYPE Phoenix"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 8},
        {{"BBSTYPE WILDCAT"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 9},
        {{"BBSTYPE PCB14"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 10},
        {{"BBSTYPE DOORSYS"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 11},
        {{"BBSTYPE spitfire"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 12},
        {{"BBSTYPE 2am"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 13},
        {{"BBSTYPE door32"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 14},
        {{"IDLELIMIT 5"}, [](const DoorSettings& i) -> int64_t { return i.IdleLimit; }, 5},
        {{"IDLELIMIT 5", "IDLELIMIT 0"},
         [](const DoorSettings& i) -> int64_t { return i.IdleLimit; },
         0},
        {{"IDLELIMIT -3"}, [](const DoorSettings& i) -> int64_t { return i.IdleLimit; }, 0},
        {{"; nothing"}, [](const DoorSettings& i) -> int64_t { return i.IdleLimit; }, 0},
        // One word with a tab: no keyword, the line is ignored.
        {{"BBSTYPE\tPCB14"}, [](const DoorSettings& i) -> int64_t { return i.BbsType; }, 1},
        {{"FROBNICATE 12", "BBSTYPEX PCB14"},
         [](const DoorSettings& i) -> int64_t { return i.BbsType; },
         1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field(Configured(c.lines)), c.expected) << c.lines.back();
    }
}

TEST(ConfigLine, TextKeywordsTakeTheRestOfTheLine) {
    const struct {
        std::string line;
        std::string DoorSettings::*field;
        std::string expected;
    } cases[] = {
        {"SYSOPFIRST   Mary  Ann  ", &DoorSettings::SysopFirst, "Mary  Ann"},
        {"sysoplast van der Berg", &DoorSettings::SysopLast, "van der Berg"},
        {"  BBSNAME The Fortress ; open 24h", &DoorSettings::BbsName, "The Fortress ; open 24h"},
        {"BBSNAME", &DoorSettings::BbsName, ""},
        {"BBSNAME \tTabbed\t", &DoorSettings::BbsName, "\tTabbed\t"},
        {"SYSOPFIRST " + std::string(40, 'a'), &DoorSettings::SysopFirst, std::string(30, 'a')},
        {"BBSNAME " + std::string(100, 'b'), &DoorSettings::BbsName, std::string(70, 'b')},
        // A path is not cut: a log written to a shorter name would be a different file.
        {"LOGFILE  /var/log/Kivota Calls/node.log  ", &DoorSettings::LogFile,
         "/var/log/Kivota Calls/node.log"},
        {"LOGFILE /" + std::string(120, 'c'), &DoorSettings::LogFile, "/" + std::string(120, 'c')},
        {"SYSOPFIRST x", &DoorSettings::LogFile, ""},
    };
    for (const auto& c : cases) {
        DoorSettings info = Configured({c.line});
        EXPECT_EQ(info.*c.field, c.expected) << c.line;
    }
}

TEST(ConfigLine, OutcomeOfEachKindOfLine) {
    const struct {
        std::string line;
        ConfigLineOutcome outcome;
    } cases[] = {
        {"BBSTYPE", ConfigLineOutcome::InvalidParameter},
        {"BBSTYPE   ", ConfigLineOutcome::InvalidParameter},
        {"BBSTYPE FIDO", ConfigLineOutcome::InvalidParameter},
        {"BBSTYPE PCB14\t", ConfigLineOutcome::InvalidParameter},
        {"STATUS", ConfigLineOutcome::InvalidParameter},
        {"STATUS YES", ConfigLineOutcome::InvalidParameter},
        {"SYSOPSHELL", ConfigLineOutcome::InvalidParameter},
        {"SYSOPSHELL YES", ConfigLineOutcome::InvalidParameter},
        // Every number keyword, with a value that is not a number or none at all.
        {"MAXTIME sixty", ConfigLineOutcome::InvalidParameter},
        {"MAXTIME 45\t", ConfigLineOutcome::InvalidParameter},
        {"MAXTIME", ConfigLineOutcome::InvalidParameter},
        {"FORCECOM one", ConfigLineOutcome::InvalidParameter},
        {"COMPORT COM1", ConfigLineOutcome::InvalidParameter},
        {"STATFORE 1.5", ConfigLineOutcome::InvalidParameter},
        {"STATBACK $", ConfigLineOutcome::InvalidParameter},
        {"SBINT x", ConfigLineOutcome::InvalidParameter},
        {"SBADDR 0x220", ConfigLineOutcome::InvalidParameter},
        {"IDLELIMIT five", ConfigLineOutcome::InvalidParameter},
        {"BBSTYPE pcb14", ConfigLineOutcome::Applied},
        {"STATUS on", ConfigLineOutcome::Applied},
        {"MAXTIME 60 minutes", ConfigLineOutcome::Applied},
        {"STATFORE 300", ConfigLineOutcome::Applied},  // out of range, stored as the format says
        {"IDLELIMT 5", ConfigLineOutcome::UnknownKeyword},
        {"LOGFIL calls.log", ConfigLineOutcome::UnknownKeyword},
        {"BBSTYPE\tFIDO", ConfigLineOutcome::UnknownKeyword},  // one word with a tab
        {"", ConfigLineOutcome::Ignored},
        {"     ", ConfigLineOutcome::Ignored},
        {"; BBSTYPE FIDO", ConfigLineOutcome::Ignored},
        {"   ;indented comment", ConfigLineOutcome::Ignored},
    };
    for (const auto& c : cases) {
        DoorSettings info;
        EXPECT_EQ(ApplyConfigLine(info, c.line), c.outcome) << c.line;
    }
}

// What a notice says about the line: the fault and what to write instead.
TEST(ConfigLine, ReportSaysWhatToWrite) {
    const struct {
        std::string line;
        std::string fault;
        std::string advice;
    } cases[] = {
        {"MAXTIME sixty", "MAXTIME SIXTY is not a number from 0 to 65535", ""},
        {"forcecom", "FORCECOM has no value: write a number from 0 to 4", ""},
        {"IDLELIMT 5",
         "IDLELIMT is not a keyword of the file; the line is ignored: did you mean IDLELIMIT?", ""},
        {"LOGFIL calls.log",
         "LOGFIL is not a keyword of the file; the line is ignored: did you mean LOGFILE?", ""},
        {"STATFORE 300", "", "STATFORE 300 is outside its range: write a number from 0 to 15"},
        {"COMPORT 9", "", "COMPORT 9 is outside its range: write a number from 0 to 4"},
        {"MAXTIME 60", "", ""},
    };
    for (const auto& c : cases) {
        DoorSettings info;
        ConfigLineReport report;
        ApplyConfigLine(info, c.line, &report);
        EXPECT_EQ(report.fault, c.fault) << c.line;
        EXPECT_EQ(report.advice, c.advice) << c.line;
    }
}

TEST(ConfigLine, KeywordFarFromEveryOneIsAnsweredWithTheList) {
    DoorSettings info;
    ConfigLineReport report;
    ApplyConfigLine(info, "FROBNICATE 12", &report);
    EXPECT_EQ(
        report.fault.rfind(
            "FROBNICATE is not a keyword of the file; the line is ignored: correct it or make it "
            "a comment (the keywords are QUIET, FORCECOM, COLOR, MONO, SYSOPFIRST, ",
            0),
        0u)
        << report.fault;
    for (const char* keyword : {"BBSTYPE", "MAXTIME", "43LINE", "IDLELIMIT", "LOGFILE"})
        EXPECT_NE(report.fault.find(std::string(" ") + keyword), std::string::npos) << keyword;
}

TEST(ConfigLine, DefaultsReplaceWhateverWasThere) {
    DoorSettings info;
    info.MaxTime = 5;
    info.Quiet = true;
    info.LocalColor = false;
    info.ComPort = 4;
    info.ComPortForced = true;
    info.SysopFirst = info.SysopLast = info.BbsName = "x";
    info.BbsType = 11;
    info.StatusFore = info.StatusBack = 9;
    info.StatusLine = false;
    info.ColorOne = info.Lines43 = info.SoundBlaster = true;
    info.UseFossil = false;
    info.SbInterrupt = info.SbAddress = 1;
    SetConfigDefaults(info);
    for (const char* comment : {";", "; comment", " ;x", ";;"})
        ApplyConfigLine(info, comment);
    EXPECT_EQ(info.MaxTime, 999);
    EXPECT_FALSE(info.Quiet);
    EXPECT_TRUE(info.LocalColor);
    EXPECT_EQ(info.ComPort, 1);
    EXPECT_FALSE(info.ComPortForced);
    EXPECT_EQ(info.SysopFirst, "KORRE");
    EXPECT_EQ(info.SysopLast, "DALSO");
    EXPECT_EQ(info.BbsName, "The Not-Yet-Named bbs");
    EXPECT_EQ(info.BbsType, 1);
    EXPECT_EQ(info.StatusFore, 0);
    EXPECT_EQ(info.StatusBack, 7);
    EXPECT_TRUE(info.StatusLine);
    EXPECT_FALSE(info.ColorOne);
    EXPECT_FALSE(info.Lines43);
    EXPECT_TRUE(info.UseFossil);
    EXPECT_FALSE(info.SoundBlaster);
    EXPECT_EQ(info.SbInterrupt, 7);
    EXPECT_EQ(info.SbAddress, 0x220);
}

}  // namespace
