#include "halt_throws.h"

#include "platform/start/exit_chain.h"

namespace {

[[noreturn]] void ThrowProgramHalted(int exit_code) { throw ProgramHalted{exit_code}; }

}  // namespace

void ThrowOnHalt(bool enabled) { platform::UseHaltEnding(enabled ? ThrowProgramHalted : nullptr); }
