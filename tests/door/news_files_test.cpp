// The news-file compiler run on a board in a temporary directory: both files byte for byte with
// and without the area reference, the progress lines on the local screen, and the replacement
// of the old files as a whole.
#include "door/news_progress.h"

#include "common/data_files.h"
#include "news_board.h"
#include "platform/dos/command_interpreter.h"
#include "platform/screen/console.h"
#include "support/morvek_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class NewsFilesTest : public testing::Test {
protected:
    void SetUp() override { platform::StartHeadlessConsole(); }

    TemporaryDirectory m_directory;
};

}  // namespace

TEST_F(NewsFilesTest, AreaReferenceOnGivesAreasTwoEmptyLinesAndTheListing) {
    WriteFixtureBoard("1", true);
    CompileNewsFilesForCaller(DoorDefaultColors);
    EXPECT_EQ(ReadFileBytes("KIVOTA.ASC"),
              ExpectedAscAreaReference() + "\r\n\r\n" + ExpectedAscListing());
    EXPECT_EQ(ReadFileBytes("KIVOTA.ANS"),
              ExpectedAnsAreaReference() + "\r\n\r\n" + ExpectedAnsListing());
}

TEST_F(NewsFilesTest, AreaReferenceOffStartsBothFilesWithTwoEmptyLines) {
    const struct {
        std::optional<std::string> config_first_line;
        bool with_areas;
        bool reference_on;
    } cases[] = {
        {std::nullopt, true, false},  // no KIVQWK.CFG
        {"2", true, false},          {"", true, false},
        {"1", false, false},  // switched on, but no KIVQWK.DAT
        {"10", true, true},   // only the first character counts
    };
    for (const auto& c : cases) {
        TemporaryDirectory directory;
        WriteFixtureBoard(c.config_first_line, c.with_areas);
        CompileNewsFilesForCaller(DoorDefaultColors);
        const std::string area_asc = c.reference_on ? ExpectedAscAreaReference() : "";
        const std::string area_ans = c.reference_on ? ExpectedAnsAreaReference() : "";
        EXPECT_EQ(ReadFileBytes("KIVOTA.ASC"), area_asc + "\r\n\r\n" + ExpectedAscListing())
            << c.config_first_line.value_or("(no KIVQWK.CFG)") << " areas " << c.with_areas;
        EXPECT_EQ(ReadFileBytes("KIVOTA.ANS"), area_ans + "\r\n\r\n" + ExpectedAnsListing())
            << c.config_first_line.value_or("(no KIVQWK.CFG)") << " areas " << c.with_areas;
    }
}

TEST_F(NewsFilesTest, ProgressLinesUseTheDoorColoursAndEndAfterDone) {
    WriteFixtureBoard("1", true);
    ColorRecord colors = DoorDefaultColors;
    colors.Box = 4;
    colors.TitleText = 11;
    colors.MainText = 2;
    DoorInfo.Ansi = true;  // a caller without ANSI leaves both screens in their colours
    CompileNewsFilesForCaller(colors);
    DoorInfo.Ansi = false;

    const platform::ScreenModel& screen = platform::Screen();
    const std::string_view rows[] = {"\xFE Processing QWK Newsfile",
                                     "\xFA QWK Area Reference : Done.",
                                     "\xFA News Bulletin List : Done."};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(screen.RowText(row).substr(0, rows[row].size() + 1), std::string(rows[row]) + " ")
            << row;
        EXPECT_EQ(screen.At(row, 0).attribute & 0x0F, 4) << row;  // the mark in Box
    }
    EXPECT_EQ(screen.At(0, 2).attribute & 0x0F, 11);   // "Processing" in TitleText
    EXPECT_EQ(screen.At(1, 2).attribute & 0x0F, 2);    // "QWK Area Reference" in MainText
    EXPECT_EQ(screen.At(1, 23).attribute & 0x0F, 11);  // "Done." in TitleText
    EXPECT_EQ(screen.At(2, 23).attribute & 0x0F, 11);
    EXPECT_EQ(screen.CursorRow(), 2);  // right after the last "Done."
    EXPECT_EQ(screen.CursorColumn(), int(rows[2].size()));
}

TEST_F(NewsFilesTest, OldFilesAreReplacedWholeUnderTheReadersFeet) {
    // A reader that opened the old news before the compilation or the copy to KIVOTA.AVT (the QWK
    // packer of another node) keeps reading the old news to its end; the name gives the new
    // news; no temporary file is left.
    WriteFixtureBoard("2", false);
    const std::string old_news(100000, 'o');
    WriteFileBytes("KIVOTA.ASC", old_news);
    WriteFileBytes("KIVOTA.ANS", old_news);
    WriteFileBytes("KIVOTA.AVT", old_news);
    std::ifstream packer("KIVOTA.ASC", std::ios::binary);
    std::ifstream avt_packer("KIVOTA.AVT", std::ios::binary);
    ASSERT_TRUE(packer && avt_packer);

    CompileNewsFilesForCaller(DoorDefaultColors);
    // The door run's copy that follows the compilation.
    platform::RunCommandInterpreter("/C COPY KIVOTA.ASC KIVOTA.AVT");

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(packer), {}), old_news);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(avt_packer), {}), old_news);
    EXPECT_EQ(ReadFileBytes("KIVOTA.ASC"), "\r\n\r\n" + ExpectedAscListing());
    EXPECT_EQ(ReadFileBytes("KIVOTA.AVT"), "\r\n\r\n" + ExpectedAscListing());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"KIVOTA.ANS", "KIVOTA.ASC", "KIVOTA.AVT",
                                               "KIVOTA.DAT", "KIVQWK.CFG"}));
}

TEST_F(NewsFilesTest, MorvekRebuildsTheSameNewsFilesAsTheDoor) {
    // The board's name comes to MORVEK from KIVOTA.CTL, as it comes to the door.
    for (const auto& [config_first_line, with_areas] :
         {std::pair<std::optional<std::string>, bool>{"1", true},
          {"2", true},
          {std::nullopt, false}}) {
        TemporaryDirectory door_board;
        WriteFixtureBoard(config_first_line, with_areas);
        WriteFileBytes("KIVOTA.CTL",
                       "BBSTYPE DOORSYS\r\nBBSNAME  " + std::string(FixtureBbsName) + " \r\n");
        const std::filesystem::path morvek_board = door_board.PathOf("morvek");
        std::filesystem::create_directory(morvek_board);
        for (const char* name : {"KIVOTA.DAT", "KIVQWK.DAT", "KIVQWK.CFG", "KIVOTA.CTL"})
            if (PathExists(name)) std::filesystem::copy_file(name, morvek_board / name);

        CompileNewsFilesForCaller(DoorDefaultColors);
        platform::RunCommandInterpreter("/C COPY KIVOTA.ASC KIVOTA.AVT");
        const CommandRun run = RunMorvek(morvek_board.string(), {"--news"});

        EXPECT_EQ(run.exit_code, 0) << run.error;
        for (const char* name : {"KIVOTA.ASC", "KIVOTA.ANS", "KIVOTA.AVT"})
            EXPECT_TRUE(ReadFileBytes((morvek_board / name).string()) == ReadFileBytes(name))
                << name << " with KIVQWK.CFG " << config_first_line.value_or("missing");
        EXPECT_EQ(ReadFileBytes("KIVOTA.ASC").size() > 1000, true);
    }
}
