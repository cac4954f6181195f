// What the code under test writes to standard error, for in-process checks: while the capture
// lives, descriptor 2 is a file of its own; Text() gives back what arrived so far.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

class StandardErrorCapture {
public:
    StandardErrorCapture() {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        std::fclose(m_file);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    std::string Text() {
        std::fflush(stderr);
        std::string text;
        char buffer[4096];
        for (off_t offset = 0;;) {
            const ssize_t count = pread(fileno(m_file), buffer, sizeof buffer, offset);
            if (count <= 0) return text;
            text.append(buffer, size_t(count));
            offset += count;
        }
    }

private:
    int m_saved = -1;
    FILE* m_file = nullptr;
};
