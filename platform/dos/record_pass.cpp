// A chunked pass over a typed file's records; see record_pass.h.
#include "platform/dos/record_pass.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr size_t ChunkBytes = 1024 * 1024;

}  // namespace

std::optional<int64_t> FindRecord(const TypedFile& file,
                                  const std::function<bool(int64_t, std::span<const uint8_t>)>& wanted) {
    const size_t record_size = file.RecordSize();
    const int64_t records_per_read = int64_t(std::max<size_t>(1, ChunkBytes / record_size));
    const int64_t count = file.Count();
    std::vector<uint8_t> chunk(size_t(std::min(records_per_read, count)) * record_size);
    for (int64_t first = 0; first < count; first += records_per_read) {
        const int64_t records = std::min(records_per_read, count - first);
        file.Read(first, std::span(chunk.data(), size_t(records) * record_size));
        for (int64_t record = 0; record < records; ++record)
            if (wanted(first + record, std::span(chunk.data() + size_t(record) * record_size, record_size)))
                return first + record;
    }
    return std::nullopt;
}

void ForEachRecord(const TypedFile& file, const std::function<void(int64_t, std::span<const uint8_t>)>& visit) {
    FindRecord(file, [&](int64_t position, std::span<const uint8_t> bytes) {
        visit(position, bytes);
        return false;
    });
}

}  // namespace platform
