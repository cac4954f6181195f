// MORVEK's commands for scripts as a script meets them: the whole program started on a board in a
// temporary directory, timed on the wall clock against the iobase program (bench/iobase), which
// reads the same inputs in 1 MiB chunks and writes as many output bytes to a temporary file with
// fsync and rename: the least I/O the same job needs. Each command at 5,000 bulletins of 199 lines
// and 100,000 callers, then the peak memory (getrusage of the child) of each command at
// 10/100/1,000/5,000 bulletins and 1k/10k/100k/1M callers against iobase's own. A child's peak
// counts the bench's own memory when it was started, so iobase's figure is the floor below
// which no program's peak can be seen.
//
// Run: build/bench/script_commands_bench [runs]   (default 5; the median of each is reported)
#include "bench/figure.h"
#include "bench/full_bulletin.h"
#include "common/data_files.h"
#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr size_t TextLines = bench::FullBulletinLines;
const std::string Morvek = std::string(SUITE_BIN_DIR) + "/morvek";
const std::string Iobase = IOBASE_PROGRAM;

std::string CallerName(int64_t number) { return "CALLER " + std::to_string(number); }

// Tags 0 to 899 (900 where the turn gives 100, the empty-slot mark); 901 is free for --retag.
BulletinRecord FullBulletin(int64_t number) {
    return bench::FullBulletin(number, int16_t(number % 900 == EmptySlot ? 900 : number % 900));
}

// KIVOTA.DAT, KIVOTA.USR (each caller has seen a few bulletins), KIVOTA.CTL and a text to add.
void WriteBoard(int64_t bulletin_count, int64_t caller_count) {
    std::ofstream("KIVOTA.CTL", std::ios::binary)
        << "BBSNAME The Bench Board\r\nBBSTYPE DOORSYS\r\n";
    std::ofstream text("NEWS.TXT", std::ios::binary);
    for (size_t line = 0; line < TextLines; ++line)
        text << "A line of the added bulletin, number " << line + 1 << ", with some words in it\n";
    text.close();
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize,
                                  platform::TypedFile::Mode::Create);
    for (int64_t number = 0; number < bulletin_count; ++number)
        bulletins.Write(number, EncodeBulletinRecord(FullBulletin(number)));
    bulletins.Close();
    std::vector<uint8_t> bytes;
    platform::TypedFile callers(UserFileName, 1, platform::TypedFile::Mode::Create);
    for (int64_t number = 0; number < caller_count; ++number) {
        UserRecord caller = NewUserRecord(CallerName(number));
        for (size_t slot = 0; slot < 5; ++slot)
            caller.SeenTags[slot] = int16_t((number + int64_t(slot) * 7) % 50);
        const auto record = EncodeUserRecord(caller);
        bytes.insert(bytes.end(), record.begin(), record.end());
        if (bytes.size() >= (1 << 20) || number + 1 == caller_count) {
            callers.Write(callers.Count(), bytes);
            bytes.clear();
        }
    }
    callers.Close();
}

struct Run {
    double ms = 0;
    long peak_kb = 0;
};

// The program with its standard output into OUTPUT.TXT, waited for.
Run RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "OUTPUT.TXT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    Run run;
    rusage usage{};
    run.ms = bench::Milliseconds([&] {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            std::exit(1);
        int status = 0;
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s %s failed\n", arguments[0].c_str(), arguments[1].c_str());
            std::exit(1);
        }
    });
    posix_spawn_file_actions_destroy(&actions);
    run.peak_kb = usage.ru_maxrss;
    return run;
}

std::string SizeOf(const std::string& name) {
    return std::to_string(std::filesystem::file_size(name));
}

// A command, the iobase run that does its least I/O (given after the command has run once, so
// that its outputs' sizes are known), and what puts the board back as it was afterwards.
struct Command {
    std::string name;
    std::vector<std::string> arguments;
    std::function<std::vector<std::string>()> baseline;
    std::function<void()> restore = [] {};
};

std::vector<Command> Commands(int64_t bulletin_count, int64_t caller_count) {
    const std::string dat(BulletinFileName), usr(UserFileName);
    const auto stdout_baseline = [](std::string input) {
        return [input] {
            return std::vector<std::string>{Iobase, input, "--", "OUTPUT.TXT",
                                            SizeOf("OUTPUT.TXT")};
        };
    };
    const auto callers_baseline = [=] {
        return std::vector<std::string>{Iobase, dat, usr, "--", usr, SizeOf(usr)};
    };
    // Bulletin 7 as the board was written (the callers' marks moved or emptied stay so).
    const auto rewrite_7 = [] {
        platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize,
                                      platform::TypedFile::Mode::ReadWrite);
        bulletins.Write(7, EncodeBulletinRecord(FullBulletin(7)));
        bulletins.Close();
    };
    return {
        {"html",
         {Morvek, "--html", "NEWS.HTM"},
         [=] {
             return std::vector<std::string>{Iobase, dat,        "KIVOTA.CTL",
                                             "--",   "NEWS.HTM", SizeOf("NEWS.HTM")};
         }},
        {"news",
         {Morvek, "--news"},
         [=] {
             return std::vector<std::string>{Iobase,
                                             dat,
                                             "--",
                                             "KIVOTA.ASC",
                                             SizeOf("KIVOTA.ASC"),
                                             "KIVOTA.ANS",
                                             SizeOf("KIVOTA.ANS"),
                                             "KIVOTA.AVT",
                                             SizeOf("KIVOTA.AVT")};
         }},
        {"list_json", {Morvek, "--list", "--json"}, stdout_baseline(dat)},
        {"callers_json", {Morvek, "--callers", "--json"}, stdout_baseline(usr)},
        // The tag rule looks at every record's state and tag, so KIVOTA.DAT is among the inputs.
        {"add",
         {Morvek, "--add", "NEWS.TXT", "--title", "Added by the bench"},
         [=] {
             return std::vector<std::string>{Iobase, "NEWS.TXT", dat, "--", "ADDED.REC", "15267"};
         },
         [=] {
             std::filesystem::resize_file(dat, uintmax_t(bulletin_count) * BulletinRecordSize);
         }},
        // Deleting and retagging empty or move the callers' marks: KIVOTA.USR is rewritten whole.
        {"delete", {Morvek, "--delete", "7"}, callers_baseline, rewrite_7},
        {"retag", {Morvek, "--retag", "7", "901"}, callers_baseline, rewrite_7},
        {"reset_caller",
         {Morvek, "--reset-caller", CallerName(caller_count - 1)},
         [=] {
             return std::vector<std::string>{Iobase, usr, "--", "RESET.REC", "454"};
         }},
    };
}

// A fresh temporary directory as the current one, removed again at the end of its life.
class Board {
public:
    Board(int64_t bulletin_count, int64_t caller_count)
        : m_path(std::filesystem::temp_directory_path() /
                 ("script_commands_bench_" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
        // Written by a child of its own: a child's peak memory counts its parent's at the start
        // (the spawn shares the parent's memory until the program is loaded), so the bench's
        // own stays that of a small program.
        if (const pid_t writer = fork(); writer == 0) {
            WriteBoard(bulletin_count, caller_count);
            _exit(0);
        } else {
            int status = 0;
            waitpid(writer, &status, 0);
        }
    }
    ~Board() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }

private:
    std::filesystem::path m_previous = std::filesystem::current_path();
    std::filesystem::path m_path;
};

void TimeEachCommand(int runs) {
    constexpr int64_t bulletins = 5000, callers = 100000;
    const Board board(bulletins, callers);
    for (const Command& command : Commands(bulletins, callers)) {
        RunProgram(command.arguments);  // the page cache warm, the outputs' sizes known
        command.restore();
        const std::vector<std::string> baseline = command.baseline();
        std::vector<double> figure_ms, baseline_ms;
        for (int run = 0; run < runs; ++run) {
            figure_ms.push_back(RunProgram(command.arguments).ms);
            command.restore();
            baseline_ms.push_back(RunProgram(baseline).ms);
        }
        bench::Figure("morvek_" + command.name + "_at_5000_bulletins_100000_callers_vs_iobase",
                      bench::Median(figure_ms), bench::Median(baseline_ms), "ms");
    }
}

void PeakMemory(int64_t bulletins, int64_t callers, const std::vector<std::string>& names,
                const std::string& size) {
    const Board board(bulletins, callers);
    for (const Command& command : Commands(bulletins, callers)) {
        if (std::find(names.begin(), names.end(), command.name) == names.end()) continue;
        const Run run = RunProgram(command.arguments);
        command.restore();
        const Run baseline = RunProgram(command.baseline());
        bench::Figure("morvek_" + command.name + "_peak_rss_at_" + size + "_vs_iobase",
                      double(run.peak_kb), double(baseline.peak_kb), "KiB");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TimeEachCommand(runs);
    const std::vector<std::string> bulletin_commands = {"html", "news",   "list_json",
                                                        "add",  "delete", "retag"};
    for (const int64_t bulletins : {10, 100, 1000, 5000})
        PeakMemory(bulletins, 1000, bulletin_commands, std::to_string(bulletins) + "_bulletins");
    const std::vector<std::string> caller_commands = {"callers_json", "reset_caller", "delete",
                                                      "retag"};
    for (const int64_t callers : {1000, 10000, 100000, 1000000})
        PeakMemory(100, callers, caller_commands, std::to_string(callers) + "_callers");
    return 0;
}
