#include "player/gui/karaoke_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QResizeEvent>
#include <QSlider>
#include <QToolBar>
#include <cmath>

#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"
#include "player/gui/artwork.h"
#include "player/gui/frm_info.h"
#include "player/gui/frm_splash.h"
#include "player/gui/toolbar_icons.h"
#include "player/gui/words_view.h"
#include "player/time_format.h"
#include "store/app_titles.h"
#include "store/settings.h"

namespace zelto {
namespace {

// The window's background colour is the words' background; the toolbar and the logo panel
// keep the desktop's own colours, as separate controls always did, so their captions stay
// readable on a black window. Every role is set, so none is inherited from the window.
void KeepDesktopColours(QWidget* w) {
  const QPalette desktop = QApplication::palette(w);
  QPalette own;
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      own.setColor(group, role, desktop.color(group, role));
    }
  w->setPalette(own);
  w->setAutoFillBackground(true);
}

// Client area at design, twips.
constexpr double kLarghezzaDisegno = 8265;
constexpr double kAltezzaDisegno = 5520;
// The window is never narrower than this (twips).
constexpr double kLarghezzaMinima = 8300;
constexpr int kIntervalloSlider = 500;
constexpr int kIntervalloLogoIniziale = 500;

QLabel* Panel3D(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

std::string CaptionBase() {
  return std::string(kTitoloApplicazione) + " " + std::to_string(kVersioneMaggiore) + "." +
         std::to_string(kVersioneMinore) + " beta";
}

frmKaraoke::frmKaraoke(KaraokeServices services, QWidget* parent)
    : QMainWindow(parent),
      Parole(new WordsView),
      MMControl1(services.mm),
      Rebar(services.windows, services.windows),
      ui_(services.ui),
      fs_(services.fs),
      reg_(services.reg),
      ownProfile_(services.profile == nullptr ? std::make_unique<IniProfile>(services.fs) : nullptr),
      profile_(services.profile != nullptr ? *services.profile : *ownProfile_),
      clock_(services.clock != nullptr ? *services.clock : ownClock_),
      shell_(services.shell),
      programDirectory_(std::move(services.programDirectory)),
      programPath_(std::move(services.programPath)),
      winIniPath_(std::move(services.winIniPath)),
      helpHost_(std::move(services.helpHost)),
      mixerFromEnvironment_(std::move(services.mixerFromEnvironment)),
      renderer_(*Parole, *this, Config, ui_) {
  setObjectName("frmKaraoke");
  setWindowTitle(kCaptionDisegno);
  setWindowIcon(IconaFinestra());
  CreaControlli();
  rebarWindow_ = std::make_unique<WidgetObject>(services.windows, this, client);
  rebarToolbar_ = std::make_unique<WidgetObject>(services.windows, tlbBar);
  CreaToolbar();
  CreaMenu();
  client->resize(TwipsToPixelsX(kLarghezzaDisegno), TwipsToPixelsY(kAltezzaDisegno));
  resize(client->size().width(), client->size().height() + menuBar()->sizeHint().height());

  tmrSlider.setInterval(kIntervalloSlider);
  QObject::connect(&tmrSlider, &QTimer::timeout, this, [this] { tmrSlider_Timer(); });
  tmrSlider.start();
  tmrLogo.setInterval(kIntervalloLogoIniziale);
  QObject::connect(&tmrLogo, &QTimer::timeout, this, [this] { tmrLogo_Timer(); });

  QObject::connect(&MMControl1, &MMControl::StatusUpdate, this, [this] { MMControl1_StatusUpdate(); });
  QObject::connect(&MMControl1, &MMControl::Done, this, [this](int code) { MMControl1_Done(code); });
  // The sound went away while the program ran: the words go on on the silent clock, and the
  // user is told once.
  QObject::connect(&MMControl1, &MMControl::DeviceLost, this, [this] {
    ui_.MsgBox(MMControl1.audioWarning(), vbExclamation, std::string(kTitoloMessaggi));
  });
}

frmKaraoke::~frmKaraoke() = default;

FrmSplash* frmKaraoke::Splash() const { return splash_ && splash_->Caricato() ? splash_.get() : nullptr; }

FrmSplash& frmKaraoke::CaricaSplash() {
  // The About box belongs to this window, so the desktop keeps it above it and lists no task of
  // its own for it; the start-up splash stands alone while this window is not yet shown.
  if (!splash_ || !splash_->Caricato())
    splash_ = std::make_unique<FrmSplash>(isVisible(), isVisible() ? this : nullptr);
  return *splash_;
}

void frmKaraoke::CreaControlli() {
  client = new QWidget(this);
  client->setObjectName("client");
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  tlbBar = new QToolBar(client);
  tlbBar->setObjectName("tlbBar");
  tlbBar->setMovable(false);
  tlbBar->setFloatable(false);
  tlbBar->setIconSize(QSize(16, 16));
  PlaceTwips(tlbBar, 0, 0, kLarghezzaDisegno, 420);
  KeepDesktopColours(tlbBar);

  lblPosition = Panel3D(tlbBar, "lblPosition");
  PlaceTwips(lblPosition, 3660, 60, 570, 240);
  lblPosition->setText(QString::fromUtf8(FormattaTempo(0)));
  sldPosition = new QSlider(Qt::Horizontal, tlbBar);
  sldPosition->setObjectName("sldPosition");
  PlaceTwips(sldPosition, 4260, 0, 1755, 375);
  lblTrackLength = Panel3D(tlbBar, "lblTrackLength");
  PlaceTwips(lblTrackLength, 6060, 60, 570, 240);
  lblTrackLength->setText(QString::fromUtf8(FormattaTempo(0)));
  QObject::connect(sldPosition, &QSlider::valueChanged, this, [this] { sldPosition_Change(); });

  SSPanel1 = new QFrame(client);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PlaceTwips(SSPanel1, 0, 420, 2175, 675);
  KeepDesktopColours(SSPanel1);
  imgLogo = new QLabel(SSPanel1);
  imgLogo->setObjectName("imgLogo");
  imgLogo->setScaledContents(true);
  PlaceTwips(imgLogo, 15, 15, 2145, 645);
  ImpostaLogo(0);

  Parole->setParent(client);
  PlaceTwips(Parole, 0, 1320, 9315, 2595);
  Parole->SetBackColor(0);  // black at design
  Parole->onClick = [this] { Parole_Click(); };
}

void frmKaraoke::ImpostaLogo(int frame) {
  if (frame == logoShown_) return;
  logoShown_ = frame;
  if (frame == 0) {
    imgLogo->setPixmap(LogoFermo());
  } else {
    if (ImageList2[0].isNull()) {
      for (int i = 0; i < kFotogrammiLogo; ++i)
        ImageList2[static_cast<std::size_t>(i)] = FotogrammaLogoImmagine(i + 1);
    }
    imgLogo->setPixmap(ImageList2[static_cast<std::size_t>(frame - 1)]);
  }
}

int frmKaraoke::LogoMostrato() const { return logoShown_; }

// ---- words renderer ----

void frmKaraoke::MostraPagina(const std::string& text) { renderer_.MostraPagina(text); }
void frmKaraoke::ColoraTesto(int chars, std::int32_t colour) { renderer_.ColoraTesto(chars, colour); }
void frmKaraoke::ScriviConOmbra(int x, int y, std::int32_t colour, const std::string& text) {
  renderer_.ScriviConOmbra(x, y, colour, text);
}
void frmKaraoke::ScriviTesto(int x, int y, std::int32_t colour, const std::string& text) {
  renderer_.ScriviTesto(x, y, colour, text);
}
void frmKaraoke::ResizeParole(int lines) { renderer_.ResizeParole(lines); }
void frmKaraoke::FontAutomatico() { renderer_.FontAutomatico(); }

void frmKaraoke::ApplicaConfig() {
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, ColourFromRgbValue(Config.Sfondo));
  client->setPalette(palette);
  renderer_.ApplicaAspetto();
  mnuSound_Click();
}

double frmKaraoke::ToolbarHeight() const { return PixelsToTwipsY(tlbBar->height()); }
double frmKaraoke::InnerHeight() const { return PixelsToTwipsY(client->height()); }

// ---- the words reader's calls ----

bool frmKaraoke::MnuVisInfoEnabled() const { return mnuVisInfo->isEnabled(); }
void frmKaraoke::SetMnuVisInfoEnabled(bool enabled) { mnuVisInfo->setEnabled(enabled); }
void frmKaraoke::SetToolbarButtonEnabled(int button, bool enabled) {
  if (button >= 1 && button <= 11) tlbButtons[static_cast<std::size_t>(button)]->setEnabled(enabled);
}

// ---- window events ----

void frmKaraoke::Form_Resize() {
  if (isMinimized()) {
    if (Playing()) (void)MMControl1.setCommand("Pause");
    return;
  }
  // A window not yet shown gets its resize event only when it appears; the layout is brought
  // up to date here so the words area takes the new width at once (the automatic font size of
  // a command-line song is worked out before the window appears).
  if (layout()) layout()->activate();
  // The rebar follows the window here.
  // The toolbar spans the top of the window.
  tlbBar->resize(client->width(), tlbBar->height());
  Rebar.Resize(*rebarWindow_);
  const int minimum = static_cast<int>(std::ceil(kLarghezzaMinima / TwipsPerPixelX()));
  if (frameGeometry().width() < minimum) resize(minimum - (frameGeometry().width() - width()), height());
  Parole->resize(client->width(), Parole->height());
  ResizeParole(NumeroRighe());
  // The page on screen is laid out again for the new width: the automatic size fitted to it
  // (without the small-font warning, which the song's loading already gave) and the words of
  // the current position drawn centred.
  if (Loaded() && Config.AutoFont != 0) renderer_.FontAutomatico(false);
  SincronizzaTesto();
}

void frmKaraoke::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void frmKaraoke::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) Form_Resize();
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      focusCeduto_ = -1;
    } else {
      Form_LostFocus();
    }
  }
}

void frmKaraoke::closeEvent(QCloseEvent* event) {
  // While a command keeps the window disabled (the index update) its close box refuses, as a
  // disabled window's always did: the command ends in view and tells its outcome.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

}  // namespace zelto
