// The two-line headline that opens each part of the news files: a rule of 80 characters that
// runs straight on (an 80-column reader wraps there) into a square, the BBS name, a dot and the
// part's name, closed by a square; then a second rule.
#pragma once

#include "common/news_text.h"

#include <string_view>

enum class HeadlineEnd { ResetColor, KeepColor };

// asc_name and ans_name are the part's name as each file spells it; first_line_end says whether
// the ANS file resets its colour at the end of the first line.
void AppendHeadline(NewsText& text, std::string_view bbs_name, std::string_view asc_name,
                    std::string_view ans_name, HeadlineEnd first_line_end);
