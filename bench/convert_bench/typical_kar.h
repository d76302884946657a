#pragma once
// A karaoke file of the usual make and size (about 30 KB): a conductor track with tempo
// changes and the "@K" tag, a words track of about three minutes of syllables, and six
// instrument tracks of notes.

#include <string>

namespace zelto {

std::string TypicalKaraokeFile();

}  // namespace zelto
