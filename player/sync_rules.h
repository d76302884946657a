#pragma once
// When the words follow the music: which event of the timeline is due at a position of the
// music, the event a status notification fires, and the redraw of the words from scratch.
// Times are tenths of a second, positions milliseconds; a position p is compared as p / 100.

#include <cstdint>
#include <functional>
#include <string>

#include "player/words_renderer.h"
#include "store/settings.h"
#include "store/timeline.h"

namespace zelto {

// The notifications subtract the whole compensation from every event; the redraw subtracts
// only a sixth of it from the highlight steps (and type 0), rounded to a whole tenth.
enum class DueRule { kNotifica, kRidisegno };

// The time at which the event becomes due, in tenths.
std::int64_t EffectiveTime(const Evento& e, std::int32_t compensazione, DueRule rule);
// Due when p / 100 is at or past the effective time.
bool IsDue(std::int32_t positionMs, std::int64_t effectiveTime);

// A highlight step's count: its text read as a number, rounded, kept within 16 bits.
std::int16_t StepCount(const std::string& testo);

// The event a status notification at `positionMs` fires: the first due event after
// EventoCorrente (passing over events not due), 0 when none is due.
int NextDueEvent(std::int32_t positionMs, std::int32_t compensazione);

// Fires event `i`: it becomes EventoCorrente; a page is drawn, a highlight step colours the
// page in the highlight colour, type 0 draws nothing.
void FireEvent(int i, WordsRenderer& renderer, const ConfigRec& config);

// What the words show at a position: the last page due and the last step due after it.
struct RedrawPlan {
  bool fired = false;
  std::string page;
  std::int16_t count = 0;
  int last = 0;  // the last event due, the new EventoCorrente
};
// Reads `position` once per event and stops at the first event that is not due.
RedrawPlan PlanRedraw(const std::function<std::int32_t()>& position, std::int32_t compensazione);

// The redraw: clears the words area, sets EventoCorrente from scratch and draws the plan.
void RedrawWords(WordsRenderer& renderer, WordsCanvas& parole, const ConfigRec& config,
                 const std::function<std::int32_t()>& position);

}  // namespace zelto
