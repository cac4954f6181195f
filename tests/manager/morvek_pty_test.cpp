// build/bin/morvek on a pseudo-terminal, read back through libvterm, with the real Tessun
// (found next to morvek) composing the text: what a sysop does at the console, end to end.
#include "manager_fixture.h"

#include "support/morvek_command.h"
#include "support/pty_program.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

namespace {

using support::PtyProgram;

// Tests wait for this line before they type a menu choice, so that the key reaches the menu.
constexpr std::string_view MenuBottomLine = "[ Tested With Renegade 7.17 ]";
constexpr std::string_view TessunBar = "Tessun For Kivota v1.3";

// The program runs as its own process on the real clock, not on the fixture's virtual one, so
// expected dates come from here. tm_year counts from 1900, as PostedYear does, while tm_mon counts
// from 0 and needs 1 added to match PostedMonth.
std::tm Today() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return today;
}

class MorvekOnATerminal : public testing::Test {
protected:
    std::unique_ptr<PtyProgram> Start(std::vector<std::string> arguments = {}) {
        return std::make_unique<PtyProgram>(
            "morvek", support::PtyOptions{.arguments = std::move(arguments),
                                          .working_directory = directory.Path()});
    }
    std::string File(std::string_view name) const { return ReadFileBytes(directory.PathOf(name)); }
    void Put(std::string_view name, std::string_view bytes) const {
        WriteFileBytes(directory.PathOf(name), bytes);
    }
    bool Exists(std::string_view name) const { return PathExists(directory.PathOf(name)); }

    // From the menu through the questions of Create (no file) or Import to Tessun's screen.
    static bool ComposeUpToTessun(PtyProgram& morvek, std::string_view file_name,
                                  std::string_view title, std::string_view once_answer = "") {
        if (!morvek.WaitForText(MenuBottomLine)) return false;
        morvek.SendText(file_name.empty() ? "1" : "6");
        if (!file_name.empty()) {
            if (!morvek.WaitForText("[Filename]:")) return false;
            morvek.SendText(file_name);
            morvek.SendKey(VTERM_KEY_ENTER);
        }
        if (!morvek.WaitForText("[Title]:")) return false;
        morvek.SendText(title);
        morvek.SendKey(VTERM_KEY_ENTER);
        if (!morvek.WaitForText("End With 5 Second Delay? [No]:")) return false;
        morvek.SendKey(VTERM_KEY_ENTER);
        if (!morvek.WaitForText("Display Once To Each Caller? [Yes]:")) return false;
        if (once_answer.empty())
            morvek.SendKey(VTERM_KEY_ENTER);
        else
            morvek.SendText(once_answer);
        // A file longer than Tessun's text shows what was not loaded in the bar's place.
        return morvek.WaitUntil(
            [&] {
                const std::string bar = morvek.TrimmedRow(24);
                return bar.find(TessunBar) != std::string::npos ||
                       bar.rfind(" Not loaded: ", 0) == 0;
            },
            5000);
    }

    // Tessun's F1 keeps the text; the menu then counts one bulletin, and Q ends MORVEK.
    static void KeepTheOnlyBulletinAndQuit(PtyProgram& morvek) {
        // The ASSERT below only leaves this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        morvek.SendFunctionKey(1);
        ASSERT_TRUE(morvek.WaitForText("Bulletins In Record [1]"));
        morvek.SendText("q");
        EXPECT_EQ(morvek.WaitForExit(), 0);
    }

    TemporaryDirectory directory;
};

TEST_F(MorvekOnATerminal, CreateTheFirstBulletinThroughTessun) {
    auto morvek = Start();
    EXPECT_TRUE(morvek->WaitForText("Bulletins In Record [0]"));
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "", "Welcome Callers"));
    morvek->SendText("Hello callers.");
    morvek->SendKey(VTERM_KEY_ENTER);
    morvek->SendKey(VTERM_KEY_ENTER);
    morvek->SendText("Second paragraph.");
    ASSERT_TRUE(morvek->WaitForText("Second paragraph."));
    ASSERT_NO_FATAL_FAILURE(KeepTheOnlyBulletinAndQuit(*morvek));

    const auto bulletins = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(bulletins[0].Active, 1);
    EXPECT_EQ(bulletins[0].Tag, 0);
    EXPECT_EQ(bulletins[0].Title.Text(), "Welcome Callers");
    EXPECT_EQ(bulletins[0].EveryLogon, 0);
    EXPECT_EQ(bulletins[0].EndDelay, 0);
    EXPECT_EQ(bulletins[0].PostedYear, Today().tm_year);
    EXPECT_EQ(TextOf(bulletins[0]),
              (std::vector<std::string>{"Hello callers.", "", "Second paragraph."}));
    EXPECT_FALSE(Exists("temp.txt"));
    EXPECT_FALSE(Exists("TEMP.TXT"));

    // The door, run locally on the same directory, shows the new bulletin to a caller.
    Put("KIVOTA.CTL", "SYSOPFIRST JOHN\r\nSYSOPLAST DOE\r\nBBSNAME Test Board\r\n");
    PtyProgram kivota("kivota", {.arguments = {"/L"}, .working_directory = directory.Path()});
    // The local logon asks for the caller's name; Enter takes the sysop's.
    ASSERT_TRUE(kivota.WaitForText("Please enter your name below (or leave blank for JOHN DOE):"));
    kivota.SendKey(VTERM_KEY_ENTER);
    EXPECT_TRUE(kivota.WaitForText("Welcome Callers"));
    EXPECT_TRUE(kivota.WaitForText("Hello callers."));
    EXPECT_TRUE(kivota.WaitForText("Second paragraph."));
    EXPECT_TRUE(kivota.WaitForText("One Time Only"));
}

TEST_F(MorvekOnATerminal, EditWithTheReViewReset) {
    BulletinRecord old = Bulletin(1, 5, "Board News", {"Old first line", "Old second line"});
    old.PostedMonth = 1;
    old.PostedDay = 2;
    old.PostedYear = 93;
    Put("KIVOTA.DAT", EncodeBulletins({Bulletin(1, 0, "Rules"), old}));
    UserRecord reader = NewUserRecord("JOHN DOE");
    reader.SeenTags[0] = 0;
    reader.SeenTags[1] = 5;
    UserRecord other = NewUserRecord("JANE ROE");
    other.SeenTags[7] = 5;
    other.SeenTags[8] = 6;
    Put("KIVOTA.USR", EncodeUsers({reader, other}));

    auto morvek = Start();
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("2");
    ASSERT_TRUE(morvek->WaitForText("Bulletin Number? [Quit]:"));
    EXPECT_EQ(support::TrimRight(morvek->RowCp437(6)),
              "            1    Board News" + std::string(44, ' ') + "  5");
    morvek->SendText("1");
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("[Title]: Board News"));
    morvek->SendText(" Updated");
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("End With 5 Second Delay? [No]:"));
    morvek->SendText("y");
    ASSERT_TRUE(morvek->WaitForText("Display Only Once To Each Caller? [Yes]:"));
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("Make Everyone Re-View This Edited Version? [No]:"));
    morvek->SendText("y");
    ASSERT_TRUE(morvek->WaitForText(TessunBar));
    EXPECT_TRUE(morvek->WaitForText("Old second line"));
    morvek->SendKey(VTERM_KEY_END);
    morvek->SendText(", changed");
    ASSERT_TRUE(morvek->WaitForText("Old first line, changed"));
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("Q");
    EXPECT_EQ(morvek->WaitForExit(), 0);

    EXPECT_FALSE(Exists("AAA.TXT")) << "the text is taken back, so its copy for Tessun goes";
    const auto bulletins = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 2u);
    EXPECT_EQ(bulletins[1].Title.Text(), "Board News Updated");
    EXPECT_EQ(bulletins[1].Tag, 5);
    EXPECT_EQ(bulletins[1].EndDelay, 1);
    EXPECT_EQ(bulletins[1].EveryLogon, 0);
    const std::tm today = Today();
    EXPECT_EQ(bulletins[1].PostedYear, today.tm_year);
    EXPECT_EQ(bulletins[1].PostedMonth, today.tm_mon + 1);
    EXPECT_EQ(bulletins[1].PostedDay, today.tm_mday);
    EXPECT_EQ(TextOf(bulletins[1]),
              (std::vector<std::string>{"Old first line, changed", "Old second line"}));
    EXPECT_EQ(bulletins[0].Title.Text(), "Rules");

    const std::string users = File("KIVOTA.USR");
    ASSERT_EQ(users.size(), 2 * UserRecordSize);
    UserRecord expected_reader = reader;
    expected_reader.SeenTags[1] = EmptySlot;
    UserRecord expected_other = other;
    expected_other.SeenTags[7] = EmptySlot;
    EXPECT_EQ(users, EncodeUsers({expected_reader, expected_other}));
}

TEST_F(MorvekOnATerminal, ImportATextFile) {
    Put("news.txt", "Imported one\r\n\r\nImported three\r\n");
    auto morvek = Start();
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "NEWS.TXT", "From A File", "n"));
    EXPECT_TRUE(morvek->WaitForText("Imported three"));
    ASSERT_NO_FATAL_FAILURE(KeepTheOnlyBulletinAndQuit(*morvek));

    const auto bulletins = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(bulletins[0].Title.Text(), "From A File");
    EXPECT_EQ(bulletins[0].EveryLogon, 1);
    EXPECT_EQ(TextOf(bulletins[0]),
              (std::vector<std::string>{"Imported one", " ", "Imported three"}));
    EXPECT_EQ(File("news.txt"), "Imported one\r\n\r\nImported three\r\n");
    EXPECT_FALSE(Exists("temp.txt"));
}

// An em dash (U+2014, which CP437 lacks) typed into the title and into Tessun's text, and in an
// imported UTF-8 file: a "?" each time, never dropped.
TEST_F(MorvekOnATerminal, CharacterWithoutACp437CodeIsAQuestionMarkEverywhere) {
    auto morvek = Start();
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "", "Rules \u2014 new"));
    morvek->SendText("a \u2014 b");
    ASSERT_TRUE(morvek->WaitForText("a ? b"));
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [1]"));
    Put("news.txt", "c \u2014 d\n");
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "NEWS.TXT", "From \u2014 file"));
    ASSERT_TRUE(morvek->WaitForText("c ? d"));
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [2]"));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);

    const auto bulletins = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 2u);
    EXPECT_EQ(bulletins[0].Title.Text(), "Rules ? new");
    EXPECT_EQ(TextOf(bulletins[0]), std::vector<std::string>{"a ? b"});
    EXPECT_EQ(bulletins[1].Title.Text(), "From ? file");
    EXPECT_EQ(TextOf(bulletins[1]), std::vector<std::string>{"c ? d"});
}

// Esc in Tessun abandons the bulletin as ever; the text is kept in ABANDON.TXT beside the board
// and the menu names it in one line. Where it cannot be kept, the menu says so.
TEST_F(MorvekOnATerminal, AbandonedTextIsKeptAndNamedOnTheMenu) {
    auto morvek = Start();
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "", "Lost News"));
    morvek->SendText("Two hours of typing.");
    ASSERT_TRUE(morvek->WaitForText("Two hours of typing."));
    morvek->SendKey(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(
        morvek->WaitForText("The abandoned text is kept in " + directory.PathOf("ABANDON.TXT")))
        << morvek->ScreenText();
    EXPECT_TRUE(morvek->WaitForText("Bulletins In Record [0]"));
    EXPECT_EQ(File("ABANDON.TXT"), "Two hours of typing.");

    std::filesystem::remove(directory.PathOf("ABANDON.TXT"));
    ASSERT_EQ(mkdir(directory.PathOf("ABANDON.TXT").c_str(), 0755),
              0);  // cannot be written, even by root
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "", "Lost Again"));
    morvek->SendText("x");
    ASSERT_TRUE(morvek->WaitForText("x"));
    morvek->SendKey(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(morvek->WaitForText("The abandoned text could not be kept in " +
                                    directory.PathOf("ABANDON.TXT")))
        << morvek->ScreenText();
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
}

TEST_F(MorvekOnATerminal, ImportOfAMissingFile) {
    auto morvek = Start();
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("6");
    ASSERT_TRUE(morvek->WaitForText("[Filename]:"));
    morvek->SendText("gone.txt");
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("File Not Found: gone.txt"));
    EXPECT_TRUE(morvek->WaitForText("[\u25A0 Hit Enter \u25A0]", 10000));
    // In a PC text attribute 0x8C is the blink bit 0x80 plus light red, 0x0C, on black.
    EXPECT_EQ(morvek->CellAt(0, 16).PcAttribute(), 0x8C);
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    // An import that finds no file must not leave a new bulletin file behind.
    EXPECT_FALSE(Exists("KIVOTA.DAT"));
}

TEST_F(MorvekOnATerminal, ImportOfABinaryFileThroughTessun) {
    // Every byte value, with a CR every 30 bytes: far more than 199 lines once loaded.
    std::string binary;
    for (int i = 0; i < 20000; ++i)
        binary += i % 30 == 29 ? '\r' : char(uint8_t(i * 131 + 7));
    Put("blob.bin", binary);
    auto morvek = Start();
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "blob.bin", "Binary"));
    morvek->SendFunctionKey(1);
    // What did not fit the bulletin is named before the menu comes back.
    ASSERT_TRUE(morvek->WaitForText("characters of blob.bin were left out"))
        << morvek->ScreenText();
    EXPECT_EQ(morvek->TrimmedRow(0).rfind("Text Cut: ", 0), 0u) << morvek->TrimmedRow(0);
    EXPECT_NE(morvek->TrimmedRow(0).find(" lines and "), std::string::npos)
        << morvek->TrimmedRow(0);
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [1]"));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    const std::string bytes = File("KIVOTA.DAT");
    EXPECT_EQ(bytes.size(), BulletinRecordSize);
    const auto bulletins = DecodeBulletins(bytes);
    ASSERT_EQ(bulletins.size(), 1u);
    EXPECT_EQ(BulletinTextLines(bulletins[0]), 199u) << "a text of more than 199 lines keeps 199";
    EXPECT_EQ(bulletins[0].Lines[199].Text(), "/s");
    EXPECT_FALSE(Exists("temp.txt"));
}

TEST_F(MorvekOnATerminal, PurgeAskingAnsweredYes) {
    BulletinRecord every_logon = Bulletin(1, 2, "Kept Two");
    every_logon.EveryLogon = 1;
    Put("KIVOTA.DAT",
        EncodeBulletins({Bulletin(1, 0, "Kept Zero"), Bulletin(0, 100, "Gone"), every_logon}));
    auto morvek = Start({"/P"});
    ASSERT_TRUE(morvek->WaitForText("Are Your Sure? [No]:"));
    EXPECT_EQ(morvek->TrimmedRow(0),
              "You Have Just Told Morvek To Purge Your Bulletin Records.  By Doing");
    morvek->SendText("y");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    const auto kept = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Title.Text(), "Kept Zero");
    EXPECT_EQ(kept[1].Title.Text(), "Kept Two");
    EXPECT_EQ(kept[1].Tag, 2);
    EXPECT_EQ(kept[1].EveryLogon, 1) << "a welcome shown at every logon stays one";
    EXPECT_EQ(kept[1].Lines[199].Text(), "/S");
    EXPECT_FALSE(Exists("KIVOTA.DOT"));
}

TEST_F(MorvekOnATerminal, HelpEndsWithoutAKey) {
    auto morvek = Start({"-?"});
    EXPECT_EQ(morvek->WaitForExit(), 0);
    // The whole output is searched instead of the screen, since the program has ended by now
    // without waiting for a key.
    EXPECT_NE(morvek->Output().find("MORVEK [command]"), std::string::npos);
    EXPECT_NE(morvek->Output().find("please read KIVOTA.DOC"), std::string::npos);
}

TEST_F(MorvekOnATerminal, StartUpDeletesDataFilesWithoutAWholeRecord) {
    // The three files cover the edges: one byte short of a record, exactly one record, and empty.
    // Only the one with a whole record may stay, even though its bytes are all zero.
    Put("KIVOTA.DAT", std::string(BulletinRecordSize - 1, '\1'));
    Put("KIVOTA.USR", std::string(UserRecordSize, '\0'));
    Put("KIVOTA.CLR", "");
    // The help command ends by itself, so the run does the start-up clean-up and needs no keys.
    EXPECT_EQ(Start({"/?"})->WaitForExit(), 0);
    EXPECT_FALSE(Exists("KIVOTA.DAT"));
    EXPECT_FALSE(Exists("KIVOTA.CLR"));
    EXPECT_EQ(File("KIVOTA.USR"), std::string(UserRecordSize, '\0'));

    // One whole record and a stray byte is enough to keep the file, and the extra byte must not be
    // trimmed either.
    const std::string longer = EncodeBulletins({Bulletin(1, 0, "A")}) + "x";
    Put("KIVOTA.DAT", longer);
    EXPECT_EQ(Start({"/?"})->WaitForExit(), 0);
    EXPECT_EQ(File("KIVOTA.DAT"), longer);
}

TEST_F(MorvekOnATerminal, OnlyTheFirstArgumentCounts) {
    Put("KIVOTA.DAT", EncodeBulletins({Bulletin(0, 100, "Gone"), Bulletin(1, 1, "Live")}));
    const std::string before = File("KIVOTA.DAT");
    // The first argument is no command, so the menu opens. If the second were obeyed, the purge
    // would drop the inactive record and the file would differ.
    auto morvek = Start({"x", "-F"});
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    EXPECT_EQ(File("KIVOTA.DAT"), before);
}

// A purge killed at any moment leaves a complete set of bulletins: either the old file or the
// purged one, byte for byte, never a mixture and never none.
TEST_F(MorvekOnATerminal, KilledPurgeLeavesACompleteSetOfBulletins) {
    std::vector<BulletinRecord> bulletins;
    for (int16_t position = 0; position < 240; ++position)
        bulletins.push_back(position % 3 == 1
                                ? Bulletin(0, 100, "Deleted")
                                : Bulletin(1, position, "Live " + std::to_string(position)));
    const std::string original = EncodeBulletins(bulletins);
    std::vector<BulletinRecord> kept;
    for (BulletinRecord record : bulletins) {
        if (record.Active != 1) continue;
        record.Lines[199].SetText("/S");
        record.EveryLogon = 0;
        kept.push_back(record);
    }
    const std::string purged = EncodeBulletins(kept);

    Put("KIVOTA.DAT", original);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Start({"/F"})->WaitForExit(), 0);
    const auto whole_run = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(File("KIVOTA.DAT"), purged);

    int old_seen = 0;
    for (int step = 0; step <= 12; ++step) {
        Put("KIVOTA.DAT", original);
        auto morvek = Start({"/F"});
        std::this_thread::sleep_for(whole_run * step / 10);
        kill(morvek->Pid(), SIGKILL);
        morvek->WaitForExit();
        const std::string left = File("KIVOTA.DAT");
        EXPECT_TRUE(left == original || left == purged)
            << "killed at step " << step << ": " << left.size() << " bytes";
        old_seen += left == original;
    }
    EXPECT_GT(old_seen, 0) << "no kill came before the rename";
}

TEST_F(MorvekOnATerminal, TessunMissingStopsNamingTempTxt) {
    // A copy of morvek alone in a directory: no Tessun beside it, none in the current directory.
    const std::string lonely = directory.PathOf("bin");
    std::filesystem::create_directory(lonely);
    std::filesystem::copy_file(std::string(SUITE_BIN_DIR) + "/morvek", lonely + "/morvek");
    // The program lies in bin while the current directory is its parent, so the two places are
    // separate and neither holds Tessun.
    PtyProgram morvek(lonely + "/morvek", {.working_directory = directory.Path()});
    ASSERT_TRUE(morvek.WaitForText(MenuBottomLine));
    morvek.SendText("1");
    ASSERT_TRUE(morvek.WaitForText("[Title]:"));
    morvek.SendText("News");
    // The three Enters end the title and take the defaults of the two questions after it, which
    // leads straight to the start of Tessun.
    morvek.SendKey(VTERM_KEY_ENTER);
    morvek.SendKey(VTERM_KEY_ENTER);
    morvek.SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(morvek.WaitForExit(), 2);
    EXPECT_NE(morvek.Output().find("TEMP.TXT"), std::string::npos);
}

// The sysop's directory is not writable. As root the run gives up the capabilities that pass
// over permissions, so that they hold for it; it stays root, the owner of the test's files,
// so the program is reached wherever the build is (a home directory of mode 0700 too).
// The manager's start-up clean-up moves a damaged caller file aside, as the door's does, and
// tells the sysop before the menu takes the screen.
TEST_F(MorvekOnATerminal, ADamagedCallerFileIsMovedAsideWithANotice) {
    Put("KIVOTA.USR", std::string(300, 'u'));
    auto morvek = Start();
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    EXPECT_NE(morvek->Output().find("moved aside to " + directory.PathOf("KIVOTA.USR.damaged")),
              std::string::npos)
        << morvek->Output();
    EXPECT_EQ(File("KIVOTA.USR.damaged"), std::string(300, 'u'));
    EXPECT_FALSE(Exists("KIVOTA.USR"));
}

TEST_F(MorvekOnATerminal, UnwritableDirectory) {
    const std::string work = directory.PathOf("readonly");
    std::filesystem::create_directory(work);
    const std::string bulletins =
        EncodeBulletins({Bulletin(0, 100, "Gone"), Bulletin(1, 1, "Live")});
    WriteFileBytes(work + "/KIVOTA.DAT", bulletins);
    chmod(work.c_str(), 0555);
    auto run = [&](std::vector<std::string> arguments) {
        std::vector<std::string> command;
        std::string program = std::string(SUITE_BIN_DIR) + "/morvek";
        if (geteuid() == 0) {
            command = {"--bounding-set=-dac_override,-dac_read_search", program};
            program = "/usr/bin/setpriv";
        }
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::make_unique<PtyProgram>(
            program, support::PtyOptions{.arguments = command, .working_directory = work});
    };

    auto purge = run({"/F"});
    EXPECT_EQ(purge->WaitForExit(), 5);
    EXPECT_NE(purge->Output().find("KIVOTA.DOT"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(work + "/KIVOTA.DAT"), bulletins);

    chmod(work.c_str(), 0755);
    std::filesystem::remove(std::filesystem::path(work) / "KIVOTA.DAT");
    chmod(work.c_str(), 0555);
    auto create = run({});
    EXPECT_TRUE(create->WaitForText(MenuBottomLine));
    create->SendText("1");
    EXPECT_EQ(create->WaitForExit(), 5);
    EXPECT_NE(create->Output().find("KIVOTA.DAT"), std::string::npos);
    chmod(work.c_str(), 0755);
}

// Other programs change the board while the sysop is in Tessun: a script adds a bulletin and a
// cron job purges the file, in either order. The script's bulletin and the purge stay, and the
// sysop's work is not lost: Edit, whose bulletin may have moved, keeps its text in a file that
// its notice names; Create stores its bulletin in the file as it is now, with a tag of its own.
struct MeanwhileOrder {
    const char* name;
    bool purge_first;
};

class ChangedWhileInTessun : public MorvekOnATerminal,
                             public testing::WithParamInterface<MeanwhileOrder> {
protected:
    // A board whose purge moves the bulletin at position 2 to position 1.
    void PutBoard() {
        Put("KIVOTA.DAT", EncodeBulletins({Bulletin(1, 0, "Rules"), Bulletin(0, 100, "Gone"),
                                           Bulletin(1, 2, "Board News", {"Old line"})}));
    }
    void ChangeTheBoard() {
        const std::vector<std::vector<std::string>> runs = {
            {"--purge", "--yes"}, {"--add", "-", "--title", "From The Script"}};
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& run = runs[GetParam().purge_first ? i : 1 - i];
            const CommandRun done = RunMorvek(directory.Path(), run, "script text\n");
            ASSERT_EQ(done.exit_code, 0) << done.error;
        }
    }
    // In alphabetical order: the add takes the deleted record's place when it comes first.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const BulletinRecord& bulletin : DecodeBulletins(File("KIVOTA.DAT")))
            titles.emplace_back(bulletin.Title.Text());
        std::sort(titles.begin(), titles.end());
        return titles;
    }
};

TEST_P(ChangedWhileInTessun, EditKeepsTheTextInAFileItNames) {
    PutBoard();
    auto morvek = Start();
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("2");
    ASSERT_TRUE(morvek->WaitForText("Bulletin Number? [Quit]:"));
    morvek->SendText("2");
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText("[Title]: Board News"));
    morvek->SendKey(VTERM_KEY_ENTER);
    for (const char* question :
         {"End With 5 Second Delay? [No]:", "Display Only Once To Each Caller? [Yes]:",
          "Make Everyone Re-View This Edited Version? [No]:"}) {
        ASSERT_TRUE(morvek->WaitForText(question));
        morvek->SendKey(VTERM_KEY_ENTER);
    }
    ASSERT_TRUE(morvek->WaitForText("Old line"));
    morvek->SendKey(VTERM_KEY_END);
    morvek->SendText(", edited");
    ASSERT_TRUE(morvek->WaitForText("Old line, edited"));
    ChangeTheBoard();
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(
        morvek->WaitForText("Another Program Changed KIVOTA.DAT Meanwhile: Nothing Was Written."));
    ASSERT_TRUE(morvek->WaitForText("Your Text Is Kept In"));
    const std::string kept = directory.PathOf("KEPT0001.TXT");
    EXPECT_NE(morvek->ScreenText().find("KEPT0001.TXT"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(kept), "Old line, edited\r\n");
    morvek->SendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("Q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Board News", "From The Script", "Rules"}));
}

TEST_P(ChangedWhileInTessun, CreateStoresItsBulletinBesideTheScriptOne) {
    PutBoard();
    auto morvek = Start();
    ASSERT_TRUE(ComposeUpToTessun(*morvek, "", "From The Sysop"));
    morvek->SendText("sysop text");
    ASSERT_TRUE(morvek->WaitForText("sysop text"));
    ChangeTheBoard();
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [4]"));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    const auto bulletins = DecodeBulletins(File("KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 4u);
    std::vector<int16_t> tags;
    for (const BulletinRecord& bulletin : bulletins)
        tags.push_back(bulletin.Tag);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end())
        << "every live bulletin has a tag of its own";
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Board News", "From The Script", "From The Sysop",
                                                  "Rules"}));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, ChangedWhileInTessun,
                         testing::Values(MeanwhileOrder{"PurgeThenAdd", true},
                                         MeanwhileOrder{"AddThenPurge", false}),
                         [](const testing::TestParamInfo<MeanwhileOrder>& info) {
                             return info.param.name;
                         });

}  // namespace
