// How long the news files take at the end of a call on a full board: 1,000 live bulletins of 199
// text lines each (a KIVOTA.DAT of about 15 MB) compiled into KIVOTA.ASC and KIVOTA.ANS, and
// KIVOTA.ASC copied to KIVOTA.AVT, against the bare I/O they cannot avoid, timed in the same
// run: reading KIVOTA.DAT once, record by record, and writing as many bytes as the three news
// files hold, replaced whole in the same way. The ratio is the cost of composing the text.
//
// Run: build/bench/news_files_bench [runs]   (default 15; the median of each is reported)
#include "bench/figure.h"
#include "bench/full_bulletin.h"
#include "common/data_files.h"
#include "common/news_files.h"
#include "common/records.h"
#include "door/news_progress.h"
#include "doorrt/config/door_info.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/text_file.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int BulletinCount = 1000;

BulletinRecord FullBulletin(int number) {
    return bench::FullBulletin(number, int16_t(number % 100));
}

void WriteBoard() {
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize,
                                  platform::TypedFile::Mode::Create);
    for (int number = 0; number < BulletinCount; ++number)
        bulletins.Write(number, EncodeBulletinRecord(FullBulletin(number)));
    bulletins.Close();
}

// The same reads and as many written bytes as the compilation, with no text composed.
void ReadAndWriteOnly(size_t asc_bytes, size_t ans_bytes) {
    const std::pair<const char*, size_t> files[] = {
        {"BENCH.ASC", asc_bytes}, {"BENCH.ANS", ans_bytes}, {"BENCH.AVT", asc_bytes}};
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize,
                                  platform::TypedFile::Mode::Read);
    std::array<uint8_t, BulletinRecordSize> bytes;
    for (int64_t record = 0; record < bulletins.Count(); ++record)
        bulletins.Read(record, bytes);
    bulletins.Close();
    const std::string chunk(256 * 1024, 'x');
    for (const auto& [name, size] : files) {
        platform::ReplacementFile file(name);
        for (size_t written = 0; written < size; written += chunk.size())
            file.Write(std::string_view(chunk).substr(0, std::min(chunk.size(), size - written)));
        file.Commit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("news_files_bench_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    platform::StartHeadlessConsole();
    DoorInfo.BbsName = "Benchmark Board";
    WriteBoard();

    CompileNewsFilesForCaller(DoorDefaultColors);
    const size_t asc_bytes = std::filesystem::file_size(NewsAscFileName);
    const size_t ans_bytes = std::filesystem::file_size(NewsAnsFileName);
    // The two are timed in turn, each first in every other run, so that a busy moment of the
    // machine, or the page cache still busy with the run before, hits both alike.
    const auto compile = [] {
        CompileNewsFilesForCaller(DoorDefaultColors);
        platform::CopyFileOrStop(NewsAscFileName, "KIVOTA.AVT");
    };
    const auto read_and_write = [&] { ReadAndWriteOnly(asc_bytes, ans_bytes); };
    std::vector<double> compile_ms, io_ms;
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            compile_ms.push_back(bench::Milliseconds(compile));
            io_ms.push_back(bench::Milliseconds(read_and_write));
        } else {
            io_ms.push_back(bench::Milliseconds(read_and_write));
            compile_ms.push_back(bench::Milliseconds(compile));
        }
    }

    bench::Figure(
        "news_files_with_avt_copy_for_1000_bulletins_vs_reading_kivota_dat_and_writing_their_bytes",
        bench::Median(compile_ms), bench::Median(io_ms), "ms");

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    return 0;
}
