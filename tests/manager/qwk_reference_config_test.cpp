// The QWK area reference screen run in-process on the headless console with scripted keys:
// KIVQWK.CFG created, shown, toggled, edited and saved on Q; KIVQWK.DAT built from a Renegade
// MBASES.DAT in QWK number order; the wrong-directory path.
#include "manager/screens/screens.h"

#include "manager_fixture.h"
#include "message_base_bytes.h"

#include "manager/screens/process_qwk_areas.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Area {
    uint16_t number;
    std::string file_name;
    std::string name;
    bool operator==(const Area&) const = default;
};

std::vector<Area> ReadAreaFile() {
    const std::string bytes = ReadFileBytes("KIVQWK.DAT");
    std::vector<Area> areas;
    for (size_t at = 0; at + 52 <= bytes.size(); at += 52)
        areas.push_back({uint16_t(uint8_t(bytes[at + 50]) | uint8_t(bytes[at + 51]) << 8),
                         bytes.substr(at + 42, uint8_t(bytes[at + 41])),
                         bytes.substr(at + 1, uint8_t(bytes[at]))});
    return areas;
}

// A screen row counted from 1, without its trailing blanks.
std::string Row(int row) {
    std::string text(platform::Screen().RowText(row - 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class QwkReferenceConfigTest : public ManagerTest {
protected:
    QwkReferenceConfigTest() { std::filesystem::create_directory("rgdata"); }

    // Runs the screen with the keys; true when it returned (Q), false when it stopped waiting
    // for a key that was not scripted.
    bool RunScreen(std::string_view keys) {
        QueueText(keys);
        try {
            QwkReferenceConfig();
            return true;
        } catch (const ProgramHalted&) {
            return false;
        }
    }

    void WriteConfig(std::string_view switch_line, std::string_view directory) {
        WriteFileBytes("KIVQWK.CFG",
                       std::string(switch_line) + "\r\n" + std::string(directory) + "\r\n");
    }
};

}  // namespace

TEST_F(QwkReferenceConfigTest, FirstUseShowsOffAndTheDefaultDirectoryAndQSavesThem) {
    ASSERT_TRUE(RunScreen("Q"));
    EXPECT_EQ(Row(1),
              "                   \xC4\xCD\xCD QWK Area Reference Configuration \xCD\xCD\xC4");
    EXPECT_EQ(Row(4), " A.  QWK Area Reference : Off");
    EXPECT_EQ(Row(5), " B.  RG Data Directory  : C:\\RG\\DATA");
    EXPECT_EQ(Row(7), " P.  Process Latest QWK Areas");
    EXPECT_EQ(Row(8), " Q.  Quit");
    EXPECT_EQ(Row(11), "[Command]: Q");
    EXPECT_EQ(Row(13), "Quiting And Saving ....");
    ExpectCells(1, 4, " A.  QWK Area Reference : ", 0x09);
    ExpectCells(27, 4, "Off", 0x0F);
    ExpectCells(27, 5, "C:\\RG\\DATA", 0x0F);
    ExpectCells(1, 11, "[", 0x08);
    ExpectCells(2, 11, "Command", 0x0E);
    ExpectCells(10, 11, ": ", 0x07);
    ExpectCells(12, 11, "Q", 0x0F);
    ExpectCells(1, 13, "Quiting And Saving ....", 0x07);
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "2\r\nC:\\RG\\DATA\r\n");
}

TEST_F(QwkReferenceConfigTest, ProcessingWritesEveryAreaInQwkNumberOrder) {
    // 3, 1, 2, 0 come out as 1, 2, 3, 0; areas sharing a number keep their MBASES.DAT order.
    const std::vector<Area> in_file = {{3, "THREE", "Three"}, {1, "ONE", "|09One"},
                                       {2, "TWO", "Two"},     {0, "EMAIL", "Private Mail"},
                                       {2, "TWOB", "Two b"},  {7, "SEVEN", "Seven"},
                                       {1, "ONEB", "One b"}};
    std::string message_bases;
    for (const Area& area : in_file)
        message_bases += MessageBase(area.number, area.file_name, area.name);
    WriteFileBytes("rgdata/MBASES.DAT", message_bases);
    WriteConfig("2", "RGDATA");

    ASSERT_TRUE(RunScreen("PQ"));

    EXPECT_EQ(std::filesystem::file_size("KIVQWK.DAT"), 364u);
    EXPECT_EQ(ReadAreaFile(), (std::vector<Area>{{1, "ONE", "|09One"},
                                                 {1, "ONEB", "One b"},
                                                 {2, "TWO", "Two"},
                                                 {2, "TWOB", "Two b"},
                                                 {3, "THREE", "Three"},
                                                 {7, "SEVEN", "Seven"},
                                                 {0, "EMAIL", "Private Mail"}}));
    // Processing does not touch the switch.
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "2\r\nRGDATA\r\n");
}

TEST_F(QwkReferenceConfigTest, MoreThanFiveHundredAreasAreAllListed) {
    std::string message_bases;
    for (uint16_t number = 600; number >= 1; --number)
        message_bases += MessageBase(number, "A" + std::to_string(number), "Area");
    WriteFileBytes("rgdata/MBASES.DAT", message_bases);
    WriteConfig("2", "RGDATA");

    ASSERT_TRUE(RunScreen("pq"));

    const std::vector<Area> areas = ReadAreaFile();
    ASSERT_EQ(areas.size(), 600u);
    EXPECT_EQ(areas.front().number, 1);
    EXPECT_EQ(areas.back().number, 600);
}

// A rebuild killed while it reads MBASES.DAT or writes the new list leaves the list the door
// reads whole: the old one, or the new one once it is complete.
TEST_F(QwkReferenceConfigTest, ARebuildKilledPartWayLeavesTheOldListOrTheNew) {
    std::string message_bases;
    for (uint16_t number = 3000; number >= 1; --number)
        message_bases += MessageBase(number, "A" + std::to_string(number), "Area");
    WriteFileBytes("rgdata/MBASES.DAT", message_bases);
    const std::string old_list(2 * 52, 'o');
    for (const int nth_write : {1, 2}) {
        WriteFileBytes("KIVQWK.DAT", old_list);
        KillAtNthWrite(directory.Path(), nth_write, [] {
            std::string data_directory = "RGDATA";
            ProcessQwkAreas(data_directory);
        });
        const std::string list = ReadFileBytes("KIVQWK.DAT");
        EXPECT_TRUE(list == old_list || list.size() == 3000 * 52)
            << "killed at write " << nth_write << ": " << list.size() << " bytes";
    }
}

TEST_F(QwkReferenceConfigTest, ASwitchesOnAndProcessesAtOnceButOnlySwitchesOff) {
    WriteFileBytes("rgdata/MBASES.DAT", MessageBase(4, "MAIN", "Main"));
    WriteConfig("2", "RGDATA");
    // A key that is not scripted stops the screen at its next wait, before Q: nothing saved.
    EXPECT_FALSE(RunScreen("a"));
    EXPECT_EQ(ReadAreaFile(), (std::vector<Area>{{4, "MAIN", "Main"}}));
    EXPECT_EQ(Row(4), " A.  QWK Area Reference : On");
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "2\r\nRGDATA\r\n");

    ASSERT_TRUE(RunScreen("aQ"));
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "1\r\nRGDATA\r\n");

    std::filesystem::remove("KIVQWK.DAT");
    ASSERT_TRUE(RunScreen("AQ"));
    EXPECT_FALSE(PathExists("KIVQWK.DAT"));
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "2\r\nRGDATA\r\n");
}

TEST_F(QwkReferenceConfigTest, DirectoryTypedInLowerCaseIsShownAndSavedInUpperCase) {
    WriteFileBytes("rgdata/MBASES.DAT", MessageBase(4, "MAIN", "Main"));
    WriteConfig("2", "X");
    // Backspace removes the old "X"; the lower-case name still finds the directory.
    ASSERT_TRUE(RunScreen("B\brgdata\rPQ"));
    EXPECT_EQ(Row(5), " B.  RG Data Directory  : RGDATA");
    EXPECT_EQ(ReadAreaFile(), (std::vector<Area>{{4, "MAIN", "Main"}}));
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "2\r\nRGDATA\r\n");
}

TEST_F(QwkReferenceConfigTest, NoMessageBaseFileLeavesTheAreaListAndOffersTheDirectory) {
    // A missing file, and one without a single whole record, are both answered as a wrong
    // directory; the area list built before stays.
    const struct {
        bool write_file;
        size_t bytes;
    } cases[] = {{false, 0}, {true, 0}, {true, MessageBaseBytes - 1}};
    for (const auto& c : cases) {
        if (c.write_file)
            WriteFileBytes("rgdata/MBASES.DAT", std::string(c.bytes, 'x'));
        else
            std::filesystem::remove("rgdata/MBASES.DAT");
        WriteFileBytes("KIVQWK.DAT", std::string(52, 'k'));
        WriteConfig("2", "RGDATA");
        const int tones_before = ToneCount();

        EXPECT_FALSE(RunScreen("P"));  // stops in the directory editor

        ExpectCells(1, 13, "Renegade Data Directory Incorrect. ", 0x80 | 12);
        EXPECT_EQ(ToneCount() - tones_before, 2) << c.bytes;
        EXPECT_EQ(LastTone().frequency_hz, 500);
        EXPECT_EQ(LastTone().duration_ms, 500);
        EXPECT_EQ(platform::Screen().CursorRow(), 4);  // row 5, after the directory
        EXPECT_EQ(platform::Screen().CursorColumn(), 26 + 6);
        EXPECT_EQ(ReadFileBytes("KIVQWK.DAT"), std::string(52, 'k')) << c.bytes;
    }
}

TEST_F(QwkReferenceConfigTest, UnknownSwitchValueShowsNothingAndAMakesItOn) {
    WriteFileBytes("rgdata/MBASES.DAT", MessageBase(4, "MAIN", "Main"));
    WriteConfig("x", "RGDATA");
    EXPECT_FALSE(RunScreen(""));
    // No value and no line end: the directory line follows on the same row.
    EXPECT_EQ(Row(4), " A.  QWK Area Reference :  B.  RG Data Directory  : RGDATA");
    ASSERT_TRUE(RunScreen("AQ"));
    EXPECT_EQ(ReadAreaFile(), (std::vector<Area>{{4, "MAIN", "Main"}}));
    EXPECT_EQ(ReadFileBytes("KIVQWK.CFG"), "1\r\nRGDATA\r\n");
}
