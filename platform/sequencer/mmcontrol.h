#pragma once
// The multimedia control over the MIDI sequencer: a windowless object with the properties,
// commands, mode numbers and notifications of the classic control, playing Standard MIDI Files
// through a synthesizer.
//
// Positions and lengths are milliseconds (time format 0), computed from the file's own tempo
// map. While playing, Position is the position of what is being heard: the frames the output
// has taken less its latency. MIDI events are dispatched from the render callback, so the
// position follows the sound. Starting to play (after Open, Seek, Pause or the end) first puts
// every channel's programs and controllers in the state the file gives them at that position;
// Pause, Seek, Prev and Close release every sounding note.
//
// StatusUpdate and Done are Qt signals emitted on the thread that owns the control (the UI
// thread); Done of a play that reaches its end is posted there from the audio thread.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"
#include "platform/sequencer/sequencer_backend.h"

namespace zelto {

class PlaybackEngine;

// The classic MCI mode numbers that `Mode` reads.
enum McimMode : std::int32_t {
  kMciModeNotReady = 524,  // no device open
  kMciModeStop = 525,
  kMciModePlay = 526,
  kMciModeRecord = 527,
  kMciModeSeek = 528,
  kMciModePause = 529,
  kMciModeOpen = 530,
};

// Codes of the completion notification `Done`.
enum McimNotifyCode : int {
  kMciNotifySuccessful = 1,  // the play reached the end of the music
  kMciNotifySuperseded = 2,
  kMciNotifyAborted = 4,  // Pause, Seek, Prev, Close or Open cut the play short
  kMciNotifyFailure = 8,
};

// Time format 0: milliseconds (the only one this control offers).
inline constexpr std::int32_t kMciFormatMilliseconds = 0;

// Error numbers of the control's failures (besides the file errors of platform/fs).
enum McimError : int {
  kMciErrUnsupportedDevice = 1001,  // DeviceType names no MIDI sequencer
  kMciErrUnknownCommand = 1002,
  kMciErrNotOpen = 1003,     // the command needs an open device
  kMciErrNoFileName = 1004,  // Open without FileName
  kMciErrTimeFormat = 1005,  // a time format other than milliseconds
};

class MMControl : public QObject {
  Q_OBJECT

 public:
  // Plays through MakeDefaultBackend(): the sound device when there is one, else the silent
  // clock (see audioWarning). `fs` reads the MIDI files and must outlive the control.
  explicit MMControl(const FileSystem& fs, QObject* parent = nullptr);
  // Plays through the given synthesizer and output (tests, benchmarks).
  MMControl(const FileSystem& fs, SequencerBackend backend, QObject* parent = nullptr);
  ~MMControl() override;

  MMControl(const MMControl&) = delete;
  MMControl& operator=(const MMControl&) = delete;

  // "Sequencer" (default) or "" (chosen from the file, which is always the sequencer here);
  // Open fails for any other device type. Compared without regard to letter case.
  const std::string& DeviceType() const { return deviceType_; }
  void setDeviceType(std::string type) { deviceType_ = std::move(type); }

  // The file Open opens; kept until changed, also after Close. Its name is matched without
  // regard to letter case (platform/fs).
  const std::string& FileName() const { return fileName_; }
  void setFileName(std::string name) { fileName_ = std::move(name); }

  // Sends a command: "Open", "Close", "Play", "Pause", "Seek", "Prev" (letter case does not
  // matter). Open's failures come back with a number and a description; any other command
  // that cannot be carried out has no effect and says why in its result.
  Status setCommand(std::string_view command);
  // The last command sent.
  const std::string& Command() const { return command_; }

  // The target of the next Seek, in the time format's units (clamped to 0..Length).
  std::int32_t To() const { return to_; }
  void setTo(std::int32_t to) { to_ = to; }

  // The position of what is being heard; 0 with no device open.
  std::int32_t Position();
  // The length of the music (the end of its last track); 0 with no device open.
  std::int32_t Length() const;

  // 0 (milliseconds) is the only format; any other value is refused and changes nothing.
  std::int32_t TimeFormat() const { return kMciFormatMilliseconds; }
  Status setTimeFormat(std::int32_t format);

  // One of the McimMode numbers: 524 with no device open, else 525 stopped, 526 playing or
  // 529 paused.
  std::int32_t Mode();

  // Milliseconds between status notifications while a song plays; 0 sends none. They come
  // as often as asked down to every 10 ms, and a shorter interval gets that. While a device
  // is open but nothing plays they come every tenth of a second at most.
  std::int32_t UpdateInterval() const { return updateInterval_; }
  void setUpdateInterval(std::int32_t millis);
  // The milliseconds between the notifications now being sent (0: none).
  std::int32_t StatusIntervalMillis() const { return statusTimer_.isActive() ? statusTimer_.interval() : 0; }

  // The control has no window; these keep their values and change nothing on screen.
  bool Visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void Refresh() {}

  // Empty when the music can be heard; otherwise the reason it cannot (no sound font, no
  // sound device), known at construction or when the device goes away (see DeviceLost). The
  // player shows it to the user once.
  const std::string& audioWarning() const { return audioWarning_; }
  // The output's present estimate of the frames between rendering and hearing (benchmarks).
  int OutputLatencyFrames() const { return backend_.output->LatencyFrames(); }

 signals:
  // Periodic, every UpdateInterval milliseconds while a device is open.
  void StatusUpdate();
  // Completion of a Play: kMciNotifySuccessful at the end of the music, kMciNotifyAborted when
  // Pause, Seek, Prev, Close or Open cut it short. Always delivered through the event loop.
  void Done(int NotifyCode);
  // The sound device went away (its server stopped, the card was unplugged): the control goes
  // on in the same mode and position on the silent clock, and audioWarning() says why.
  // Emitted once per loss, through the event loop.
  void DeviceLost();

 private:
  // Lets the output render what is due and, when its device is gone, moves to the silent
  // clock; every read and command starts here.
  void PollOutput();
  void SwitchToSilentClock(const std::string& reason);
  void LetIdleDeviceGo();
  Status Carry(std::string_view command);
  Status Open();
  void CloseDevice();
  void PostDone(int code);
  void RestartStatusTimer();
  void OnStatusTimer();

  const FileSystem& fs_;
  SequencerBackend backend_;
  std::unique_ptr<PlaybackEngine> engine_;
  QTimer statusTimer_;
  std::string deviceType_ = "Sequencer";
  std::string fileName_;
  std::string command_;
  std::string audioWarning_;
  std::int32_t to_ = 0;
  // Since when (the output's clock) nothing has played, or -1; whether the device is let go.
  std::int64_t idleSinceMicros_ = -1;
  bool suspended_ = false;
  std::int32_t updateInterval_ = 1000;
  bool visible_ = true;
};

}  // namespace zelto
