#pragma once
// What the Update index command tells the user once the rebuild has run to its end: plain
// success, or the song files and entries it left out, each with its reason, so that a song
// missing from the list is never reported as a complete update.

#include <string>

#include "store/song_index.h"

namespace zelto {

inline constexpr const char* kAggiornaFatto = "Index update completed.";
inline constexpr const char* kAggiornaSaltati =
    "Index update completed, but these song files were left out of the index:";
// At most this many reasons are listed; the rest are counted.
inline constexpr int kSaltatiElencati = 10;

struct AvvisoAggiornamento {
  std::string text;  // UTF-8
  int style = 0;
  bool operator==(const AvvisoAggiornamento&) const = default;
};

// The message for a rebuild that ended without failure (`report.status` is ok).
AvvisoAggiornamento EsitoAggiornamento(const RebuildReport& report);

}  // namespace zelto
