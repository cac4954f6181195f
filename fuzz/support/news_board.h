// The door's news files compiled as a fuzz target's last step, for a board that the target has
// filled with the input: the board's name fixed, the progress shown nowhere.
#pragma once

#include "common/data_files.h"
#include "common/news_files.h"
#include "support/workspace.h"

#include <cstdint>
#include <span>

inline void CompileNewsQuietly() {
    NewsProgress silent;
    CompileNewsFiles("Cedar Hollow BBS", silent);
}

// KIVQWK.CFG with the area switch on: the news carry the QWK area reference when KIVQWK.DAT is there.
inline void WriteQwkAreaSwitchOn() {
    WriteWorkspaceFile(QwkConfigFileName, std::span(reinterpret_cast<const uint8_t*>("1\r\n"), 3));
}
