#include "platform/start/exit_chain.h"
#include "platform/start/machine.h"

#include "platform/start/clock.h"
#include "support/child_process.h"
#include "support/halt_throws.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>

namespace {

std::string g_ran;
int g_report_pipe = -1;  // in a child: where each procedure reports that it ran

void Report(char letter) {
    g_ran += letter;
    if (g_report_pipe >= 0) [[maybe_unused]]
        ssize_t written = write(g_report_pipe, &letter, 1);
}
void ProcedureA() { Report('A'); }
void ProcedureB() { Report('B'); }
void ProcedureHaltingWith7() {
    Report('H');
    platform::Halt(7);
}
void RestoreTerminal() { Report('T'); }

class ExitChain : public testing::Test {
protected:
    // g_ran is global and would otherwise still hold the letters of the test before.
    void SetUp() override { g_ran.clear(); }
};

// Needs Halt to throw. A result of -1 means that Halt returned, which no test expects.
int HaltCode(int exit_code) {
    try {
        platform::Halt(exit_code);
    } catch (const ProgramHalted& halted) {
        return halted.exit_code;
    }
    return -1;
}

// A child that installs the chain and the signal handlers, says "R" when ready and then waits
// with no time limit on a pipe that never becomes readable, or pauses for a minute.
struct WaitingChild {
    int reports[2];
    // Nothing is written here and the parent keeps the write end open, as a closed one would make
    // the pipe readable and end the child's wait.
    int idle[2];
    pid_t pid;
    explicit WaitingChild(bool pauses) {
        EXPECT_EQ(pipe(reports), 0);
        EXPECT_EQ(pipe(idle), 0);
        pid = StartChild([this, pauses] {
            close(reports[0]);
            g_report_pipe = reports[1];
            platform::UseFreshMachine();  // stops end the process, as in a program
            platform::InstallSignalHandlers();
            platform::InstallExitProcedure(ProcedureA);
            platform::InstallExitProcedure(ProcedureB);
            platform::SetTerminalRestore(RestoreTerminal);
            Report('R');
            if (pauses)
                platform::Delay(60'000);
            else
                platform::TheClock().WaitReadable(std::span(idle, 1), -1);
            Report('X');  // never: the wait ends in the Halt
        });
        // With its own write end closed, the parent sees the end of the pipe once the child has
        // exited.
        close(reports[1]);
    }
    ~WaitingChild() {
        close(reports[0]);
        close(idle[0]);
        close(idle[1]);
    }
    // Blocks until the child has its handlers installed; a signal sent earlier could kill it
    // without running the chain. It also takes the R, leaving just the chain's letters to read.
    char Ready() {
        char letter = 0;
        EXPECT_EQ(read(reports[0], &letter, 1), 1);
        return letter;
    }
};

}  // namespace

TEST_F(ExitChain, ProceduresRunOnceMostRecentFirstThenTheTerminalIsRestored) {
    platform::InstallExitProcedure(ProcedureA);
    platform::InstallExitProcedure(ProcedureB);
    platform::SetTerminalRestore(RestoreTerminal);
    EXPECT_EQ(HaltCode(3), 3);
    EXPECT_EQ(g_ran, "BAT");
    // The first Halt used up the procedures and the terminal restore, so this one adds no letters.
    EXPECT_EQ(HaltCode(0), 0);
    EXPECT_EQ(g_ran, "BAT") << "the chain is empty after a halt";
}

TEST_F(ExitChain, HaltInsideAProcedureFinishesTheChainWithItsOwnCode) {
    platform::InstallExitProcedure(ProcedureA);
    platform::InstallExitProcedure(ProcedureHaltingWith7);
    platform::InstallExitProcedure(ProcedureB);
    EXPECT_EQ(HaltCode(0), 7);
    // B runs, then H halts with 7. That goes on with A, does not repeat B or H, and its code
    // replaces the 0.
    EXPECT_EQ(g_ran, "BHA");
}

TEST(ExitChainSignals, TerminatingSignalsEndTheWaitThroughTheChain) {
    const struct {
        int signal_number;
        bool pauses;
        int exit_code;
    } cases[] = {{SIGTERM, false, 0},
                 {SIGHUP, false, 0},
                 {SIGINT, false, 130},
                 {SIGTERM, true, 0},
                 {SIGINT, true, 130}};
    for (const auto& c : cases) {
        WaitingChild child(c.pauses);
        ASSERT_EQ(child.Ready(), 'R');
        kill(child.pid, c.signal_number);
        EXPECT_EQ(WaitForChild(child.pid), c.exit_code) << c.signal_number;
        EXPECT_EQ(ReadUntilEnd(child.reports[0]), "BAT") << c.signal_number;
    }
}

TEST(ExitChainSignals, ReturningFromMainRunsTheChain) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = StartChild([&] {
        close(reports[0]);
        g_report_pipe = reports[1];
        platform::UseFreshMachine();  // stops end the process, as in a program
        platform::InstallExitProcedure(ProcedureA);
        platform::InstallExitProcedure(ProcedureB);
        std::exit(4);  // what returning 4 from main does
    });
    // Left open, this end would keep ReadUntilEnd from ever seeing the end of the pipe.
    close(reports[1]);
    EXPECT_EQ(WaitForChild(child), 4);
    // No terminal restore is set in this child, so there is no T.
    EXPECT_EQ(ReadUntilEnd(reports[0]), "BA");
    close(reports[0]);
}
