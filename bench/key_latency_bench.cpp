// How long a caller waits for the door's answer to a key: from the key leaving the caller to
// the first byte of the answer, over a loopback TCP connection to the real door (build/bin/
// kivota connecting with --com1=tcp:), for R at the bulletin prompt and for a key at the
// <More> pause. The baseline is a plain echo server on loopback in the same run: the time a
// byte takes there and back. Medians.
//
// Run: build/bench/key_latency_bench [rounds]   (default 40)
#include "bench/door_run.h"
#include "bench/figure.h"
#include "common/records.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// WriteBulletinPrompt writes " Next" last and in a colour of its own, so the "m" is the final byte
// of the SGR sequence in front of it. Matching both shows that the whole prompt has arrived; a
// change to the prompt's last word or its colouring must be followed here.
constexpr std::string_view PromptEnd = "m Next";
constexpr std::string_view More = "<More>";

void WriteBoard(const std::filesystem::path& board) {
    bench::WriteFile(board / "KIVOTA.CTL", "BBSNAME The Bench Board\r\nBBSTYPE DOORSYS\r\n");
    bench::WriteFile(board / "DOOR.SYS", bench::CallersDoorSys());
    BulletinRecord bulletin;
    bulletin.Active = 1;
    bulletin.Tag = 1;
    bulletin.PostedYear = 126;
    bulletin.Title.SetText("Latency");
    for (size_t line = 0; line < 40; ++line)
        bulletin.Lines[line].SetText("Line " + std::to_string(line + 1));
    bulletin.Lines[40].SetText("/s");
    const auto record = EncodeBulletinRecord(bulletin);
    bench::WriteFile(board / "KIVOTA.DAT",
                     std::string(reinterpret_cast<const char*>(record.data()), record.size()));
}

int Listener(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener, 1) != 0)
        std::exit(1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listener;
}

// Takes over the listener and closes it after the one connection. TCP_NODELAY keeps single-byte
// writes from being held back to be joined with later ones, which would be timed as latency.
int AcceptOne(int listener) {
    const int connection = accept(listener, nullptr, nullptr);
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    close(listener);
    return connection;
}

int ConnectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        std::exit(1);
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return connection;
}

// Appends what arrives; false after ten seconds of silence or at the end.
bool ReceiveSome(int descriptor, std::string& wire) {
    pollfd entry{descriptor, POLLIN, 0};
    if (poll(&entry, 1, 10000) <= 0) return false;
    char chunk[65536];
    const ssize_t got = read(descriptor, chunk, sizeof chunk);
    if (got <= 0) return false;
    wire.append(chunk, size_t(got));
    return true;
}

// Sends the key and answers the milliseconds until the first byte of the answer.
double Answer(int descriptor, char key, std::string& wire) {
    // The clock starts before the write, so sending the key is part of the time. Whatever came
    // with the first byte is appended to `wire` too, and the search for the next prompt needs it.
    const Clock::time_point sent = Clock::now();
    if (write(descriptor, &key, 1) != 1) std::exit(1);
    if (!ReceiveSome(descriptor, wire)) std::exit(1);
    return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
}

double EchoMedian(int rounds) {
    int port = 0;
    const int listener = Listener(port);
    std::thread echo([listener] {
        const int connection = AcceptOne(listener);
        char byte;
        while (read(connection, &byte, 1) == 1)
            if (write(connection, &byte, 1) != 1) break;
        close(connection);
    });
    const int caller = ConnectTo(port);
    std::vector<double> times;
    std::string wire;
    for (int round = 0; round < rounds; ++round)
        times.push_back(Answer(caller, 'R', wire));
    close(caller);
    echo.join();
    return bench::Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::filesystem::path board =
        std::filesystem::temp_directory_path() / ("key_latency_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(board);
    WriteBoard(board);

    int port = 0;
    const int listener = Listener(port);
    const pid_t door = fork();
    if (door == 0) {
        std::filesystem::current_path(board);
        // No local screen: the door's console is not a terminal.
        const int nothing = open("/dev/null", O_RDWR);
        for (const int standard : {0, 1, 2})
            dup2(nothing, standard);
        const std::string line = "--com1=tcp:127.0.0.1:" + std::to_string(port);
        const std::string directory = "/P" + board.string() + "/";
        const std::string program = std::string(SUITE_BIN_DIR) + "/kivota";
        execl(program.c_str(), "kivota", line.c_str(), directory.c_str(), nullptr);
        _exit(127);
    }
    const int caller = AcceptOne(listener);

    std::vector<double> at_prompt;
    std::vector<double> at_more;
    std::string wire;
    size_t from = 0;
    while (at_prompt.size() < size_t(rounds) || at_more.size() < size_t(rounds)) {
        const size_t more = wire.find(More, from);
        const size_t prompt = wire.find(PromptEnd, from);
        if (more == std::string::npos && prompt == std::string::npos) {
            if (!ReceiveSome(caller, wire)) break;
            continue;
        }
        from = wire.size();
        if (more < prompt)
            at_more.push_back(Answer(caller, ' ', wire));
        else
            at_prompt.push_back(Answer(caller, 'R', wire));
    }
    kill(door, SIGTERM);
    close(caller);
    waitpid(door, nullptr, 0);
    std::filesystem::remove_all(board);

    const double echo = EchoMedian(rounds);
    bench::Figure("key_r_at_bulletin_prompt_to_answer_vs_echo_server", bench::Median(at_prompt),
                  echo, "ms");
    bench::Figure("key_at_more_pause_to_answer_vs_echo_server", bench::Median(at_more), echo, "ms");
    return 0;
}
