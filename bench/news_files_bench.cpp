// How long the news files take at the end of a call on a full board: 1,000 live bulletins of 199
// text lines each (a KIVOTA.DAT of about 15 MB) compiled into KIVOTA.ASC and KIVOTA.ANS, and
// KIVOTA.ASC copied to KIVOTA.AVT, against the bare I/O they cannot avoid, timed in the same
// run: reading KIVOTA.DAT once, record by record, and writing as many bytes as the three news
// files hold, replaced whole in the same way. The ratio is the cost of composing the text.
//
// Run: build/bench/news_files_bench [runs]   (default 10; the best run of each is reported)
#include "common/data_files.h"
#include "common/news_files.h"
#include "common/records.h"
#include "door/news_progress.h"
#include "doorrt/door_info.h"
#include "bench/figure.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "platform/typed_file.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int BulletinCount = 1000;
constexpr size_t TextLines = 199;

BulletinRecord FullBulletin(int number) {
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = int16_t(number % 100);
    bulletin.PostedMonth = uint16_t(1 + number % 12);
    bulletin.PostedDay = uint16_t(1 + number % 28);
    bulletin.PostedYear = 126;
    bulletin.Title.SetText("Board news number " + std::to_string(number) + " for every caller");
    for (size_t line = 0; line < TextLines; ++line) {
        std::string text = "Line " + std::to_string(line + 1) + " of bulletin " + std::to_string(number) + ": ";
        text.resize(BulletinLineLength - line % 20, char('a' + line % 26));
        bulletin.Lines[line].SetText(text);
    }
    bulletin.Lines[TextLines].SetText("/s");
    return bulletin;
}

void WriteBoard() {
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Create);
    for (int number = 0; number < BulletinCount; ++number)
        bulletins.Write(number, EncodeBulletinRecord(FullBulletin(number)));
    bulletins.Close();
}

template <typename Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The same reads and as many written bytes as the compilation, with no text composed.
void ReadAndWriteOnly(size_t asc_bytes, size_t ans_bytes) {
    const std::pair<const char*, size_t> files[] = {{"BENCH.ASC", asc_bytes}, {"BENCH.ANS", ans_bytes}, {"BENCH.AVT", asc_bytes}};
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::Read);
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
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("news_files_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    platform::StartHeadlessConsole();
    DoorInfo.BbsName = "Benchmark Board";
    WriteBoard();

    CompileNewsFilesForCaller(DoorDefaultColors);
    const size_t asc_bytes = std::filesystem::file_size(NewsAscFileName);
    const size_t ans_bytes = std::filesystem::file_size(NewsAnsFileName);
    // The two are timed in turn, so that a busy moment of the machine hits both alike.
    double compile_seconds = 1e30;
    double io_seconds = 1e30;
    for (int run = 0; run < runs; ++run) {
        compile_seconds = std::min(compile_seconds, Seconds([] {
            CompileNewsFilesForCaller(DoorDefaultColors);
            platform::CopyFileOrStop(NewsAscFileName, "KIVOTA.AVT");
        }));
        io_seconds = std::min(io_seconds, Seconds([&] { ReadAndWriteOnly(asc_bytes, ans_bytes); }));
    }

    bench::Figure("news files and KIVOTA.AVT for 1,000 bulletins against reading KIVOTA.DAT and writing their bytes",
                  compile_seconds * 1000, io_seconds * 1000, "ms");

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    return 0;
}
