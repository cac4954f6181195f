// Each text reader on hand-made lines of its format (line numbers from 1).
#include "doorrt/drop_files/text_drop_files.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

DropLines Lines(const std::map<size_t, std::string>& numbered) {
    std::vector<std::string> lines(numbered.empty() ? 0 : numbered.rbegin()->first);
    for (const auto& [number, text] : numbered)
        lines[number - 1] = text;
    return DropLines(std::move(lines));
}

DoorInfoRecord Parsed(const TextDropFile& drop_file, const DropLines& lines,
                      bool color_one = false) {
    DoorInfoRecord info;
    info.ColorOne = color_one;
    info.ComPort = 0;
    drop_file.parse(info, lines);
    return info;
}

std::map<size_t, std::string> QuickBbsDorinfo() {
    return {{1, "THE FORTRESS"},    {2, "KORRE"}, {3, "DALSO"}, {4, "COM2"},
            {5, "2400 BAUD,N,8,1"}, {6, " 0"},    {7, "MARY"},  {8, "SMITH"},
            {9, "Springfield, IL"}, {10, "1"},    {11, "100"},  {12, "45"}};
}

TEST(DorinfoDropFile, NameAndNoticeCarryTheNode) {
    EXPECT_EQ(DorinfoDropFile(1).file_name, "DORINFO1.DEF");
    EXPECT_EQ(DorinfoDropFile(2).file_name, "DORINFO2.DEF");
    EXPECT_EQ(DorinfoDropFile(12).file_name, "DORINFO12.DEF");
    EXPECT_EQ(DorinfoDropFile(12).fatal_notice, "Can't open DORINFO12.DEF");
}

TEST(DorinfoDropFile, GraphicsWithAndWithoutColorOne) {
    EXPECT_EQ(Parsed(DorinfoDropFile(1), Lines(QuickBbsDorinfo()), false).Graphics, 2);
    EXPECT_EQ(Parsed(DorinfoDropFile(1), Lines(QuickBbsDorinfo()), true).Graphics, 3);
    auto ascii = QuickBbsDorinfo();
    ascii[10] = " 0 ";
    EXPECT_EQ(Parsed(DorinfoDropFile(1), Lines(ascii)).Graphics, 1);
}

TEST(DorinfoDropFile, PortAndRateLines) {
    const struct {
        std::string port_line, rate_line;
        int port, rate;
        bool local;
    } cases[] = {
        {"COM1", "9600 BAUD", 1, 9600, false},
        {"COM0", "9600 BAUD", 0, 9600, true},
        {"COM", "9600 BAUD", 0, 9600, true},
        {"COM1", "0 BAUD", 1, 0, true},
        {"COM1", "LOCAL", 1, 0, true},
        {"COM1", "LOCAL BAUD", 1, 0, true},
        {"COM1", " 2400 BAUD", 1, 2400, false},
        {"COM1", "19200  BAUD", 1, 19200, false},
        {"COM1", "2400 baud", 1, 2400, false},
        {"COM1", "BAUD", 1, 0, true},
        // ENiGMA writes the bare rate.
        {"COM1", "57600", 1, 57600, false},
        {"COM1", "38400,N,8,1", 1, 38400, false},
        {"COM1", "  9600", 1, 9600, false},
        {"COM1", "0", 1, 0, true},
        {"COM1", "", 1, 0, true},
        {"COM1", "FAST", 1, 0, true},
    };
    for (const auto& c : cases) {
        // Each case starts again from the good remote call, so just the port and rate lines can
        // explain a difference.
        auto lines = QuickBbsDorinfo();
        lines[4] = c.port_line;
        lines[5] = c.rate_line;
        const DoorInfoRecord info = Parsed(DorinfoDropFile(1), Lines(lines));
        EXPECT_EQ(info.ComPort, c.port) << c.port_line << " / " << c.rate_line;
        EXPECT_EQ(info.BaudRate, c.rate) << c.port_line << " / " << c.rate_line;
        EXPECT_EQ(info.LocalMode, c.local) << c.port_line << " / " << c.rate_line;
    }
}

std::map<size_t, std::string> WwivChain() {
    return {{1, "1"},           {2, "JOHN Q PUBLIC"},
            {3, "John Public"}, {5, "33"},
            {6, "M"},           {9, "80"},
            {10, "25"},         {11, "255"},
            {12, "1"},          {13, "1"},
            {14, "1"},          {15, "1"},
            {16, "3600.00"},    {17, "C:\\WWIV\\GFILES\\"},
            {20, "2400"},       {21, "1"},
            {22, "WWIV Land"},  {23, "Wayne Bell"}};
}

TEST(ChainTxtDropFile, SecondsLeftRoundToMinutes) {
    const struct {
        std::string line;
        int minutes;
    } cases[] = {
        {"3600.00", 60}, {"  3600.00", 60},  {"3629.00", 60},   {"3630.00", 61}, {"29.99", 0},
        {"30.00", 1},    {"65535.00", 1092}, {"12", 0},         {"", 0},         {"lots", 0},
        {"14397", 240},  {"3600", 60},       {"99999.5", 1667}, {"3630.5", 61},  {"90.125 ", 2},
        {"65536", 1092}, {"1966080", 32767}, {"-60.00", 0},
    };
    for (const auto& c : cases) {
        auto lines = WwivChain();
        lines[16] = c.line;
        EXPECT_EQ(Parsed(ChainTxtDropFile, Lines(lines)).TimeAllowed, c.minutes) << c.line;
    }
}

TEST(ChainTxtDropFile, AsciiAndLocalFlags) {
    auto lines = WwivChain();
    lines[14] = "0";
    lines[15] = "0";
    const DoorInfoRecord info = Parsed(ChainTxtDropFile, Lines(lines));
    EXPECT_EQ(info.Graphics, 1);
    EXPECT_TRUE(info.LocalMode);
}

std::map<size_t, std::string> InfoBbs() {
    return {
        {1, "MARY ANN SMITH"}, {2, "9600"}, {3, "2"}, {4, "50"}, {5, "FALSE"}, {6, "x"}, {7, "30"},
        {8, "TRUE"},           {9, "last"}};
}

TEST(InfoBbsDropFile, LocalAndAsciiFlags) {
    auto lines = InfoBbs();
    lines[5] = "true";  // compared in upper case
    lines[8] = "true";  // compared exactly
    const DoorInfoRecord info = Parsed(InfoBbsDropFile, Lines(lines));
    EXPECT_TRUE(info.LocalMode);
    EXPECT_EQ(info.Graphics, 1);
}

std::map<size_t, std::string> CallinfoBbs() {
    return {{1, "MARY SMITH"}, {4, "20"},    {5, "15"},    {6, "color"},
            {28, "REMOTE"},    {29, "COM3"}, {31, "14400"}};
}

TEST(CallinfoBbsDropFile, MonochromeAndLocal) {
    auto lines = CallinfoBbs();
    lines[6] = "MONO";
    lines[28] = "LOCAL";
    const DoorInfoRecord info = Parsed(CallinfoBbsDropFile, Lines(lines));
    EXPECT_EQ(info.Graphics, 1);
    EXPECT_TRUE(info.LocalMode);
}

std::map<size_t, std::string> DoorSys() {
    return {{1, "COM1:"},
            {2, "38400"},
            {3, "8"},
            {4, "1"},
            {5, "38400"},
            {6, "Y"},
            {7, "Y"},
            {8, "Y"},
            {9, "Y"},
            {10, "mary ann smith"},
            {11, "Springfield"},
            {15, "10"},
            {16, "5"},
            {17, "01/01/93"},
            {18, "1500"},
            {19, "25"},
            {20, "GR"}};
}

TEST(DoorSysDropFile, RatesAboveSixteenBitsAreKeptWhole) {
    // Telnet BBSes write 115200; cut to 16 bits it would read as 49664.
    auto lines = DoorSys();
    lines[5] = "115200";
    EXPECT_EQ(Parsed(DoorSysDropFile, Lines(lines)).BaudRate, 115200u);
}

TEST(DoorSysDropFile, MinutesBeyondSixteenBitsAreTheMostThatFit) {
    // 99999 minutes for a caller without a limit: its low 16 bits are -31073, a call already over.
    auto lines = DoorSys();
    lines[19] = "99999";
    EXPECT_EQ(Parsed(DoorSysDropFile, Lines(lines)).TimeAllowed, 32767);
}

TEST(DoorSysDropFile, PortLineAndGraphics) {
    const struct {
        std::string port_line, graphics_line;
        int port;
        bool local;
        int graphics;
    } cases[] = {
        {"COM0:", "GR", 0, true, 3},  {"COM2:", "NG", 2, false, 1}, {"COM2", "gr", 2, false, 1},
        {"COM1:", "7E", 1, false, 1}, {"", "", 0, true, 1},         {"COMX:", "GR", 0, true, 3},
    };
    for (const auto& c : cases) {
        auto lines = DoorSys();
        lines[1] = c.port_line;
        lines[20] = c.graphics_line;
        const DoorInfoRecord info = Parsed(DoorSysDropFile, Lines(lines));
        EXPECT_EQ(info.ComPort, c.port) << c.port_line;
        EXPECT_EQ(info.LocalMode, c.local) << c.port_line;
        EXPECT_EQ(info.Graphics, c.graphics) << c.graphics_line;
    }
}

// Line 21, the page length, is the rows of the caller's screen; a DOOR.SYS of 20 lines (the
// least the door reads) or a line that is no number says nothing of it.
TEST(DoorSysDropFile, ScreenLengthFromLine21) {
    const struct {
        std::optional<std::string> line_21;
        uint16_t screen_length;
    } cases[] = {{"24", 24},  {"22", 22}, {" 23", 23},      {"0", 0},
                 {"rows", 0}, {"-5", 0},  {"99999", 65535}, {{}, 0}};
    for (const auto& c : cases) {
        auto lines = DoorSys();
        if (c.line_21) lines[21] = *c.line_21;
        EXPECT_EQ(Parsed(DoorSysDropFile, Lines(lines)).ScreenLength, c.screen_length)
            << c.line_21.value_or("none");
    }
}

std::map<size_t, std::string> SfdoorsDat() {
    return {{1, "7"}, {2, "john q doe"}, {3, "SECRET"}, {4, "JOHN"}, {5, "14400"},
            {6, "1"}, {7, "60"},         {10, "true"},  {11, "30"}};
}

TEST(SfdoorsDatDropFile, ThePortLineDecidesALocalCall) {
    auto lines = SfdoorsDat();
    lines[5] = "0";  // the port line, read after the rate, decides
    EXPECT_FALSE(Parsed(SfdoorsDatDropFile, Lines(lines)).LocalMode);
    lines[6] = "0";
    EXPECT_TRUE(Parsed(SfdoorsDatDropFile, Lines(lines)).LocalMode);
}

TEST(JumperDatDropFile, GraphicsFlagsAndLocalCalls) {
    const struct {
        std::string port, rate, line15, line16;
        bool local;
        int graphics;
    } cases[] = {
        {"1", "2400", "TRUE", "FALSE", false, 2},
        {"1", "2400", "FALSE", "TRUE", false, 3},
        {"1", "2400", "TRUE", "TRUE", false, 3},
        {"1", "2400", "FALSE", "FALSE", false, 1},
        {"1", "2400", "true", "false", false, 1},
        {"0", "2400", "", "", true, 1},
        {"1", "0", "", "", true, 1},
    };
    for (const auto& c : cases) {
        const DoorInfoRecord info = Parsed(
            JumperDatDropFile, Lines({{9, c.port}, {10, c.rate}, {15, c.line15}, {16, c.line16}}));
        EXPECT_EQ(info.LocalMode, c.local) << c.port << " " << c.rate;
        EXPECT_EQ(info.Graphics, c.graphics) << c.line15 << " " << c.line16;
    }
}

// Each format: its row (the file, the line before opening it, the notice when it cannot be) and
// a call as its BBS writes it, read into a record whose caller fields hold what an earlier
// reader left there (every one of them is set by every format).
struct CallerFields {
    std::string first_name, last_name;
    int port;
    uint32_t rate;
    bool local;
    int access_level, minutes, graphics;
};

struct FormatCase {
    std::string name;  // for the test's name
    TextDropFile reader;
    std::string file_name, opening_line, fatal_notice;
    std::map<size_t, std::string> lines;
    CallerFields caller;
};

void PrintTo(const FormatCase& format, std::ostream* out) { *out << format.name; }

class TextDropFileFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextDropFileFormat, NamesItsFileAndItsNotices) {
    const FormatCase& format = GetParam();
    EXPECT_EQ(format.reader.file_name, format.file_name);
    EXPECT_EQ(format.reader.opening_line, format.opening_line);
    EXPECT_EQ(format.reader.fatal_notice, format.fatal_notice);
}

TEST_P(TextDropFileFormat, ReadsACallAsItsBbsWritesIt) {
    const FormatCase& format = GetParam();
    DoorInfoRecord info;
    info.FirstName = info.LastName = "LEFT";
    info.ComPort = 4;
    info.BaudRate = 300;
    info.LocalMode = !format.caller.local;
    info.AccessLevel = 99;
    info.TimeAllowed = 999;
    info.Graphics = 9;
    format.reader.parse(info, Lines(format.lines));
    EXPECT_EQ(info.FirstName, format.caller.first_name);
    EXPECT_EQ(info.LastName, format.caller.last_name);
    EXPECT_EQ(info.ComPort, format.caller.port);
    EXPECT_EQ(info.BaudRate, format.caller.rate);
    EXPECT_EQ(info.LocalMode, format.caller.local);
    EXPECT_EQ(info.AccessLevel, format.caller.access_level);
    EXPECT_EQ(info.TimeAllowed, format.caller.minutes);
    EXPECT_EQ(info.Graphics, format.caller.graphics);
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, TextDropFileFormat,
    ::testing::Values(FormatCase{"Dorinfo",
                                 DorinfoDropFile(2),
                                 "DORINFO2.DEF",
                                 "",
                                 "Can't open DORINFO2.DEF",
                                 QuickBbsDorinfo(),
                                 {"MARY", "SMITH", 2, 2400, false, 100, 45, 2}},
                      FormatCase{"ChainTxt",
                                 ChainTxtDropFile,
                                 "chain.txt",
                                 "Opening file \"Chain.txt\"",
                                 "Error in opening \"Chain.txt\"",
                                 WwivChain(),
                                 {"JOHN", "QPUBLIC", 1, 2400, false, 255, 60, 3}},
                      FormatCase{"InfoBbs",
                                 InfoBbsDropFile,
                                 "info.bbs",
                                 "Opening file \"info.bbs\"",
                                 "Error in opening \"info.bbs\"",
                                 InfoBbs(),
                                 {"MARY", "ANN SMITH", 2, 9600, false, 50, 30, 3}},
                      FormatCase{"CallinfoBbs",
                                 CallinfoBbsDropFile,
                                 "callinfo.bbs",
                                 "Opening file \"Callinfo.bbs\".",
                                 "Error in opening \"Callinfo.bbs\"",
                                 CallinfoBbs(),
                                 {"MARY", "SMITH", 3, 14400, false, 20, 15, 3}},
                      FormatCase{"DoorSys",
                                 DoorSysDropFile,
                                 "DOOR.SYS",
                                 "Opening \"DOOR.SYS\".",
                                 "Cannot load DOOR.SYS",
                                 DoorSys(),
                                 {"MARY", "ANNSMITH", 1, 38400, false, 10, 25, 3}},
                      FormatCase{"SfdoorsDat",
                                 SfdoorsDatDropFile,
                                 "SFDOORS.DAT",
                                 "Opening \"SFDOORS.DAT\".",
                                 "Cannot load SFDOORS.DAT",
                                 SfdoorsDat(),
                                 {"JOHN", "QDOE", 1, 14400, false, 30, 60, 3}},
                      FormatCase{"JumperDat",
                                 JumperDatDropFile,
                                 "JUMPER.DAT",
                                 "Opening JUMPER.DAT",
                                 "Cannot open JUMPER.DAT",
                                 {{5, "Jane"},
                                  {6, "Doe"},
                                  {8, "40"},
                                  {9, "2"},
                                  {10, "2400"},
                                  {15, "TRUE"},
                                  {16, "FALSE"}},
                                 {"Jane", "Doe", 2, 2400, false, 0, 40, 2}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// The lines of DORINFOx.DEF's sysop and board are not taken: the board keeps its default name.
TEST(DorinfoDropFile, LeavesTheSysopAndTheBoardName) {
    const DoorInfoRecord info = Parsed(DorinfoDropFile(1), Lines(QuickBbsDorinfo()));
    EXPECT_EQ(info.SysopFirst, "KORRE");
    EXPECT_EQ(info.BbsName, "The Not-Yet-Named bbs");
}

TEST(ChainTxtDropFile, ReadsTheBoardAndItsSysop) {
    const DoorInfoRecord info = Parsed(ChainTxtDropFile, Lines(WwivChain()));
    EXPECT_EQ(info.BbsName, "WWIV Land");
    EXPECT_EQ(info.SysopFirst, "Wayne");
    EXPECT_EQ(info.SysopLast, "Bell");
}

TEST(TextDropFiles, MissingLinesGiveEmptyValuesAndBinaryLinesStayInTheirFields) {
    const TextDropFile readers[] = {DorinfoDropFile(1),  ChainTxtDropFile, InfoBbsDropFile,
                                    CallinfoBbsDropFile, DoorSysDropFile,  SfdoorsDatDropFile,
                                    JumperDatDropFile};
    std::string binary(255, '\0');
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 37 + 11);
    for (const TextDropFile& reader : readers) {
        const DoorInfoRecord empty = Parsed(reader, DropLines({}));
        EXPECT_EQ(empty.FirstName, "") << reader.file_name;
        EXPECT_EQ(empty.TimeAllowed, 0) << reader.file_name;
        EXPECT_EQ(empty.BaudRate, 0) << reader.file_name;
        const DoorInfoRecord garbage =
            Parsed(reader, DropLines(std::vector<std::string>(40, binary)));
        EXPECT_LE(garbage.FirstName.size(), NameFieldLength) << reader.file_name;
        EXPECT_LE(garbage.LastName.size(), NameFieldLength) << reader.file_name;
        EXPECT_LE(garbage.SysopFirst.size(), NameFieldLength) << reader.file_name;
        EXPECT_LE(garbage.BbsName.size(), BbsNameFieldLength) << reader.file_name;
    }
}

}  // namespace
