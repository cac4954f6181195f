// The drop files that real BBSes wrote for one caller, kept byte for byte in tests/support/hosts/
// (one folder per BBS and mode: wwiv-stdio, magicka-stdio, synchronet-stdio, synchronet-socket).
#pragma once

#include "support/temporary_directory.h"

#include <string>
#include <string_view>

#ifndef SUITE_SOURCE_DIR
#error "host_files.h needs SUITE_SOURCE_DIR, the top of the source tree"
#endif

// The bytes of the file the host wrote, under the name it wrote it.
inline std::string HostFile(std::string_view host, std::string_view name) {
    return ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/tests/support/hosts/" +
                         std::string(host) + "/" + std::string(name));
}
