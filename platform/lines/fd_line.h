// A host line over descriptors: a socket, a pipe pair or a terminal. The carrier is the peer
// still being there: end of file, EIO (the terminal's other side closed) or a socket error is a
// hang-up, and stays one.
#pragma once

#include "platform/lines/host_line.h"
#include "platform/start/wait_record.h"

#include <sys/types.h>

namespace platform {

class FdLine : public HostLine {
public:
    // Reads from input_descriptor and writes to output_descriptor (the same one for a socket);
    // closes them at the end when owns_descriptors.
    FdLine(int input_descriptor, int output_descriptor, bool owns_descriptors);
    ~FdLine() override;
    FdLine(const FdLine&) = delete;
    FdLine& operator=(const FdLine&) = delete;

    int Descriptor() const override { return m_input; }
    LineStatus Read(std::vector<uint8_t>& append_to) override;
    LineStatus Write(std::span<const uint8_t> bytes) override;
    bool HasCarrier() const override { return !m_hung_up; }
    // The peer's end closed (a socket shut down, a terminal or pipe hung up) counts even while
    // its last bytes are still unread.
    void WatchCarrier() override;

protected:
    int OutputDescriptor() const { return m_output; }

private:
    void MakeOutputNonBlocking();
    bool WaitWritable();
    bool WaitUnwatched();
    // One write that takes what fits and never blocks.
    ssize_t PutSome(std::span<const uint8_t> bytes);

    int m_input;
    int m_output;
    bool m_owns;
    bool m_is_socket;
    bool m_hung_up = false;
    int m_output_flags = 0;        // the output's file status flags at the start
    bool m_restore_flags = false;  // O_NONBLOCK was set by the line
    InputLook m_input_look;
    std::vector<uint8_t> m_chunk;  // what one read() takes
};

}  // namespace platform
