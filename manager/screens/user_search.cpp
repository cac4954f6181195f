// The search by name. The text is upper-cased, as the names that the door and the rename store
// are, and then matched exactly, letter case included: a name kept in lower case is not found.
// The offers are written on row 23, below the user editor's commands, each over the one before.
#include "manager/screens/user_search.h"

#include "manager/data/caller_file.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"

#include "common/upper_case.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

constexpr size_t SearchFieldLength = 50;
constexpr int OfferRow = 23;

enum class Offer { Accepted, Declined, Quit };

std::string AskSearchText() {
    WriteColored(LightGreen, "\r\n\r\nText To Search : ");
    platform::TextColor(White);
    std::string text;
    EditField(text, SearchFieldLength);
    return UpperCase(text);
}

Offer OfferCaller(std::string_view name) {
    platform::GotoXY(1, OfferRow);
    platform::ClrEol();
    WriteColored(LightGray, "Found: ");
    WriteColored(DarkGray, "[");
    platform::TextColor(Yellow);
    platform::ConsoleWriteGlyphs(name);
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, " Correct? ");
    WriteColored(DarkGray, "[");
    WriteColored(White, "No");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
    for (;;) {
        // An extended key arrives whole, so its scan code can never pass for a letter.
        const uint8_t typed = platform::ReadBiosKey().character;
        if (typed == 'Y' || typed == 'y') {
            WriteColored(White, "Yes");
            return Offer::Accepted;
        }
        if (typed == '\r' || typed == 'N' || typed == 'n') {
            WriteColored(White, "No");
            return Offer::Declined;
        }
        if (typed == 'Q' || typed == 'q') {
            WriteColored(White, "Quit");
            return Offer::Quit;
        }
    }
}

}  // namespace

int64_t SearchUsers(int64_t current) {
    const std::string text = AskSearchText();
    if (text.empty()) return 0;
    const int64_t records = Session().CallerFile.Count();
    for (int64_t position = 0; position < records; ++position) {
        ReadWorkingCaller(position);
        if (Session().WorkingCaller.Name.Text().find(text) == std::string_view::npos) continue;
        const Offer offer = OfferCaller(Session().WorkingCaller.Name.Text());
        if (offer == Offer::Accepted) return position;
        if (offer == Offer::Quit) break;
    }
    return current;
}
