#pragma once
// What the sequencer asks of a synthesizer: take MIDI messages, silence or reset its channels
// and render stereo samples. The FluidSynth synthesizer implements it; the silent clock uses
// NullSynth; tests record what they receive.

#include <cstdint>
#include <string>

namespace zelto {

// One MIDI message as the sequencer dispatches it: a channel message (status 0x80..0xEF with
// its data bytes) or a complete system-exclusive message (status 0xF0, `sysex` holding the
// bytes between 0xF0 and the closing 0xF7).
struct MidiMessage {
  std::uint8_t status = 0;
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;
  std::string sysex;

  int Channel() const { return status & 0x0F; }
  int Command() const { return status & 0xF0; }
  bool IsSysEx() const { return status == 0xF0; }
  // Note on, note off and polyphonic key pressure: the messages that belong to one note.
  bool IsNoteMessage() const { return Command() == 0x80 || Command() == 0x90 || Command() == 0xA0; }
  bool operator==(const MidiMessage&) const = default;
};

// All calls come from the thread that renders the audio (the sequencer never calls a synth
// from two threads).
class Synth {
 public:
  virtual ~Synth() = default;
  virtual void Send(const MidiMessage& message) = 0;
  // Releases every sounding note (sustain and sostenuto pedals are lifted first, so nothing
  // keeps ringing).
  virtual void AllNotesOff() = 0;
  // Back to the power-on state: voices silenced, programs and controllers at their defaults.
  virtual void Reset() = 0;
  // Writes `frames` stereo samples (overwriting); `left` and `right` are both null when no
  // sound is wanted, and the synth then only lets the time pass.
  virtual void Render(float* left, float* right, int frames) = 0;
  // True when nothing it renders from now on could be heard until it receives a message:
  // every voice and its reverberation have died away, so rendering can stop.
  virtual bool Quiet() const = 0;
};

// A synth that makes no sound: the silent clock plays through it.
class NullSynth : public Synth {
 public:
  void Send(const MidiMessage&) override {}
  void AllNotesOff() override {}
  void Reset() override {}
  void Render(float* left, float* right, int frames) override;
  bool Quiet() const override { return true; }
};

}  // namespace zelto
