// How long the door takes to find its caller in a large KIVOTA.USR: the last of 100,000 callers
// (a file of 45 MB), against one sequential read of the whole file, the least any lookup must
// do; and four nodes looking up at once against one node alone, which shows whether they wait
// for each other. The file is read once first, so every run finds it in the page cache.
//
// Run: build/bench/caller_lookup_bench [runs]   (default 31; the median of each is reported)
#include "bench/figure.h"
#include "common/data_files.h"
#include "common/records.h"
#include "door/caller_record.h"
#include "platform/dos/typed_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int CallerCount = 100000;

std::string CallerName(int number) { return "CALLER " + std::to_string(number); }

void WriteCallers() {
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(CallerCount) * UserRecordSize);
    for (int number = 0; number < CallerCount; ++number) {
        const auto record = EncodeUserRecord(NewUserRecord(CallerName(number)));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    platform::TypedFile users(UserFileName, 1, platform::TypedFile::Mode::Create);
    users.Write(0, bytes);
    users.Close();
}

void ReadTheFileOnce() {
    platform::TypedFile users(UserFileName, 1, platform::TypedFile::Mode::Read);
    std::vector<uint8_t> block(1 << 20);
    const int64_t size = users.Count();
    for (int64_t at = 0; at < size; at += int64_t(block.size()))
        users.Read(at, std::span(block.data(),
                                 size_t(std::min<int64_t>(int64_t(block.size()), size - at))));
    users.Close();
}

void LookUpTheLastCaller() {
    platform::TypedFile user_file;
    const CallerRecord caller = FindOrAppendCaller(user_file, CallerName(CallerCount - 1));
    user_file.Close();
    if (caller.RecordNumber != CallerCount - 1) std::abort();
}

struct AtOnce {
    double wall_ms;         // from opening the gate until the last node is done
    double slowest_cpu_ms;  // the processor time of the node that used most
};

double CpuMilliseconds(const rusage& usage) {
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Nodes are processes, as on a board. They are all started first and wait at a gate (the read
// end of a pipe) so that they begin at the same moment, and the time leaves out starting them.
// The wall time shows nodes that wait for each other (a lock held for the whole scan), but on a
// machine busy with other work it also counts the time a node waits for a processor; the
// processor time each node uses does not, and still shows nodes slowing each other down by
// sharing the memory's bandwidth.
AtOnce LookUpAtOnce(int nodes) {
    int gate[2];
    if (pipe(gate) != 0) std::abort();
    std::vector<pid_t> children;
    for (int node = 0; node < nodes; ++node)
        if (const pid_t child = fork(); child == 0) {
            close(gate[1]);
            char byte;
            while (read(gate[0], &byte, 1) < 0 && errno == EINTR) {
            }
            LookUpTheLastCaller();
            _exit(0);
        } else {
            children.push_back(child);
        }
    close(gate[0]);
    AtOnce at_once{0, 0};
    at_once.wall_ms = bench::Milliseconds([&] {
        close(gate[1]);
        for (const pid_t child : children) {
            rusage usage{};
            int status = 0;
            wait4(child, &status, 0, &usage);
            at_once.slowest_cpu_ms = std::max(at_once.slowest_cpu_ms, CpuMilliseconds(usage));
        }
    });
    return at_once;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("caller_lookup_bench_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    WriteCallers();
    ReadTheFileOnce();

    // Timed in turn, so that a busy moment of the machine hits each alike.
    std::vector<double> lookup, read_once, four, one, four_cpu, one_cpu;
    for (int run = 0; run < runs; ++run) {
        lookup.push_back(bench::Milliseconds(LookUpTheLastCaller));
        read_once.push_back(bench::Milliseconds(ReadTheFileOnce));
        const AtOnce four_nodes = LookUpAtOnce(4);
        const AtOnce one_node = LookUpAtOnce(1);
        four.push_back(four_nodes.wall_ms);
        four_cpu.push_back(four_nodes.slowest_cpu_ms);
        one.push_back(one_node.wall_ms);
        one_cpu.push_back(one_node.slowest_cpu_ms);
    }
    bench::Figure("caller_lookup_last_of_100000_vs_one_read_of_kivota_usr", bench::Median(lookup),
                  bench::Median(read_once), "ms");
    bench::Figure("caller_lookup_last_of_100000_four_nodes_at_once_vs_one_node",
                  bench::Median(four), bench::Median(one), "ms");
    bench::Figure(
        "caller_lookup_last_of_100000_four_nodes_at_once_slowest_node_cpu_vs_one_node_cpu",
        bench::Median(four_cpu), bench::Median(one_cpu), "ms");

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    return 0;
}
