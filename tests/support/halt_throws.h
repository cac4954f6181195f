// Stops in an in-process test: Halt runs the exit chain as usual, then throws ProgramHalted
// instead of ending the process, so a test can check a stop and its exit code. The chain is
// empty again afterwards, with no signal pending. Every test case starts with it on; a case
// that runs a program in a child process turns it off there, so the child's stop ends the child.
#pragma once

struct ProgramHalted {
    int exit_code;
};

void ThrowOnHalt(bool enabled);
