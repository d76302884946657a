#pragma once
// A control on a ManualOutput and a synth that records what it receives, with the frame at
// which each call came; the notifications are collected as they arrive.

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs/file_system.h"
#include "platform/sequencer/mmcontrol.h"
#include "tests/support/smf_writer.h"
#include "tests/support/temp_dir.h"

namespace zelto {

// Readable failures: a message as its bytes in hexadecimal.
inline void PrintTo(const MidiMessage& m, std::ostream* os) {
  const char* digits = "0123456789ABCDEF";
  auto hex = [&](unsigned b) { *os << digits[(b >> 4) & 15] << digits[b & 15]; };
  hex(m.status);
  if (m.IsSysEx()) {
    for (char c : m.sysex) *os << ' ', hex(static_cast<unsigned char>(c));
    return;
  }
  *os << ' ';
  hex(m.data1);
  *os << ' ';
  hex(m.data2);
}

}  // namespace zelto

namespace zelto::test {

class RecordingSynth : public Synth {
 public:
  enum class Kind { kMessage, kAllNotesOff, kReset };
  struct Call {
    Kind kind;
    std::int64_t frame;
    MidiMessage message;
  };

  void Send(const MidiMessage& m) override { calls.push_back({Kind::kMessage, frames, m}); }
  void AllNotesOff() override { calls.push_back({Kind::kAllNotesOff, frames, {}}); }
  void Reset() override { calls.push_back({Kind::kReset, frames, {}}); }
  void Render(float* left, float* right, int n) override {
    if (left && right) {
      for (int i = 0; i < n; ++i) left[i] = right[i] = level;
    }
    frames += n;
  }
  bool Quiet() const override { return quiet; }

  // The messages received (in order), without the resets and releases.
  std::vector<MidiMessage> Messages() const {
    std::vector<MidiMessage> out;
    for (const Call& c : calls)
      if (c.kind == Kind::kMessage) out.push_back(c.message);
    return out;
  }
  int Count(Kind kind) const {
    int n = 0;
    for (const Call& c : calls) n += c.kind == kind;
    return n;
  }

  std::vector<Call> calls;
  std::int64_t frames = 0;  // rendered so far
  bool quiet = true;        // what Quiet answers
  float level = 0.0f;       // every sample rendered
};

// 120 bpm, division 500: one tick is one millisecond. A note from 100 ms to 1500 ms, the end
// at 2000 ms.
inline std::string TwoSecondSong() {
  SmfTrackWriter t;
  t.Tempo(500000).At(100).NoteOn(0, 60, 100).At(1500).NoteOff(0, 60).At(2000).End();
  return SmfBytes(0, 500, {t});
}

inline MidiMessage Msg(int status, int d1, int d2 = 0) {
  MidiMessage m;
  m.status = static_cast<std::uint8_t>(status);
  m.data1 = static_cast<std::uint8_t>(d1);
  m.data2 = static_cast<std::uint8_t>(d2);
  return m;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// Default: 1000 frames a second, so one frame is one millisecond.
class SequencerTest : public ::testing::Test {
 protected:
  void MakeControl(int sampleRate = 1000, int latencyFrames = 0) {
    auto synth = std::make_unique<RecordingSynth>();
    auto output = std::make_unique<ManualOutput>(sampleRate, latencyFrames);
    synth_ = synth.get();
    output_ = output.get();
    SequencerBackend backend;
    backend.synth = std::move(synth);
    backend.output = std::move(output);
    control_ = std::make_unique<MMControl>(fs_, std::move(backend));
    QObject::connect(control_.get(), &MMControl::Done, [this](int code) { done_.push_back(code); });
  }

  void SetUp() override { MakeControl(); }

  // Writes `bytes` as `name` in the temporary directory and opens it.
  Status OpenBytes(const std::string& bytes, const std::string& name = "song.mid") {
    dir_.Write(name, bytes);
    control_->setFileName(dir_ / name);
    return control_->setCommand("Open");
  }

  // The notifications that arrived after the pending events were processed.
  std::vector<int> Notifications() {
    QCoreApplication::processEvents();
    std::vector<int> out;
    out.swap(done_);
    return out;
  }

  TempDir dir_;
  LocalFileSystem fs_;
  std::unique_ptr<MMControl> control_;
  RecordingSynth* synth_ = nullptr;
  ManualOutput* output_ = nullptr;
  std::vector<int> done_;
};

}  // namespace zelto::test
