// Plays a song whose syllables fall on sharp percussive notes through a PulseAudio server of its
// own (a null sink), with the real main window offscreen, records the sink's monitor, finds
// the onset of each note in the recording and compares it with the moment the window drew the
// syllable, on the same steady clock: |drawn - heard| in ms (median, 99th percentile, maximum)
// and the sign of the median (+: the words come late). The song is paused for 3 s once and
// sought back once while it plays, and the figures are given for each stretch too.
// It runs twice: with the latency the server reports subtracted from the position (the
// player's way), and with the driver's nominal buffer in its place (the earlier estimate).
// Then a song plays on ALSA's null device, which takes every block at once: its real length,
// the time it took and the processor time it used.
// It brings its own settings and library (bench/support/bench_user.h), so it runs the same for
// any user; "--short" plays a 9 s song with the same script, closer together.
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/heard_bench/heard_song.h"
#include "bench/heard_bench/monitor_recorder.h"
#include "bench/support/audio_server.h"
#include "bench/support/bench_user.h"
#include "bench/support/quiet_qt_ui.h"
#include "platform/fs/file_system.h"
#include "platform/registry/file_registry.h"
#include "platform/sequencer/fluid_audio.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/gui/karaoke_window.h"
#include "store/settings.h"
#include "store/timeline.h"

namespace {

constexpr int kRate = 44100;

double SteadyMicros() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// Onsets: a sample at least `threshold` loud after 150 ms below it (index of the sample).
std::vector<std::size_t> FindOnsets(const std::vector<float>& x, float threshold) {
  std::vector<std::size_t> onsets;
  const std::size_t quiet = kRate * 150 / 1000;
  std::size_t lastLoud = 0;
  bool any = false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::fabs(x[i]) < threshold) continue;
    if (!any || i - lastLoud > quiet) onsets.push_back(i);
    lastLoud = i;
    any = true;
  }
  return onsets;
}

struct Drawn {
  double micros;  // steady clock, when the window had drawn the syllable
  int stretch;    // 0 first play, 1 after the pause, 2 after the seek
};

void Report(const char* what, const std::vector<double>& signedErrors) {
  std::vector<double> abs;
  for (double e : signedErrors) abs.push_back(std::fabs(e));
  const double median = Percentile(signedErrors, 0.5);
  std::printf(
      "  %-22s %4zu syllables: |drawn - heard| median %6.2f ms, p99 %6.2f ms, max %6.2f ms; "
      "median drawn - heard %+7.2f ms (%s)\n",
      what, signedErrors.size(), Percentile(abs, 0.5), Percentile(abs, 0.99),
      abs.empty() ? 0 : *std::max_element(abs.begin(), abs.end()), median,
      median > 0 ? "words late" : "words early");
}

// What the song and the script do: the song's length; a pause at `pauseAtMs` for
// `pauseForMicros`; at `seekAtMs` a pause, a seek back to `seekToSeconds` and play.
struct Script {
  int songSeconds;
  std::int32_t pauseAtMs;
  double pauseForMicros;
  std::int32_t seekAtMs;
  int seekToSeconds;
  int raceSeconds;  // the song on ALSA's null device
};
constexpr Script kFullScript{40, 12000, 3e6, 25000, 15, 10};
constexpr Script kShortScript{9, 3000, 1e6, 6000, 4, 2};

// `serverLatency`: the position subtracts the latency the server reports, else the driver's
// nominal buffer.
int HeardAgainstDrawn(const std::string& server, const zelto::bench::BenchUser& user, bool serverLatency,
                      const Script& plan) {
  const std::string font = zelto::FindSoundFont();
  if (font.empty()) {
    std::fprintf(stderr, "no sound font\n");
    return 1;
  }
  const std::string base = user.Library() + "heard";
  const zelto::bench::HeardSong song = zelto::bench::WriteHeardSong(base, plan.songSeconds);
  user.AddToIndex("heard");

  zelto::bench::MonitorRecorder recorder;
  if (std::string why = recorder.Start(server, "zelto_null.monitor", kRate); !why.empty()) {
    std::fprintf(stderr, "recording: %s\n", why.c_str());
    return 1;
  }
  auto synth = zelto::FluidSynthSynth::Create(font, kRate);
  if (!synth) {
    std::fprintf(stderr, "%s\n", synth.status.message.c_str());
    return 1;
  }
  zelto::FluidAudioOptions options;
  options.drivers = {"pulseaudio"};
  options.pulseServer = server;
  options.serverLatency = serverLatency;
  zelto::SequencerBackend backend;
  auto output = std::make_unique<zelto::FluidAudioOutput>(synth.value->Settings(), options);
  backend.output = std::move(output);
  backend.synth = std::move(synth.value);
  zelto::LocalFileSystem fs;
  zelto::MMControl sequencer(fs, std::move(backend));
  if (!sequencer.audioWarning().empty()) {
    std::fprintf(stderr, "%s\n", sequencer.audioWarning().c_str());
    return 1;
  }
  zelto::FileRegistry registry(fs, user.ConfigDir());
  zelto::bench::QuietQtUi ui;
  zelto::QtWindowFunctions windows;
  zelto::frmKaraoke window({ui, fs, registry, sequencer, windows, user.ConfigDir()});
  window.Form_Load(base + ".zlt");
  window.mnuSoundStop_Click();
  // The words at the moment of their notes: no compensation for the drawing.
  zelto::Config.Compensazione = 0;
  zelto::Config.Autoplay = 0;

  std::vector<Drawn> drawn;
  int stretch = 0;
  window.onEventoMostrato = [&](int i) {
    if (zelto::Eventi[static_cast<std::size_t>(i)].Tipo == 2) drawn.push_back({SteadyMicros(), stretch});
  };

  // The script: play; at 12 s pause for 3 s and resume with a click on the words; at 25 s
  // pause, seek back to 15 s and play; to the end (the short form keeps the steps, sooner).
  QEventLoop loop;
  QObject::connect(&sequencer, &zelto::MMControl::Done, &loop, [&](int code) {
    if (code == zelto::kMciNotifySuccessful) loop.quit();
  });
  QTimer script;
  int step = 0;
  double pausedAt = 0;
  QObject::connect(&script, &QTimer::timeout, [&] {
    const std::int32_t position = sequencer.Position();
    if (step == 0 && position >= plan.pauseAtMs) {
      window.mnuSoundPause_Click();
      pausedAt = SteadyMicros();
      step = 1;
    } else if (step == 1 && SteadyMicros() - pausedAt >= plan.pauseForMicros) {
      stretch = 1;
      window.Parole_Click();
      step = 2;
    } else if (step == 2 && position >= plan.seekAtMs) {
      window.mnuSoundPause_Click();
      stretch = 2;
      window.sldPosition->setValue(plan.seekToSeconds);
      window.mnuSoundPlay_Click();
      step = 3;
    }
  });
  script.start(20);
  window.mnuSoundPlay_Click();
  loop.exec();
  script.stop();
  window.onEventoMostrato = nullptr;
  recorder.Stop();

  const std::vector<float> samples = recorder.Samples();
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  const std::vector<std::size_t> onsets = FindOnsets(samples, 0.15f * peak);
  std::vector<double> heard;
  for (std::size_t i : onsets) heard.push_back(recorder.HeardMicros(static_cast<double>(i)));

  std::vector<double> all, stretches[3];
  int unmatched = 0;
  for (const Drawn& d : drawn) {
    auto it = std::lower_bound(heard.begin(), heard.end(), d.micros);
    double best = 1e18;
    if (it != heard.end()) best = *it - d.micros;
    if (it != heard.begin() && std::fabs(*(it - 1) - d.micros) < std::fabs(best)) best = *(it - 1) - d.micros;
    if (std::fabs(best) > 150000) {
      ++unmatched;
      continue;
    }
    const double error = -best / 1000.0;  // drawn - heard, ms
    all.push_back(error);
    stretches[d.stretch].push_back(error);
  }
  std::vector<double> latencies = recorder.ReportedLatencies();
  std::printf(
      "through PulseAudio (FluidSynth's pulseaudio driver, null sink, monitor recorded), the position "
      "less %s\n",
      serverLatency ? "the latency the server reports"
                    : "the driver's nominal buffer (periods x period size)");
  std::printf(
      "  %zu notes in the song, %zu syllables drawn, %zu onsets heard, %d drawn without a note near\n",
      song.noteMillis.size(), drawn.size(), onsets.size(), unmatched);
  std::printf("  recording stream latency as reported: median %.2f ms (negative: the monitor is ahead)\n",
              Percentile(latencies, 0.5) / 1000.0);
  std::printf("  the player's latency estimate at the end: %.2f ms\n",
              1000.0 * sequencer.OutputLatencyFrames() / kRate);
  Report("all", all);
  Report("first play", stretches[0]);
  const std::string afterPause =
      "after a " + std::to_string(static_cast<int>(plan.pauseForMicros / 1e6)) + " s pause";
  Report(afterPause.c_str(), stretches[1]);
  Report("after a seek", stretches[2]);
  if (all.empty()) {
    std::fprintf(stderr, "no syllable was matched with a note heard\n");
    return 1;
  }
  return ui.shown == 0 ? 0 : 1;
}

// ALSA's null device takes every block at once: the song must still take its real length.
int RaceCheck(const std::string& scratch, int seconds) {
  const std::string font = zelto::FindSoundFont();
  auto synth = zelto::FluidSynthSynth::Create(font, kRate);
  if (!synth) return 1;
  zelto::FluidAudioOptions options;
  options.drivers = {"alsa"};
  options.alsaDevice = "null";
  zelto::SequencerBackend backend;
  backend.output = std::make_unique<zelto::FluidAudioOutput>(synth.value->Settings(), options);
  backend.synth = std::move(synth.value);
  std::ofstream(scratch + "/ticking.mid", std::ios::binary) << zelto::bench::TickingSongBytes(seconds);
  zelto::LocalFileSystem fs;
  zelto::MMControl sequencer(fs, std::move(backend));
  if (!sequencer.audioWarning().empty()) {
    std::fprintf(stderr, "%s\n", sequencer.audioWarning().c_str());
    return 1;
  }
  sequencer.setFileName(scratch + "/ticking.mid");
  if (!sequencer.setCommand("Open").ok()) return 1;
  sequencer.setUpdateInterval(1);
  QEventLoop loop;
  QObject::connect(&sequencer, &zelto::MMControl::Done, &loop, [&](int) { loop.quit(); });
  std::int64_t maxAhead = 0;
  double started = 0;
  QObject::connect(&sequencer, &zelto::MMControl::StatusUpdate, [&] {
    const double now = SteadyMicros();
    const auto ahead = static_cast<std::int64_t>(sequencer.Position() - (now - started) / 1000.0);
    maxAhead = std::max(maxAhead, ahead);
  });
  const double cpu0 = CpuSeconds();
  started = SteadyMicros();
  sequencer.setCommand("Play");
  loop.exec();
  const double took = (SteadyMicros() - started) / 1e6;
  const double cpu = CpuSeconds() - cpu0;
  std::printf("on ALSA's null device (takes every block at once)\n");
  std::printf(
      "  a %d.0 s song took %.2f s; the position ran at most %lld ms ahead of the time passed; "
      "CPU %.2f s (%.1f %% of one core)\n",
      seconds, took, static_cast<long long>(maxAhead), cpu, 100.0 * cpu / took);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const Script& plan = zelto::bench::ShortForm(argc, argv) ? kShortScript : kFullScript;
  const zelto::bench::BenchUser user("heard-bench");
  const std::string scratch = user.Root().string();
  int rc = 1;
  {
    const zelto::bench::AudioServer server(std::string(ZELTO_SOURCE_DIR) + "/scripts/audio-server",
                                           scratch + "/server");
    if (server.address().empty()) {
      std::fprintf(stderr, "the audio server did not start\n");
    } else {
      rc = HeardAgainstDrawn(server.address(), user, false, plan);
      if (HeardAgainstDrawn(server.address(), user, true, plan) != 0) rc = 1;
    }
  }
  if (RaceCheck(scratch, plan.raceSeconds) != 0) rc = 1;
  return rc;
}
