// The pieces of a bulletin page that the viewer and the colour configuration's sample draw
// alike, in the colours of a ColorRecord: the statistics lines, the edges and shadows of the
// title box and of the 79-column text box, and the start of a row inside a box. Each piece is
// written at the cursor and, unless said otherwise, ends its row with a line end. The boxes stand on black; what the two screens put inside them differs.
#pragma once

#include "common/records.h"

#include <cstddef>
#include <string_view>

// The label in StatsDescription, the value in Stats: "  Read: Every Logon".
void WriteStatsLine(const ColorRecord& colors, std::string_view label, std::string_view value);

// The top edge of a box as wide as a title of title_length characters and a blank either side.
void WriteTitleBoxTop(const ColorRecord& colors, size_t title_length);
// Its bottom edge with the shadow beside it, and the shadow row under it.
void WriteTitleBoxBottom(const ColorRecord& colors, size_t title_length);

void WriteTextBoxTop(const ColorRecord& colors);
void WriteTextBoxBottom(const ColorRecord& colors);

// The shadow beside a box's inner row (its upper half on the first row, a full block below)
// and the box's left edge; no line end.
void WriteBoxRowStart(const ColorRecord& colors, bool first_row);
