// A chunked pass over a typed file's records; see record_pass.h.
#include "platform/dos/record_pass.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr size_t ChunkBytes = 1024 * 1024;

}  // namespace

void ForEachChunk(const TypedFile& file,
                  const std::function<bool(int64_t, std::span<uint8_t>)>& visit) {
    const size_t record_size = file.RecordSize();
    const int64_t records_per_read = int64_t(std::max<size_t>(1, ChunkBytes / record_size));
    const int64_t count = file.Count();
    std::vector<uint8_t> chunk(size_t(std::min(records_per_read, count)) * record_size);
    for (int64_t first = 0; first < count; first += records_per_read) {
        const std::span<uint8_t> records(
            chunk.data(), size_t(std::min(records_per_read, count - first)) * record_size);
        file.Read(first, records);
        if (!visit(first, records)) return;
    }
}

std::optional<int64_t> FindRecord(
    const TypedFile& file, const std::function<bool(int64_t, std::span<const uint8_t>)>& wanted) {
    const size_t record_size = file.RecordSize();
    std::optional<int64_t> found;
    ForEachChunk(file, [&](int64_t first, std::span<uint8_t> records) {
        for (size_t offset = 0; offset < records.size(); offset += record_size) {
            const int64_t position = first + int64_t(offset / record_size);
            if (wanted(position, records.subspan(offset, record_size))) {
                found = position;
                return false;
            }
        }
        return true;
    });
    return found;
}

void ForEachRecord(const TypedFile& file,
                   const std::function<void(int64_t, std::span<const uint8_t>)>& visit) {
    FindRecord(file, [&](int64_t position, std::span<const uint8_t> bytes) {
        visit(position, bytes);
        return false;
    });
}

}  // namespace platform
