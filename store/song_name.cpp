// The rule of what a song's base name can be.
#include "store/song_name.h"

#include "platform/profile/ini_document.h"

namespace zelto {

bool NomeBranoValido(std::string_view baseName) { return IniDocument::IsValidKeyName(baseName); }

std::string MessaggioNomeNonValido(const std::string& fileName) {
  return "Can't add \"" + fileName + "\" to the database: " + kMotivoNomeNonValido +
         ".\r\nRename the file and try again.";
}

}  // namespace zelto
