// The bulletin listing of both news files: a header naming the BBS, then one block per live
// bulletin with its posting date, its boxed title and its boxed text, closed by the credit.
#pragma once

#include "common/news_text.h"
#include "common/records.h"

#include <string_view>

// The credit that closes every bulletin block, below the "---" line.
constexpr std::string_view NewsCreditLine1 = "Compiled by Kivota 1.3, the news bulletin door.";
constexpr std::string_view NewsCreditLine2 = "Bulletins are posted with Morvek 1.3 by the sysop.";

// The header and the empty line after it.
void AppendListingHeader(NewsText& text, std::string_view bbs_name);
// One bulletin's block; a deleted bulletin (Active 0) adds nothing.
void AppendBulletinBlock(NewsText& text, const BulletinRecord& bulletin);
