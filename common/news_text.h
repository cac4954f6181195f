// The two news files side by side while they are composed: KIVOTA.ASC, plain CP437 text, and
// KIVOTA.ANS, the same text with fixed ANSI colour sequences. Both end their lines with CR LF.
// The colours of the news files never come from KIVOTA.CLR: QWK readers show them as they are.
// The appends are inline: a full board composes some 40 MB through them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct NewsText {
    std::string asc;
    std::string ans;

    // The same bytes to both files.
    void Append(std::string_view both) {
        asc += both;
        ans += both;
    }
    void Append(char both) {
        asc += both;
        ans += both;
    }
    // CR LF, count times, in both files.
    void EndLines(int count = 1) {
        for (int i = 0; i < count; ++i)
            Append("\r\n");
    }
    size_t Size() const { return asc.size() + ans.size(); }
    void Clear() {
        asc.clear();
        ans.clear();
    }
};

// The ANSI sequences of KIVOTA.ANS. Every colour starts with a reset (0), so each piece of the
// file stands on its own whatever came before it.
namespace news_ansi {
constexpr std::string_view BlackBackground = "\x1B[40m";
constexpr std::string_view ClearScreen = "\x1B[2J";
constexpr std::string_view Reset = "\x1B[0m";
constexpr std::string_view Blue = "\x1B[0;34m";            // shadow blocks and rules
constexpr std::string_view BrightBlue = "\x1B[0;1;34m";    // box lines and marks
constexpr std::string_view BrightCyan = "\x1B[0;1;36m";    // headlines, the BBS name, credits
constexpr std::string_view BrightGreen = "\x1B[0;1;32m";   // "Posted:"
constexpr std::string_view Bold = "\x1B[0;1m";             // the title
constexpr std::string_view BrightYellow = "\x1B[0;1;33m";  // text lines
constexpr std::string_view Cyan = "\x1B[0;36m";            // area names
}  // namespace news_ansi

// The CP437 characters the news files draw with.
namespace news_cp437 {
constexpr char AscRule = '\xF7';  // the double wavy rule of KIVOTA.ASC headers
constexpr char AnsRule = '\xF0';  // the triple bar rule of KIVOTA.ANS headers
constexpr char Square = '\xFE';
constexpr char MiddleDot = '\xFA';
constexpr char Horizontal = '\xC4';
constexpr char Vertical = '\xB3';
constexpr char TopLeft = '\xDA';
constexpr char TopRight = '\xBF';
constexpr char BottomLeft = '\xC0';
constexpr char BottomRight = '\xD9';
constexpr char LowerHalfBlock = '\xDC';
constexpr char FullBlock = '\xDB';
constexpr char UpperHalfBlock = '\xDF';
}  // namespace news_cp437
