#pragma once
// The text form in which one registry root is kept on disk:
//
//   ZELTO-REGISTRY 1
//   [Software\Orvanta\Zelto Player\Colori]
//   "Testo"=1:"8421376"
//   "Compensazione"=4:"%05%00%00%00"
//   END
//
// A "[path]" line opens a key (names joined by "\", "[]" is the root itself); every key of the
// tree has its line, so keys without values survive. Each value line belongs to the key line
// above it: its name, "=", its type in decimal, ":" and its bytes. In names and bytes every byte
// outside the printable ASCII range and the characters '"', '%' and ']' are written as "%XX"
// (two hexadecimal digits). The closing "END" line tells a whole file from a cut one. Lines end
// with LF; a CR before it is accepted.

#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/registry/registry_tree.h"

namespace zelto {

inline constexpr std::string_view kRegistryStoreSignature = "ZELTO-REGISTRY 1";

// Reads a store file. Any deviation from the form above, except blank lines after the end
// line, is a failure (kErrInvalidData) whose message names the first damaged line; its value
// still holds every key and value that could be read (lines that cannot be read are passed
// over, and so are the values below a key line that cannot be read).
Result<RegistryKey> ParseRegistryStore(std::string_view bytes);

// Writes the tree of one root in the form above.
std::string FormatRegistryStore(const RegistryKey& root);

}  // namespace zelto
