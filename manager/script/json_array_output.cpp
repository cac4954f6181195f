// A JSON array written entry by entry; see json_array_output.h. In the whole array's dump each
// entry is its own dump indented one step (two spaces) further, entries apart by ",\n".
#include "manager/script/json_array_output.h"

#include <string>

void JsonArrayOutput::Add(const nlohmann::json& entry) {
    std::string indented = m_has_entries ? ",\n  " : "[\n  ";
    for (const char code : entry.dump(2)) {
        indented += code;
        if (code == '\n') indented += "  ";
    }
    m_output.Add(indented);
    m_has_entries = true;
}

void JsonArrayOutput::Finish() { m_output.Add(m_has_entries ? "\n]\n" : "[]\n"); }
