// What every fuzz target sets up once per process, as the in-process tests do: a headless
// 25-row screen, the virtual clock (a pause takes no time), stops of the program thrown as
// ProgramHalted instead of ending the process, and a temporary directory as the current
// directory for the files that the readers open.
#pragma once

#include "platform/exit_chain.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

void PrepareWorkspace();

// The bytes as a file of that name in the workspace, replacing any earlier one.
void WriteWorkspaceFile(std::string_view name, std::span<const uint8_t> bytes);
std::string ReadWorkspaceFile(std::string_view name);
void RemoveWorkspaceFile(std::string_view name);
void CreateWorkspaceDirectory(std::string_view name);

// Runs a reader to its end: a return, or a stop of the program (a refused file or value ends a
// door run on purpose). The exit procedures it installed are forgotten for the next input.
template <typename Step>
void RunToEnd(Step step) {
    try {
        step();
    } catch (const platform::ProgramHalted&) {
    }
    platform::ResetExitChain();
}

// A broken promise of the code under test: reported, then the process aborts, which libFuzzer
// records as a crash together with the input.
void Expect(bool holds, std::string_view promise);
