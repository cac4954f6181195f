// The global tag tools. After a confirmation question, the key that answered it decides where
// the sysop goes: Enter (the default, No) leaves the tools for the user editor, a letter (Y, y,
// N or n) brings the tools' menu back.
#include "manager/screens/global_tag_options.h"

#include "manager/data/caller_file.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/key_wait.h"
#include "manager/prompts/number_prompt.h"
#include "manager/prompts/prompts.h"
#include "common/every_caller.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <functional>
#include <optional>
#include <string>

using namespace platform::pc_color;

namespace {

enum class Next { Menu, Leave };

void DrawMenu() {
    platform::ClrScr();
    for (const auto& [key, text] :
         {std::pair{"1", "] Reset Tags, "}, {"2", "] Change Tag, "}, {"Q", "] Quit : "}}) {
        WriteColored(LightBlue, "[");
        WriteColored(White, key);
        WriteColored(LightBlue, text);
    }
    platform::TextColor(White);
}

// Every record the user editor counted is changed; the user editor's file is opened again on
// the new KIVOTA.USR.
void ChangeCountedCallers(int64_t record_count, const std::function<void(UserRecord&)>& change) {
    platform::ConsoleWriteLn();
    WriteColored(Blink + White, "Processing...");
    ChangeEveryCaller(record_count, change);
    ReopenCallerFile();
}

Next AfterConfirmation(const YesNoAnswer& answer) {
    return answer.by_enter ? Next::Leave : Next::Menu;
}

Next OfferReset(int64_t record_count) {
    platform::ConsoleWriteLn();
    const YesNoAnswer answer = AskYesNoAnswer("Are Your Sure?", false);
    if (answer.yes) ResetAllTags(record_count);
    return AfterConfirmation(answer);
}

Next OfferSlotChange(int64_t record_count) {
    const std::optional<int> slot = AskThreeDigits(LightGreen, "\r\n\r\nTag Number : ");
    platform::ConsoleWriteLn();
    if (!slot || *slot < 1 || *slot > int(SeenTagSlots)) return Next::Menu;
    const std::optional<int> value =
        AskThreeDigits(LightGreen, "Tag " + std::to_string(*slot) + " = : ");
    if (!value) return Next::Menu;
    platform::ConsoleWriteLn();
    const YesNoAnswer answer = AskYesNoAnswer("Are Your Sure?", false);
    if (answer.yes) SetSlotForAll(record_count, *slot, int16_t(*value));
    return AfterConfirmation(answer);
}

}  // namespace

void ResetAllTags(int64_t record_count) {
    ChangeCountedCallers(record_count, [](UserRecord& caller) { caller.SeenTags.fill(EmptySlot); });
}

void SetSlotForAll(int64_t record_count, int slot, int16_t value) {
    ChangeCountedCallers(record_count,
                         [&](UserRecord& caller) { caller.SeenTags[size_t(slot - 1)] = value; });
}

void GlobalTagOptions(int64_t record_count, int64_t current_record) {
    Next next = Next::Menu;
    while (next == Next::Menu) {
        DrawMenu();
        const char key = ReadKeyAmong("12Qq\r");
        if (key == '1')
            next = OfferReset(record_count);
        else if (key == '2')
            next = OfferSlotChange(record_count);
        else
            next = Next::Leave;
    }
    ReadWorkingCaller(current_record);
}
