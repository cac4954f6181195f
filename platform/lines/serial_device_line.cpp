#include "platform/lines/serial_device_line.h"

#include "platform/lines/fd_line.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

// The rates a PC UART divisor or a FOSSIL rate code can ask for, and their termios speeds.
constexpr struct {
    int bits_per_second;
    speed_t speed;
} Speeds[] = {{50, B50},       {75, B75},       {110, B110},     {150, B150},      {300, B300},
              {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},    {9600, B9600},
              {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

// The device's speed for exactly the rate asked for. A rate it has not (14400 from a divisor of
// 8, a modem's connect rate) has no speed: a neighbouring one would break a line whose DTE rate
// the BBS locked, so the line keeps the speed the BBS left.
std::optional<speed_t> SpeedFor(int bits_per_second) {
    for (const auto& entry : Speeds)
        if (entry.bits_per_second == bits_per_second) return entry.speed;
    return std::nullopt;
}

// DCD is read at the poll points and after a failed write, never per byte sent; a device that
// has no modem lines (a pseudo-terminal) is asked once.
class SerialDeviceLine : public FdLine {
public:
    explicit SerialDeviceLine(int descriptor) : FdLine(descriptor, descriptor, true) { ReadDcd(); }

    bool HasCarrier() const override { return FdLine::HasCarrier() && m_dcd; }

    LineStatus Read(std::vector<uint8_t>& append_to) override {
        const LineStatus status = FdLine::Read(append_to);
        ReadDcd();
        return status;
    }

    LineStatus Write(std::span<const uint8_t> bytes) override {
        const LineStatus status = FdLine::Write(bytes);
        if (status == LineStatus::HungUp) ReadDcd();
        return status;
    }

    void WatchCarrier() override {
        FdLine::WatchCarrier();
        ReadDcd();
    }

    void SetRate(int bits_per_second) override {
        const std::optional<speed_t> speed = SpeedFor(bits_per_second);
        termios settings{};
        if (!speed || tcgetattr(Descriptor(), &settings) != 0) return;
        cfsetispeed(&settings, *speed);
        cfsetospeed(&settings, *speed);
        tcsetattr(Descriptor(), TCSADRAIN, &settings);
    }

    void Drain() override { tcdrain(Descriptor()); }

private:
    // A device without modem lines has its carrier while it is there.
    void ReadDcd() {
        if (!m_has_modem_lines) return;
        int modem_lines = 0;
        if (ioctl(Descriptor(), TIOCMGET, &modem_lines) == 0) {
            m_dcd = (modem_lines & TIOCM_CD) != 0;
            return;
        }
        m_dcd = true;
        if (errno == ENOTTY || errno == EINVAL) m_has_modem_lines = false;
    }

    bool m_dcd = true;
    bool m_has_modem_lines = true;
};

}  // namespace

std::unique_ptr<HostLine> OpenSerialDeviceLine(const std::string& path, std::string& why_not) {
    // O_NONBLOCK also lets the open go on without waiting for the carrier.
    const int descriptor = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings{};
    if (descriptor < 0 || tcgetattr(descriptor, &settings) != 0) {
        why_not = path + ": " + std::strerror(errno);
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~(HUPCL | CRTSCTS);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    tcsetattr(descriptor, TCSANOW, &settings);
    int dtr_rts = TIOCM_DTR | TIOCM_RTS;
    ioctl(descriptor, TIOCMBIS, &dtr_rts);
    return std::make_unique<SerialDeviceLine>(descriptor);
}

}  // namespace platform
