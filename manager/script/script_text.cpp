// Reading, wrapping and storing a script's bulletin text.
#include "manager/script/script_text.h"

#include "manager/data/exchange_file.h"
#include "manager/script/script_commands.h"

#include "common/records.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/text_file.h"
#include "platform/screen/control_characters.h"
#include "platform/text/host_text.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Far more than a bulletin holds (199 lines of 74 characters): a text this large is not one.
constexpr size_t MaxTextBytes = 1024 * 1024;

// The whole text as Import takes a file through Tessun: UTF-8 and TABs as a Linux editor saves
// them become CP437 and blanks, and 0xFF is left out. Refused when it cannot be read, is too
// large to be a bulletin, or is not text.
std::string ReadText(const std::string& source) {
    std::string text =
        ReadScriptInput(source, MaxTextBytes, "a bulletin holds 199 lines of 74 characters");
    text = platform::HostTextToCp437(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // Tessun drops the byte 0xFF as it loads a file, so an imported text never holds one.
    std::erase(text, '\xFF');
    for (size_t at = 0; at < text.size(); ++at) {
        const uint8_t byte = uint8_t(text[at]);
        if (platform::control::IsControlCharacter(byte) && byte != '\n' && byte != '\r')
            RefuseRequest(ScriptInputName(source) + " holds control character " +
                          std::to_string(byte) + " at byte " + std::to_string(at) +
                          ": a bulletin is plain text");
    }
    return text;
}

// The lines of a text with CR LF, LF or CR line ends; a line end at the very end starts no line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

// A line in pieces of at most 74 characters, each broken at the last blank that lets it fit
// (the blanks at the break dropped); a word longer than a line is split at the 74th character.
void AppendWrapped(std::vector<std::string>& lines, std::string_view line) {
    while (line.size() > BulletinLineLength) {
        const size_t blank = line.substr(0, BulletinLineLength + 1).find_last_of(' ');
        const size_t piece_end =
            blank == std::string_view::npos || blank == 0 ? BulletinLineLength : blank;
        std::string_view piece = line.substr(0, piece_end);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        lines.emplace_back(piece.empty() ? line.substr(0, piece_end) : piece);
        line.remove_prefix(piece_end);
        if (piece_end == blank)
            while (!line.empty() && line.front() == ' ')
                line.remove_prefix(1);
    }
    lines.emplace_back(line);
}

}  // namespace

std::string ScriptInputName(const std::string& source) {
    return source == "-" ? "standard input" : source;
}

std::string ReadScriptInput(const std::string& source, size_t max_bytes,
                            std::string_view why_too_large) {
    std::string bytes;
    std::array<uint8_t, 64 * 1024> buffer;
    const auto take = [&](size_t got) {
        bytes.append(reinterpret_cast<const char*>(buffer.data()), got);
        if (bytes.size() > max_bytes)
            RefuseRequest(ScriptInputName(source) + " is larger than " +
                          std::to_string(max_bytes / (1024 * 1024)) +
                          " MB: " + std::string(why_too_large));
    };
    platform::ByteFileReader file;
    if (!(source == "-" ? file.TryOpenStandardInput() : file.TryOpen(source)))
        RefuseRequest("cannot read the text file " + source +
                      ": give a readable text file, or - for standard input");
    for (size_t got; (got = file.Read(buffer)) > 0;)
        take(got);
    file.Close();
    return bytes;
}

void TakeScriptText(const std::string& source) {
    const std::string text = ReadText(source);
    std::vector<std::string> lines;
    for (const std::string_view line : LinesOf(text))
        AppendWrapped(lines, line);
    if (lines.size() > MaxBulletinTextLines)
        RefuseRequest(
            ScriptInputName(source) + " gives " + std::to_string(lines.size()) +
            " lines of at most 74 characters (longer lines wrapped): a bulletin holds at most 199");
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    platform::TextFileReader reader;
    reader.OpenBytes(joined, source);
    TextCut cut;
    if (ReadBulletinText(reader, true, cut))
        RefuseRequest(
            "a line of the text reads \"/a\", which marks an abandoned text: change that line");
}
