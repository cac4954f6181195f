// The console's speaker in an in-process test: it records the tones and counts the bells (BEL
// written to the screen, and every tone) instead of ringing the terminal. Every test case starts
// with a fresh one.
#pragma once

#include "platform/screen/speaker.h"

struct Tone {
    int frequency_hz = 0;
    int duration_ms = 0;
};

class RecordingSpeaker : public platform::Speaker {
public:
    void Bell() override { ++m_bells; }
    void Tone(int frequency_hz, int duration_ms) override;

    ::Tone Last() const { return m_last; }
    int Tones() const { return m_tones; }
    int TakeBells();

private:
    ::Tone m_last;
    int m_tones = 0;
    int m_bells = 0;
};

void RecordSpeaker();  // a fresh recording speaker in place of the console's

// The last tone sounded (0, 0 when none) and how many there were.
Tone LastTone();
int ToneCount();
// Bells rung since the last call, taken.
int TakeBells();
