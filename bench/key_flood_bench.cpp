// A caller's key flood at 1 MB/s: what it costs the door's CPU per megabyte, against a reader
// that only reads the same flood (cat into /dev/null) in the same run, and how soon a hang-up
// in the middle of a flood ends the call, against a hang-up at a quiet prompt. The real door on
// a socket it inherits (--com1=fd:N, no local screen), waiting at the prompt under a bulletin,
// where every 'x' of the flood is a key it reads and passes over.
//
// Run: build/bench/key_flood_bench [seconds]   (default 10)
#include "bench/door_run.h"
#include "bench/figure.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/socket.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t BytesPerSecond = 1024 * 1024;
constexpr size_t ChunkBytes = 16 * 1024;

// User and system CPU seconds of a running process so far, from /proc.
double CpuSecondsSoFar(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks[2] = {0, 0};
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14) ticks[number - 14] = std::stol(field);
    return double(ticks[0] + ticks[1]) / double(sysconf(_SC_CLK_TCK));
}

// Sends 'x' keys at 1 MB/s for the time given (or until the peer is gone); the bytes sent.
size_t Flood(int descriptor, double seconds) {
    const std::string keys(ChunkBytes, 'x');
    const Clock::time_point start = Clock::now();
    size_t sent = 0;
    while (sent < size_t(seconds * BytesPerSecond)) {
        std::this_thread::sleep_until(start +
                                      std::chrono::microseconds(sent * 1'000'000 / BytesPerSecond));
        if (send(descriptor, keys.data(), keys.size(), MSG_NOSIGNAL) != ssize_t(keys.size())) break;
        sent += keys.size();
    }
    return sent;
}

// The door on a one-bulletin board, at the prompt under the bulletin.
bench::DoorOnSocket DoorAtPrompt(const bench::DoorBoard& board) {
    const bench::DoorOnSocket door = bench::StartDoorOnSocket(board.Path());
    bench::CallerEnd caller(door.caller);
    bench::CallerEnd::Stop stop;
    while ((stop = caller.Next()) == bench::CallerEnd::Stop::More)
        caller.Send(" ");
    if (stop != bench::CallerEnd::Stop::Prompt) {
        std::fprintf(stderr, "no prompt: %s\n", caller.Wire().c_str());
        std::exit(1);
    }
    return door;
}

// The caller reads whatever the door sends meanwhile, so that the door never waits for it.
std::thread Drain(int descriptor) {
    return std::thread([descriptor] {
        char chunk[65536];
        while (read(descriptor, chunk, sizeof chunk) > 0) {
        }
    });
}

// Milliseconds from the caller's hang-up to the door's end.
double HangUpToEndMs(bench::DoorOnSocket door) {
    const Clock::time_point hung_up = Clock::now();
    shutdown(door.caller, SHUT_RDWR);
    bench::ReapCpuSeconds(door.door);
    return std::chrono::duration<double, std::milli>(Clock::now() - hung_up).count();
}

double ReaderCpuSecondsPerMb(double seconds) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::exit(1);
    const pid_t reader = fork();
    if (reader == 0) {
        dup2(ends[0], 0);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, 1);
        close(ends[0]);
        close(ends[1]);
        execlp("cat", "cat", nullptr);
        _exit(127);
    }
    close(ends[0]);
    const size_t sent = Flood(ends[1], seconds);
    close(ends[1]);
    return bench::ReapCpuSeconds(reader) / (double(sent) / BytesPerSecond);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    const bench::DoorBoard board(bench::Driver::Fossil, 1, 10);

    bench::DoorOnSocket flooded = DoorAtPrompt(board);
    std::thread drain = Drain(flooded.caller);
    const double cpu_before = CpuSecondsSoFar(flooded.door);
    const size_t sent = Flood(flooded.caller, seconds);
    const double door_cpu_per_mb =
        (CpuSecondsSoFar(flooded.door) - cpu_before) / (double(sent) / BytesPerSecond);
    // A hang-up while the flood goes on: the keys of the last second are still coming.
    std::thread more([caller = flooded.caller] { Flood(caller, 2); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double flood_hang_up_ms = HangUpToEndMs(flooded);
    more.join();
    drain.join();
    close(flooded.caller);

    bench::DoorOnSocket quiet = DoorAtPrompt(board);
    std::thread quiet_drain = Drain(quiet.caller);
    const double quiet_hang_up_ms = HangUpToEndMs(quiet);
    quiet_drain.join();
    close(quiet.caller);

    bench::Figure("key_flood_at_1_mb_per_s_door_cpu_per_mb_vs_reading_it", door_cpu_per_mb,
                  ReaderCpuSecondsPerMb(seconds), "s");
    bench::Figure("hang_up_during_key_flood_to_end_of_call_vs_at_a_quiet_prompt", flood_hang_up_ms,
                  quiet_hang_up_ms, "ms");
    return 0;
}
