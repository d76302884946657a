// Any bytes: the parser gives a file whose events keep their invariants, or a failure with a
// message; it never reads outside the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/midifile/smf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zelto::Result<zelto::SmfFile> r = zelto::ParseSmf(bytes);
  if (!r.ok()) {
    if (r.status.message.empty()) std::abort();
    return 0;
  }
  if (r.value.tracks.size() > r.value.declaredTracks) std::abort();
  for (const zelto::SmfTrack& t : r.value.tracks) {
    std::uint64_t ticks = 0;
    for (const zelto::SmfEvent& e : t.events) {
      ticks += e.delta;
      if (e.ticks != ticks || e.delta > zelto::kSmfMaxDelta || e.status < 0x80) std::abort();
      if (e.data.size() > size) std::abort();
      if (e.IsTempo() && (e.Tempo() < 0 || e.Tempo() > 0xFFFFFF)) std::abort();
    }
  }
  return 0;
}
