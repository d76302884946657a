// Start-up and shutdown of the program, run by the main window.
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/widgets/twips.h"
#include "player/command_line.h"
#include "player/file_type_registration.h"
#include "player/gui/frm_splash.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "player/window_placement.h"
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

// The screens' available areas, the primary first.
std::vector<PixelRect> AreeSchermi() {
  std::vector<PixelRect> areas;
  QList<QScreen*> screens = QGuiApplication::screens();
  std::stable_partition(screens.begin(), screens.end(),
                        [](const QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (const QScreen* s : screens) {
    const QRect a = s->availableGeometry();
    areas.push_back({a.x(), a.y(), a.width(), a.height()});
  }
  return areas;
}

// The window's frame. Before the window first appears the desktop has not framed it (and the
// native window is not made early, which would change how the desktop reads the position):
// the title bar and the borders are then taken as the style draws them.
FrameMargins FrameAround(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
  if (!known.isNull()) return {known.left(), known.top(), known.right(), known.bottom()};
  const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return {border, border + title, border, border};
}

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
  // A stored placement may be anything (a hand edit, a screen since removed): it is brought
  // onto a screen, so the window never opens out of sight nor larger than the desktop.
  // A size below the window's least is placed as the least, which is what the window takes.
  const QSize least = minimumSizeHint().expandedTo(minimumSize());
  const PixelRect stored{TwipsToPixelsX(Config.Left), TwipsToPixelsY(Config.Top),
                         std::max(TwipsToPixelsX(Config.Width), least.width()),
                         std::max(TwipsToPixelsY(Config.Height), least.height())};
  const PixelRect placed = PlaceOnScreen(stored, FrameAround(*this), AreeSchermi());
  move(placed.left, placed.top);
  resize(placed.width, placed.height);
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
