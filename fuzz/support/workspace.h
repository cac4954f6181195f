// What the fuzz targets run in, as the in-process tests do: a temporary directory, the current
// directory for the files that the readers open, made once per process; and for every input a
// fresh machine with a headless 25-row screen, the virtual clock (a pause takes no time) and
// stops of the program thrown as ProgramHalted instead of ending the process.
#pragma once

#include "support/halt_throws.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The workspace is made by the first of these; a target that puts files in it before any input
// calls PrepareWorkspace itself.
void PrepareWorkspace();
void StartFreshMachine();

// The bytes as a file of that name in the workspace, replacing any earlier one.
void WriteWorkspaceFile(std::string_view name, std::span<const uint8_t> bytes);
std::string ReadWorkspaceFile(std::string_view name);
void RemoveWorkspaceFile(std::string_view name);
void CreateWorkspaceDirectory(std::string_view name);

// Runs a reader to its end: a return, or a stop of the program (a refused file or value ends a
// door run on purpose).
template <typename Step>
void RunToEnd(Step step) {
    try {
        step();
    } catch (const ProgramHalted&) {
    }
}

// A broken promise of the code under test: reported, then the process aborts, which libFuzzer
// records as a crash together with the input.
void Expect(bool holds, std::string_view promise);
