// The shared data files under their locks; see board_file.h.
#include "common/board_file.h"

#include <algorithm>
#include <cerrno>
#include <vector>

BoardFile::BoardFile(std::string_view dos_name, size_t record_size)
    : m_name(dos_name), m_record_size(record_size) {}

bool BoardFile::OpenToRead() {
    if (!m_file.TryOpen(m_name, m_record_size, platform::TypedFile::Mode::Read)) {
        if (errno == ENOENT) return false;
        m_file.Open(m_name, m_record_size,
                    platform::TypedFile::Mode::Read);  // the stop, with its reason
    }
    // The lock follows a file that has replaced the one opened; a file deleted meanwhile leaves
    // nothing open.
    m_file.LockShared();
    return m_file.IsOpen();
}

void BoardFile::OpenToReadOrStop() {
    while (!OpenToRead())
        m_file.Open(m_name, m_record_size,
                    platform::TypedFile::Mode::Read);  // stops when still missing
}

bool BoardFile::OpenToChange(bool create) {
    const auto mode =
        create ? platform::TypedFile::Mode::OpenOrCreate : platform::TypedFile::Mode::ReadWrite;
    if (!m_file.TryOpen(m_name, m_record_size, mode)) {
        if (errno == ENOENT && !create) return false;
        m_file.Open(m_name, m_record_size, mode);
    }
    m_file.LockExclusive();
    return m_file.IsOpen();
}

void BoardFile::ReadUnderLock(int64_t position, std::span<uint8_t> into) const {
    m_file.LockSharedWhereOpen();
    m_file.Read(position, into);
    m_file.Unlock();
}

void BoardFile::Unlock() { m_file.Unlock(); }

bool BoardFile::LockAgainToChange() {
    if (!m_file.IsOpen()) return false;
    if (m_file.LockExclusive()) return true;
    m_file.Close();
    return false;
}

bool BoardFile::StillHolds(int64_t position, std::span<const uint8_t> bytes) const {
    if (!m_file.IsOpen() || position < 0 || position >= m_file.Count()) return false;
    std::vector<uint8_t> on_disk(bytes.size());
    m_file.Read(position, on_disk);
    return std::ranges::equal(on_disk, bytes);
}
