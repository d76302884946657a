#pragma once
// Messages about a song's files that the player, the library commands and the converter show
// alike.

namespace zelto {

inline constexpr const char* kMsgMidMancante =
    "Can't load the selected song: MID file missing!\r\n"
    "To properly load a Karaoke file you need to put the ZLT and MID file in the same directory.";
inline constexpr const char* kMsgBranoPresente = "Selected song is already stored in the current database!";
// Our own text for a copy of a song that could not be taken back out of the database.
inline constexpr const char* kMsgCopiaRimasta = "A copy could not be removed from the database: ";
inline constexpr const char* kMsgPercorsoTroppoLungo =
    "The path of the selected file is too long! Move the file to a directory with a shorter path and try "
    "again.";

}  // namespace zelto
