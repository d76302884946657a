/*
 * Decides which timeline events the music has reached and passes them to the renderer.
 * NextDueEvent finds one event after EventoCorrente and FireEvent draws it, while RedrawWords
 * rebuilds the whole state from event 1 and leaves EventoCorrente where the next search resumes.
 * Both paths read the global timeline, whose events are numbered from 1, and they differ in how
 * much compensation they subtract from highlight steps.
 */
#include "player/sync_rules.h"

#include <cmath>
#include <limits>

#include "store/number_text.h"

namespace zelto {

std::int64_t EffectiveTime(const Evento& e, std::int32_t compensazione, DueRule rule) {
  if (rule == DueRule::kRidisegno && e.Tipo != kEventoPagina) {
    // With Tempo 100 and a compensation of 30, a step is due at 95 here but at 70 under kNotifica.
    return static_cast<std::int64_t>(RoundHalfEven(e.Tempo - compensazione / 6.0));
  }
  return static_cast<std::int64_t>(e.Tempo) - compensazione;
}

bool IsDue(std::int32_t positionMs, std::int64_t effectiveTime) {
  return positionMs / 100.0 >= static_cast<double>(effectiveTime);
}

std::int16_t StepCount(const std::string& testo) {
  const double n = RoundHalfEven(ReadNumber(testo));
  constexpr double kMin = std::numeric_limits<std::int16_t>::min();
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  // NaN fails both range checks below and would reach the cast, which is undefined for it.
  if (std::isnan(n)) return 0;
  if (n < kMin) return std::numeric_limits<std::int16_t>::min();
  if (n > kMax) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(n);
}

int NextDueEvent(std::int32_t positionMs, std::int32_t compensazione) {
  const int total = TotaleEventi;
  for (int i = EventoCorrente + 1; i <= total; ++i) {
    if (IsDue(positionMs,
              EffectiveTime(Eventi[static_cast<std::size_t>(i)], compensazione, DueRule::kNotifica))) {
      // Firing this event moves EventoCorrente past any earlier ones that were not due, so the
      // next search starts after them.
      return i;
    }
  }
  return 0;
}

void FireEvent(int i, WordsRenderer& renderer, const ConfigRec& config) {
  EventoCorrente = static_cast<std::int16_t>(i);
  const Evento& e = Eventi[static_cast<std::size_t>(i)];
  if (e.Tipo == kEventoPagina) {
    renderer.MostraPagina(e.Testo);
  } else if (e.Tipo == kEventoEvidenzia) {
    renderer.ColoraTesto(StepCount(e.Testo), config.Selezione);
  }
}

RedrawPlan PlanRedraw(const std::function<std::int32_t()>& position, std::int32_t compensazione) {
  RedrawPlan plan;
  const int total = TotaleEventi;
  for (int i = 1; i <= total; ++i) {
    const Evento& e = Eventi[static_cast<std::size_t>(i)];
    const std::int64_t due = EffectiveTime(e, compensazione, DueRule::kRidisegno);
    if (!IsDue(position(), due)) break;
    plan.last = i;
    if (e.Tipo == kEventoPagina) {
      plan.page = e.Testo;
      // Steps count from the start of their page, so a new page drops the earlier count.
      plan.count = 0;
    } else if (e.Tipo == kEventoEvidenzia) {
      plan.count = StepCount(e.Testo);
    }
    plan.fired = true;
  }
  return plan;
}

void RedrawWords(WordsRenderer& renderer, WordsCanvas& parole, const ConfigRec& config,
                 const std::function<std::int32_t()>& position) {
  parole.Cls();
  EventoCorrente = 0;
  const RedrawPlan plan = PlanRedraw(position, config.Compensazione);
  EventoCorrente = static_cast<std::int16_t>(plan.last);
  if (plan.fired) {
    renderer.MostraPagina(plan.page);
    renderer.ColoraTesto(plan.count, config.Selezione);
  }
}

}  // namespace zelto
