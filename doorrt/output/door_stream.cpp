/*
 * Turns formatted stream output into DoorWrite calls. Items gather in a small buffer, which a
 * flush or a full buffer empties one character at a time. OpenDoorOutput has to run first, as the
 * stream starts with no buffer attached.
 */
#include "doorrt/output/door_stream.h"

#include "doorrt/output/door_output.h"

#include <array>
#include <streambuf>

namespace {

class DoorWriteBuffer : public std::streambuf {
public:
    DoorWriteBuffer() { setp(m_buffer.begin(), m_buffer.end()); }

protected:
    int_type overflow(int_type character) override {
        PassOn();
        // The character that found no room follows the buffered ones, which keeps the order; eof
        // carries none and only empties the buffer.
        if (!traits_type::eq_int_type(character, traits_type::eof()))
            Put(traits_type::to_char_type(character));
        return traits_type::not_eof(character);
    }
    int sync() override {
        PassOn();
        return 0;
    }

private:
    static void Put(char character) {
        if (character == '\n')
            DoorWrite("\r\n");
        else
            DoorWrite(std::string_view(&character, 1));
    }
    void PassOn() {
        for (char* next = pbase(); next < pptr(); ++next)
            Put(*next);
        // Without this reset the next flush would send the same characters again.
        setp(m_buffer.begin(), m_buffer.end());
    }

    std::array<char, 128> m_buffer{};
};

DoorWriteBuffer TheDoorWriteBuffer;

}  // namespace

std::ostream DoorOutput(nullptr);

void OpenDoorOutput() {
    DoorOutput.rdbuf(&TheDoorWriteBuffer);
    DoorOutput.clear();
    // unitbuf flushes at the end of every << item.
    DoorOutput.setf(std::ios::unitbuf);
}
