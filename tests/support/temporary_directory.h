// A fresh directory for a test, made the current directory for its lifetime (the programs keep
// their data files in the current directory), removed with everything in it afterwards; and
// whole-file reads and writes for fixtures and expectations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    std::string m_path;
    std::string m_previous_directory;
};

// The bytes are written as they are (binary), creating or truncating the file.
void WriteFileBytes(const std::string& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
bool PathExists(const std::string& path);
// The names of the entries in a directory, sorted (what a program left behind).
std::vector<std::string> FileNamesIn(const std::string& directory);
