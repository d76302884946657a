/*
 * Defines the global timeline and resets it, giving up capacity gained by growth; the song path is
 * left as it was.
 */
#include "store/timeline.h"

namespace zelto {

std::vector<Evento> Eventi(static_cast<std::size_t>(kEventiIniziali) + 1);
std::int16_t TotaleEventi = 0;
std::int16_t MaxEventi = kEventiIniziali;
std::int16_t EventoCorrente = 0;
std::string PercorsoBrano;

void AzzeraTimeline() {
  MaxEventi = kEventiIniziali;
  TotaleEventi = 0;
  EventoCorrente = 0;
  Eventi.assign(static_cast<std::size_t>(MaxEventi) + 1, Evento{});
}

}  // namespace zelto
