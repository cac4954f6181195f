// A pass over the records of an open typed file in file order, read about 1 MiB at a time: one
// read per chunk instead of one per record, and one chunk in memory whatever the file's size.
// The pass covers the whole records the file holds when it starts (counted once); a failed read
// is the typed file's stop on I/O errors.
#pragma once

#include "platform/dos/typed_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace platform {

// Each chunk of whole records, given the position of its first record and the bytes read (the
// pass's own copy, which visit may change), until visit answers false.
void ForEachChunk(const TypedFile& file,
                  const std::function<bool(int64_t, std::span<uint8_t>)>& visit);

// The position of the first record for which wanted answers true (given its position and bytes),
// or none.
std::optional<int64_t> FindRecord(
    const TypedFile& file, const std::function<bool(int64_t, std::span<const uint8_t>)>& wanted);

// Every record's position and bytes.
void ForEachRecord(const TypedFile& file,
                   const std::function<void(int64_t, std::span<const uint8_t>)>& visit);

}  // namespace platform
