// What a whole call costs the door's CPU for each byte the caller receives, through each
// driver: the real door on a socket it inherits (--com1=fd:N, no local screen), a board of 1,000
// bulletins of 199 lines, every <More> and every prompt answered by the caller. The CPU time
// (user and system, from wait4) is set against that of cat writing the same bytes from a file
// into a socket, measured in the same run.
//
// Run: build/bench/door_call_cpu_bench [bulletins]   (default 1000)
#include "bench/door_run.h"
#include "bench/figure.h"

#include <cstdio>
#include <string>
#include <sys/socket.h>

namespace {

struct CallCost {
    double cpu_seconds;
    std::string wire;
};

CallCost WholeCall(bench::Driver driver, size_t bulletins) {
    const bench::DoorBoard board(driver, bulletins, BulletinLineCount - 1);
    const bench::DoorOnSocket door = bench::StartDoorOnSocket(board.Path());
    bench::CallerEnd caller(door.caller);
    size_t prompts = 0;
    for (bench::CallerEnd::Stop stop;
         prompts < bulletins && (stop = caller.Next()) != bench::CallerEnd::Stop::None;) {
        if (stop == bench::CallerEnd::Stop::More) {
            caller.Send(" ");
        } else {
            ++prompts;
            caller.Send("\r");
        }
    }
    // The rest of the call (the goodbye) arrives until the door closes the line.
    while (caller.Next() != bench::CallerEnd::Stop::None) {
    }
    CallCost cost{bench::ReapCpuSeconds(door.door), caller.Wire()};
    close(door.caller);
    if (prompts < bulletins) {
        std::fprintf(stderr, "%s: the call ended after %zu of %zu bulletins\n",
                     bench::DriverName(driver), prompts, bulletins);
        std::exit(1);
    }
    return cost;
}

// cat copying the bytes from a file into a socket that a thread here empties.
double CatCpuSeconds(const std::string& bytes) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("door_call_cpu_bench_" + std::to_string(getpid()));
    bench::WriteFile(file, bytes);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::exit(1);
    const pid_t cat = fork();
    if (cat == 0) {
        dup2(ends[0], 1);
        close(ends[0]);
        close(ends[1]);
        execlp("cat", "cat", file.c_str(), nullptr);
        _exit(127);
    }
    close(ends[0]);
    char chunk[65536];
    while (read(ends[1], chunk, sizeof chunk) > 0) {
    }
    close(ends[1]);
    const double seconds = bench::ReapCpuSeconds(cat);
    std::filesystem::remove(file);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t bulletins = argc > 1 ? size_t(std::max(1, std::atoi(argv[1]))) : 1000;
    for (const bench::Driver driver : {bench::Driver::Fossil, bench::Driver::Internal}) {
        const CallCost call = WholeCall(driver, bulletins);
        const double bytes = double(call.wire.size());
        // The median of a few runs of cat: each is some milliseconds, near the clock's grain.
        std::vector<double> cat_runs;
        for (int run = 0; run < 5; ++run)
            cat_runs.push_back(CatCpuSeconds(call.wire));
        const double cat_seconds = bench::Median(cat_runs);
        bench::Figure(std::string("whole_call_of_") + std::to_string(bulletins) + "_bulletins_" +
                          bench::DriverName(driver) + "_cpu_per_byte_vs_cat_into_a_socket",
                      call.cpu_seconds / bytes * 1e9, cat_seconds / bytes * 1e9, "ns");
    }
    return 0;
}
