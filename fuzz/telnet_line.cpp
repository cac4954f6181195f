// The telnet layer of a socket line, as a caller's client drives it. The first byte of an input
// says how many bytes each read of the socket brings (bits 0-6: 1 to 128) and whether the door
// accepted the caller itself and negotiates (bit 7); the rest is what the client sent. Taking
// commands and negotiation out never adds to the input, and whatever the client sent, the door
// can still write to it.
#include "platform/lines/telnet_line.h"
#include "support/scripted_line.h"
#include "support/workspace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t bytes_per_read = size_t(data[0] & 0x7F) + 1;
    const bool negotiate = (data[0] & 0x80) != 0;
    const std::span<const uint8_t> sent(data + 1, size - 1);

    auto far_end = std::make_unique<ScriptedLine>(sent, bytes_per_read);
    const ScriptedLine& client = *far_end;
    const std::unique_ptr<platform::HostLine> line =
        platform::WithTelnet(std::move(far_end), negotiate);
    const std::vector<uint8_t> received = ReadUntilHungUp(*line);
    Expect(received.size() <= sent.size(), "the caller's input is never more than the bytes sent");

    // The door's answer, 0xFF included, reaches the client doubled as telnet wants it.
    const size_t written_before = client.Written().size();
    const uint8_t answer[] = {'O', 'K', 0xFF, '\r', '\n'};
    line->Write(answer);
    const std::vector<uint8_t> expected = {'O', 'K', 0xFF, 0xFF, '\r', '\n'};
    Expect(client.Written().size() >= written_before + expected.size() &&
               std::equal(expected.begin(), expected.end(),
                          client.Written().end() - ptrdiff_t(expected.size())),
           "text written after the client's bytes goes out with 0xFF doubled");
    return 0;
}
