#pragma once
// The chooser's eleven 16-pixel toolbar images, drawn by the program itself: add a song, song
// properties, delete a song, open a ZLT file, convert KAR files, sort by title, by author, by
// album, reload the index, update the index, a random song.

#include <QIcon>

namespace zelto {

inline constexpr int kChooserToolbarImages = 11;

// Image 1 to 11 of the chooser's image list; an empty icon for any other number.
QIcon ChooserToolbarImage(int index);

}  // namespace zelto
