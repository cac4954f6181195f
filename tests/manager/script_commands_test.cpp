// MORVEK's script commands run as the built program: each change leaves KIVOTA.DAT and
// KIVOTA.USR byte for byte as the screen leaves them for the same request (the screen run
// in-process in the test's directory, the command in a copy of the board beside it), and each
// refused request says why, exits 1 or 2 and changes no file.
#include "manager_fixture.h"
#include "message_base_bytes.h"
#include "support/morvek_command.h"
#include "support/running_user.h"

#include "manager/data/working_state.h"
#include "manager/screens/process_qwk_areas.h"
#include "manager/screens/screens.h"
#include "manager/screens/start_up.h"

#include "common/data_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <cstring>
#include <thread>

namespace {

class ScriptCommandTest : public ManagerTest {
protected:
    ScriptCommandTest() : board(directory.PathOf("board")) {
        std::filesystem::create_directory(board);
        // The screens' editor: it answers with answer.txt, or with the file it was given.
        WriteFileBytes(
            "tessun",
            "#!/bin/sh\n"
            "if [ -e answer.txt ]; then cat answer.txt > temp.txt; else cat \"$1\" > temp.txt; fi\n");
        chmod("tessun", 0755);
    }

    // Three live bulletins around a deleted one; callers who read some of them.
    static void WriteBoard() {
        WriteBulletinFile({Bulletin(1, 0, "Alpha", {"a one", "a two"}),
                           Bulletin(0, 100, "Beta", {"gone"}), Bulletin(1, 2, "Gamma", {"g"}),
                           Bulletin(1, 7, "Delta", {"d"})});
        WriteUserFile({UserWithSlots("ANN ONE", {{1, 0}, {2, 2}, {5, 7}}),
                       UserWithSlots("BOB TWO", {{1, 2}}), UserWithSlots("CAT THREE", {{3, 9}})});
    }
    void CopyBoard() const {
        for (const char* name : {"KIVOTA.DAT", "KIVOTA.USR"})
            if (PathExists(name)) WriteFileBytes(board + "/" + name, ReadFileBytes(name));
    }
    // Every file of the board with its bytes.
    std::map<std::string, std::string> BoardFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(board))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }

    // Initialized from the directory of the base class, which is constructed before this member.
    const std::string board;
};

// Gives the purge the signature without parameters that the case table and RunScreen take. With
// false there is no question to answer, which is why its cases queue no keys.
void PurgeWithoutQuestion() { PurgeBulletins(false); }

TEST_F(ScriptCommandTest, EachCommandLeavesTheFilesTheScreenLeaves) {
    const struct {
        std::string_view name;
        void (*screen)();
        std::string keys;
        std::string answer;  // what the screens' editor saves; empty: the file it was given
        std::vector<std::string> arguments;
    } cases[] = {
        {"create",
         CreateBulletin,
         "Fresh\r\r\r",
         "First line\r\nSecond line\r\n",
         {"--add", "../answer.txt", "--title", "Fresh", "--date", "2026-12-22"}},
        {"import",
         ImportAsciiFile,
         "news.txt\rImported\ryn",
         "",
         {"--add", "../news.txt", "--title", "Imported", "--date", "2026-12-22", "--delay",
          "--every-logon"}},
        {"delete", DeleteBulletin, "2\ry", "", {"--delete", "2"}},
        {"undelete", UndeleteBulletin, "1\ry", "", {"--undelete", "1"}},
        {"tag, no re-view", EditBulletinTag, "3\r9\rny", "", {"--retag", "3", "9"}},
        {"tag, re-view", EditBulletinTag, "3\r9\ryy", "", {"--retag", "3", "9", "--re-view"}},
        {"tag 100 changed, re-view",
         EditBulletinTag,
         "1\r5\ryy",
         "",
         {"--retag", "1", "5", "--re-view"}},
        {"purge", PurgeWithoutQuestion, "", "", {"--purge", "--yes"}},
    };
    for (const auto& c : cases) {
        WriteBoard();
        if (c.name == "tag 100 changed, re-view")  // a live bulletin carrying the empty mark
            WriteBulletinFile(
                {Bulletin(1, 0, "Alpha"), Bulletin(1, 100, "Odd"), Bulletin(1, 2, "Gamma")});
        std::filesystem::remove("answer.txt");
        if (!c.answer.empty()) WriteFileBytes("answer.txt", c.answer);
        WriteFileBytes(
            "news.txt",
            "One\r\n\r\nThree, a line longer than a bulletin's seventy-four characters, cut there\nFour");
        CopyBoard();

        // A fresh MORVEK run: the working bulletin holds no leftovers of an earlier screen.
        Session().CurrentBulletin = BulletinRecord{};
        ASSERT_TRUE(RunScreen(c.screen, c.keys)) << c.name;
        const CommandRun run = RunMorvek(board, c.arguments);

        EXPECT_EQ(run.exit_code, 0) << c.name << ": " << run.error;
        EXPECT_EQ(run.error, "") << c.name;
        EXPECT_NE(run.output, "") << c.name;
        EXPECT_TRUE(ReadFileBytes(board + "/KIVOTA.DAT") == ReadFileBytes("KIVOTA.DAT")) << c.name;
        EXPECT_TRUE(ReadFileBytes(board + "/KIVOTA.USR") == ReadFileBytes("KIVOTA.USR")) << c.name;
        std::vector<std::string> names;
        for (const auto& [name, bytes] : BoardFiles())
            names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"KIVOTA.DAT", "KIVOTA.USR"})) << c.name;
    }
}

TEST_F(ScriptCommandTest, AddChoosesTheTagAsCreateDoesOrTakesAGivenOneAndReadsLinuxText) {
    WriteBoard();
    CopyBoard();
    WriteFileBytes("text.txt", "x");
    const CommandRun first = RunMorvek(board, {"--add", "../text.txt", "--title", "First"});
    EXPECT_EQ(first.output, "added bulletin 1 with tag 1\n");
    const CommandRun second =
        RunMorvek(board, {"--add", "-", "--title", "Second", "--tag", "42"}, "from a pipe\n");
    EXPECT_EQ(second.output, "added bulletin 4 with tag 42\n");
    // A Linux editor's text, as Import takes it through Tessun: UTF-8 to CP437, TABs to blanks,
    // the no-break space (CP437 0xFF) dropped.
    const CommandRun linux_text = RunMorvek(board, {"--add", "-", "--title", "Caf\xC3\xA9 News"},
                                            "Caf\xC3\xA9\tnight\xC2\xA0\n\tindented\n");
    EXPECT_EQ(linux_text.output, "added bulletin 5 with tag 5\n") << linux_text.error;
    const auto bulletins = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 6u);
    EXPECT_EQ(bulletins[5].Title.Text(), "Caf\x82 News");
    // Shown, listed and said to a pipe as UTF-8 for Linux tools; --utf8 changes nothing.
    for (const std::vector<std::string>& show :
         {std::vector<std::string>{"--show", "5"}, {"--show", "5", "--utf8"}})
        EXPECT_EQ(RunMorvek(board, show).output, "Caf\xC3\xA9    night\n        indented\n");
    const CommandRun list = RunMorvek(board, {"--list"});
    EXPECT_NE(list.output.find("  Caf\xC3\xA9 News\n"), std::string::npos) << list.output;
    EXPECT_EQ(RunMorvek(board, {"--list", "--utf8"}).output, list.output);
    // A refusal that repeats what it was given shows its controls as escapes.
    const CommandRun refused = RunMorvek(board, {"--reset-caller", "\x1b]2;T\x07\x1b[2J\xC3\xA9"});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.error.find("no caller named \"\\x1b]2;T\\x07\\x1b[2J"), std::string::npos)
        << refused.error;
    EXPECT_EQ(refused.error.find('\x1b'), std::string::npos) << refused.error;
    EXPECT_EQ(TextOf(bulletins[5]),
              (std::vector<std::string>{"Caf\x82    night", "        indented"}));
    EXPECT_EQ(bulletins[1].Title.Text(), "First");
    // A character CP437 lacks (the em dash) is "?" in the title and in the text alike.
    const CommandRun em_dash =
        RunMorvek(board, {"--add", "-", "--title", "Rules \xE2\x80\x94 new"}, "a \xE2\x80\x94 b\n");
    EXPECT_EQ(em_dash.exit_code, 0) << em_dash.error;
    const auto with_em_dash = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
    ASSERT_EQ(with_em_dash.size(), 7u);
    EXPECT_EQ(with_em_dash[6].Title.Text(), "Rules ? new");
    EXPECT_EQ(TextOf(with_em_dash[6]), std::vector<std::string>{"a ? b"});
    EXPECT_EQ(TextOf(bulletins[4]), std::vector<std::string>{"from a pipe"});
    EXPECT_EQ(bulletins[4].Tag, 42);
}

// 100 marks an empty seen slot, so a live bulletin tagged 100 would count as read by every
// caller with a free slot; and a tag that a live bulletin carries already would count the new
// one as read by everyone who read the old one. Neither is ever given: not at the 101st add,
// nor after tags given by hand.
TEST_F(ScriptCommandTest, AddsNeverGiveTag100OrALiveBulletinsTag) {
    const std::string board = directory.Path();
    for (const int count : {101, 300}) {
        std::filesystem::remove(directory.PathOf("KIVOTA.DAT"));
        for (int added = 0; added < count; ++added)
            ASSERT_EQ(
                RunMorvek(board, {"--add", "-", "--title", "B" + std::to_string(added)}, "text\n")
                    .exit_code,
                0);
        std::set<int16_t> tags;
        for (const BulletinRecord& bulletin : ReadBulletinFile())
            EXPECT_TRUE(tags.insert(bulletin.Tag).second) << "tag " << bulletin.Tag << " twice";
        EXPECT_EQ(tags.size(), size_t(count));
        EXPECT_EQ(tags.count(EmptySlot), 0u) << count << " adds";
    }
    std::filesystem::remove(directory.PathOf("KIVOTA.DAT"));
    RunMorvek(board, {"--add", "-", "--title", "A"}, "a\n");
    RunMorvek(board, {"--add", "-", "--title", "B", "--tag", "3"}, "b\n");
    RunMorvek(board, {"--add", "-", "--title", "C", "--tag", "4"}, "c\n");
    EXPECT_EQ(RunMorvek(board, {"--add", "-", "--title", "D"}, "d\n").output,
              "added bulletin 3 with tag 5\n");
}

// --delete and --retag killed by SIGKILL at each of their file-changing system calls in turn
// (strace injects the signal at the Nth call of one kind): after the next start of a program,
// KIVOTA.DAT and KIVOTA.USR agree: the bulletin deleted (or retagged) and the caller's mark
// moved, or neither.
TEST_F(ScriptCommandTest, AKilledDeleteOrRetagLeavesTheFilesAgreeingAfterTheNextStart) {
    const std::string board = directory.Path();
    const std::string morvek = std::string(SUITE_BIN_DIR) + "/morvek";
    const struct {
        std::vector<std::string> command;
        bool (*changed)(const BulletinRecord& bulletin);
        int16_t mark_after;
    } commands[] = {
        {{"--delete", "1"}, [](const BulletinRecord& b) { return b.Active == 0; }, EmptySlot},
        {{"--retag", "1", "7"}, [](const BulletinRecord& b) { return b.Tag == 7; }, 7},
    };
    for (const auto& command : commands) {
        for (const char* call : {"write", "pwrite64", "rename", "fsync", "unlink", "close"}) {
            for (int nth = 1;; ++nth) {
                WriteBulletinFile({Bulletin(1, 0, "Zero"), Bulletin(1, 1, "One")});
                WriteUserFile({UserWithSlots("ANN ONE", {{1, 1}})});
                std::vector<std::string> arguments = {
                    "strace",
                    "-f",
                    "-qq",
                    "-o",
                    "/dev/null",
                    "-e",
                    "inject=" + std::string(call) + ":signal=SIGKILL:when=" + std::to_string(nth),
                    morvek};
                arguments.insert(arguments.end(), command.command.begin(), command.command.end());
                const pid_t run = StartChild([&] {
                    const int nothing = open("/dev/null", O_RDWR);
                    dup2(nothing, 0);
                    dup2(nothing, 1);
                    dup2(nothing, 2);
                    std::vector<char*> argv;
                    for (std::string& argument : arguments)
                        argv.push_back(argument.data());
                    argv.push_back(nullptr);
                    execv("/usr/bin/strace", argv.data());
                    _exit(127);
                });
                const int exit_code = WaitForChild(run);
                ASSERT_EQ(RunMorvek(board, {"--list"}).exit_code, 0);  // the next start
                const bool changed = command.changed(ReadBulletinFile()[1]);
                const bool mark_moved = ReadUserFile()[0].SeenTags[0] == command.mark_after;
                EXPECT_EQ(changed, mark_moved)
                    << command.command[0] << " killed at " << call << " " << nth;
                EXPECT_FALSE(PathExists("KIVOTA.JNL"));
                if (exit_code == 0)
                    break;  // it ran to its end: no more calls of this kind to kill at
            }
        }
    }
}

TEST_F(ScriptCommandTest, ValuesFollowTheirOptionOrComeAfterAnEqualsSign) {
    WriteBoard();
    CopyBoard();
    const std::vector<std::string> forms[] = {
        {"--add=-", "--title=News"},
        {"--title", "--version notes", "--add", "-"},
        {"--add", "-", "--title=--tag 5", "--date=2026-12-22"},
    };
    for (const auto& arguments : forms) {
        const CommandRun run = RunMorvek(board, arguments, "text\n");
        EXPECT_EQ(run.exit_code, 0) << testing::PrintToString(arguments) << ": " << run.error;
    }
    const auto bulletins = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 6u);
    EXPECT_EQ(bulletins[1].Title.Text(), "News");
    EXPECT_EQ(bulletins[4].Title.Text(), "--version notes");
    EXPECT_EQ(bulletins[5].Title.Text(), "--tag 5");
    EXPECT_EQ(bulletins[5].PostedDay, 22);
    EXPECT_EQ(RunMorvek(board, {"--retag=0", "50"}).exit_code, 0);
    EXPECT_EQ(DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"))[0].Tag, 50);
}

TEST_F(ScriptCommandTest, AddWrapsLongLinesAtWordsAndRefusesTextLongerThanABulletin) {
    WriteBoard();
    CopyBoard();
    std::string words;  // 200 characters: words of nine letters and a blank
    while (words.size() < 200)
        words += "abcdefghi ";
    words.resize(199);
    const std::string long_word(160, 'w');
    const CommandRun wrapped =
        RunMorvek(board, {"--add", "-", "--title", "Wide"},
                  "short\r\n" + words + "\n" + long_word + "\n" + "x" + words);
    EXPECT_EQ(wrapped.output, "added bulletin 1 with tag 1\n") << wrapped.error;
    const auto bulletins = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
    ASSERT_EQ(bulletins.size(), 4u);
    // Seven words and the eighth's letters fit in 74 characters: the line breaks before it.
    const std::string seven_words = words.substr(0, 69);
    const std::vector<std::string> expected = {"short",
                                               seven_words,
                                               seven_words,
                                               words.substr(140),
                                               long_word.substr(0, 74),
                                               long_word.substr(74, 74),
                                               long_word.substr(148),
                                               "x" + words.substr(0, 69),
                                               seven_words,
                                               words.substr(140)};
    EXPECT_EQ(TextOf(bulletins[1]), expected);

    const auto before = BoardFiles();
    std::string three_hundred;
    for (int i = 0; i < 300; ++i)
        three_hundred += "line " + std::to_string(i) + "\n";
    std::string wide;  // 100 lines that wrap into 300
    for (int i = 0; i < 100; ++i)
        wide += words.substr(0, 180) + "\n";
    for (const std::string& text : {three_hundred, wide}) {
        const CommandRun refused = RunMorvek(board, {"--add", "-", "--title", "Long"}, text);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_EQ(refused.error,
                  "morvek: standard input gives 300 lines of at most 74 characters (longer lines "
                  "wrapped): a bulletin holds at most 199\n");
        EXPECT_TRUE(BoardFiles() == before);
    }
}

// Each field --edit names changes, and nothing else in the record or in the callers' file.
TEST_F(ScriptCommandTest, EditChangesWhatItNamesAndNothingElse) {
    WriteFileBytes(directory.PathOf("new.txt"), "one\n\nthree\n");
    const struct {
        std::vector<std::string> options;
        std::string standard_input;
        void (*expect)(BulletinRecord& record);  // the record as the change leaves it
    } cases[] = {
        {{"--title", "Caf\xC3\xA9 Menu"},
         "",
         [](BulletinRecord& r) { r.Title.SetText("Caf\x82 Menu"); }},
        {{"--every-logon"}, "", [](BulletinRecord& r) { r.EveryLogon = 1; }},
        {{"--delay"}, "", [](BulletinRecord& r) { r.EndDelay = 1; }},
        {{"--date=2026-02-28"},
         "",
         [](BulletinRecord& r) {
             r.PostedYear = 126;
             r.PostedMonth = 2;
             r.PostedDay = 28;
         }},
        // The new text's lines and its end line replace the old ones; later lines stay, as
        // the Edit screen leaves them.
        {{"--text", "../new.txt"},
         "",
         [](BulletinRecord& r) {
             r.Lines[0].SetText("one");
             r.Lines[1].SetText(" ");
             r.Lines[2].SetText("three");
             r.Lines[3].SetText("/s");
         }},
        {{"--text", "-"},
         "from a pipe",
         [](BulletinRecord& r) {
             r.Lines[0].SetText("from a pipe");
             r.Lines[1].SetText("/s");
         }},
    };
    for (const auto& c : cases) {
        BulletinRecord every_logon = Bulletin(1, 7, "Delta", {"d1", "d2", "d3", "d4"});
        every_logon.EveryLogon = 1;
        every_logon.EndDelay = 1;
        for (BulletinRecord edited :
             {Bulletin(1, 2, "Gamma", {"g1", "g2", "g3", "g4", "g5"}), every_logon}) {
            WriteBulletinFile({Bulletin(1, 0, "Alpha"), edited});
            WriteUserFile({UserWithSlots("ANN ONE", {{1, 0}, {2, edited.Tag}})});
            CopyBoard();
            std::vector<std::string> arguments{"--edit", "1"};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const CommandRun run = RunMorvek(board, arguments, c.standard_input);
            EXPECT_EQ(run.output, "edited bulletin 1\n") << c.options[0] << ": " << run.error;
            c.expect(edited);
            const auto bulletins = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
            ASSERT_EQ(bulletins.size(), 2u);
            EXPECT_TRUE(EncodeBulletins(bulletins) ==
                        EncodeBulletins({Bulletin(1, 0, "Alpha"), edited}))
                << c.options[0];
            EXPECT_TRUE(ReadFileBytes(board + "/KIVOTA.USR") == ReadFileBytes("KIVOTA.USR"))
                << c.options[0];
        }
    }
    // --once and --no-delay undo what the every-logon bulletin had.
    const CommandRun run = RunMorvek(board, {"--edit", "1", "--once", "--no-delay"});
    EXPECT_EQ(run.exit_code, 0) << run.error;
    const BulletinRecord after = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"))[1];
    EXPECT_EQ(after.EveryLogon, 0);
    EXPECT_EQ(after.EndDelay, 0);
}

TEST_F(ScriptCommandTest, DeletePostedBeforeDeletesTheOlderLiveBulletinsAndSaysWhich) {
    const auto posted = [](BulletinRecord bulletin, int year, int month, int day,
                           bool every_logon = false) {
        bulletin.PostedYear = uint16_t(year - 1900);
        bulletin.PostedMonth = uint16_t(month);
        bulletin.PostedDay = uint16_t(day);
        bulletin.EveryLogon = every_logon ? 1 : 0;
        return bulletin;
    };
    const std::vector<BulletinRecord> board_bulletins = {
        posted(Bulletin(1, 0, "Last year"), 2025, 12, 31),
        posted(Bulletin(1, 1, "The day itself"), 2026, 12, 1),
        posted(Bulletin(0, 100, "Deleted long ago"), 2020, 1, 1),
        posted(Bulletin(1, 3, "Welcome"), 2024, 5, 5, true),
        posted(Bulletin(1, 4, "The day before"), 2026, 11, 30),
        posted(Bulletin(1, 5, "Next month"), 2027, 1, 1),
    };
    const std::vector<UserRecord> callers = {
        UserWithSlots("ANN ONE", {{1, 0}, {2, 1}, {3, 4}, {4, 5}})};
    WriteBulletinFile(board_bulletins);
    WriteUserFile(callers);
    CopyBoard();
    const CommandRun kept =
        RunMorvek(board, {"--delete-posted-before", "2026-12-01", "--keep-every-logon"});
    EXPECT_EQ(kept.exit_code, 0) << kept.error;
    EXPECT_EQ(kept.output,
              " POS   TAG  POSTED      STATE    READ         END       LINES  TITLE\n"
              "   0     0  2025-12-31  active   once         no-delay      1  Last year\n"
              "   4     4  2026-11-30  active   once         no-delay      1  The day before\n"
              "deleted 2 bulletins posted before 2026-12-01\n");
    auto bulletins = DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"));
    std::vector<int> live;
    for (size_t i = 0; i < bulletins.size(); ++i)
        if (bulletins[i].Active == 1) live.push_back(int(i));
    EXPECT_EQ(live, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(DecodeUsers(ReadFileBytes(board + "/KIVOTA.USR"))[0].SeenTags,
              UserWithSlots("ANN ONE", {{2, 1}, {4, 5}}).SeenTags)
        << "the deleted bulletins' marks are emptied, as Delete empties them";

    const CommandRun json = RunMorvek(board, {"--delete-posted-before", "2026-12-01", "--json"});
    EXPECT_EQ(json.exit_code, 0) << json.error;
    const auto entries = nlohmann::json::parse(json.output);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["title"], "Welcome");
    EXPECT_EQ(entries[0]["position"], 3);
    EXPECT_EQ(entries[0]["posted"], "2024-05-05");
    const CommandRun none = RunMorvek(board, {"--delete-posted-before", "2026-12-01"});
    EXPECT_EQ(none.output, "deleted 0 bulletins posted before 2026-12-01\n");
}

// The area list from plain lines is the list the Renegade screen builds from MBASES.DAT for the
// same areas (their fields as a Pascal program that cleared its records stores them), byte for
// byte: ascending numbers, 0 after all others.
TEST_F(ScriptCommandTest, QwkAreasFromLinesAreTheRecordsTheRenegadeScreenWrites) {
    const struct {
        uint16_t number;
        std::string name;
        std::string file_name;
    } areas[] = {{10, "|11Programming", "CODING"},
                 {1, "General Chat", "GENERAL"},
                 {0, "Mail", ""},
                 {65535, "Last \x82", "LAST"},
                 {3, "^3Sysop News", ""},
                 {2, "@4Door Games", "DOORS"}};
    std::string message_bases;
    std::string lines;
    for (const auto& area : areas) {
        std::string record = MessageBase(area.number, area.file_name, area.name);
        std::fill(record.begin() + 1 + long(area.name.size()), record.begin() + 41, '\0');
        std::fill(record.begin() + 42 + long(area.file_name.size()), record.begin() + 50, '\0');
        message_bases += record;
        lines += std::to_string(area.number) + "  " + area.name +
                 (area.file_name.empty() ? "" : "\t" + area.file_name) + "\r\n\n";
    }
    std::filesystem::create_directory("rgdata");
    WriteFileBytes("rgdata/MBASES.DAT", message_bases);
    std::string data_directory = "RGDATA";
    ProcessQwkAreas(data_directory);
    const std::string from_renegade = ReadFileBytes("KIVQWK.DAT");
    ASSERT_EQ(from_renegade.size(), 6u * 52);

    WriteFileBytes(directory.PathOf("areas.txt"), lines);
    const CommandRun from_file = RunMorvek(board, {"--qwk-areas", "../areas.txt"});
    EXPECT_EQ(from_file.output, "wrote 6 areas to KIVQWK.DAT\n") << from_file.error;
    EXPECT_TRUE(ReadFileBytes(board + "/KIVQWK.DAT") == from_renegade);
    // The same names in UTF-8 from standard input (the CP437 0x82 as é).
    std::filesystem::remove(board + "/KIVQWK.DAT");
    std::string utf8_lines = lines;
    utf8_lines.replace(utf8_lines.find('\x82'), 1, "\xC3\xA9");
    const CommandRun from_pipe = RunMorvek(board, {"--qwk-areas", "-"}, utf8_lines);
    EXPECT_EQ(from_pipe.exit_code, 0) << from_pipe.error;
    EXPECT_TRUE(ReadFileBytes(board + "/KIVQWK.DAT") == from_renegade);

    std::string many;
    for (int number = 10000; number >= 1; --number)
        many += std::to_string(number) + " Area " + std::to_string(number) + "\n";
    const CommandRun ten_thousand = RunMorvek(board, {"--qwk-areas", "-"}, many);
    EXPECT_EQ(ten_thousand.output, "wrote 10000 areas to KIVQWK.DAT\n") << ten_thousand.error;
    const std::string list = ReadFileBytes(board + "/KIVQWK.DAT");
    ASSERT_EQ(list.size(), 10000u * 52);
    EXPECT_EQ(list.substr(50, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(list.substr(list.size() - 2), std::string("\x10\x27", 2));
}

TEST_F(ScriptCommandTest, BadAreaLinesAreRefusedWithTheirLineNumber) {
    const std::string old_list(52, 'o');
    WriteFileBytes(board + "/KIVQWK.DAT", old_list);
    const struct {
        std::string lines;
        std::string message;
    } cases[] = {
        {"1 General\n2 Other\n\n1 Again\n",
         "line 4 of standard input: area number 1 is given already on line 1"},
        {"1 General\nGeneral 2\n",
         "line 2 of standard input: \"General\" is not a QWK conference number"},
        {"65536 Big\n",
         "line 1 of standard input: \"65536\" is not a QWK conference number from 0 to 65535"},
        {"-1 Negative\n", "line 1 of standard input: \"-1\" is not a QWK conference number"},
        {"7\n", "line 1 of standard input: the area has no name"},
        {"7 " + std::string(300, 'n') + "\n",
         "the name has 300 characters: an area's name holds at most 40"},
        {"7 Name\tLONGFILENAME\n",
         "the file name has 12 characters: an area's file name holds at most 8"},
        {"7 Bad\x1B[2J\n", "line 1 of standard input: the name holds a control character"},
        {"", "standard input names no area"},
        {"\n  \r\n", "standard input names no area"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunMorvek(board, {"--qwk-areas", "-"}, c.lines);
        EXPECT_EQ(run.exit_code, 1) << c.message;
        EXPECT_NE(run.error.find(c.message), std::string::npos) << run.error;
        EXPECT_EQ(std::count(run.error.begin(), run.error.end(), '\n'), 1) << run.error;
        EXPECT_TRUE(ReadFileBytes(board + "/KIVQWK.DAT") == old_list) << c.message;
    }
}

// --html writes a regular file: through a symbolic link into the link's target, written aside
// in the target's directory; a device, FIFO, socket or directory is refused and left alone.
TEST_F(ScriptCommandTest, HtmlWritesARegularFileOrStandardOutputAndRefusesAnythingElse) {
    WriteBoard();
    CopyBoard();
    const CommandRun to_output = RunMorvek(board, {"--html", "-"});
    EXPECT_EQ(to_output.exit_code, 0) << to_output.error;
    EXPECT_EQ(to_output.output.rfind("<!DOCTYPE html>", 0), 0u) << to_output.output.substr(0, 40);
    const std::string page = to_output.output;

    const std::string www = directory.PathOf("www");
    std::filesystem::create_directories(www + "/news");
    std::filesystem::create_symlink(www + "/news/index.html", board + "/news.html");
    std::filesystem::create_symlink("news/index.html", www + "/relative.html");
    std::filesystem::create_symlink(www + "/relative.html", board + "/chain.html");
    for (const std::string name : {"news.html", "chain.html"}) {
        std::filesystem::remove(www + "/news/index.html");
        const CommandRun linked = RunMorvek(board, {"--html", name});
        EXPECT_EQ(linked.output, "wrote " + name + "\n") << linked.error;
        EXPECT_TRUE(std::filesystem::is_symlink(board + "/" + name)) << name;
        EXPECT_TRUE(ReadFileBytes(www + "/news/index.html") == page) << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(www + "/relative.html"));

    std::filesystem::create_directory(board + "/folder");
    ASSERT_EQ(mkfifo((board + "/fifo").c_str(), 0644), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = board + "/socket";
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<std::pair<std::string, std::string>> refused = {
        {"folder", "folder is a directory"},
        {"fifo", "fifo is a FIFO"},
        {"socket", "socket is a socket"},
        {"missing/page.html", "the directory of missing/page.html does not exist"}};
    if (mknod((board + "/device").c_str(), S_IFCHR | 0666, makedev(1, 3)) ==
        0)  // a null device of the test's own
        refused.emplace_back("device", "device is a device");
    std::filesystem::create_symlink(board + "/fifo", board + "/to-fifo");
    refused.emplace_back("to-fifo", "to-fifo is a FIFO");
    for (const auto& [name, message] : refused) {
        const CommandRun run = RunMorvek(board, {"--html", name});
        EXPECT_EQ(run.exit_code, 1) << name;
        EXPECT_NE(run.error.find(message), std::string::npos) << run.error;
        EXPECT_EQ(std::count(run.error.begin(), run.error.end(), '\n'), 1) << run.error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(board + "/fifo"));
    EXPECT_TRUE(std::filesystem::is_socket(board + "/socket"));
    EXPECT_TRUE(std::filesystem::is_directory(board + "/folder"));
    if (std::filesystem::exists(board + "/device")) {
        EXPECT_TRUE(std::filesystem::is_character_file(board + "/device"));
    }
    close(listening);
}

// True once the process waits in poll(): the sentinel that it has opened its input and waits
// for a writer.
bool WaitsInPoll(pid_t process) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (ReadFileBytes("/proc/" + std::to_string(process) + "/wchan") == "do_sys_poll")
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A text that never comes (a FIFO without a writer, a pipe whose writer stays open) is waited
// for in poll(), where SIGTERM and SIGINT end the command: exit 1, nothing added.
TEST_F(ScriptCommandTest, ASignalEndsAnAddThatWaitsForItsText) {
    WriteBoard();
    CopyBoard();
    const auto before = BoardFiles();
    const std::string fifo = directory.PathOf("text.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string error_file = directory.PathOf("signal.stderr");
    const struct {
        std::string name;
        std::vector<std::string> arguments;
        std::string input;
        int signal_number;
        std::string message;
    } cases[] = {
        {"FIFO, SIGTERM", {"--add", fifo, "--title", "Never"}, "/dev/null", SIGTERM, "SIGTERM"},
        {"open pipe, SIGINT", {"--add", "-", "--title", "Never"}, fifo, SIGINT, "SIGINT"},
    };
    for (const auto& c : cases) {
        // A writer that never writes holds the FIFO open for the standard input case.
        const int writer = c.input == fifo ? open(fifo.c_str(), O_RDWR) : -1;
        const pid_t morvek = StartSuiteProgram("morvek", board, c.arguments,
                                               {.input = c.input, .error = error_file});
        ASSERT_TRUE(WaitsInPoll(morvek)) << c.name;
        kill(morvek, c.signal_number);
        EXPECT_EQ(WaitForChild(morvek), 1) << c.name;
        EXPECT_EQ(ReadFileBytes(error_file),
                  "morvek: stopped by " + c.message + " before the command was done\n");
        EXPECT_TRUE(BoardFiles() == before) << c.name;
        if (writer >= 0) close(writer);
    }
}

TEST_F(ScriptCommandTest, ListShowAndCallers) {
    WriteBoard();
    CopyBoard();
    const CommandRun list = RunMorvek(board, {"--list"});
    EXPECT_EQ(list.exit_code, 0);
    EXPECT_NE(
        list.output.find("   1   100  1993-01-01  deleted  once         no-delay      1  Beta\n"),
        std::string::npos)
        << list.output;
    const CommandRun json = RunMorvek(board, {"--list", "--json"});
    EXPECT_NE(json.output.find("\"title\": \"Delta\""), std::string::npos) << json.output;
    EXPECT_NE(json.output.find("\"posted\": \"1993-01-01\""), std::string::npos);
    EXPECT_EQ(RunMorvek(board, {"--show", "0"}).output, "a one\na two\n");
    const CommandRun ansi = RunMorvek(board, {"--show", "3", "--ansi"});
    EXPECT_EQ(ansi.output.substr(0, 37), "\x1B[1;32m  Read: \x1B[1;37mOne Time Only\r\n");
    const CommandRun callers = RunMorvek(board, {"--callers"});
    EXPECT_EQ(callers.output,
              "1\tANN ONE\t3 slots in use: 0 2 7\n2\tBOB TWO\t1 slots in use: 2\n"
              "3\tCAT THREE\t1 slots in use: 9\n");
    EXPECT_NE(RunMorvek(board, {"--callers", "--json"})
                  .output.find("\"seen_tags\": [\n      0,\n      2,\n      7\n    ]"),
              std::string::npos);
    const CommandRun reset = RunMorvek(board, {"--reset-caller", "bob two"});
    EXPECT_EQ(reset.exit_code, 0) << reset.error;
    const auto users = DecodeUsers(ReadFileBytes(board + "/KIVOTA.USR"));
    EXPECT_EQ(users[1].SeenTags, UserWithSlots("BOB TWO").SeenTags);
    EXPECT_EQ(users[0].SeenTags, UserWithSlots("ANN ONE", {{1, 0}, {2, 2}, {5, 7}}).SeenTags);
}

TEST_F(ScriptCommandTest, ShownPageGivesThePostingDateWithATwoDigitYear) {
    BulletinRecord bulletin = Bulletin(1, 0, "Alpha", {"a one"});
    bulletin.PostedMonth = 12;
    bulletin.PostedDay = 26;
    // The year must appear as its last two digits, so 126 is shown as 26 and not as three digits.
    bulletin.PostedYear = 126;
    WriteBulletinFile({bulletin});
    CopyBoard();
    const CommandRun ansi = RunMorvek(board, {"--show", "0", "--ansi"});
    EXPECT_NE(ansi.output.find("Posted: \x1B[1;37m12-26-26\r\n"), std::string::npos) << ansi.output;
}

TEST_F(ScriptCommandTest, RefusedRequestsSayWhyAndChangeNothing) {
    const std::string record_tail(100, 'x');
    const struct {
        std::string_view name;
        std::vector<std::string> arguments;
        int exit_code;
        std::string_view message;  // a piece of the one line on standard error
        std::string standard_input = {};
    } cases[] = {
        {"title control",
         {"--add", "-", "--title", "Bad\x07title"},
         1,
         "control character",
         "text"},
        {"title long", {"--add", "-", "--title", std::string(51, 'T')}, 1, "at most 50", "text"},
        {"text control",
         {"--add", "-", "--title", "T"},
         1,
         "control character 1 at byte 3",
         "abc\x01"},
        {"text binary",
         {"--add", "../binary.bin", "--title", "T"},
         1,
         "control character 0 at byte 0"},
        {"text huge", {"--add", "../huge.txt", "--title", "T"}, 1, "larger than 1 MB"},
        {"text missing", {"--add", "../none.txt", "--title", "T"}, 1, "cannot read the text file"},
        {"no position", {"--delete", "9"}, 1, "from 0 to 3"},
        {"show deleted", {"--show", "1"}, 1, "bulletin 1 is deleted"},
        {"delete deleted", {"--delete", "1"}, 1, "deleted already"},
        {"undelete live", {"--undelete", "0"}, 1, "is not deleted"},
        {"tag 100", {"--retag", "0", "100"}, 1, "tag 100 is the mark"},
        {"tag -1", {"--retag", "0", "-1"}, 1, "\"-1\" is not a whole number from 0 to 999"},
        {"tag 70000",
         {"--retag", "0", "70000"},
         1,
         "\"70000\" is not a whole number from 0 to 999"},
        {"tag x", {"--retag", "0", "x"}, 1, "\"x\" is not a whole number"},
        {"tag in use", {"--retag", "0", "7"}, 1, "tag 7 is already in use"},
        {"add tag in use",
         {"--add", "-", "--title", "T", "--tag", "2"},
         1,
         "tag 2 is already in use",
         "t"},
        {"add tag 100",
         {"--add", "-", "--title", "T", "--tag", "100"},
         1,
         "tag 100 is the mark",
         "t"},
        {"date",
         {"--add", "-", "--title", "T", "--date", "2023-02-29"},
         1,
         "2023-02-29 does not exist",
         "t"},
        {"date form",
         {"--add", "-", "--title", "T", "--date", "22.12.2026"},
         1,
         "not of the form",
         "t"},
        {"no caller", {"--reset-caller", "NOBODY"}, 1, "no caller named \"NOBODY\""},
        {"edit deleted", {"--edit", "1", "--title", "T"}, 1, "bulletin 1 is deleted"},
        {"edit nowhere", {"--edit", "9", "--title", "T"}, 1, "from 0 to 3"},
        {"edit title", {"--edit", "0", "--title", std::string(51, 'T')}, 1, "at most 50"},
        {"edit date", {"--edit", "0", "--date", "2026-13-01"}, 1, "2026-13-01 does not exist"},
        {"edit text", {"--edit", "0", "--text", "-"}, 1, "control character 7 at byte 1", "a\x07"},
        {"edit text long",
         {"--edit", "0", "--text", "-"},
         1,
         "gives 200 lines",
         std::string(200, '\n')},
        {"edit abandoned", {"--edit", "0", "--text", "-"}, 1, "\"/a\"", "x\n/a\n"},
        {"edit nothing", {"--edit", "0"}, 2, "--edit needs a change"},
        {"edit tag", {"--edit", "0", "--tag", "5"}, 2, "--tag does not go with --edit"},
        {"edit both",
         {"--edit", "0", "--once", "--every-logon"},
         2,
         "give --every-logon or --once, not both"},
        {"expiry date", {"--delete-posted-before", "2027-02-30"}, 1, "2027-02-30 does not exist"},
        {"expiry form", {"--delete-posted-before", "30 days ago"}, 1, "not of the form YYYY-MM-DD"},
        {"expiry value", {"--delete-posted-before"}, 2, "--delete-posted-before needs YYYY-MM-DD"},
        {"two commands", {"--list", "--callers"}, 2, "give one command"},
        {"purge unconfirmed", {"--purge"}, 2, "add --yes"},
        {"value missing", {"--show"}, 2, "--show needs N"},
        {"stray", {"--list", "extra"}, 2, "unexpected argument \"extra\""},
        {"misplaced", {"--delete", "0", "--json"}, 2, "--json does not go with --delete"},
        {"no title", {"--add", "-"}, 2, "--add needs --title"},
    };
    WriteFileBytes(directory.PathOf("binary.bin"), std::string("\0\x01\x02\xFF", 4));
    WriteFileBytes(directory.PathOf("huge.txt"), "");
    std::filesystem::resize_file(directory.PathOf("huge.txt"), 100 * 1024 * 1024);
    WriteBoard();
    CopyBoard();
    const auto before = BoardFiles();
    for (const auto& c : cases) {
        const CommandRun run = RunMorvek(board, c.arguments, c.standard_input);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.name << ": " << run.error;
        EXPECT_NE(run.error.find(c.message), std::string::npos) << c.name << ": " << run.error;
        EXPECT_EQ(std::count(run.error.begin(), run.error.end(), '\n'), 1)
            << c.name << ": " << run.error;
        EXPECT_EQ(run.output, "") << c.name;
        EXPECT_TRUE(BoardFiles() == before) << c.name;
    }
}

TEST_F(ScriptCommandTest, OutputThatCannotBeWrittenIsARefusal) {
    WriteBoard();
    CopyBoard();
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--list"},
                                                      {"--list", "--json"},
                                                      {"--callers"},
                                                      {"--show", "0"},
                                                      {"--delete", "0"}}) {
        const std::string error_file = directory.PathOf("full.stderr");
        const int exit_code = WaitForChild(StartSuiteProgram(
            "morvek", board, arguments, {.output = "/dev/full", .error = error_file}));
        const std::string error = ReadFileBytes(error_file);
        EXPECT_EQ(exit_code, 1) << arguments[0];
        EXPECT_EQ(
            error,
            "morvek: standard output could not be written (No space left on device): the command was "
            "carried out, but what it printed is lost\n")
            << arguments[0];
    }
    // The change itself was made: a script that retries must not delete twice.
    EXPECT_EQ(DecodeBulletins(ReadFileBytes(board + "/KIVOTA.DAT"))[0].Active, 0);
}

TEST_F(ScriptCommandTest, NewsFilesThatCannotBeWrittenStopTheRebuild) {
    std::vector<BulletinRecord> bulletins;
    for (int i = 0; i < 20; ++i)
        bulletins.push_back(Bulletin(1, int16_t(i), "News " + std::to_string(i),
                                     std::vector<std::string>(100, "a line")));
    WriteBulletinFile(bulletins);
    CopyBoard();
    const struct {
        std::string_view what;
        std::string_view directory_in_place;
        rlim_t file_size_limit;
        std::string message;
    } cases[] = {
        {"KIVOTA.AVT a directory", "KIVOTA.AVT", RLIM_INFINITY,
         "Runtime error 5: cannot copy KIVOTA.ASC to " + board +
             "/KIVOTA.AVT: File access denied (Is a directory); "
             "running as user " +
             RunningUser() + ": it is a directory, not a file: move it out of the way"},
        {"a full disk", "", 100000, "Runtime error 101"},
    };
    for (const auto& c : cases) {
        if (!c.directory_in_place.empty())
            std::filesystem::create_directory(board + "/" + std::string(c.directory_in_place));
        const std::string error_file = directory.PathOf("news.stderr");
        const pid_t morvek = StartChild([&] {
            const int error = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (error < 0 || chdir(board.c_str()) != 0) _exit(126);
            dup2(error, 2);
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.file_size_limit, c.file_size_limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string program = std::string(SUITE_BIN_DIR) + "/morvek";
            execl(program.c_str(), "morvek", "--news", nullptr);
            _exit(127);
        });
        EXPECT_EQ(WaitForChild(morvek), 1) << c.what;
        const std::string error = ReadFileBytes(error_file);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find("rebuilt"), std::string::npos) << c.what;
        if (!c.directory_in_place.empty())
            std::filesystem::remove(board + "/" + std::string(c.directory_in_place));
    }
}

// A page that outgrows the file-size limit stops the command as a full disk does, with the
// signal's default action left in place: the old page stays and no temporary file is left.
TEST_F(ScriptCommandTest, NewsPageThatCannotBeWrittenWholeLeavesTheOldOne) {
    std::vector<BulletinRecord> bulletins;
    for (int i = 0; i < 20; ++i)
        bulletins.push_back(Bulletin(1, int16_t(i), "News " + std::to_string(i),
                                     std::vector<std::string>(100, "a line")));
    WriteBulletinFile(bulletins);
    CopyBoard();
    WriteFileBytes(board + "/page.html", "the old page\n");
    const std::string error_file = directory.PathOf("html.stderr");
    const pid_t morvek = StartChild([&] {
        const int error = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (error < 0 || chdir(board.c_str()) != 0) _exit(126);
        dup2(error, 2);
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string program = std::string(SUITE_BIN_DIR) + "/morvek";
        execl(program.c_str(), "morvek", "--html", "page.html", nullptr);
        _exit(127);
    });
    EXPECT_EQ(WaitForChild(morvek), 1);
    EXPECT_NE(ReadFileBytes(error_file).find("Runtime error 101"), std::string::npos)
        << ReadFileBytes(error_file);
    EXPECT_EQ(ReadFileBytes(board + "/page.html"), "the old page\n");
    for (const auto& entry : std::filesystem::directory_iterator(board))
        EXPECT_TRUE(entry.path().filename().string().find("page.html") == std::string::npos ||
                    entry.path().filename() == "page.html")
            << entry.path();
    EXPECT_GT(RunMorvek(board, {"--html", "-"}).output.size(), 100000u);  // the page would not fit
}

TEST_F(ScriptCommandTest, DamagedOrMissingBulletinFileIsRefused) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--list"},
                                                      {"--delete", "0"},
                                                      {"--add", "-", "--title", "T"},
                                                      {"--news"},
                                                      {"--purge", "--yes"}}) {
        std::filesystem::remove(board + "/KIVOTA.DAT");
        const CommandRun missing = RunMorvek(board, arguments, "t");
        EXPECT_EQ(missing.exit_code, arguments[0] == "--add" ? 0 : 1) << arguments[0];
        if (arguments[0] != "--add") {
            EXPECT_NE(missing.error.find("KIVOTA.DAT is missing"), std::string::npos)
                << missing.error;
        }

        const std::string cut =
            EncodeBulletins({Bulletin(1, 0, "A"), Bulletin(0, 100, "B")}) + std::string(100, 'x');
        WriteFileBytes(board + "/KIVOTA.DAT", cut);
        const CommandRun damaged = RunMorvek(board, arguments, "t");
        EXPECT_EQ(damaged.exit_code, 1) << arguments[0];
        EXPECT_NE(damaged.error.find("ends in 100 bytes of a cut record"), std::string::npos)
            << damaged.error;
        EXPECT_TRUE(ReadFileBytes(board + "/KIVOTA.DAT") == cut) << arguments[0];
        EXPECT_FALSE(PathExists(board + "/KIVOTA.ASC"));
    }
}

TEST_F(ScriptCommandTest, UnwritableDirectoryIsRefusedBeforeAnyChange) {
    WriteBoard();
    CopyBoard();
    chmod((board + "/KIVOTA.DAT").c_str(), 0444);
    chmod((board + "/KIVOTA.USR").c_str(), 0444);
    chmod(board.c_str(), 0555);
    const auto before = BoardFiles();
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--purge", "--yes"},
                                                      {"--news"},
                                                      {"--delete", "0"},
                                                      {"--add", "-", "--title", "T"},
                                                      {"--reset-caller", "ANN ONE"},
                                                      {"--html", "page.html"}}) {
        const CommandRun run = RunMorvek(board, arguments, "t", Permissions::WithoutOverride);
        EXPECT_EQ(run.exit_code, 1) << arguments[0] << ": " << run.error;
        EXPECT_NE(run.error.find("cannot be written"), std::string::npos)
            << arguments[0] << ": " << run.error;
        EXPECT_TRUE(BoardFiles() == before) << arguments[0];
    }
    // Files that may be written in a directory that may not: the callers' file is replaced whole.
    chmod((board + "/KIVOTA.DAT").c_str(), 0644);
    chmod((board + "/KIVOTA.USR").c_str(), 0644);
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--delete", "0"},
                                                      {"--retag", "0", "50"},
                                                      {"--purge", "--yes"},
                                                      {"--news"}}) {
        const auto files = BoardFiles();
        const CommandRun run = RunMorvek(board, arguments, "", Permissions::WithoutOverride);
        EXPECT_EQ(run.exit_code, 1) << arguments[0] << ": " << run.error;
        // The owner runs it: the fix is its own permission, not "run morvek as its owner".
        EXPECT_EQ(run.error, "morvek: the board's directory " + board +
                                 " cannot be written by user " + RunningUser() + " (owner " +
                                 RunningUser() + "): give its owner " + RunningUser() +
                                 " write permission (chmod u+w " + board + ")\n")
            << arguments[0];
        EXPECT_TRUE(BoardFiles() == files) << arguments[0];
    }
    chmod(board.c_str(), 0755);
}

TEST_F(ScriptCommandTest, TwoPurgesAtOnceBothFinishOnAWholeFile) {
    std::vector<BulletinRecord> bulletins;
    for (int i = 0; i < 60; ++i)
        bulletins.push_back(Bulletin(uint8_t(i % 3 == 0 ? 0 : 1), int16_t(i % 3 == 0 ? 100 : i),
                                     "B" + std::to_string(i)));
    WriteBulletinFile(bulletins);
    CopyBoard();
    ASSERT_TRUE(RunScreen(PurgeWithoutQuestion, ""));
    CommandRun first, second;
    std::thread other([&] {
        second = RunMorvek(board, {"--purge", "--yes"}, "", Permissions::AsGiven, "-second");
    });
    first = RunMorvek(board, {"--purge", "--yes"});
    other.join();
    EXPECT_EQ(first.exit_code, 0) << first.error;
    EXPECT_EQ(second.exit_code, 0) << second.error;
    EXPECT_TRUE(ReadFileBytes(board + "/KIVOTA.DAT") == ReadFileBytes("KIVOTA.DAT"));
    EXPECT_FALSE(PathExists(board + "/KIVOTA.DOT"));
}

}  // namespace
