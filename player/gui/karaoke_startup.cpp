// Start-up and shutdown of the program, run by the main window.
#include <QAction>
#include <QCoreApplication>
#include <QPalette>
#include <QTime>

#include "platform/widgets/twips.h"
#include "player/command_line.h"
#include "player/file_type_registration.h"
#include "player/gui/frm_splash.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/gui/centra_form.h"
#include "store/number_text.h"
#include "store/random_generator.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/timeline.h"

namespace zelto {
namespace {

const std::string kTitolo(kTitoloMessaggi);
constexpr std::int16_t kAttesaSplash = 3;

std::string TwipsText(double twips) { return std::to_string(static_cast<long long>(RoundHalfEven(twips))); }

// The time of day in seconds, with its fraction.
double SecondiDelGiorno() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace

void frmKaraoke::Form_Load(const std::string& commandLine) {
  // A toolbar that cannot take the flat look keeps its raised one; the start-up goes on.
  (void)Rebar.TBMakeFlat(*rebarToolbar_, CRebar::False);
  Rebar.Parent(rebarWindow_.get());
  (void)Rebar.Create();

  FrmSplash& splash = CaricaSplash();
  splash.show();
  splash.repaint();
  Randomize(SecondiDelGiorno());
  ui_.SetMousePointer(vbHourglass);
  RegistraTipoFile(reg_, profile_, winIniPath_, programPath_);
  AzzeraTimeline();
  PercorsoBrano = TogliVirgolette(commandLine);

  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, Qt::black);
  client->setPalette(palette);
  renderer_.SetNumeroRighe(4);

  (void)MMControl1.setTimeFormat(kMciFormatMilliseconds);
  MMControl1.setVisible(false);

  CaricaConfig(reg_, fs_, static_cast<std::int32_t>(RoundHalfEven(ScreenWidthTwips())), programDirectory_,
               UserDecimalSeparator());
  ApplicaConfig();
  setWindowTitle(QString::fromUtf8(CaptionBase()));

  resize(TwipsToPixelsX(ScreenWidthTwips()) - (frameGeometry().width() - width()), height());
  if (!isVisible()) Form_Resize();  // the classic form resized itself at once, shown or not
  CentraForm(*this);

  if (!PercorsoBrano.empty()) {
    CaricaDaRigaDiComando(commandLine);
  } else {
    AttendiSecondi(kAttesaSplash, clock_, ui_);  // the splash keeps the screen meanwhile
  }

  AbilitaFunzioni();
  RipristinaPosizione();
  // The words of a command-line song were fitted to the screen's width; they are fitted again
  // to the window the user placed before it appears.
  if (!isVisible()) Form_Resize();

  if (FrmSplash* shown = Splash()) shown->hide();
  show();
  repaint();
  ui_.SetMousePointer(vbDefault);

  // The music cannot be heard (no sound font, no sound device): the words still run, and the
  // user is told once.
  if (!MMControl1.audioWarning().empty()) ui_.MsgBox(MMControl1.audioWarning(), vbExclamation, kTitolo);

  if (Config.Compensazione == -1) EseguiCalibratura();
  CaricaIndice(IndexServices{fs_, profile_, ui_});
  if (chooser_ != nullptr) chooser_->Carica();  // hidden; its loading fills and selects its list
}

void frmKaraoke::CaricaDaRigaDiComando(const std::string& commandLine) {
  PercorsoBrano = TogliApostrofiEdEstensione(PercorsoBrano);
  if (CaricaBrano(PercorsoBrano)) {
    PreparaBrano();  // not started, whatever the autoplay setting says
    return;
  }
  // PercorsoBrano keeps the path that failed.
  ui_.SetMousePointer(vbDefault);
  ui_.MsgBox(std::string(kMsgParametroErrato) + "'" + commandLine + "'", vbCritical, kTitolo);
}

void frmKaraoke::RipristinaPosizione() {
  if (Config.FullScreen != 0) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  if (isMinimized()) return;
  move(TwipsToPixelsX(Config.Left), TwipsToPixelsY(Config.Top));
  resize(TwipsToPixelsX(Config.Width), TwipsToPixelsY(Config.Height));
}

void frmKaraoke::Form_Unload() {
  if (isMaximized()) {
    SalvaImpostazione(reg_, kSezioneFinestra, "FullScreen", "-1");
  } else {
    // The normal placement (a minimised window reports the place it will come back to).
    SalvaImpostazione(reg_, kSezioneFinestra, "Top", TwipsText(PixelsToTwipsY(pos().y())));
    SalvaImpostazione(reg_, kSezioneFinestra, "Left", TwipsText(PixelsToTwipsX(pos().x())));
    SalvaImpostazione(reg_, kSezioneFinestra, "Width", TwipsText(PixelsToTwipsX(width())));
    SalvaImpostazione(reg_, kSezioneFinestra, "Height", TwipsText(PixelsToTwipsY(height())));
    SalvaImpostazione(reg_, kSezioneFinestra, "FullScreen", "0");
  }
  Rebar.DestroyRebar();
  // The program ends at once, whatever other windows are loaded; no command goes to the
  // sequencer first.
  QCoreApplication::quit();
}

}  // namespace zelto
