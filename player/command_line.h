#pragma once
// The song path the program is started with: the command line with its surrounding double
// quotes, apostrophes and a lower-case ".zlt" or ".mid" extension taken away.

#include <string>

namespace zelto {

// A command line that begins with a double quote loses that character and then its last
// character, if one remains (so a lone double quote leaves nothing).
std::string TogliVirgolette(std::string commandLine);

// A leading and then a trailing apostrophe are removed; then a final ".mid" or ".zlt", in
// exactly those letters, is removed.
std::string TogliApostrofiEdEstensione(std::string path);

}  // namespace zelto
