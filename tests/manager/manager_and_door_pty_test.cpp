// build/bin/morvek and build/bin/kivota taking turns on one board directory under a
// pseudo-terminal, as a sysop works between callers: a bulletin deleted in the manager is gone
// from the door and from its news file, undeleted it is shown again, a changed tag keeps or clears
// the callers' marks as the sysop chose, a colour changed in the manager is the colour the door
// draws with, and a Linux text file imported through Tessun is a page like any other.
#include "manager_fixture.h"

#include "support/pty_program.h"

#include <functional>

namespace {

using support::PtyProgram;

constexpr std::string_view MenuBottomLine = "[ Tested With Renegade 7.17 ]";
constexpr std::string_view PagePrompt = "[R]e-Display [ENTER] Next";
constexpr int TitleRow = 4;  // 0-based: the door's page has no tag row

// A title row of the door's page as the terminal shows it: 0xDC, 0xB3, a blank, the title, a
// blank and 0xB3.
constexpr std::string_view TitleRowStart = "\u2584\u2502 ";
std::string TitleRowText(std::string_view title) {
    return std::string(TitleRowStart) + std::string(title) + " \u2502";
}

class ManagerAndDoor : public testing::Test {
protected:
    ManagerAndDoor() {
        WriteFileBytes(directory.PathOf("KIVOTA.CTL"),
                       "BBSNAME The Test Board\r\nBBSTYPE SYSOP\r\n");
        BulletinRecord rules = Bulletin(1, 0, "House Rules", {"Be kind."});
        rules.EveryLogon = 1;
        WriteFileBytes(directory.PathOf("KIVOTA.DAT"),
                       EncodeBulletins({rules, Bulletin(1, 1, "Party Friday", {"Bring snacks."})}));
    }

    std::unique_ptr<PtyProgram> Start(std::string program,
                                      std::vector<std::string> arguments = {}) {
        return std::make_unique<PtyProgram>(
            std::move(program), support::PtyOptions{.arguments = std::move(arguments),
                                                    .working_directory = directory.Path()});
    }

    // One local call; the title rows of the pages shown, each acknowledged with Enter. A page
    // counts once its prompt, the last thing drawn, stands under a title row (the box's shadow
    // and left edge first) other than the last one.
    std::vector<std::string> Call(const std::function<void()>& at_first_page = {}) {
        auto kivota = Start("kivota", {"/N1"});
        constexpr std::string_view Goodbye = "Returning To The Test Board ...";
        std::vector<std::string> titles;
        std::string title;
        for (;;) {
            const bool drawn = kivota->WaitUntil([&] {
                const std::string screen = kivota->ScreenText();
                return screen.find(Goodbye) != std::string::npos ||
                       (screen.find(PagePrompt) != std::string::npos &&
                        kivota->RowText(TitleRow).starts_with(TitleRowStart) &&
                        support::TrimRight(kivota->RowText(TitleRow)) != title);
            });
            if (!drawn || kivota->ScreenText().find(Goodbye) != std::string::npos) break;
            title = support::TrimRight(kivota->RowText(TitleRow));
            titles.push_back(title);
            m_last_title_attribute = kivota->CellAt(TitleRow, 3).PcAttribute();
            if (titles.size() == 1 && at_first_page) at_first_page();
            kivota->SendKey(VTERM_KEY_ENTER);
        }
        EXPECT_EQ(kivota->WaitForExit(), 0);
        return titles;
    }

    // Morvek from its menu: a screen's key, then for each step a text to wait for and the keys
    // to type at it; at the end back at the menu with the count of live bulletins.
    void Manage(std::string_view menu_key,
                const std::vector<std::pair<std::string_view, std::string>>& steps,
                int live_after) {
        auto morvek = Start("morvek");
        ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
        morvek->SendText(menu_key);
        for (const auto& [wait_for, typed] : steps) {
            ASSERT_TRUE(morvek->WaitForText(wait_for)) << morvek->ScreenText();
            morvek->SendText(typed);
        }
        ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [" + std::to_string(live_after) + "]"))
            << morvek->ScreenText();
        morvek->SendText("q");
        EXPECT_EQ(morvek->WaitForExit(), 0);
    }

    // A screen that chooses a bulletin by number and asks one question.
    void Manage(std::string_view menu_key, std::string_view wait_for, std::string_view number,
                std::string_view question, std::string_view answer, int live_after) {
        Manage(menu_key, {{wait_for, std::string(number) + "\r"}, {question, std::string(answer)}},
               live_after);
    }

    // The tag editor on bulletin 1, confirmed.
    void ChangeTag(std::string_view new_tag, std::string_view review) {
        Manage("3",
               {{"Bulletin Number? [Quit]:", "1\r"},
                {"Enter New Tag? [Quit]:", std::string(new_tag) + "\r"},
                {"Make Users Re-View This Bulletin? [No]:", std::string(review)},
                {"Are Your Sure? [No]:", "y"}},
               2);
    }

    std::vector<UserRecord> Callers() const {
        return DecodeUsers(ReadFileBytes(directory.PathOf("KIVOTA.USR")));
    }

    std::string NewsFile() const { return ReadFileBytes(directory.PathOf("KIVOTA.ASC")); }

    TemporaryDirectory directory;
    uint8_t m_last_title_attribute = 0;
};

TEST_F(ManagerAndDoor, DeletedBulletinIsGoneFromTheDoorUntilUndeleted) {
    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules"), TitleRowText("Party Friday")}));

    Manage("8", "Delete News Bulletin", "1", "Are Your Sure? [No]:", "y", 1);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].SeenTags[1], EmptySlot)
        << "the caller's mark of the deleted bulletin is cleared";

    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules")}));
    EXPECT_NE(NewsFile().find("House Rules"), std::string::npos);
    EXPECT_EQ(NewsFile().find("Party Friday"), std::string::npos);

    Manage("9", "Un-Delete News Bulletin", "1", "Are Your Sure? [Yes]:", "\r", 2);
    EXPECT_EQ(DecodeBulletins(ReadFileBytes(directory.PathOf("KIVOTA.DAT")))[1].Tag, 1);

    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules"), TitleRowText("Party Friday")}));
    EXPECT_NE(NewsFile().find("Party Friday"), std::string::npos);
}

// "Party Friday" (position 1, tag 1) read on the first call, then given a new tag: with re-view
// No the caller's mark follows the tag and the door passes the bulletin over; with Yes the mark
// is emptied and the door shows it again.
TEST_F(ManagerAndDoor, ChangedTagKeepsTheBulletinReadUnlessCallersMustReViewIt) {
    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules"), TitleRowText("Party Friday")}));
    ASSERT_EQ(Callers().size(), 1u);
    EXPECT_EQ(Callers()[0].SeenTags[1], 1);

    ChangeTag("5", "n");
    EXPECT_EQ(DecodeBulletins(ReadFileBytes(directory.PathOf("KIVOTA.DAT")))[1].Tag, 5);
    EXPECT_EQ(Callers()[0].SeenTags[1], 5);
    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules")}))
        << "shown at every logon, the other one read";

    ChangeTag("6", "y");
    EXPECT_EQ(DecodeBulletins(ReadFileBytes(directory.PathOf("KIVOTA.DAT")))[1].Tag, 6);
    EXPECT_EQ(Callers()[0].SeenTags[1], EmptySlot);
    EXPECT_EQ(Call(), (std::vector{TitleRowText("House Rules"), TitleRowText("Party Friday")}));
    EXPECT_EQ(Callers()[0].SeenTags[1], 6) << "acknowledged again, under its new tag";
}

// The sysop sets slot 50 of the caller in the user editor while a call is under way, and the
// other way round: the call runs while the user editor shows the caller's record drawn before
// it. Either way both the sysop's slot and the call's marks are kept.
TEST_F(ManagerAndDoor, ACallAndTheUserEditorKeepEachOthersChanges) {
    auto set_slot_50 = [](PtyProgram& morvek) {
        morvek.SendText("e");
        ASSERT_TRUE(morvek.WaitForText("Tag Number :"));
        morvek.SendText("50\r");
        ASSERT_TRUE(morvek.WaitForText("New Tag"));
        morvek.SendText("77\r");
        ASSERT_TRUE(morvek.WaitForText("Are Your Sure? [No]:"));
        morvek.SendText("y");
        ASSERT_TRUE(morvek.WaitUntil([&] {
            return morvek.ScreenText().find(" 50:  77") != std::string::npos;
        })) << morvek.ScreenText();
        morvek.SendText("q");
        ASSERT_TRUE(morvek.WaitForText(MenuBottomLine));
        morvek.SendText("q");
        EXPECT_EQ(morvek.WaitForExit(), 0);
    };
    auto open_user_editor = [this] {
        auto morvek = Start("morvek");
        EXPECT_TRUE(morvek->WaitForText(MenuBottomLine));
        morvek->SendText("4");
        EXPECT_TRUE(morvek->WaitForText("[User record 1 of 1]"));
        return morvek;
    };
    auto expect_both_kept = [this](std::string_view order) {
        ASSERT_EQ(Callers().size(), 1u) << order;
        EXPECT_EQ(Callers()[0].SeenTags[0], 0) << order;
        EXPECT_EQ(Callers()[0].SeenTags[1], 1) << order;
        EXPECT_EQ(Callers()[0].SeenTags[49], 77) << order;
    };
    auto forget_the_marks = [this] {
        UserRecord caller = Callers().at(0);
        caller.SeenTags.fill(EmptySlot);
        WriteFileBytes(directory.PathOf("KIVOTA.USR"), EncodeUsers({caller}));
    };
    ASSERT_EQ(Call().size(), 2u);

    forget_the_marks();
    EXPECT_EQ(Call([&] { set_slot_50(*open_user_editor()); }).size(), 2u);
    expect_both_kept("the sysop's change during the call");

    forget_the_marks();
    auto morvek = open_user_editor();
    EXPECT_EQ(Call().size(), 2u);
    set_slot_50(*morvek);
    expect_both_kept("the call while the user editor showed the record");
}

TEST_F(ManagerAndDoor, TheDoorDrawsWithTheColoursSetInTheManager) {
    auto morvek = Start("morvek");
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("B");
    ASSERT_TRUE(morvek->WaitForText("[Command]:"));
    morvek->SendText("A");
    ASSERT_TRUE(morvek->WaitForText(" Quit & Save"));
    // Title Text from the door's white (15) three steps on: 0, 1, 2 (green).
    morvek->SendText("EEE");
    ASSERT_TRUE(morvek->WaitUntil([&] { return morvek->CellAt(4, 3).PcAttribute() == 0x02; }))
        << int(morvek->CellAt(4, 3).PcAttribute());
    morvek->SendText("Q");
    ASSERT_TRUE(morvek->WaitForText(" B.  Reset Colors To Default"));
    morvek->SendText("Q");
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(directory.PathOf("KIVOTA.CLR")),
              std::string("\x0A\0\x0F\0\x09\0\x01\0\x02\0\x0E\0\x00\0\x0D\0", 16));

    EXPECT_EQ(Call().size(), 2u);
    EXPECT_EQ(m_last_title_attribute, 0x02);
}

// A file from a Linux editor, UTF-8 with TABs, imported through Tessun: the caller's page shows
// its CP437 characters, with the TABs as blanks, inside the box.
TEST_F(ManagerAndDoor, AnImportedLinuxTextFileIsShownInsideTheBox) {
    WriteFileBytes(directory.PathOf("news.txt"),
                   "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x93 tonight\n\tTAB\tstops\there\n");
    auto morvek = Start("morvek");
    ASSERT_TRUE(morvek->WaitForText(MenuBottomLine));
    morvek->SendText("6");
    ASSERT_TRUE(morvek->WaitForText("[Filename]:"));
    morvek->SendText("news.txt\r");
    ASSERT_TRUE(morvek->WaitForText("[Title]:"));
    morvek->SendText("Linux News\r");
    ASSERT_TRUE(morvek->WaitForText("End With 5 Second Delay? [No]:"));
    morvek->SendText("\r");
    ASSERT_TRUE(morvek->WaitForText("Display Once To Each Caller? [Yes]:"));
    morvek->SendText("\r");
    ASSERT_TRUE(morvek->WaitForText("TAB     stops   here")) << morvek->ScreenText();
    morvek->SendFunctionKey(1);
    ASSERT_TRUE(morvek->WaitForText("Bulletins In Record [3]")) << morvek->ScreenText();
    morvek->SendText("q");
    EXPECT_EQ(morvek->WaitForExit(), 0);

    const auto boxed = [](std::string_view left, std::string_view text, size_t columns) {
        return std::string(left) + "\u2502 " + std::string(text) + std::string(74 - columns, ' ') +
               " \u2502";
    };
    const std::string page[] = {boxed("\u2584", "Café crème ? tonight", 20),
                                boxed("\u2588", "        TAB     stops   here", 28)};
    constexpr int FirstTextRow = 9;  // 0-based, under the title box, its shadow and a blank row
    auto kivota = Start("kivota", {"/N1"});
    for (const std::string_view earlier : {"Be kind.", "Bring snacks."}) {
        ASSERT_TRUE(kivota->WaitUntil([&] {
            return kivota->TrimmedRow(FirstTextRow).find(earlier) != std::string::npos;
        })) << kivota->ScreenText();
        kivota->SendKey(VTERM_KEY_ENTER);
    }
    EXPECT_TRUE(kivota->WaitUntil([&] {
        return kivota->TrimmedRow(TitleRow) == TitleRowText("Linux News") &&
               kivota->TrimmedRow(FirstTextRow) == page[0] &&
               kivota->TrimmedRow(FirstTextRow + 1) == page[1] &&
               kivota->TrimmedRow(FirstTextRow + 2).starts_with("\u2588\u2514");
    })) << kivota->ScreenText();
    kivota->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(kivota->WaitForExit(), 0);
}

}  // namespace
