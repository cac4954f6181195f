// The screen model under a long page: 100,000 lines of 79 characters, each ended by CR LF, in
// the full-screen window (every line feed scrolls the whole screen) and in a small window of
// 40 x 10, against the same text written with CR only, so that every line lands on the same row
// and nothing scrolls: the figure over the baseline is what the scrolling costs.
#include "bench/figure.h"
#include "platform/screen/screen_model.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int Lines = 100'000;
constexpr int Runs = 5;

double WriteMs(const platform::Rect& window, const std::string& line) {
    std::vector<double> runs;
    for (int run = 0; run < Runs; ++run) {
        platform::ScreenModel screen(25);
        screen.SetWindow(window);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Lines; ++i)
            screen.Write(line);
        runs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (screen.At(window.bottom - 1, window.left).code == 0) return 0;  // the text is used
    }
    return bench::Median(runs);
}

void Measure(const std::string& name, const platform::Rect& window) {
    const std::string text(size_t(std::min(79, window.right - window.left - 1)), 'n');
    bench::Figure(name, WriteMs(window, text + "\r\n"), WriteMs(window, text + "\r"), "ms");
}

}  // namespace

int main() {
    Measure("screen_100000_line_feeds_full_screen_vs_same_text_without_scrolling", {0, 0, 25, 80});
    Measure("screen_100000_line_feeds_window_40x10_vs_same_text_without_scrolling",
            {5, 20, 15, 60});
}
