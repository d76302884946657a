// The player's sound path through a real PulseAudio server with a null sink: the music arrives
// at the sink, and a server that dies while a song plays leaves the control on the silent
// clock, never hung. scripts/test starts a server of its own and names it in
// ZELTO_TEST_PULSE_SERVER; the server that is killed is started by the test itself.
#include <pulse/simple.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sequencer/fluid_audio.h"
#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

// Generous bound for what a running server does in a moment, so a slow machine never fails.
constexpr int kPatienceMillis = 20000;

std::string SourceDir() {
  const char* dir = std::getenv("ZELTO_SOURCE_DIR");
  return dir ? dir : ".";
}

// Pumps the event loop until `done` or the bound; answers `done`.
template <typename F>
bool PumpUntil(F done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > kPatienceMillis) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// One song of notes on the piano, every 200 ms for `seconds`.
std::string NotesSong(int seconds) {
  SmfTrackWriter t;
  t.Tempo(500000);
  for (int ms = 0; ms < seconds * 1000; ms += 200) {
    t.At(static_cast<std::uint64_t>(ms)).NoteOn(0, 60 + ms / 200 % 12, 110);
    t.At(static_cast<std::uint64_t>(ms) + 150).NoteOff(0, 60 + ms / 200 % 12);
  }
  t.At(static_cast<std::uint64_t>(seconds) * 1000).End();
  return SmfBytes(0, 500, {t});
}

// Records the null sink's monitor on its own thread and keeps the loudest sample.
class MonitorPeak {
 public:
  explicit MonitorPeak(const std::string& server) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 44100, 1};
    // Fragments of 10 ms: the null sink then keeps a short buffer, as a desktop's card does.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = 441 * sizeof(float);
    int error = 0;
    pa_ = pa_simple_new(server.c_str(), "sequencer test", PA_STREAM_RECORD, "zelto_null.monitor", "monitor",
                        &spec, nullptr, &attr, &error);
    if (!pa_) return;
    thread_ = std::thread([this] {
      float block[441];
      while (running_) {
        int e = 0;
        if (pa_simple_read(pa_, block, sizeof block, &e) < 0) break;
        for (float v : block) peak_ = std::max(peak_.load(), std::fabs(v));
      }
    });
  }
  ~MonitorPeak() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    if (pa_) pa_simple_free(pa_);
  }
  MonitorPeak(const MonitorPeak&) = delete;
  MonitorPeak& operator=(const MonitorPeak&) = delete;
  bool Recording() const { return pa_ != nullptr; }
  float Peak() const { return peak_.load(); }

 private:
  pa_simple* pa_ = nullptr;
  std::thread thread_;
  std::atomic<bool> running_{true};
  std::atomic<float> peak_{0};
};

TEST(PulseServerTest, TheDefaultSoundPathPlaysTheMusicIntoTheServer) {
  const char* server = std::getenv("ZELTO_TEST_PULSE_SERVER");
  if (!server || !*server) GTEST_SKIP() << "no audio server of the tests' own (scripts/test starts one)";
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  MonitorPeak monitor(server);
  if (!monitor.Recording()) GTEST_SKIP() << "the audio server " << server << " is not reachable";
  // The player's own path: the default backend, which reaches the server named in the
  // environment as on a desktop.
  ScopedEnv env("PULSE_SERVER", server);
  TempDir dir;
  dir.Write("song.mid", NotesSong(2));
  LocalFileSystem fs;
  MMControl control(fs);
  ASSERT_EQ(control.audioWarning(), "");
  std::vector<int> done;
  QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
  control.setFileName(dir / "song.mid");
  ASSERT_TRUE(control.setCommand("Open").ok());
  ASSERT_TRUE(control.setCommand("Play").ok());
  ASSERT_TRUE(PumpUntil([&] { return !done.empty(); })) << "the song never ended";
  EXPECT_EQ(done, std::vector<int>{kMciNotifySuccessful});
  EXPECT_EQ(control.Position(), 2000);
  EXPECT_GT(monitor.Peak(), 0.05f) << "no music arrived at the server's sink";
  EXPECT_EQ(control.audioWarning(), "");
}

// A server of this test's own, killed by it.
class PrivateServer {
 public:
  explicit PrivateServer(const std::string& dir) : dir_(dir) {
    QProcess start;
    start.start(QString::fromStdString(SourceDir() + "/scripts/audio-server"),
                {"start", QString::fromStdString(dir)});
    if (!start.waitForFinished(kPatienceMillis) || start.exitCode() != 0) return;
    address_ = start.readAllStandardOutput().trimmed().toStdString();
    std::ifstream(dir + "/server.pid") >> pid_;
  }
  ~PrivateServer() {
    QProcess::execute(QString::fromStdString(SourceDir() + "/scripts/audio-server"),
                      {"stop", QString::fromStdString(dir_)});
  }
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;
  const std::string& Address() const { return address_; }
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }

 private:
  std::string dir_;
  std::string address_;
  pid_t pid_ = 0;
};

TEST(PulseServerTest, AServerThatDiesWhileASongPlaysLeavesTheSilentClockAndOneWarning) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) GTEST_SKIP() << "pulseaudio is not installed";
  TempDir dir;
  PrivateServer server(dir / "server");
  if (server.Address().empty()) GTEST_SKIP() << "a PulseAudio server cannot start here";
  auto synth = FluidSynthSynth::Create(FindSoundFont());
  ASSERT_TRUE(synth.ok()) << synth.status.message;
  FluidAudioOptions options;
  options.drivers = {"pulseaudio"};
  options.pulseServer = server.Address();
  SequencerBackend backend;
  backend.output = std::make_unique<FluidAudioOutput>(synth.value->Settings(), options);
  backend.synth = std::move(synth.value);
  dir.Write("song.mid", NotesSong(30));
  LocalFileSystem fs;
  MMControl control(fs, std::move(backend));
  ASSERT_EQ(control.audioWarning(), "");
  int lost = 0;
  std::vector<int> done;
  QObject::connect(&control, &MMControl::DeviceLost, [&] { ++lost; });
  QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
  control.setUpdateInterval(1);
  control.setFileName(dir / "song.mid");
  ASSERT_TRUE(control.setCommand("Open").ok());
  ASSERT_TRUE(control.setCommand("Play").ok());
  ASSERT_TRUE(PumpUntil([&] { return control.Position() >= 300; })) << "the music never started";

  server.Kill();
  ASSERT_TRUE(PumpUntil([&] { return lost > 0; })) << "the loss of the server was never noticed";
  EXPECT_NE(control.audioWarning().find("lost"), std::string::npos) << control.audioWarning();
  EXPECT_EQ(control.Mode(), kMciModePlay) << "the song goes on";
  const std::int32_t position = control.Position();
  ASSERT_TRUE(PumpUntil([&] { return control.Position() >= position + 200; })) << "the clock stands still";
  EXPECT_EQ(lost, 1) << "told once";
  EXPECT_TRUE(done.empty());
  ASSERT_TRUE(control.setCommand("Pause").ok());
  EXPECT_EQ(control.Mode(), kMciModePause);
  ASSERT_TRUE(control.setCommand("Close").ok());
}

}  // namespace
}  // namespace zelto::test
