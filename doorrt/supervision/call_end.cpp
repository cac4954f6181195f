#include "doorrt/supervision/call_end.h"

#include "platform/start/exit_chain.h"

namespace {

// A hang-up of the caller's terminal is carrier loss by another name.
std::string EndOfHalt() {
    if (!platform::HaltMessage().empty()) return "error: " + std::string(platform::HaltMessage());
    const std::string_view signal = platform::HaltSignalName();
    if (signal == "SIGHUP") return "carrier dropped";
    if (!signal.empty()) return "signal " + std::string(signal);
    if (platform::HaltExitCode() != 0)
        return "exit code " + std::to_string(platform::HaltExitCode());
    return "normal";
}

}  // namespace

void NoteCallEnd(CallEndReason reason, std::string_view message) {
    DoorInfo.Run.EndReason = reason;
    DoorInfo.Run.EndMessage = message;
}

std::string CallEndText() {
    switch (DoorInfo.Run.EndReason) {
        case CallEndReason::Normal:
            return EndOfHalt();
        case CallEndReason::CarrierDropped:
            return "carrier dropped";
        case CallEndReason::TimeLimit:
            return "time limit";
        case CallEndReason::IdleLimit:
            return "idle limit";
        case CallEndReason::Error:
            return "error: " + DoorInfo.Run.EndMessage;
        case CallEndReason::NoCaller:
            return "no caller connected";
    }
    return EndOfHalt();
}

void ForgetCallEnd() {
    DoorInfo.Run.EndReason = CallEndReason::Normal;
    DoorInfo.Run.EndMessage.clear();
}
