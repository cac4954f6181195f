// Whole runs of the editor in this process, on the headless console with scripted keys, in a
// temporary current directory: the screen it leaves, its exit code and the bytes of temp.txt.
#include "editor/editor_session.h"

#include "platform/keyboard/pc_keys.h"
#include "platform/screen/console.h"
#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr platform::BiosKey F1 = platform::ExtendedKey(platform::scan::F1);
constexpr platform::BiosKey Down = platform::ExtendedKey(platform::scan::Down);
constexpr platform::BiosKey End = platform::ExtendedKey(platform::scan::End);
constexpr platform::BiosKey Delete = platform::ExtendedKey(platform::scan::Delete);
constexpr platform::BiosKey Escape{27, platform::scan::Escape};

class EditorSession : public testing::Test {
protected:
    void SetUp() override {
        platform::StartHeadlessConsole();
        ThrowOnHalt(true);
    }
    void TearDown() override { ThrowOnHalt(false); }

    // Runs the editor with the arguments until it halts; the exit code.
    static int Run(const std::vector<std::string>& arguments) {
        try {
            RunEditor(arguments);
        } catch (const ProgramHalted& halted) {
            return halted.exit_code;
        }
        return -1;
    }
    static void Keys(std::initializer_list<platform::BiosKey> keys) { QueueKeys(keys); }

    static std::string Row(int row) { return std::string(platform::Screen().RowText(row)); }

    TemporaryDirectory m_directory;
};

TEST_F(EditorSession, WithoutExactlyOneArgumentTouchesNoFile) {
    WriteFileBytes("temp.txt", "kept");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a.txt", "b.txt"}}) {
        platform::StartHeadlessConsole();
        platform::ConsoleWrite("left over");
        EXPECT_EQ(Run(arguments), 0);
        EXPECT_EQ(Row(0), std::string(80, ' '));
        EXPECT_EQ(ReadFileBytes("temp.txt"), "kept");
    }
}

TEST_F(EditorSession, SavesTypedTextWithCrLf) {
    QueueText("abc\rd");
    Keys({F1});
    EXPECT_EQ(Run({"new.txt"}), 0);
    EXPECT_EQ(ReadFileBytes("temp.txt"), "abc\r\nd");
    EXPECT_FALSE(PathExists("new.txt"));
    EXPECT_EQ(Row(0), std::string(80, ' '));  // cleared on the way out
}

TEST_F(EditorSession, AbortMarkerOnEscapeAndOnSavingNothing) {
    for (const platform::BiosKey key : {Escape, F1}) {
        WriteFileBytes("temp.txt", "old text that must go");
        Keys({key});
        EXPECT_EQ(Run({"missing.txt"}), 0);
        EXPECT_EQ(ReadFileBytes("temp.txt"), "/a");
    }
}

TEST_F(EditorSession, ReplacesTempTxtInAnyCase) {
    WriteFileBytes("source.txt", "line one\r\nline two\r\n");
    WriteFileBytes("TEMP.TXT", "old");
    Keys({F1});
    EXPECT_EQ(Run({"SOURCE.TXT"}), 0);
    EXPECT_EQ(ReadFileBytes("TEMP.TXT"), "line one\r\nline two\r\n");
    EXPECT_FALSE(PathExists("temp.txt"));
}

// Scripted keys that run out end the run where it stands, so the screen can be read.
TEST_F(EditorSession, StartUpScreen) {
    WriteFileBytes("long.txt", std::string(74, 'a') + "bcd\r\nshort\r\n");
    EXPECT_EQ(Run({"long.txt"}), 0);

    const platform::ScreenModel& screen = platform::Screen();
    EXPECT_EQ(Row(0), std::string(74, 'a') + std::string(6, ' '));  // cut after column 73
    EXPECT_EQ(Row(1), "short" + std::string(75, ' '));
    EXPECT_EQ(Row(24),
              "F1:Save File                  Tessun For Kivota v1.3                  ESC:Abort ");
    for (int column = 0; column < 79; ++column)
        EXPECT_EQ(screen.At(24, column).attribute, 0x1F) << column;
    EXPECT_EQ(screen.At(24, 79), (platform::Cell{' ', 0x07}));  // the 80th column is not written
    EXPECT_EQ(screen.At(0, 0).attribute, 0x07);
    EXPECT_EQ(screen.CursorRow(), 0);
    EXPECT_EQ(screen.CursorColumn(), 0);
}

std::string NumberedLines(int count) {
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += "line " + std::to_string(line) + "\r\n";
    return lines;
}

TEST_F(EditorSession, EnterOnRow23ScrollsTheWindowUp) {
    WriteFileBytes("lines.txt", NumberedLines(30));
    for (int row = 0; row < 23; ++row)
        Keys({Down});
    Keys({End});
    QueueText("\r");
    EXPECT_EQ(Run({"lines.txt"}), 0);
    EXPECT_EQ(Row(0).substr(0, 7), "line 1 ");
    EXPECT_EQ(Row(22).substr(0, 8), "line 23 ");
    EXPECT_EQ(Row(23), std::string(80, ' '));
    EXPECT_EQ(Row(24).substr(0, 12), "F1:Save File");  // the status bar does not move
    EXPECT_EQ(platform::Screen().CursorRow(), 23);
    EXPECT_EQ(platform::Screen().CursorColumn(), 0);
}

TEST_F(EditorSession, JoinShowsTheLongLineCutAtColumn73) {
    WriteFileBytes("join.txt",
                   std::string(50, 'p') + "\r\n" + std::string(40, 'q') + "\r\nlast\r\n");
    Keys({End, Delete});  // on the line end
    EXPECT_EQ(Run({"join.txt"}), 0);
    EXPECT_EQ(Row(0), std::string(50, 'p') + std::string(24, 'q') + std::string(6, ' '));
    EXPECT_EQ(Row(1).substr(0, 5), "last ");
    EXPECT_EQ(Row(2), std::string(80, ' '));
}

TEST_F(EditorSession, TempTxtThatCannotBeCreated) {
    fs::create_directory("temp.txt");  // fails for root too
    WriteFileBytes("text.txt", "keep me");

    // F1 with text: nothing happens and editing goes on; ESC then cannot write the marker.
    Keys({F1});
    QueueText("!");
    Keys({Escape});
    EXPECT_EQ(Run({"text.txt"}), 1);
    EXPECT_EQ(Row(0).substr(0, 8), "!keep me");  // the screen is left as it was
    EXPECT_TRUE(fs::is_directory("temp.txt"));

    platform::StartHeadlessConsole();
    Keys({F1});  // F1 on an empty text writes the marker, and cannot
    EXPECT_EQ(Run({"missing.txt"}), 1);
}

TEST_F(EditorSession, BadFilesToLoad) {
    // Every byte value once: LF 0x0A follows 0x09, not a CR, so it is held as a line end.
    std::string binary;
    for (int byte = 0; byte < 256; ++byte)
        binary.push_back(char(byte));
    std::string binary_saved;
    // The TAB, in column 10, becomes blanks up to column 16.
    for (int byte = 0; byte < 9; ++byte)
        binary_saved.push_back(char(byte));
    binary_saved += std::string(7, ' ');
    binary_saved += "\r\n\x0B\x0C\r\n";
    for (int byte = 14; byte < 255; ++byte)
        binary_saved.push_back(char(byte));
    const std::string megabyte(1 << 20, 'm');
    fs::create_directory("folder");

    const struct {
        const char* name;
        std::string contents;
        std::string saved;
    } cases[] = {
        {"binary.bin", binary, binary_saved},
        {"mega.txt", megabyte, std::string(15998, 'm')},
        {"lone_cr.txt", "one\rtwo\rthree", "one\r\ntwo\r\nthree"},
        {"folder", "", "/a"},  // a directory cannot be opened: an empty text
        {"nowhere.txt", "", "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.contents.empty()) WriteFileBytes(c.name, c.contents);
        platform::StartHeadlessConsole();
        Keys({F1});
        EXPECT_EQ(Run({c.name}), 0);
        EXPECT_EQ(ReadFileBytes("temp.txt"), c.saved);
    }
}

// /proc/self/mem opens but its first page cannot be read: the stop on I/O errors, with temp.txt
// untouched, so MORVEK finds no new text.
TEST_F(EditorSession, ReadErrorStopsTheRun) {
    WriteFileBytes("temp.txt", "before");
    Keys({F1});
    EXPECT_EQ(Run({"/proc/self/mem"}), 100);
    EXPECT_EQ(ReadFileBytes("temp.txt"), "before");
}

}  // namespace
