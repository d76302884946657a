// The sound device's render thread rests while its source has nothing to play: no block is
// rendered and none is written, the device stays open, and a command wakes it at once. A
// resting device is neither taken for lost nor kept when the control lets an idle device go.
// On ALSA's null device, which takes every block at once.
#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sequencer/fluid_audio.h"
#include "platform/sequencer/sequencer_backend.h"

namespace zelto::test {
namespace {

constexpr int kPatienceMillis = 20000;

class SwitchedSource : public RenderSource {
 public:
  void Render(float*, float*, int) override { renders.fetch_add(1); }
  bool Idle() override { return idle.load(); }
  std::atomic<bool> idle{true};
  std::atomic<int> renders{0};
};

template <typename F>
bool WaitUntil(F done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > kPatienceMillis) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

struct NullDevice {
  NullDevice() : sleeper(clock) {
    const std::string font = FindSoundFont();
    if (font.empty()) return;
    auto made = FluidSynthSynth::Create(font);
    if (!made.ok()) return;
    synth = std::move(made.value);
    FluidAudioOptions options;
    options.drivers = {"alsa"};
    options.alsaDevice = "null";
    options.clock = &clock;
    options.sleeper = &sleeper;
    output = std::make_unique<FluidAudioOutput>(synth->Settings(), options);
  }
  ManualClock clock;
  ManualSleeper sleeper;  // the render thread's waits move the clock at once
  std::unique_ptr<FluidSynthSynth> synth;
  std::unique_ptr<FluidAudioOutput> output;
};

TEST(RestingOutputTest, NoBlockIsRenderedWhileTheSourceIsIdleAndAWakeStartsThemAgain) {
  NullDevice device;
  if (!device.output) GTEST_SKIP() << "no sound font installed";
  SwitchedSource source;
  if (!device.output->Start(source).ok()) GTEST_SKIP() << "ALSA's null device does not open here";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(source.renders.load(), 0) << "blocks rendered for a source with nothing to play";

  source.idle = false;
  device.output->Wake();
  ASSERT_TRUE(WaitUntil([&] { return source.renders.load() >= 5; })) << "the wake was not heard";

  source.idle = true;
  ASSERT_TRUE(WaitUntil([&] {
    const int before = source.renders.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return source.renders.load() == before;
  })) << "the thread never came to rest";
  // Resting for longer than a lost device stays silent: it is still the same working device,
  // and one the control may let go.
  device.clock.AdvanceMillis(60000);
  EXPECT_EQ(device.output->LostReason(), "");
  EXPECT_TRUE(device.output->Suspend()) << "a resting device is let go";
  ASSERT_TRUE(device.output->Resume().ok());
  device.output->Stop();  // returns: the resting thread is let go
}

}  // namespace
}  // namespace zelto::test
