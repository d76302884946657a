/*
 * Chooses a synth and an output as a pair, so a caller gets something to play through even when
 * sound is not possible. The font search comes first, then the creation of the synth from that
 * font; failure at either step yields the silent pair with a warning that names the cause. The
 * functions that word device failures share the same closing sentence, so the user reads one
 * consistent message.
 */
#include "platform/sequencer/sequencer_backend.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/sequencer/fluid_audio.h"

namespace zelto {

namespace {

constexpr const char* kSoundFontDir = "/usr/share/sounds/sf2/";
constexpr const char* kSilentTail = " The music will not be heard; the words still follow it in time.";

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a font counts while a directory does not; whether
  // the file can be read is not checked.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<std::string> SoundFontCandidates() {
  const char* named = std::getenv("ZELTO_SOUNDFONT");
  // A mistaken path here ends in silence with a warning that quotes it, not in a quiet switch to
  // one of the default fonts.
  if (named && *named) return {named};
  const std::string dir = kSoundFontDir;
  return {dir + "TimGM6mb.sf2", dir + "default-GM.sf2", dir + "default-GM.sf3"};
}

std::string FindSoundFont() {
  for (const std::string& path : SoundFontCandidates()) {
    if (IsRegularFile(path)) return path;
  }
  return "";
}

SequencerBackend MakeSilentBackend(const Clock& clock) {
  SequencerBackend backend;
  backend.synth = std::make_unique<NullSynth>();
  backend.output = std::make_unique<SilentClockOutput>(clock);
  return backend;
}

SequencerBackend MakeDefaultBackend() {
  const std::string font = FindSoundFont();
  if (font.empty()) {
    SequencerBackend silent = MakeSilentBackend();
    const char* named = std::getenv("ZELTO_SOUNDFONT");
    if (named && *named) {
      silent.warning =
          std::string("The sound font ") + named + " named by ZELTO_SOUNDFONT does not exist." + kSilentTail;
    } else {
      silent.warning = std::string("No sound font was found in ") + kSoundFontDir +
                       " (install the package timgm6mb-soundfont, or name a sound font file in the "
                       "environment variable ZELTO_SOUNDFONT)." +
                       kSilentTail;
    }
    return silent;
  }
  auto synth = FluidSynthSynth::Create(font);
  if (!synth) {
    SequencerBackend silent = MakeSilentBackend();
    silent.warning = "The synthesizer could not start: " + synth.status.message + "." + kSilentTail;
    return silent;
  }
  SequencerBackend backend;
  // The output is built before the move below, which empties synth.value and would leave no synth
  // to ask for its settings.
  backend.output = std::make_unique<FluidAudioOutput>(synth.value->Settings());
  backend.synth = std::move(synth.value);
  return backend;
}

std::string NoSoundDeviceWarning(const std::string& reason) {
  return "No sound device could be opened (" + reason + ")." + kSilentTail;
}

}  // namespace zelto

namespace zelto {

std::string LostDeviceWarning(const std::string& reason) {
  return "The sound device was lost (" + reason + ")." + kSilentTail;
}

}  // namespace zelto
