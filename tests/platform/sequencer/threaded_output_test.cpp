// The control driven by an output with its own render thread, as a sound device drives it:
// commands from this thread and blocks from the other must not disturb each other.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

// Renders blocks of 64 frames on its own thread as fast as it can, with a latency of 256.
class ThreadedOutput : public AudioOutput {
 public:
  ~ThreadedOutput() override { Stop(); }
  int SampleRate() const override { return 48000; }
  int LatencyFrames() const override { return 256; }
  const Clock& TimeSource() const override { return SteadyClock::Instance(); }
  Status Start(RenderSource& source) override {
    running_ = true;
    thread_ = std::thread([this, &source] {
      float left[64], right[64];
      while (running_) {
        source.Render(left, right, 64);
        blocks_.fetch_add(1);
        std::this_thread::yield();
      }
    });
    return Status::Ok();
  }
  void Stop() override {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  long Blocks() const { return blocks_.load(); }

 private:
  std::atomic<bool> running_{false};
  std::atomic<long> blocks_{0};
  std::thread thread_;
};

TEST(ThreadedOutputTest, CommandsWhileTheAudioThreadRenders) {
  TempDir dir;
  SmfTrackWriter t;
  t.Tempo(500000);
  for (int i = 0; i < 200; ++i)
    t.At(static_cast<std::uint64_t>(i) * 50).NoteOn(i % 16, 60, 100).Channel(0xB0, {7, 90});
  t.At(10000).End();
  dir.Write("song.mid", SmfBytes(0, 500, {t}));
  LocalFileSystem fs;
  SequencerBackend backend;
  backend.synth = std::make_unique<NullSynth>();
  auto output = std::make_unique<ThreadedOutput>();
  ThreadedOutput* out = output.get();
  backend.output = std::move(output);
  MMControl control(fs, std::move(backend));
  std::vector<int> done;
  QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
  control.setFileName(dir / "song.mid");
  ASSERT_TRUE(control.setCommand("Open").ok());
  int plays = 0;
  for (int round = 0; round < 200; ++round) {
    control.setCommand("Play");
    ++plays;
    const long until = out->Blocks() + 20;
    std::int32_t last = -1;
    while (out->Blocks() < until) {
      const std::int32_t p = control.Position();
      EXPECT_GE(p, last) << "the position never goes back while playing";
      EXPECT_LE(p, control.Length());
      last = p;
    }
    switch (round % 3) {
      case 0:
        control.setCommand("Pause");
        break;
      case 1:
        control.setTo((round * 37) % 10000);
        control.setCommand("Seek");
        break;
      default:
        control.setCommand("Prev");
        break;
    }
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  // Every play ended once: cut short by a command, or at the end of the music.
  EXPECT_EQ(static_cast<int>(done.size()), plays);
}

}  // namespace
}  // namespace zelto::test
