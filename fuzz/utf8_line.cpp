// The ,utf8 line option. The first byte of an input is how many bytes each read of the line
// brings (1 to 256), the rest is what a caller's terminal sent. What the filter makes of it
// must not depend on how the bytes were split across reads; and the same bytes, sent by the
// door through one UTF-8 line, come back unchanged when read through another.
#include "platform/lines/utf8_line.h"
#include "support/scripted_line.h"
#include "support/workspace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

std::vector<uint8_t> ReadThroughUtf8(std::span<const uint8_t> sent, size_t bytes_per_read) {
    const std::unique_ptr<platform::HostLine> line =
        platform::WithUtf8(std::make_unique<ScriptedLine>(sent, bytes_per_read));
    return ReadUntilHungUp(*line);
}

std::vector<uint8_t> WrittenThroughUtf8(std::span<const uint8_t> cp437) {
    auto far_end = std::make_unique<ScriptedLine>(std::span<const uint8_t>(), 1);
    const ScriptedLine& wire = *far_end;
    const std::unique_ptr<platform::HostLine> line = platform::WithUtf8(std::move(far_end));
    line->Write(cp437);
    return wire.Written();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t bytes_per_read = size_t(data[0]) + 1;
    const std::span<const uint8_t> bytes(data + 1, size - 1);

    const std::vector<uint8_t> received = ReadThroughUtf8(bytes, bytes_per_read);
    Expect(received == ReadThroughUtf8(bytes, bytes.size() + 1),
           "what the caller sent does not depend on how it was split");
    Expect(received.size() <= bytes.size(), "UTF-8 never decodes to more characters than bytes");

    const std::vector<uint8_t> wire = WrittenThroughUtf8(bytes);
    Expect(
        ReadThroughUtf8(wire, bytes_per_read) == std::vector<uint8_t>(bytes.begin(), bytes.end()),
        "CP437 sent as UTF-8 reads back as the same CP437");
    return 0;
}
