// The message at the end of an index update.
#include "store/rebuild_summary.h"

#include <algorithm>

#include "platform/ui/ui.h"

namespace zelto {

AvvisoAggiornamento EsitoAggiornamento(const RebuildReport& report) {
  if (report.skips.empty()) return {kAggiornaFatto, vbInformation};
  std::string text = kAggiornaSaltati;
  // With 12 skips, 10 reasons are listed and the last line says 2 more. This relies on the rebuild
  // raising `skipped` once for each entry added to `skips`.
  const int listed = std::min(static_cast<int>(report.skips.size()), kSaltatiElencati);
  for (int i = 0; i < listed; ++i) text += "\r\n" + report.skips[static_cast<std::size_t>(i)].message;
  if (report.skipped > listed) text += "\r\n... and " + std::to_string(report.skipped - listed) + " more.";
  return {text, vbExclamation};
}

}  // namespace zelto
