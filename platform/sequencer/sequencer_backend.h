#pragma once
// The synthesizer and output a control plays through. The default is FluidSynth on the
// machine's sound device with the sound font found as below; when either is missing the
// control runs on the silent real-time clock and `warning` says why, once.

#include <memory>
#include <string>
#include <vector>

#include "platform/sequencer/audio_output.h"
#include "platform/sequencer/synth.h"

namespace zelto {

struct SequencerBackend {
  std::unique_ptr<Synth> synth;
  std::unique_ptr<AudioOutput> output;
  // Empty when the music can be heard; otherwise a text for the user (UTF-8).
  std::string warning;
};

// The sound font files tried in order: the one named by ZELTO_SOUNDFONT when that is set and
// not empty (then only that one), else the Debian defaults.
std::vector<std::string> SoundFontCandidates();
// The first candidate that exists as a file, or "" when none does.
std::string FindSoundFont();

// FluidSynth with the sound font found and the first sound device that opens; the silent
// real-time clock with a warning when there is no sound font or no device.
SequencerBackend MakeDefaultBackend();

// The warning for a sound device that does not open, with FluidSynth's reason.
std::string NoSoundDeviceWarning(const std::string& reason);

// The warning for a sound device that went away while the control ran.
std::string LostDeviceWarning(const std::string& reason);

// The silent clock on `clock` (tests and benchmarks; the clock must outlive the control).
SequencerBackend MakeSilentBackend(const Clock& clock = SteadyClock::Instance());

}  // namespace zelto
