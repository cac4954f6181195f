// build/bin/tessun on a pseudo-terminal, read back through libvterm, with keys as a terminal
// sends them. Each run goes through a shell that then prints the exit code and the terminal's
// modes, which shows that every way out gives the terminal back as it was.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

using support::PtyProgram;

constexpr std::string_view StatusBar =
    "F1:Save File                  Tessun For Kivota v1.3                  ESC:Abort";

class TessunRun {
public:
    TessunRun(const TemporaryDirectory& directory, std::vector<std::string> arguments)
        : m_program("/bin/sh", {.arguments = ShellArguments(std::move(arguments)),
                                .working_directory = directory.Path()}) {}

    PtyProgram& Terminal() { return m_program; }

    // The start-up screen is complete: the status bar drawn (or, for a file longer than a text,
    // the notice of what was not loaded in its place) and the cursor at row 0, column 0.
    bool Started() {
        return m_program.WaitUntil(
            [&] {
                const std::string bar = m_program.TrimmedRow(24);
                return (bar == StatusBar || bar.rfind(" Not loaded: ", 0) == 0) &&
                       m_program.CursorRow() == 0 && m_program.CursorColumn() == 0;
            },
            5000);
    }

    // Waits until the cursor is at (row, column) and the row reads `text` (trailing blanks aside).
    bool Shows(int row, std::string_view text, int cursor_row, int cursor_column) {
        return m_program.WaitUntil(
            [&] {
                return m_program.TrimmedRow(row) == text && m_program.CursorRow() == cursor_row &&
                       m_program.CursorColumn() == cursor_column;
            },
            5000);
    }

    // Tessun's exit code as the shell saw it, once the shell has also shown the terminal modes.
    int ExitCode() {
        if (!m_program.WaitForText("modes-end")) return -1;
        const std::string screen = m_program.ScreenText();
        const size_t at = screen.find("exit=");
        return at == std::string::npos ? -1 : std::stoi(screen.substr(at + 5));
    }

    // Canonical input, echo and signals are back on after Tessun's raw mode.
    bool TerminalRestored() {
        std::istringstream words(m_program.ScreenText());
        std::set<std::string> seen;
        for (std::string word; words >> word;)
            seen.insert(word);
        for (const char* mode : {"icanon", "echo", "isig"}) {
            if (!seen.count(mode) || seen.count(std::string("-") + mode)) return false;
        }
        return true;
    }

private:
    static std::vector<std::string> ShellArguments(std::vector<std::string> arguments) {
        std::vector<std::string> shell{"-c",
                                       "\"$0\" \"$@\"; echo \"exit=$?\"; stty -a; echo modes-end",
                                       std::string(SUITE_BIN_DIR) + "/tessun"};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        return shell;
    }

    PtyProgram m_program;
};

std::string NumberedLines(int count) {
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += "line " + std::to_string(line) + "\r\n";
    return lines;
}

TEST(TessunOnATerminal, StatusBarTypingAndSave) {
    TemporaryDirectory directory;
    TessunRun run(directory, {"new.txt"});
    ASSERT_TRUE(run.Started());
    PtyProgram& terminal = run.Terminal();
    EXPECT_EQ(terminal.RowText(24), std::string(StatusBar) + " ");
    for (int column = 0; column < 79; ++column)
        EXPECT_EQ(terminal.CellAt(24, column).PcAttribute(), 0x1F) << column;
    EXPECT_EQ(terminal.CellAt(24, 79).PcAttribute(), 0x07);
    EXPECT_EQ(terminal.CursorRow(), 0);
    EXPECT_EQ(terminal.CursorColumn(), 0);

    terminal.SendText("abc");
    terminal.SendKey(VTERM_KEY_ENTER);
    terminal.SendText("d");
    ASSERT_TRUE(run.Shows(1, "d", 1, 1));
    EXPECT_EQ(terminal.TrimmedRow(0), "abc");
    EXPECT_EQ(terminal.CellAt(0, 0).PcAttribute(), 0x07);
    terminal.SendFunctionKey(1);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_TRUE(run.TerminalRestored());
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "abc\r\nd");
    EXPECT_FALSE(PathExists(directory.PathOf("new.txt")));
}

TEST(TessunOnATerminal, EditingKeys) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("text.txt"), "first line\r\nsecond line\r\nthird\r\n");
    TessunRun run(directory, {"text.txt"});
    ASSERT_TRUE(run.Started());
    PtyProgram& terminal = run.Terminal();

    terminal.SendKey(VTERM_KEY_DOWN);
    terminal.SendKey(VTERM_KEY_END);
    ASSERT_TRUE(run.Shows(1, "second line", 1, 11));
    terminal.SendKey(VTERM_KEY_BACKSPACE);
    ASSERT_TRUE(run.Shows(1, "second lin", 1, 10));
    terminal.SendKey(VTERM_KEY_LEFT);
    terminal.SendKey(VTERM_KEY_DEL);
    ASSERT_TRUE(run.Shows(1, "second li", 1, 9));
    terminal.SendKey(VTERM_KEY_HOME);
    terminal.SendKey(VTERM_KEY_RIGHT);
    terminal.SendKey(VTERM_KEY_UP);
    ASSERT_TRUE(run.Shows(0, "first line", 0, 1));
    terminal.SendCharacter(U'y', VTERM_MOD_CTRL);  // the rest of the line goes, the next joins
    ASSERT_TRUE(run.Shows(0, "fsecond li", 0, 1));
    EXPECT_EQ(terminal.TrimmedRow(1), "third");
    EXPECT_EQ(terminal.TrimmedRow(2), "");
    EXPECT_EQ(terminal.RowText(24), std::string(StatusBar) + " ");

    terminal.SendKey(VTERM_KEY_PAGEDOWN);  // fewer than 24 line ends: the end of the text
    ASSERT_TRUE(run.Shows(0, "", 0, 0));
    EXPECT_EQ(terminal.TrimmedRow(1), "");
    terminal.SendText("new");
    ASSERT_TRUE(run.Shows(0, "new", 0, 3));
    terminal.SendKey(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(run.Shows(0, "fsecond li", 0, 0));
    EXPECT_EQ(terminal.TrimmedRow(1), "third");
    EXPECT_EQ(terminal.TrimmedRow(2), "new");
    EXPECT_EQ(terminal.RowText(24), std::string(StatusBar) + " ");

    terminal.SendFunctionKey(1);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "fsecond li\r\nthird\r\nnew");
    EXPECT_EQ(ReadFileBytes(directory.PathOf("text.txt")),
              "first line\r\nsecond line\r\nthird\r\n");
}

TEST(TessunOnATerminal, LinesAreCutAtColumn74) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("long.txt"),
                   std::string(50, 'p') + "\r\n" + std::string(40, 'q') + "\r\n");
    TessunRun run(directory, {"long.txt"});
    ASSERT_TRUE(run.Started());
    PtyProgram& terminal = run.Terminal();

    terminal.SendKey(VTERM_KEY_END);
    terminal.SendKey(VTERM_KEY_DEL);  // a 90-character line, shown in columns 0-73
    ASSERT_TRUE(run.Shows(0, std::string(50, 'p') + std::string(24, 'q'), 0, 50));
    EXPECT_EQ(terminal.TrimmedRow(1), "");

    terminal.SendKey(VTERM_KEY_DOWN);         // onto the empty line after the final CR
    terminal.SendText(std::string(80, 'x'));  // the 75th and later are refused
    ASSERT_TRUE(run.Shows(1, std::string(74, 'x'), 1, 74));
    terminal.SendKey(VTERM_KEY_ENTER);  // column 74 still splits
    terminal.SendText("z");
    ASSERT_TRUE(run.Shows(2, "z", 2, 1));

    terminal.SendFunctionKey(1);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(
        ReadFileBytes(directory.PathOf("temp.txt")),
        std::string(50, 'p') + std::string(40, 'q') + "\r\n" + std::string(74, 'x') + "\r\nz");
}

TEST(TessunOnATerminal, ScrollsAtRow23) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("lines.txt"), NumberedLines(30));
    TessunRun run(directory, {"lines.txt"});
    ASSERT_TRUE(run.Started());
    PtyProgram& terminal = run.Terminal();

    for (int row = 0; row < 23; ++row)
        terminal.SendKey(VTERM_KEY_DOWN);
    ASSERT_TRUE(run.Shows(23, "line 23", 23, 0));
    terminal.SendKey(VTERM_KEY_DOWN);
    ASSERT_TRUE(run.Shows(23, "line 24", 23, 0));
    EXPECT_EQ(terminal.TrimmedRow(0), "line 1");
    EXPECT_EQ(terminal.RowText(24), std::string(StatusBar) + " ");

    terminal.SendKey(VTERM_KEY_END);
    terminal.SendKey(VTERM_KEY_ENTER);  // on row 23: the window moves up, the new line is row 23
    ASSERT_TRUE(run.Shows(22, "line 24", 23, 0));
    EXPECT_EQ(terminal.TrimmedRow(23), "");
    EXPECT_EQ(terminal.TrimmedRow(0), "line 2");
    EXPECT_EQ(terminal.RowText(24), std::string(StatusBar) + " ");

    for (int row = 0; row < 23; ++row)
        terminal.SendKey(VTERM_KEY_UP);
    ASSERT_TRUE(run.Shows(0, "line 2", 0, 0));
    terminal.SendKey(VTERM_KEY_UP);  // on row 0 with lines above: the window moves down
    ASSERT_TRUE(run.Shows(0, "line 1", 0, 0));
    EXPECT_EQ(terminal.TrimmedRow(23), "line 24");

    terminal.SendKey(VTERM_KEY_ESCAPE);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_TRUE(run.TerminalRestored());
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "/a");
}

// Files from a Linux editor: UTF-8 is read as UTF-8 and saved as CP437, TABs come back as
// blanks up to the next multiple of 8 columns; a file that is not UTF-8 stays CP437 bytes.
TEST(TessunOnATerminal, LinuxTextFilesComeBackAsCp437) {
    const struct {
        const char* what;
        std::string file;
        std::string shown;  // row 0 on the terminal
        std::string saved;
    } cases[] = {
        {"UTF-8 with TABs", "Caf\xC3\xA9\tcr\xC3\xA8me \xE2\x80\x93 \xE2\x94\x82\n",
         "Café    crème ? │", "Caf\x82    cr\x8Ame ? \xB3\r\n"},
        {"not UTF-8", "caf\xE9\t\xC3(\r\n", "cafΘ    ├(", "caf\xE9    \xC3(\r\n"},
        {"only TABs", "\t\t", "", std::string(16, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory directory;
        WriteFileBytes(directory.PathOf("news.txt"), c.file);
        TessunRun run(directory, {"news.txt"});
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(run.Terminal().TrimmedRow(0), c.shown);
        run.Terminal().SendFunctionKey(1);
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), c.saved);
    }
}

// Loaded and saved unchanged: a CR LF file comes back byte for byte, 0xFF aside and a TAB
// expanded to blanks up to the next multiple of 8 columns; LF-only and mixed files come back
// with the same lines, each ending CR LF.
TEST(TessunOnATerminal, FilesComeBackUnchanged) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r') continue;
        every_byte.push_back(char(byte));
        if (byte % 20 == 19) every_byte += "\r\n";
    }
    std::string without_ff = every_byte;
    std::erase(without_ff, '\xFF');
    without_ff.replace(without_ff.find('\t'), 1, std::string(7, ' '));  // the TAB is in column 10
    const std::string long_line = std::string(100, 'w') + "\r\n";

    const struct {
        const char* what;
        std::string file;
        std::string saved;
    } cases[] = {
        {"CR LF", every_byte + long_line, without_ff + long_line},
        {"LF only", "one\ntwo\n\nfour\n", "one\r\ntwo\r\n\r\nfour\r\n"},
        {"mixed", "one\r\ntwo\nthree\rfour", "one\r\ntwo\r\nthree\r\nfour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory directory;
        WriteFileBytes(directory.PathOf("In.Txt"), c.file);
        TessunRun run(directory, {"in.txt"});
        ASSERT_TRUE(run.Started());
        run.Terminal().SendFunctionKey(1);
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), c.saved);
    }
}

// A file longer than a text holds (15998 characters) is cut as it loads, and the status bar's
// place says how much until the first key: here 5 MB of 60-character lines, 262 lines and 16
// characters of the 263rd loaded.
TEST(TessunOnATerminal, ALongFileSaysWhatWasNotLoaded) {
    TemporaryDirectory directory;
    std::string file;
    for (int line = 0; line < 83333; ++line)
        file += std::string(60, 'a') + "\n";  // 5,000,000 characters with the last 20
    file += std::string(20, 'b');
    WriteFileBytes(directory.PathOf("big.txt"), file);
    TessunRun run(directory, {"big.txt"});
    PtyProgram& terminal = run.Terminal();
    const std::string notice = " Not loaded: 83071 lines, 4984264 characters (a text holds 15998)";
    ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.TrimmedRow(24) == notice; }, 5000))
        << terminal.TrimmedRow(24);
    EXPECT_EQ(terminal.CellAt(24, 0).PcAttribute(), 0x4F);
    terminal.SendKey(VTERM_KEY_DOWN);
    ASSERT_TRUE(run.Shows(24, StatusBar, 1, 0))
        << terminal.TrimmedRow(24) << " " << terminal.CursorRow() << "," << terminal.CursorColumn();
    terminal.SendFunctionKey(1);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")).size(),
              15998u + 262u);  // each CR saved as CR LF

    // A file that fits says nothing.
    TemporaryDirectory small;
    WriteFileBytes(small.PathOf("small.txt"), std::string(15997, 'x') + "\n");
    TessunRun fits(small, {"small.txt"});
    ASSERT_TRUE(fits.Started());
    EXPECT_EQ(fits.Terminal().TrimmedRow(24), StatusBar);
    fits.Terminal().SendKey(VTERM_KEY_ESCAPE);
    EXPECT_EQ(fits.ExitCode(), 0);
}

TEST(TessunOnATerminal, BadFilesToLoad) {
    TemporaryDirectory directory;
    std::string binary;
    for (int i = 0; i < 65536; ++i)
        binary.push_back(char((i * 7919) >> 3));
    WriteFileBytes(directory.PathOf("binary.bin"), binary);
    WriteFileBytes(directory.PathOf("mega.txt"), std::string(1 << 20, 'm'));
    WriteFileBytes(directory.PathOf("cr.txt"), "one\rtwo\r\rfour");
    WriteFileBytes(directory.PathOf("plain"), "x");

    const struct {
        const char* name;
        int screen_row;
        std::string shown;
        std::string saved;
    } cases[] = {
        {"binary.bin", -1, "", ""},
        {"mega.txt", 0, std::string(74, 'm'), std::string(15998, 'm')},
        {"cr.txt", 3, "four", "one\r\ntwo\r\n\r\nfour"},
        {"plain/sub.txt", 0, "", "/a"},  // cannot be opened: an empty text
        {"missing.txt", 0, "", "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TessunRun run(directory, {c.name});
        ASSERT_TRUE(run.Started());
        if (c.screen_row >= 0) {
            EXPECT_EQ(run.Terminal().TrimmedRow(c.screen_row), c.shown);
        }
        run.Terminal().SendFunctionKey(1);
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TerminalRestored());
        const std::string saved = ReadFileBytes(directory.PathOf("temp.txt"));
        if (c.saved.empty()) {
            EXPECT_GT(saved.size(), 15998u);  // every kept CR gained an LF
            EXPECT_EQ(saved.find('\xFF'), std::string::npos);
        } else {
            EXPECT_EQ(saved, c.saved);
        }
    }
}

TEST(TessunOnATerminal, TempTxtThatCannotBeCreated) {
    TemporaryDirectory directory;
    ASSERT_EQ(::mkdir(directory.PathOf("temp.txt").c_str(), 0755), 0);  // fails for root too
    WriteFileBytes(directory.PathOf("text.txt"), "keep");
    TessunRun run(directory, {"text.txt"});
    ASSERT_TRUE(run.Started());
    PtyProgram& terminal = run.Terminal();

    terminal.SendFunctionKey(1);  // nothing happens: editing goes on
    terminal.SendText("!");
    ASSERT_TRUE(run.Shows(0, "!keep", 0, 1));
    terminal.SendKey(VTERM_KEY_ESCAPE);  // the marker cannot be written either
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_TRUE(run.TerminalRestored());
}

// Esc keeps abandoning, and the text abandoned is kept in ABANDON.TXT, the last one replaced.
TEST(TessunOnATerminal, EscapeKeepsTheAbandonedText) {
    TemporaryDirectory directory;
    for (const std::string typed : {"first text", "second text"}) {
        TessunRun run(directory, {"new.txt"});
        ASSERT_TRUE(run.Started());
        run.Terminal().SendText(typed);
        run.Terminal().SendKey(VTERM_KEY_ENTER);
        run.Terminal().SendText("more");
        ASSERT_TRUE(run.Shows(1, "more", 1, 4));
        run.Terminal().SendKey(VTERM_KEY_ESCAPE);
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TerminalRestored());
        EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "/a");
        EXPECT_EQ(ReadFileBytes(directory.PathOf("ABANDON.TXT")), typed + "\r\nmore");
    }
    // Nothing typed: nothing to keep, and the text kept before stays.
    TessunRun run(directory, {"new.txt"});
    ASSERT_TRUE(run.Started());
    run.Terminal().SendKey(VTERM_KEY_ESCAPE);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("ABANDON.TXT")), "second text\r\nmore");
}

// A recovery file that cannot be written (a directory of its name, which stops root too): the
// abort still ends the run with its marker, and exit code 2 says the text was not kept.
TEST(TessunOnATerminal, AbandonedTextThatCannotBeKept) {
    TemporaryDirectory directory;
    ASSERT_EQ(::mkdir(directory.PathOf("ABANDON.TXT").c_str(), 0755), 0);
    TessunRun run(directory, {"new.txt"});
    ASSERT_TRUE(run.Started());
    run.Terminal().SendText("lost");
    ASSERT_TRUE(run.Shows(0, "lost", 0, 4));
    run.Terminal().SendKey(VTERM_KEY_ESCAPE);
    EXPECT_EQ(run.ExitCode(), 2);
    EXPECT_TRUE(run.TerminalRestored());
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "/a");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ABANDON.TXT", "temp.txt"}));  // no temporary file left
}

// Over SSH the bytes of one key can arrive apart: an arrow whose ESC comes 50 ms before the rest
// is still the arrow (a pseudo-terminal is no Linux console, so Tessun waits 100 ms).
TEST(TessunOnATerminal, ArrowKeyWhoseBytesArriveApart) {
    TemporaryDirectory directory;
    WriteFileBytes(directory.PathOf("text.txt"), "first\r\nsecond\r\n");
    TessunRun run(directory, {"text.txt"});
    ASSERT_TRUE(run.Started());
    run.Terminal().SendBytes("\x1b");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    run.Terminal().SendBytes("[B");
    run.Terminal().SendText("X");
    ASSERT_TRUE(run.Shows(1, "Xsecond", 1, 1)) << run.Terminal().ScreenText();
    run.Terminal().SendFunctionKey(1);
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("temp.txt")), "first\r\nXsecond\r\n");
}

// /proc/self/mem opens but its first page cannot be read: the stop on I/O errors.
TEST(TessunOnATerminal, ReadErrorStops) {
    TemporaryDirectory directory;
    TessunRun run(directory, {"/proc/self/mem"});
    EXPECT_EQ(run.ExitCode(), 100);
    EXPECT_TRUE(run.TerminalRestored());
    EXPECT_NE(run.Terminal().ScreenText().find("/proc/self/mem"), std::string::npos);
    EXPECT_FALSE(PathExists(directory.PathOf("temp.txt")));
}

TEST(TessunOnATerminal, WithoutExactlyOneArgument) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a.txt", "b.txt"}}) {
        TemporaryDirectory directory;
        TessunRun run(directory, arguments);
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TerminalRestored());
        EXPECT_EQ(run.Terminal().ScreenText().find("Tessun For Kivota"), std::string::npos);
        EXPECT_FALSE(PathExists(directory.PathOf("temp.txt")));
    }
}

}  // namespace
