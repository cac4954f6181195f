// The console's speaker: the one it has, and the tones the programs sound on it.
#include "platform/screen/speaker.h"

#include "platform/screen/console.h"
#include "platform/screen/console_state.h"
#include "platform/start/clock.h"

#include <utility>

namespace platform {

void TerminalBell::Bell() { ++TheConsole().bells_to_ring; }

void TerminalBell::Tone(int, int) { ++TheConsole().bells_to_ring; }

void Sound(int frequency_hz, int duration_ms) {
    TheConsole().speaker->Tone(frequency_hz, duration_ms);
    RefreshScreen();
    Delay(duration_ms);
}

Speaker& InstalledSpeaker() { return *TheConsole().speaker; }

std::unique_ptr<Speaker> UseSpeaker(std::unique_ptr<Speaker> speaker) {
    return std::exchange(TheConsole().speaker, std::move(speaker));
}

}  // namespace platform
