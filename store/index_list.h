#pragma once
// Filling the song list, shared by the loader and the rebuild.

#include <string>

#include "platform/profile/profile.h"
#include "store/song_index.h"

namespace zelto {

// Empties the song list: only element 0, unused, remains.
void SvuotaElenco();

// Appends a song to the list; false when the 16-bit count is full (the song is not listed).
bool AggiungiAElenco(std::string name, std::string title, std::string author, std::string album);

// Appends the songs of "Songs" of the index as it stands, in the order of its keys.
void RiempiElencoDaIndice(Profile& profile);

}  // namespace zelto
