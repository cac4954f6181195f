// The peak memory of a door's caller lookup in KIVOTA.USR of 1,000 to 1,000,000 callers (454 KB
// to 454 MB): the last caller looked up in a child process, against a child that looks up
// nothing, forked alike from the same parent. A lookup that holds the whole file would grow with
// it; a lookup that reads it in chunks stays near the baseline at every size.
//
// Run: build/bench/caller_lookup_memory_bench
#include "bench/figure.h"
#include "common/data_files.h"
#include "common/records.h"
#include "door/caller_record.h"
#include "platform/dos/typed_file.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string CallerName(int number) { return "CALLER " + std::to_string(number); }

// Written a block at a time, so that the parent's own memory stays small at any size.
void WriteCallers(int count) {
    platform::TypedFile users(UserFileName, UserRecordSize, platform::TypedFile::Mode::Create);
    std::vector<uint8_t> bytes;
    for (int number = 0; number < count; ++number) {
        const auto record = EncodeUserRecord(NewUserRecord(CallerName(number)));
        bytes.insert(bytes.end(), record.begin(), record.end());
        if (bytes.size() >= (size_t(1) << 20) || number == count - 1) {
            users.Write(number + 1 - int64_t(bytes.size() / UserRecordSize), bytes);
            bytes.clear();
        }
    }
    users.Close();
}

// The peak resident memory of a child that runs work, in KB.
template <typename Work>
double ChildPeakKb(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return double(usage.ru_maxrss);
}

}  // namespace

int main() {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("caller_lookup_memory_bench_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    for (const int count : {1000, 10000, 100000, 1000000}) {
        WriteCallers(count);
        const double baseline = ChildPeakKb([] {});
        const double lookup = ChildPeakKb([count] {
            platform::TypedFile user_file;
            const CallerRecord caller = FindOrAppendCaller(user_file, CallerName(count - 1));
            user_file.Close();
            if (caller.RecordNumber != count - 1) std::abort();
        });
        bench::Figure("caller_lookup_peak_rss_last_of_" + std::to_string(count) +
                          "_vs_child_looking_up_nothing",
                      lookup, baseline, "KB");
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    return 0;
}
