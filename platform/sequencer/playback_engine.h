#pragma once
// The playing state of one song and the render callback that plays it. Commands come from the
// control's thread, Render from the output's; one mutex keeps them apart. Every call into the
// synthesizer is made from Render, so the synthesizer only ever sees the audio thread.
//
// When a play is cut short (Pause, Seek, Prev, Close, a new song) the sound fades out over
// 10 ms and the synthesizer is reset, so the command is heard at once and without a click;
// after the end of the music the last notes ring on until the synthesizer is quiet. From then
// until the next play the synthesizer is not called at all and the engine is Idle.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/sequencer/audio_output.h"
#include "platform/sequencer/song.h"
#include "platform/sequencer/synth.h"

namespace zelto {

class PlaybackEngine : public RenderSource {
 public:
  enum class State { kNoSong, kStopped, kPlaying, kPaused };
  enum class PlayResult { kNoSong, kStarted, kAlreadyPlaying, kAtEnd };

  PlaybackEngine(Synth& synth, const AudioOutput& output);

  // Called on the render thread, outside the lock, when a play reaches the end of the music.
  void SetEndHandler(std::function<void()> handler);

  // The song stopped at 0 (any previous one is dropped).
  void Load(std::shared_ptr<const Song> song);
  // Drops the song; answers whether a play was cut short.
  bool Unload();
  // From the current position; at or past the end nothing plays (kAtEnd).
  PlayResult Play();
  // Keeps the position heard; answers whether a play was cut short.
  bool Pause();
  // Stopped at `micros` (clamped to the song); answers whether a play was cut short. No effect
  // without a song.
  bool Seek(std::int64_t micros);

  State GetState();
  // The song loaded (null without one).
  std::shared_ptr<const Song> CurrentSong();
  // The position of what is being heard (0 without a song).
  std::int64_t PositionMicros();
  std::int64_t LengthMicros();

  void Render(float* left, float* right, int frames) override;
  bool Idle() override;

 private:
  std::int64_t HeardFramesLocked();
  std::int64_t PositionLocked();
  std::int64_t FrameOfLocked(std::int64_t micros) const;
  void RestoreLocked();
  void RenderSynth(float* left, float* right, int offset, int frames);
  void RenderStoppedLocked(float* left, float* right, int frames);
  // A play cut short, or a song dropped: the notes are released and the sound fades out.
  void CutLocked();

  Synth& synth_;
  const AudioOutput& output_;
  const std::int64_t rate_;
  const std::int64_t fadeFrames_;
  std::function<void()> onEnd_;

  std::mutex mutex_;
  std::shared_ptr<const Song> song_;
  State state_ = State::kNoSong;
  std::int64_t positionMicros_ = 0;  // when not playing
  // While playing: where the play started, frames rendered since, the next event to send.
  std::int64_t startMicros_ = 0;
  std::int64_t playFrames_ = 0;
  std::size_t cursor_ = 0;
  // For the position between two blocks.
  std::int64_t lastRenderMicros_ = 0;
  std::int64_t lastBlockFrames_ = 0;
  std::int64_t lastHeard_ = 0;
  // Work left for the next Render.
  bool notesOffPending_ = false;
  bool restorePending_ = false;
  // Not playing: the frames of the fade still to render; whether nothing sounds any more.
  std::int64_t fadeLeft_ = 0;
  bool quiet_ = true;
};

}  // namespace zelto
