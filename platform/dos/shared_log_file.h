// A text log that several processes append to, such as the call log that every node of a board
// writes: each line goes out in one write at the end of the file, under an advisory POSIX
// record lock (fcntl, also honoured over NFS) that the other writers wait for, so no two lines
// interleave. Opening names the reason when it fails; a failed append is reported, never a stop,
// since a log must not end the run it records. The log is read on the host, with tail and grep,
// not by a DOS program: lines are UTF-8 with every control shown as an escape (VisibleUtf8), and
// end with LF alone. Nothing here waits for a reader: the log is opened and written without
// blocking, so a FIFO that nobody reads (or whose reader has stopped taking lines) is a failure
// to report, never a door held before its call. A symbolic link is followed to the file it names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class SharedLogFile {
public:
    SharedLogFile() = default;
    ~SharedLogFile();
    SharedLogFile(const SharedLogFile&) = delete;
    SharedLogFile& operator=(const SharedLogFile&) = delete;
    // Moving hands the open file over; the log moved onto is closed first.
    SharedLogFile(SharedLogFile&& other) noexcept;
    SharedLogFile& operator=(SharedLogFile&& other) noexcept;

    // Opens (creating it when missing) the file a DOS or host name stands for, for appending.
    bool Open(std::string_view name, std::string& why_not);
    bool IsOpen() const { return m_descriptor >= 0; }
    // The line and LF, appended under the lock; false with the reason when it could not be
    // written whole.
    bool AppendLine(std::string_view line, std::string& why_not);
    void Close();

private:
    int m_descriptor = -1;
};

}  // namespace platform
