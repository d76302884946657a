// The words follow the music: the sequencer's status notifications fire the timeline's events
// one at a time, and the redraw rebuilds the words for the current position.
#include "player/enabling.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "player/sync_rules.h"
#include "store/settings.h"

namespace zelto {

void frmKaraoke::MMControl1_StatusUpdate() {
  if (Playing()) {
    const std::int32_t position = MMControl1.Position();
    const int due = NextDueEvent(position, Config.Compensazione);
    if (due != 0) {
      FireEvent(due, renderer_, Config);
      if (onEventoMostrato) onEventoMostrato(due);
    }
    if (!tmrLogo.isActive()) tmrLogo.start();
  } else {
    tmrLogo.stop();
    ImpostaLogo(1);
  }
  AbilitaFunzioni();
}

void frmKaraoke::SincronizzaTesto() {
  RedrawWords(renderer_, *Parole, Config, [this] { return MMControl1.Position(); });
  AbilitaFunzioni();
}

void frmKaraoke::MMControl1_Done(int NotifyCode) {
  if (NotifyCode != kMciNotifyAborted) (void)MMControl1.setCommand("Prev");
  AbilitaFunzioni();
}

}  // namespace zelto
