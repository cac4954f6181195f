#include "platform/text/visible_text.h"

#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

#include <cstdint>
#include <cstdio>
#include <span>

namespace platform {
namespace {

bool IsControl(char32_t code_point) {
    return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

void AppendEscape(std::string& text, char32_t control) {
    char escape[8];
    std::snprintf(escape, sizeof escape, control < 0x80 ? "\\x%02x" : "\\u%04x", unsigned(control));
    text += escape;
}

}  // namespace

std::string VisibleUtf8(std::string_view text) {
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::string visible;
    visible.reserve(text.size());
    for (size_t at = 0; at < bytes.size();) {
        const Utf8Step step = DecodeUtf8(bytes.subspan(at));
        if (step.status != Utf8Step::Complete) {
            AppendUtf8(visible, Cp437Glyph(bytes[at]));
            ++at;
        } else if (IsControl(step.code_point)) {
            AppendEscape(visible, step.code_point);
            at += step.used;
        } else {
            visible.append(text.substr(at, step.used));
            at += step.used;
        }
    }
    return visible;
}

}  // namespace platform
