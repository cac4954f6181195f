// The RG data directory field of the QWK area reference screen: edited in place where the
// screen shows it, at column 27 of row 5, and kept in upper case as DOS paths are written.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t DataDirectoryFieldLength = 50;

void EditDataDirectory(std::string& data_directory);
