// The QWK area reference that can head both news files: a header naming the BBS, then the
// board's message areas from KIVQWK.DAT in two columns, each entry "N. FILENAME name", so that
// a caller reading a QWK packet knows which conference number is which area.
#pragma once

#include "common/news_text.h"
#include "common/records.h"

#include <span>
#include <string>
#include <string_view>

enum class AreaColumn { Left, Right };

// The area name without the BBS's colour codes (a caret or an at sign and the character after
// it, a bar and the two characters after it), after one leading blank; at most 24 characters.
std::string AreaNameField(std::string_view area_name);

void AppendAreaHeader(NewsText& text, std::string_view bbs_name);
void AppendAreaEntry(NewsText& text, const QwkAreaRecord& area, AreaColumn column);
// The header and one entry per area in file order, alternating columns from the left; a last
// entry in the left column has its line ended.
void AppendAreaReference(NewsText& text, std::string_view bbs_name,
                         std::span<const QwkAreaRecord> areas);
