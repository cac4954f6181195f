#include "doorrt/supervision/forced_chat.h"

#include "doorrt/config/door_info.h"
#include "platform/screen/console.h"
#include "support/door_link_fixture.h"
#include "support/scripted_clock.h"
#include "support/scripted_keys.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view Notice = "\r\n\x1B[1;31mChat mode enabled. ESC exits.\r\n\x1B[1;34m";

class ForcedChatTest : public DoorLinkFixture {
protected:
    void SetUp() override {
        DoorLinkFixture::SetUp();
        clock = &ScriptedClock::Install({21, 30, 15, 50});
    }
    static uint8_t AttributeAt(int row, int column) {
        return platform::Screen().At(row, column).attribute;
    }

    ScriptedClock* clock = nullptr;
};

TEST_F(ForcedChatTest, KeysFromEachEndInTheirColoursOnBothEnds) {
    pair.Send("hi");
    // The sysop answers once the caller's keys are taken and the door waits again.
    clock->At(0, [] { QueueText("yo\x1B"); });
    ForcedChat();
    EXPECT_EQ(Received(), std::string(Notice) + "\x1B[1;33mhi\x1B[1;34myo\x1B\x1B[0;37m");
    EXPECT_EQ(Row(1), "Chat mode enabled. ESC exits.");
    EXPECT_EQ(AttributeAt(1, 0), 0x0C);
    EXPECT_EQ(Row(2).substr(0, 4), "hiyo");
    EXPECT_EQ(AttributeAt(2, 0), 0x0E);  // the caller's keys in yellow
    EXPECT_EQ(AttributeAt(2, 2), 0x09);  // the sysop's in light blue
    EXPECT_EQ(DoorInfo.Run.LocalFore, 7);
}

// A caller's F5 and Ctrl-Delete between letters are whole keys the door has no use for:
// nothing of their sequences is echoed.
TEST_F(ForcedChatTest, CallersFunctionAndEditingKeysLeaveNothingBehind) {
    pair.Send("h\x1B[15~i\x1B[3;5~!");
    clock->At(0, [] { QueueText("\x1B"); });
    ForcedChat();
    EXPECT_EQ(Received(), std::string(Notice) + "\x1B[1;33mhi!\x1B[1;34m\x1B\x1B[0;37m");
    EXPECT_EQ(Row(2).substr(0, 3), "hi!");
}

TEST_F(ForcedChatTest, EnterStartsANewLineOnBothEnds) {
    QueueText("ab\rc\x1B");
    ForcedChat();
    EXPECT_EQ(Received(), std::string(Notice) + "ab\r\nc\x1B\x1B[0;37m");
    EXPECT_EQ(Row(2), "ab");
    EXPECT_EQ(Row(3).substr(0, 1), "c");
}

// The local chat lines, starting at the row after the notice.
class ChatWrap : public DoorFixture {
protected:
    static std::string Typed(std::string text) {
        QueueText(text + "\x1B");
        ForcedChat();
        return text;
    }
};

TEST_F(ChatWrap, UnfinishedWordMovesToTheNextLine) {
    // 60 letters and a blank put the cursor at column 62; 14 more letters reach column 76.
    Typed(std::string(60, 'a') + " " + "abcdefghijklmn" + "op");
    EXPECT_EQ(Row(2), std::string(60, 'a'));
    EXPECT_EQ(Row(3).substr(0, 16), "abcdefghijklmnop");
}

TEST_F(ChatWrap, BackspaceShortensTheWordThatMoves) {
    Typed(std::string(60, 'a') + " " + "abcdefghijklm" + "\b" + "xy");
    EXPECT_EQ(Row(2), std::string(60, 'a'));
    EXPECT_EQ(Row(3).substr(0, 14), "abcdefghijklxy");
}

TEST_F(ChatWrap, WithoutABlankOnTheLineTheLineJustEnds) {
    Typed(std::string(75, 'a') + "bc");
    EXPECT_EQ(Row(2), std::string(75, 'a'));
    EXPECT_EQ(Row(3).substr(0, 2), "bc");
}

TEST_F(ChatWrap, EnterForgetsTheBlankOfTheLineBefore) {
    Typed("ab cd\r" + std::string(75, 'e') + "f");
    EXPECT_EQ(Row(2), "ab cd");
    EXPECT_EQ(Row(3), std::string(75, 'e'));
    EXPECT_EQ(Row(4).substr(0, 1), "f");
}

// The caller types the flood as fast as the line takes it and reads everything the door
// echoes meanwhile, as a terminal does, until the door's end of chat has arrived.
std::string FloodAndRead(int caller_end, std::string_view flood, std::string_view last_bytes) {
    std::string received;
    size_t sent = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!received.ends_with(last_bytes) && std::chrono::steady_clock::now() < deadline) {
        pollfd entry{caller_end, short(POLLIN | (sent < flood.size() ? POLLOUT : 0)), 0};
        if (poll(&entry, 1, 100) <= 0) continue;
        if (entry.revents & POLLIN) {
            char chunk[4096];
            const ssize_t got = read(caller_end, chunk, sizeof chunk);
            if (got <= 0) break;
            received.append(chunk, size_t(got));
        }
        if ((entry.revents & POLLOUT) && sent < flood.size()) {
            const ssize_t put =
                write(caller_end, flood.data() + sent, std::min<size_t>(flood.size() - sent, 512));
            if (put > 0) sent += size_t(put);
        }
    }
    return received;
}

TEST_F(ForcedChatTest, CallerFloodingKeysIsEchoedBoundedAndEndsWithEscape) {
    // A blank early on the line, then one endless word: every wrap backs up to the blank and
    // moves the word, so its length decides what each wrap sends.
    std::string flood = "a ";
    for (int i = 0; i < 20'000; ++i)
        flood += char('a' + i % 26);
    flood += "\x1B";
    constexpr std::string_view ChatEnd = "\x1B\x1B[0;37m";
    std::string received;
    std::thread caller([&] { received = FloodAndRead(pair.CallerEnd(), flood, ChatEnd); });
    ForcedChat();
    LinkPushOutput();  // the door's next wait
    caller.join();
    EXPECT_TRUE(received.ends_with(ChatEnd));
    // Every key is echoed; a wrap moves at most a string[255] word to the next line, about 500
    // bytes for every 60 keys (an unbounded word would make it grow with the square).
    EXPECT_GT(received.size(), flood.size());
    EXPECT_LT(received.size(), flood.size() * 12);
    EXPECT_EQ(platform::Screen().Window(), (platform::Rect{0, 0, 24, 80}));
}

}  // namespace
