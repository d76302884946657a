// What playing costs: the processor time of the player (the real main window offscreen, on the
// default sound path, into a PulseAudio server of the benchmark's own with a null sink) and of
// that server, while the demo song plays, in the seconds right after Stop and right after
// Pause; beside them FluidSynth's own command-line player on the same song and server with a
// period of 1024 frames, measured in the same run. Processor time is user plus system time of
// every thread of a process (/proc/PID/stat) over a fixed stretch, as a share of one core.
// Then, with the null sink's monitor recorded: how soon Pause and Stop are heard (the sound
// falls 20 dB below what played before the command) and how soon Play is heard (the song's
// first note after the command).
// It brings its own settings and library (bench/support/bench_user.h), so no box comes up at
// start-up for any user; a box that does come fails the run.
//
//   play_cost_bench           stretches of 20 s playing and 10 s after Stop and Pause
//   play_cost_bench --short   stretches of 1 s: a run of about ten seconds that checks it works
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/heard_bench/monitor_recorder.h"
#include "bench/play_cost_bench/process_cpu.h"
#include "bench/support/audio_server.h"
#include "bench/support/bench_user.h"
#include "bench/support/quiet_qt_ui.h"
#include "platform/fs/file_system.h"
#include "platform/midifile/smf.h"
#include "platform/registry/file_registry.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/sequencer/song.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/gui/karaoke_window.h"
#include "store/settings.h"

namespace {

constexpr int kRate = 44100;

struct Durations {
  double warmUp;  // seconds of playing before a stretch is measured
  double playing;
  double idle;  // after Stop or Pause
};

double SteadyMicros() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// Runs the event loop for `seconds`.
void Wait(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

struct Share {
  double process = -1;
  double server = -1;
};

Share Measure(pid_t process, pid_t server, double seconds) {
  zelto::bench::CpuShare p(process), s(server);
  p.Start();
  s.Start();
  Wait(seconds);
  return {p.Percent(), s.Percent()};
}

void PrintShare(const char* what, const Share& share, double seconds) {
  std::printf("  %-44s %5.1f %% of one core (its server %4.1f %%) over %.0f s\n", what, share.process,
              share.server, seconds);
}

struct Server {
  std::string address;
  pid_t pid = 0;
};

// FluidSynth's command-line player on the song, on the same server.
bool MeasureFluidSynthCli(const Server& server, const std::string& font, const std::string& midi,
                          const Durations& d) {
  QProcess cli;
  cli.start(
      "fluidsynth",
      {"-a", "pulseaudio", "-o", QString::fromStdString("audio.pulseaudio.server=" + server.address), "-o",
       "audio.period-size=1024", "-ni", QString::fromStdString(font), QString::fromStdString(midi)});
  if (!cli.waitForStarted(10000)) {
    std::fprintf(stderr, "fluidsynth (the command-line player) does not start\n");
    return false;
  }
  Wait(d.warmUp);
  const Share share = Measure(static_cast<pid_t>(cli.processId()), server.pid, d.playing);
  const bool stillPlaying = cli.state() == QProcess::Running;
  cli.kill();
  cli.waitForFinished(5000);
  if (!stillPlaying || share.process < 0) {
    std::fprintf(stderr, "fluidsynth ended before the stretch did\n");
    return false;
  }
  PrintShare("fluidsynth -a pulseaudio, period 1024, playing", share, d.playing);
  return true;
}

// The first note-on of the MIDI file, in milliseconds.
double FirstNoteMillis(const std::string& midi) {
  std::ifstream in(midi, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const zelto::Result<zelto::SmfFile> smf = zelto::ParseSmf(bytes.str());
  if (!smf) return 0;
  const zelto::Result<zelto::Song> song = zelto::BuildSong(smf.value);
  if (!song) return 0;
  for (const zelto::TimedMessage& e : song.value.events) {
    if (e.message.Command() == 0x90 && e.message.data2 > 0) return static_cast<double>(e.micros) / 1000.0;
  }
  return 0;
}

// The monitor's samples with the steady-clock time of each, and its level over 5 ms windows.
class Heard {
 public:
  explicit Heard(zelto::bench::MonitorRecorder& recorder)
      : recorder_(recorder), samples_(recorder.Samples()) {}

  // The first sample heard at or after `micros`.
  std::size_t IndexAt(double micros) {
    std::size_t lo = 0, hi = samples_.size();
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (recorder_.HeardMicros(static_cast<double>(mid)) < micros) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
  double Level(std::size_t from) const {
    const std::size_t to = std::min(samples_.size(), from + kWindow);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
  }
  // Milliseconds from `command` until the sound is 20 dB below its loudest 5 ms of the half
  // second before, and stays there for 300 ms; -1 when nothing sounded before it.
  double SilencedAfter(double command) {
    const std::size_t at = IndexAt(command);
    const std::size_t before = at > kRate / 2 ? at - kRate / 2 : 0;
    double loudest = 0;
    for (std::size_t i = before; i + kWindow <= at; i += kWindow) loudest = std::max(loudest, Level(i));
    if (loudest <= 0) return -1;
    const std::size_t hold = kRate * 3 / 10;
    for (std::size_t i = at; i + hold < samples_.size(); i += kWindow) {
      bool quiet = true;
      for (std::size_t j = i; j < i + hold && quiet; j += kWindow) quiet = Level(j) < loudest / 10;
      if (quiet) return (recorder_.HeardMicros(static_cast<double>(i)) - command) / 1000.0;
    }
    return -1;
  }
  // Milliseconds from `command` to the first sound heard after it; -1 when none.
  double SoundAfter(double command) {
    float peak = 0;
    for (float v : samples_) peak = std::max(peak, std::fabs(v));
    for (std::size_t i = IndexAt(command); i < samples_.size(); ++i) {
      if (std::fabs(samples_[i]) > 0.01f * peak)
        return (recorder_.HeardMicros(static_cast<double>(i)) - command) / 1000.0;
    }
    return -1;
  }

 private:
  static constexpr std::size_t kWindow = kRate / 200;
  zelto::bench::MonitorRecorder& recorder_;
  std::vector<float> samples_;
};

int MeasurePlayer(const Server& server, const std::string& song, const zelto::bench::BenchUser& user,
                  const Durations& d) {
  // The player's own sound path, reaching the benchmark's server as a desktop's.
  setenv("PULSE_SERVER", server.address.c_str(), 1);
  zelto::LocalFileSystem fs;
  const std::string configDir = user.ConfigDir();
  zelto::FileRegistry registry(fs, configDir);
  zelto::bench::QuietQtUi ui;
  zelto::MMControl sequencer(fs);
  if (!sequencer.audioWarning().empty()) {
    std::fprintf(stderr, "%s\n", sequencer.audioWarning().c_str());
    return 1;
  }
  zelto::QtWindowFunctions windows;
  zelto::frmKaraoke window({ui, fs, registry, sequencer, windows, configDir});
  window.Form_Load(song + ".zlt");
  zelto::Config.Autoplay = 0;
  const pid_t self = getpid();

  window.mnuSoundPlay_Click();
  Wait(d.warmUp);
  PrintShare("the player, playing", Measure(self, server.pid, d.playing), d.playing);
  window.mnuSoundStop_Click();
  PrintShare("the player, right after Stop", Measure(self, server.pid, d.idle), d.idle);
  window.mnuSoundPlay_Click();
  Wait(d.warmUp);
  window.mnuSoundPause_Click();
  PrintShare("the player, right after Pause", Measure(self, server.pid, d.idle), d.idle);
  window.mnuSoundStop_Click();

  zelto::bench::MonitorRecorder recorder;
  if (std::string why = recorder.Start(server.address, "zelto_null.monitor", kRate); !why.empty()) {
    std::fprintf(stderr, "recording: %s\n", why.c_str());
    return 1;
  }
  Wait(0.3);
  const double play = SteadyMicros();
  window.mnuSoundPlay_Click();
  Wait(d.warmUp + 1.0);
  const double pause = SteadyMicros();
  window.mnuSoundPause_Click();
  Wait(0.7);
  window.Parole_Click();
  Wait(1.0);
  const double stop = SteadyMicros();
  window.mnuSoundStop_Click();
  Wait(0.7);
  recorder.Stop();
  Heard heard(recorder);
  std::printf("  Play heard after %.1f ms (the song's first note, less its time in the song)\n",
              heard.SoundAfter(play) - FirstNoteMillis(song + ".mid"));
  std::printf("  Pause heard after %.1f ms, Stop heard after %.1f ms (the sound 20 dB down)\n",
              heard.SilencedAfter(pause), heard.SilencedAfter(stop));
  return ui.shown == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const Durations d =
      zelto::bench::ShortForm(argc, argv) ? Durations{0.5, 1.0, 1.0} : Durations{1.0, 20.0, 10.0};
  const std::string font = zelto::FindSoundFont();
  if (font.empty()) {
    std::fprintf(stderr, "no sound font\n");
    return 1;
  }
  const zelto::bench::BenchUser user("play-cost-bench");
  const zelto::bench::AudioServer audio(std::string(ZELTO_SOURCE_DIR) + "/scripts/audio-server",
                                        user.Root().string() + "/server");
  const Server server{audio.address(), audio.pid()};
  if (server.address.empty() || server.pid <= 0) {
    std::fprintf(stderr, "the audio server did not start\n");
    return 1;
  }
  const std::string song = std::string(ZELTO_SOURCE_DIR) + "/assets/demo/OhSusanna";
  std::printf("the demo song through a PulseAudio server of our own (null sink)\n");
  const Share idle = Measure(server.pid, server.pid, d.idle);
  std::printf("  %-44s %5.1f %% of one core\n", "the server alone, nothing playing", idle.server);
  int rc = MeasureFluidSynthCli(server, font, song + ".mid", d) ? 0 : 1;
  if (MeasurePlayer(server, song, user, d) != 0) rc = 1;
  return rc;
}
