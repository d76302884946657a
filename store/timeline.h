#pragma once
// The loaded song's event timeline and the path of the song being opened: global data of the
// program, filled by the words reader and walked by the synchronisation and the renderer.

#include <cstdint>
#include <string>
#include <vector>

namespace zelto {

// Event types.
inline constexpr std::int16_t kEventoNessuno = 0;    // stored without visible effect
inline constexpr std::int16_t kEventoPagina = 1;     // a new page of words
inline constexpr std::int16_t kEventoEvidenzia = 2;  // colour the first N characters of the page

// One timed event.
struct Evento {
  std::int32_t Tempo = 0;  // tenths of a second from the start of the music
  std::int16_t Tipo = 0;
  std::string Testo;  // page text (lines joined by CR LF once read), or the highlight count
  bool operator==(const Evento&) const = default;
};

// Room the timeline has at start-up and its growth step.
inline constexpr std::int16_t kEventiIniziali = 100;
inline constexpr std::int16_t kEventiCrescita = 50;

// The events, used from index 1 to TotaleEventi (index 0 is unused); the vector always holds
// MaxEventi + 1 elements, and elements past TotaleEventi are stale.
extern std::vector<Evento> Eventi;
extern std::int16_t TotaleEventi;    // events in use (0 = no words)
extern std::int16_t MaxEventi;       // capacity: 100 at start, raised by 50 when full, never lowered
extern std::int16_t EventoCorrente;  // last event already shown (0 = none)

// Path without extension of the song being opened; its files add ".ZLT" and ".MID".
extern std::string PercorsoBrano;

// The timeline as the program starts: empty, with room for 100 events.
void AzzeraTimeline();

}  // namespace zelto
