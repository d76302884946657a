#pragma once
// Which file base names can be songs. A song's base name is its key in the index, so only a
// name the index can write and find again under the same name can be a song: the commands that
// bring songs into the database test it before they copy anything, and the rebuild leaves out
// the song files that fail it, saying so.

#include <string>
#include <string_view>

namespace zelto {

// True when `baseName` can be the key of a song in the index.
bool NomeBranoValido(std::string_view baseName);

// Why a name fails, for a message: "its name can't be stored in the index (...)".
inline constexpr const char* kMotivoNomeNonValido =
    "its name can't be stored in the index (a song name must not begin with \"[\" or \";\", contain \"=\" "
    "or a line break, or begin or end with a blank)";

// The message of an add or an import refused for the name of `fileName` (the chosen file's
// name, shown as it is).
std::string MessaggioNomeNonValido(const std::string& fileName);

}  // namespace zelto
