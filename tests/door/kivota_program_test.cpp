// build/bin/kivota under a pseudo-terminal on a board directory, its screen read through
// libvterm: the sysop's local call from start-up to the goodbye, and the runs that end early.
#include "bulletin_builder.h"
#include "common/data_files.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prompt = "[R]e-Display [ENTER] Next";

class KivotaProgram : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(m_board.PathOf("KIVOTA.CTL"), "BBSNAME The Test Board\r\nBBSTYPE SYSOP\r\n");
    }
    std::unique_ptr<support::PtyProgram> Start(std::vector<std::string> arguments) {
        return std::make_unique<support::PtyProgram>(
            "kivota", support::PtyOptions{.arguments = std::move(arguments),
                                          .working_directory = m_board.Path()});
    }
    // True once the page of the title waits at its prompt.
    static bool WaitForPage(support::PtyProgram& kivota, std::string_view title) {
        return kivota.WaitUntil([&] {
            return kivota.TrimmedRow(4).find(title) != std::string::npos &&
                   kivota.ScreenText().find(Prompt) != std::string::npos;
        });
    }
    std::vector<UserRecord> Callers() const { return ReadCallers(m_board.PathOf("KIVOTA.USR")); }

    TemporaryDirectory m_board;
};

TEST_F(KivotaProgram, ALocalCallShowsTheDueBulletinsAndRemembersThem) {
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                   BulletinFileBytes({
                       {.tag = 100, .title = "Gone", .every_logon = 1, .active = 0},
                       {.tag = 7, .title = "Alpha", .lines = {"first text line"}},
                       {.tag = 9, .title = "Beta", .every_logon = 1},
                   }));
    auto kivota = Start({"/N1"});
    ASSERT_TRUE(WaitForPage(*kivota, "Alpha")) << kivota->ScreenText();
    // The header came before, drawn on a cleared screen; its dots take no time here, so the
    // page may have followed within one read of the terminal.
    EXPECT_NE(kivota->Output().find("Processing"), std::string::npos);
    EXPECT_EQ(kivota->RowCp437(4).substr(0, 10), "\xDC\xB3 Alpha \xB3");
    EXPECT_EQ(kivota->RowCp437(9).substr(0, 18), "\xDC\xB3 first text line");
    EXPECT_EQ(kivota->CellAt(4, 3).PcAttribute(), 0x0F);  // the title in TitleText
    EXPECT_EQ(kivota->CellAt(9, 3).PcAttribute(), 0x0E);  // the text in MainText
    kivota->SendText("x");
    kivota->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(WaitForPage(*kivota, "Beta")) << kivota->ScreenText();
    kivota->SendKey(VTERM_KEY_ENTER);
    EXPECT_TRUE(kivota->WaitForText("Returning To The Test Board ..."));
    EXPECT_EQ(kivota->WaitForExit(), 0);

    std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].Name.Text(), "KORRE DALSO");
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[0].SeenTags[1], 9);
    EXPECT_EQ(callers[0].SeenTags[2], EmptySlot);
    EXPECT_TRUE(PathExists(m_board.PathOf("KIVOTA.CLR")));

    // The next call shows only the every-logon bulletin.
    kivota = Start({"/N1"});
    ASSERT_TRUE(WaitForPage(*kivota, "Beta")) << kivota->ScreenText();
    kivota->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(kivota->WaitForExit(), 0);
    EXPECT_EQ(Callers().size(), 1u);
}

TEST_F(KivotaProgram, DataFilesCutShortMidRecordAreReadUpToTheirLastWholeRecord) {
    const std::string bulletins =
        BulletinFileBytes({{.tag = 7, .title = "Alpha"}, {.tag = 9, .title = "Beta"}});
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), bulletins.substr(0, BulletinRecordSize + 300));
    const std::string other_caller = UserFileBytes({NewUserRecord("BO X")});
    WriteFileBytes(m_board.PathOf("KIVOTA.USR"), other_caller + other_caller.substr(0, 100));
    ColorRecord colors = DoorDefaultColors;
    colors.TitleText = 12;
    const auto color_bytes = EncodeColorRecord(colors);
    WriteFileBytes(
        m_board.PathOf("KIVOTA.CLR"),
        std::string(reinterpret_cast<const char*>(color_bytes.data()), color_bytes.size()) +
            "12345");

    auto kivota = Start({"/N1"});
    ASSERT_TRUE(WaitForPage(*kivota, "Alpha")) << kivota->ScreenText();
    EXPECT_EQ(kivota->CellAt(4, 3).PcAttribute(), 0x0C);
    kivota->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(kivota->WaitForExit(), 0);

    // The caller's record took the place of the cut one; the other caller's is untouched.
    EXPECT_EQ(ReadFileBytes(m_board.PathOf("KIVOTA.USR")).substr(0, UserRecordSize), other_caller);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(ReadFileBytes(m_board.PathOf("KIVOTA.USR")).size(), 2 * UserRecordSize);
    EXPECT_EQ(callers[1].Name.Text(), "KORRE DALSO");
    EXPECT_EQ(callers[1].SeenTags[0], 7);
    EXPECT_EQ(callers[1].SeenTags[1], EmptySlot);
}

TEST_F(KivotaProgram, HelpScreenBeepsUnlessAskedFor) {
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), BulletinFileBytes({{.tag = 1}}));
    const struct {
        std::vector<std::string> arguments;
        bool beep;
    } cases[] = {{{}, true}, {{"/?"}, false}, {{"\r"}, true}};
    for (const auto& c : cases) {
        auto kivota = Start(c.arguments);
        EXPECT_TRUE(
            kivota->WaitForText(" /L   -  This lets the SysOp enter Kivota without a drop file."));
        EXPECT_EQ(kivota->WaitForExit(), 0);
        EXPECT_EQ(kivota->Bells() > 0, c.beep) << testing::PrintToString(c.arguments);
    }
    EXPECT_FALSE(PathExists(m_board.PathOf("KIVOTA.USR")));
}

TEST_F(KivotaProgram, WithoutBulletinsTheSysopIsSentToTheManager) {
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), "");  // deleted at start: it holds no record
    auto kivota = Start({"/?"});
    EXPECT_TRUE(kivota->WaitForText(
        "Your Bulletin Data File Does Not Exist, Please Load MORVEK.EXE And Create"));
    EXPECT_EQ(kivota->WaitForExit(), 0);
    EXPECT_FALSE(PathExists(m_board.PathOf("KIVOTA.DAT")));
}

// After the walk the screen is cleared and the credit takes the first rows: the credit line,
// the second credit line right below it, then an empty line before the news progress lines.
TEST_F(KivotaProgram, TheCreditLinesTakeTheFirstTwoRows) {
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"),
                   BulletinFileBytes({{.tag = 100, .title = "Gone", .active = 0}}));
    auto kivota = Start({"/N1"});
    ASSERT_TRUE(kivota->WaitForText("Returning To The Test Board ...")) << kivota->ScreenText();
    EXPECT_EQ(kivota->TrimmedRow(0).substr(0, 11), "Kivota v1.3");
    EXPECT_FALSE(kivota->TrimmedRow(1).empty()) << kivota->ScreenText();
    EXPECT_TRUE(kivota->TrimmedRow(2).empty()) << kivota->ScreenText();
    EXPECT_EQ(kivota->WaitForExit(), 0);
}

// A board whose news files cannot all be written: the run ends with the stop on I/O errors,
// naming the file, and leaves no temporary file behind. The caller has read every bulletin, so
// the run goes straight to the news files. A full disk is a limit on the size of the files the
// door writes (the news files reach it, the caller's record does not).
TEST_F(KivotaProgram, NewsFilesThatCannotBeWrittenStopTheRunAndLeaveNoTemporaryFile) {
    const std::vector<std::string_view> text(
        150, "A line of news for every caller of the board, read at each logon.");
    std::vector<BulletinFixture> bulletins;
    UserRecord caller = NewUserRecord("KORRE DALSO");
    for (int16_t tag = 1; tag <= 20; ++tag) {
        bulletins.push_back({.tag = tag, .title = "News", .lines = text});
        caller.SeenTags[size_t(tag - 1)] = tag;
    }
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), BulletinFileBytes(bulletins));
    const struct {
        std::string_view what;
        std::string_view directory_in_place;
        rlim_t file_size_limit;
        int exit_code;
        std::string_view named;
    } cases[] = {
        {"KIVOTA.ASC a directory", "KIVOTA.ASC", RLIM_INFINITY, 5, "KIVOTA.ASC"},
        {"KIVOTA.ANS a directory", "KIVOTA.ANS", RLIM_INFINITY, 5, "KIVOTA.ANS"},
        {"KIVOTA.AVT a directory", "KIVOTA.AVT", RLIM_INFINITY, 5, "KIVOTA.AVT"},
        {"a full disk", "", 100000, 101, "KIVOTA.ASC"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(m_board.PathOf("KIVOTA.USR"), UserFileBytes({caller}));
        if (!c.directory_in_place.empty())
            std::filesystem::create_directory(m_board.PathOf(c.directory_in_place));
        auto kivota = support::PtyProgram::Fork(
            [&] {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.file_size_limit, c.file_size_limit};
                setrlimit(RLIMIT_FSIZE, &limit);
                const std::string program = std::string(SUITE_BIN_DIR) + "/kivota";
                execl(program.c_str(), "kivota", "/N1", nullptr);
                return 127;
            },
            {.working_directory = m_board.Path()});
        EXPECT_EQ(kivota->WaitForExit(), c.exit_code) << c.what;
        EXPECT_NE(kivota->Output().find("Runtime error " + std::to_string(c.exit_code)),
                  std::string::npos)
            << c.what;
        EXPECT_NE(kivota->Output().find(c.named), std::string::npos)
            << c.what << ": " << kivota->Output();
        for (const auto& entry : std::filesystem::directory_iterator(m_board.Path()))
            EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << c.what << ": " << entry.path();
        if (!c.directory_in_place.empty())
            std::filesystem::remove(m_board.PathOf(c.directory_in_place));
    }
}

// The door's start-up clean-up keeps a damaged bulletin file for the sysop and says where.
TEST_F(KivotaProgram, ADamagedBulletinFileIsMovedAsideWithANotice) {
    const std::string damaged = BulletinFileBytes({{.tag = 7, .title = "Alpha"}}).substr(0, 10000);
    WriteFileBytes(m_board.PathOf("KIVOTA.DAT"), damaged);
    auto kivota = Start({"/N1"});
    EXPECT_TRUE(kivota->WaitForText("moved aside to " + m_board.PathOf("KIVOTA.DAT.damaged")))
        << kivota->ScreenText();
    EXPECT_TRUE(kivota->WaitForText("Your Bulletin Data File Does Not Exist"))
        << kivota->ScreenText();
    EXPECT_EQ(kivota->WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(m_board.PathOf("KIVOTA.DAT.damaged")), damaged);
    EXPECT_FALSE(PathExists(m_board.PathOf("KIVOTA.DAT")));
}

}  // namespace
