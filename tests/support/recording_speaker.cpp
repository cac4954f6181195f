#include "recording_speaker.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

RecordingSpeaker& Recorder() {
    auto* recorder = dynamic_cast<RecordingSpeaker*>(&platform::InstalledSpeaker());
    if (!recorder) throw std::logic_error("the console's speaker is not a recording one");
    return *recorder;
}

}  // namespace

void RecordingSpeaker::Tone(int frequency_hz, int duration_ms) {
    m_last = ::Tone{frequency_hz, duration_ms};
    // After one Bell and one Tone, ToneCount gives 1 and TakeBells 2, then 0; taking bells leaves
    // m_tones alone.
    ++m_tones;
    ++m_bells;
}

int RecordingSpeaker::TakeBells() { return std::exchange(m_bells, 0); }

void RecordSpeaker() { platform::UseSpeaker(std::make_unique<RecordingSpeaker>()); }

Tone LastTone() { return Recorder().Last(); }

int ToneCount() { return Recorder().Tones(); }

int TakeBells() { return Recorder().TakeBells(); }
