// The live bulletins as one self-contained HTML5 page: each bulletin drawn as the caller's page
// looks (read mode and posted lines, title box, text box, shadows) in the board's colours, the
// CP437 characters as their Unicode glyphs, in a monospace font 80 columns wide, and the QWK
// area reference first when it is switched on. No scripts and nothing from outside the file;
// the text is text, so it can be selected and searched.
#pragma once

#include "common/records.h"

#include <span>
#include <string>
#include <string_view>

// The page is made in three parts, so that it is written as it is made, one bulletin at a time.
struct NewsPageContent {
    std::string_view bbs_name;
    ColorRecord colors;
    bool with_area_reference = false;
    std::span<const QwkAreaRecord> areas;
};

// From the document's start to the area reference, or to the heading when it is switched off.
std::string NewsPageHead(const NewsPageContent& content);
// One bulletin appended to html; a deleted one is left out.
void AppendNewsPageBulletin(std::string& html, const BulletinRecord& bulletin,
                            const ColorRecord& colors);
// The document's end.
std::string_view NewsPageEnd();
