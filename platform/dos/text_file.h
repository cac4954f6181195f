// DOS text files. Writers end lines with CR LF and add nothing else. Readers take CR LF, LF,
// lone CR and any mix of them in one file as line ends, since BBS software on Linux writes
// LF-only or mixed files; no line ever holds a stray CR. Reading past the end gives empty
// lines. Failures are the stop on I/O errors, naming the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // Opens for reading; false (no stop) when the file cannot be opened. A directory is not a
    // file that can be opened.
    bool TryOpen(std::string_view dos_name);
    // Opens for reading or stops on the I/O error.
    void Open(std::string_view dos_name);
    // Reads text already in memory (standard input a script piped in, say) as it would read a
    // file of those bytes; name is for messages.
    void OpenBytes(std::string bytes, std::string_view name);
    void Close();

    bool AtEnd();
    // The next line without its line end, at most max_length bytes kept (the rest of a longer
    // line is skipped). Past the end: an empty line.
    std::string ReadLine(size_t max_length = 255);

private:
    std::FILE* m_file = nullptr;
    std::string m_name;
    std::string m_bytes;  // what OpenBytes reads from
};

class TextFileWriter {
public:
    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Creates (truncates) the file or stops on the I/O error.
    void Create(std::string_view dos_name);
    // Creates (truncates) the file; false, with the host's reason in why_not ("No such file or
    // directory"), when it cannot, for a name the sysop typed.
    bool TryCreate(std::string_view dos_name, std::string& why_not);
    // Opens for appending (created when missing) or stops on the I/O error.
    void Append(std::string_view dos_name);
    void Write(std::string_view cp437);
    void WriteLn(std::string_view cp437 = {});  // text, then CR LF
    void Close();

private:
    std::FILE* m_file = nullptr;
    std::string m_name;
};

// Writes a whole file under a temporary name in the same directory and renames it into place
// on Commit, so that no reader ever sees half a file. The new file gets the permissions of the
// one it replaces. Dropped without Commit, the temporary file is removed and the old file is
// untouched; a stop in between removes it too (see CreateFileBeside).
class ReplacementFile {
public:
    explicit ReplacementFile(std::string_view dos_name);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void Write(std::string_view bytes);
    void Write(std::span<const uint8_t> bytes);
    void WriteLn(std::string_view cp437 = {});
    void Commit();  // flush, fsync, rename; stops on the I/O error
    // For a file made only when missing: placed under its name unless another program has
    // made one meanwhile; false then, and the other file is kept as it is.
    bool CommitIfNew();

private:
    void Finish();  // flush, fsync, close; stops on the I/O error
    void Placed();
    void RemoveTemporary();

    std::FILE* m_file = nullptr;
    std::string m_final_path;
    std::string m_temporary_path;
    std::string m_name;
};

// The whole file replaced by bytes as ReplacementFile does it, for a write whose failure the
// program reports and goes on: false with the reason, the old file untouched and no temporary
// file left.
bool TryReplaceFile(std::string_view dos_name, std::string_view bytes, std::string& why_not);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(std::string_view dos_name, std::vector<uint8_t>& bytes);

}  // namespace platform
