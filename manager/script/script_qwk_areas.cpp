// --qwk-areas: KIVQWK.DAT, the QWK area list of the news files' area reference, from plain
// lines "NUMBER NAME" (a TAB and the area's file name may follow the name), for a BBS whose
// message bases are not Renegade's MBASES.DAT. The records are the ones the Renegade screen
// writes for the same areas, in the same order, and the list replaces the old one whole. Every
// line is checked before anything is written; a bad one is refused with its line number.
#include "manager/data/qwk_area_order.h"
#include "manager/script/script_commands.h"
#include "manager/script/script_text.h"

#include "common/data_files.h"
#include "platform/dos/text_file.h"
#include "platform/screen/control_characters.h"
#include "platform/text/host_text.h"

#include <charconv>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace {

// A board's whole area list is far smaller: 10,000 areas of 40 characters are 0.5 MB.
constexpr size_t MaxListBytes = 16 * 1024 * 1024;
constexpr size_t AreaNameLength = 40;
constexpr size_t AreaFileNameLength = 8;

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

class AreaListReader {
public:
    explicit AreaListReader(std::string source) : m_source(std::move(source)) {}

    std::vector<QwkAreaRecord> Read(std::string_view text) {
        std::vector<QwkAreaRecord> areas;
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
            ++m_line_number;
            const std::string_view line = Trimmed(text.substr(start, end - start));
            if (!line.empty()) areas.push_back(Area(line));
            start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        }
        if (areas.empty())
            RefuseRequest(
                ScriptInputName(m_source) +
                " names no area: give lines \"NUMBER NAME\"; KIVQWK.DAT is left as it was");
        return areas;
    }

private:
    [[noreturn]] void Refuse(const std::string& why) const {
        RefuseRequest("line " + std::to_string(m_line_number) + " of " + ScriptInputName(m_source) +
                      ": " + why);
    }

    QwkAreaRecord Area(std::string_view line) {
        const size_t number_end = std::min(line.find_first_of(" \t"), line.size());
        unsigned number = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + number_end, number);
        if (error != std::errc() || end != line.data() + number_end || number > 0xFFFF)
            Refuse(
                "\"" + std::string(line.substr(0, number_end)) +
                "\" is not a QWK conference number from 0 to 65535 (lines read \"NUMBER NAME\")");
        if (const auto [earlier, fresh] = m_first_line_of.emplace(number, m_line_number); !fresh)
            Refuse("area number " + std::to_string(number) + " is given already on line " +
                   std::to_string(earlier->second));
        const std::string_view rest = Trimmed(line.substr(number_end));
        const size_t tab = rest.find('\t');
        QwkAreaRecord area;
        area.QwkNumber = uint16_t(number);
        area.AreaName.SetText(Field(Trimmed(rest.substr(0, tab)), "name", AreaNameLength));
        if (tab != std::string_view::npos)
            area.AreaFileName.SetText(
                Field(Trimmed(rest.substr(tab)), "file name", AreaFileNameLength));
        return area;
    }

    // A name as the BBS gives it, UTF-8 or CP437, in CP437.
    std::string Field(std::string_view given, std::string_view what, size_t longest) const {
        const std::string field = platform::HostTextToCp437(
            std::span(reinterpret_cast<const uint8_t*>(given.data()), given.size()));
        if (field.empty() && what == "name")
            Refuse("the area has no name (lines read \"NUMBER NAME\")");
        for (const char c : field)
            if (platform::control::IsControlCharacter(uint8_t(c)))
                Refuse("the " + std::string(what) + " holds a control character: give plain text");
        if (field.size() > longest)
            Refuse("the " + std::string(what) + " has " + std::to_string(field.size()) +
                   " characters: an area's " + std::string(what) + " holds at most " +
                   std::to_string(longest));
        return field;
    }

    const std::string m_source;
    size_t m_line_number = 0;
    std::map<unsigned, size_t> m_first_line_of;
};

}  // namespace

void BuildQwkAreas(const ScriptRequest& request) {
    const std::string& source = request.values[0];
    const std::string text = ReadScriptInput(source, MaxListBytes, "an area list is far smaller");
    const std::vector<QwkAreaRecord> areas = AreaListReader(source).Read(text);
    RequireWritable({"."});
    platform::ReplacementFile area_file(QwkAreaFileName);
    for (const QwkAreaRecord& area : InQwkOrder(areas))
        area_file.Write(EncodeQwkAreaRecord(area));
    area_file.Commit();
    WriteOutput("wrote " + std::to_string(areas.size()) + " areas to KIVQWK.DAT\n");
}
