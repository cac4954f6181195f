// What one 200-line bulletin page costs the whole door as a sysop runs it: the real door on a
// serial line (a pseudo-terminal opened as a device), its local console on a pseudo-terminal
// of its own, every <More> answered by the caller. Every system call the door makes while the
// page is shown again (from the caller's R at the prompt to the prompt under the page) is
// counted from outside (program_system_calls.h) and set against one per 512 bytes of the page
// as the caller receives it, through each driver. The calls by name go to standard error.
//
// Run: build/bench/door_page_bench
#include "bench/door_run.h"
#include "bench/figure.h"
#include "bench/program_system_calls.h"

#include <cstdio>
#include <string>
#include <sys/syscall.h>

namespace {

const char* CallName(long number) {
    switch (number) {
        case SYS_read:
            return "read";
        case SYS_write:
            return "write";
        case SYS_writev:
            return "writev";
        case SYS_ppoll:
            return "ppoll";
        case SYS_ioctl:
            return "ioctl";
        case SYS_rt_sigaction:
            return "rt_sigaction";
        case SYS_rt_sigprocmask:
            return "rt_sigprocmask";
        case SYS_fcntl:
            return "fcntl";
        case SYS_pread64:
            return "pread64";
        case SYS_lseek:
            return "lseek";
        case SYS_clock_gettime:
            return "clock_gettime";
        case SYS_newfstatat:
            return "newfstatat";
        case SYS_fstat:
            return "fstat";
#ifdef SYS_poll
        case SYS_poll:
            return "poll";
#endif
        default:
            return nullptr;
    }
}

void Measure(bench::Driver driver) {
    const bench::DoorBoard board(driver, 1, BulletinLineCount);
    int caller_descriptor = -1;
    int device = -1;
    char path[256];
    if (openpty(&caller_descriptor, &device, path, nullptr, nullptr) != 0) std::exit(1);
    fcntl(caller_descriptor, F_SETFD, FD_CLOEXEC);
    fcntl(device, F_SETFD, FD_CLOEXEC);
    bench::LocalTerminal terminal;
    std::atomic<bool> counting = false;
    size_t page_bytes = 0;
    std::thread caller([&] {
        bench::CallerEnd caller_end(caller_descriptor);
        int prompts = 0;
        size_t received_at_start = 0;
        for (bench::CallerEnd::Stop stop;
             (stop = caller_end.Next()) != bench::CallerEnd::Stop::None;) {
            if (stop == bench::CallerEnd::Stop::More) {
                caller_end.Send(" ");
                continue;
            }
            if (++prompts == 1) {
                received_at_start = caller_end.ReceivedBytes();
                counting = true;
                caller_end.Send("R");
                continue;
            }
            counting = false;
            page_bytes = caller_end.ReceivedBytes() - received_at_start;
            break;
        }
        // The caller hangs up: the door ends.
        close(caller_descriptor);
    });
    const bench::ProgramSystemCalls calls = bench::TraceProgram(
        [&] {
            terminal.BecomeConsole();
            bench::ExecDoor(board.Path(), path, true);
        },
        counting);
    caller.join();
    close(device);
    terminal.CloseDevice();
    if (page_bytes == 0) {
        std::fprintf(stderr, "the page did not arrive\n");
        std::exit(1);
    }
    const std::string name =
        std::string("page_of_200_lines_whole_door_") + bench::DriverName(driver);
    bench::Figure(name + "_serial_pty_local_console_system_calls_vs_one_per_512_bytes",
                  double(calls.total), double(page_bytes) / 512, "calls");
    std::string breakdown = "  " + name + ":";
    for (const auto& [number, count] : calls.by_number) {
        const char* call_name = CallName(number);
        breakdown += " " + (call_name ? std::string(call_name) : "#" + std::to_string(number)) +
                     "=" + std::to_string(count);
    }
    std::fprintf(stderr, "%s\n", breakdown.c_str());
}

}  // namespace

int main() {
    for (const bench::Driver driver : {bench::Driver::Fossil, bench::Driver::Internal})
        Measure(driver);
    return 0;
}
