/*
 * Builds a format 1 MIDI file in memory. Nothing in it is random, so every call gives the same
 * bytes. Each track is written on its own from tick 0, on a shared grid of 480 ticks a beat, and
 * ends at tick 172,800 before SmfBytes joins them.
 */
#include "bench/convert_bench/typical_kar.h"

#include "tests/support/smf_writer.h"

namespace zelto {

std::string TypicalKaraokeFile() {
  using test::SmfTrackWriter;
  constexpr std::uint32_t kBeat = 480;
  constexpr std::uint32_t kBeats = 360;  // three minutes at 120 beats per minute

  SmfTrackWriter conductor;
  conductor.Meta(0x03, "Typical Song").Tempo(500000).Text("@KMIDI KARAOKE FILE").Text("@V0100");
  conductor.Text("@IConverted for the benchmark");
  // The tempo alternates every 64 beats, 480000 at beat 64 and 500000 again at beat 128, so the
  // song runs slightly under three minutes.
  for (std::uint32_t beat = 64; beat < kBeats; beat += 64)
    conductor.At(beat * kBeat).Tempo(beat % 128 ? 480000 : 500000);
  conductor.At(kBeats * kBeat).End();

  SmfTrackWriter words;
  words.Meta(0x03, "Words").Text("@LENGL").Text("@TTypical Song").Text("@TSome Singer");
  static const char* const kSyllables[] = {"Sing", "ing ",  "in ", "the ",  "rain ",
                                           "a",    "gain ", "to",  "night "};
  int syllable = 0;
  for (std::uint32_t beat = 8; beat < kBeats - 8; ++beat) {
    // Two syllables a beat; a new page every eight beats, a new line every two.
    for (std::uint32_t half = 0; half < 2; ++half) {
      std::string text = kSyllables[syllable++ % 9];
      // Multiples of 8 are even too, so the page test comes first: beat 8 gives "\Sing", beat 10
      // "/rain ".
      if (half == 0 && beat % 8 == 0)
        text = "\\" + text;
      else if (half == 0 && beat % 2 == 0)
        text = "/" + text;
      words.At(beat * kBeat + half * kBeat / 2).Text(text);
    }
  }
  words.At(kBeats * kBeat).End();

  std::vector<SmfTrackWriter> tracks = {conductor, words};
  for (int channel = 0; channel < 6; ++channel) {
    SmfTrackWriter music;
    music.Meta(0x03, "Instrument")
        .Channel(static_cast<std::uint8_t>(0xC0 | channel), {static_cast<std::uint8_t>(channel * 8)});
    const std::uint32_t step = channel < 2 ? kBeat / 2 : kBeat;
    for (std::uint32_t t = 0; t + step <= kBeats * kBeat; t += step) {
      const int key = 48 + channel * 4 + static_cast<int>((t / step) % 12);
      // Velocity 0 under running status releases the note 10 ticks before the next begins.
      music.At(t).NoteOn(channel, key, 96).At(t + step - 10).Running({static_cast<std::uint8_t>(key), 0});
    }
    music.At(kBeats * kBeat).End();
    tracks.push_back(music);
  }
  return test::SmfBytes(1, kBeat, tracks);
}

}  // namespace zelto
