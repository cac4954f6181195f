// DOS files read and written as plain bytes, with no newline translation: a DOS program's
// file of char. Opening a file that is missing, unreadable or a directory (which DOS cannot open
// as a file) fails with no stop, so the caller decides what that means; once a file is open, a
// failed read or write is the stop on I/O errors, naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class ByteFileReader {
public:
    ByteFileReader() = default;
    ~ByteFileReader();
    ByteFileReader(const ByteFileReader&) = delete;
    ByteFileReader& operator=(const ByteFileReader&) = delete;

    bool TryOpen(std::string_view dos_name);
    // Standard input, read as a file is (a script's pipe, or the terminal up to Ctrl-D).
    bool TryOpenStandardInput();
    // Fills `into` with the next bytes, as many as there are; 0 at the end of the file. A FIFO,
    // pipe or terminal is waited for through the clock, so SIGTERM, SIGHUP and SIGINT (Ctrl-C)
    // end the program during the wait instead of being ignored until a writer comes.
    size_t Read(std::span<uint8_t> into);
    void Close();

private:
    void NoteWhetherReadsWait();

    int m_descriptor = -1;
    std::string m_name;
    bool m_reads_wait = false;  // not a regular file: a read may wait for a writer
};

class ByteFileWriter {
public:
    ByteFileWriter() = default;
    ~ByteFileWriter();
    ByteFileWriter(const ByteFileWriter&) = delete;
    ByteFileWriter& operator=(const ByteFileWriter&) = delete;

    // Creates the file or truncates it; false (no stop) when that fails.
    bool TryCreate(std::string_view dos_name);
    void Write(std::string_view bytes);
    // Closes the file; a write that the close reports as failed is the stop on I/O errors.
    void Close();

private:
    int m_descriptor = -1;
    std::string m_name;
};

}  // namespace platform
