/*
 * Keeps the reason a run ended and turns it into the text for the call log. NoteCallEnd overwrites
 * an earlier reason; while the reason is Normal, the text comes from the state of the halt itself.
 */
#include "doorrt/supervision/call_end.h"

#include "platform/start/exit_chain.h"

namespace {

CallEndReason g_reason = CallEndReason::Normal;
std::string g_message;

// A hang-up of the caller's terminal is carrier loss by another name.
std::string EndOfHalt() {
    // The order decides which cause is told: a message wins over a signal, and a signal over the
    // exit code.
    if (!platform::HaltMessage().empty()) return "error: " + std::string(platform::HaltMessage());
    const std::string_view signal = platform::HaltSignalName();
    if (signal == "SIGHUP") return "carrier dropped";
    if (!signal.empty()) return "signal " + std::string(signal);
    if (platform::HaltExitCode() != 0) return "exit code " + std::to_string(platform::HaltExitCode());
    return "normal";
}

}  // namespace

void NoteCallEnd(CallEndReason reason, std::string_view message) {
    g_reason = reason;
    // The text is copied, so it need not outlive the call; CallEndText shows it only for Error.
    g_message = message;
}

std::string CallEndText() {
    switch (g_reason) {
    case CallEndReason::Normal: return EndOfHalt();
    case CallEndReason::CarrierDropped: return "carrier dropped";
    case CallEndReason::TimeLimit: return "time limit";
    case CallEndReason::IdleLimit: return "idle limit";
    case CallEndReason::Error: return "error: " + g_message;
    case CallEndReason::NoCaller: return "no caller connected";
    }
    return EndOfHalt();
}

void ForgetCallEnd() {
    g_reason = CallEndReason::Normal;
    g_message.clear();
}
