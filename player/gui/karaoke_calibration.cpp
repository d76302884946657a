// The video calibration test: ten test pages drawn through the words renderer and timed, the
// compensation stored and the verdict told.
#include "player/calibration.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "store/app_titles.h"
#include "store/number_text.h"
#include "store/settings.h"

namespace zelto {

void frmKaraoke::EseguiCalibratura() {
  const std::string title(kTitoloMessaggi);
  if (ui_.MsgBox(kMsgCalibratura, vbOKCancel + vbExclamation, title) == vbOK) {
    ui_.SetMousePointer(vbHourglass);
    Parole->SetFontName(Config.Nome);
    Parole->SetFontSize(Config.Dimensione);
    ResizeParole(NumeroRighe());
    SincronizzaTesto();
    ui_.DoEvents();

    // The start is kept at full precision: a single-precision reading of a clock that has run
    // for days would be too coarse for the tenths the test measures.
    const double start = clock_.Seconds();
    for (int i = 1; i <= kPagineTest; ++i) {
      MostraPagina(PaginaTest(i));
      ui_.DoEvents();
    }
    const auto elapsed = static_cast<float>(clock_.Seconds() - start);
    MostraPagina("");

    Config.Compensazione = CompensazioneDa(elapsed);
    SalvaImpostazione(reg_, kSezioneOpzioni, "Compensazione", std::to_string(Config.Compensazione));
    ui_.SetMousePointer(vbDefault);

    const Verdetto verdict = VerdettoCalibratura(elapsed, UserDecimalSeparator());
    if (verdict.beep) ui_.Beep();
    for (const VerdettoBox& box : verdict.boxes) ui_.MsgBox(box.text, box.style, title);
  }
  ResizeParole(NumeroRighe());
  SincronizzaTesto();
}

}  // namespace zelto
