#pragma once
// Messages about a song's files that the player, the library commands and the converter show
// alike.

namespace zelto {

inline constexpr const char* kMsgMidMancante =
    "Can't load the selected song: MID file missing!\r\n"
    "To properly load a Karaoke file you need to put the ZLT and MID file in the same directory.";
inline constexpr const char* kMsgBranoPresente = "Selected song is already stored in the current database!";

}  // namespace zelto
