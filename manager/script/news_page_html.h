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

struct NewsPageContent {
    std::string_view bbs_name;
    ColorRecord colors;
    std::span<const BulletinRecord> bulletins;  // deleted ones are left out
    bool with_area_reference = false;
    std::span<const QwkAreaRecord> areas;
};

std::string NewsPageHtml(const NewsPageContent& content);
