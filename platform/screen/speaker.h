// The PC speaker as the console sounds it: a bell for every BEL written to the screen, and the
// tones the programs ask for. A terminal has only its bell, so the console's own speaker rings
// that for both, when the screen is next drawn (after what was written before the bell). A test
// installs one that records what it is asked for instead.
#pragma once

#include <memory>

namespace platform {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Bell() = 0;
    virtual void Tone(int frequency_hz, int duration_ms) = 0;
};

// The terminal's bell: the bells wait in the console's count, which the renderer takes when it
// draws. The count is looked up at each bell, never held: the console's state may move.
class TerminalBell : public Speaker {
public:
    void Bell() override;
    void Tone(int, int) override;
};

// A tone on the console's speaker (the terminal bell), then a pause of its duration.
void Sound(int frequency_hz, int duration_ms);

// The console's speaker now, and one put in its place (answering the one it replaces).
Speaker& InstalledSpeaker();
std::unique_ptr<Speaker> UseSpeaker(std::unique_ptr<Speaker> speaker);

}  // namespace platform
