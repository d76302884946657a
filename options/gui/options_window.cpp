// The options dialog: construction, loading, OK, Cancel and the close box, and the preview.
#include "options/gui/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "options/gui/options_preview.h"
#include "options/gui/tab_page.h"
#include "options/preview.h"
#include "platform/text/ansi.h"
#include "platform/widgets/font_probe.h"
#include "platform/widgets/twips.h"
#include "store/gui/centra_form.h"

namespace zelto {

frmOpzioni::frmOpzioni(OptionsServices services, DialogBackend& dialogs, QWidget* parent, SizeProbe probe)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      CMDialog1(dialogs, services.fs),
      services_(services),
      probe_(std::move(probe)) {
  setObjectName("frmOpzioni");
  setWindowTitle(QStringLiteral("Options"));
  setFixedSize(TwipsToPixelsX(kLarghezzaOpzioni), TwipsToPixelsY(kAltezzaOpzioni));
  setSizeGripEnabled(false);
  // The dialog's captions are laid out for the classic 8-point dialog font; its metric twin
  // stands in where it is missing, so no caption runs into the next control.
  QFont dialogFont(QStringLiteral("MS Sans Serif"));
  dialogFont.setFamilies(
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  dialogFont.setStyleHint(QFont::SansSerif);
  dialogFont.setPixelSize(RealisedPixelSize(8, LogicalDpiY()));
  setFont(dialogFont);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  PlaceTwips(*SSTab1, 0, 0, 5535, 3375);
  tabGeneral = new TabPage(SSTab1, "tabGeneral");
  tabScreen = new TabPage(SSTab1, "tabScreen");
  tabAdvanced = new TabPage(SSTab1, "tabAdvanced");
  SSTab1->addTab(tabGeneral, QStringLiteral("&General"));
  SSTab1->addTab(tabScreen, QStringLiteral("&Screen"));
  SSTab1->addTab(tabAdvanced, QStringLiteral("&Advanced"));
  CreaGenerale();
  CreaSchermo();
  CreaAvanzate();
  SSTab1->setCurrentIndex(0);

  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOk->setObjectName("cmdOk");
  PlaceTwips(*cmdOk, 3120, 3420, 1155, 345);
  cmdOk->setDefault(true);
  cmdAnnulla = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdAnnulla->setObjectName("cmdAnnulla");
  PlaceTwips(*cmdAnnulla, 4380, 3420, 1155, 345);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });

  ImpostaOrdineTab();
}

frmOpzioni::~frmOpzioni() = default;

// The keyboard's order through the controls that take the focus.
void frmOpzioni::ImpostaOrdineTab() {
  const std::vector<QWidget*> order = {
      SSTab1,          cmdSfogliaDatabase, lstFontName,    lstFontSize, chkFontBold, cmdColoreTesto,
      cmdColoreSfondo, cmdColoreSelezione, cmdColoreOmbra, chkAutoFont, chkOmbra,    vscCompensation,
      cmdOk,           cmdAnnulla,         chkAutoplay};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

float frmOpzioni::Realizzata(float points) const {
  if (probe_) return probe_(NuovaConfig.Nome, points);
  // The engine's answer for the font: a scalable font takes every whole pixel size, a font of
  // fixed sizes the nearest it has.
  const double dpi = LogicalDpiY();
  const QFont font = RealisedFont(AnsiToUtf8(NuovaConfig.Nome), points, false, dpi);
  const int pixels = std::max(1, QFontInfo(font).pixelSize());
  return static_cast<float>(pixels * 72.0 / dpi);
}

void frmOpzioni::Form_Load() {
  NuovaConfig = Config;

  CaricaFont();

  if (NuovaConfig.Grassetto != 0) chkFontBold->setChecked(true);
  if (NuovaConfig.AutoFont != 0) chkAutoFont->setChecked(true);
  if (NuovaConfig.Ombra != 0) chkOmbra->setChecked(true);
  lstFontSize->setEnabled(NuovaConfig.AutoFont == 0);
  cmdColoreOmbra->setEnabled(NuovaConfig.Ombra != 0);

  DisegnaEsempio();

  lblOpenDir->setText(QFile::decodeName(QByteArray::fromStdString(NuovaConfig.OpenDir)));

  // A stored value beyond the scroll bar's limits stays as it is, and shown, until the user
  // moves the scroll bar: the thumb stands at the nearer limit meanwhile.
  const std::int32_t stored = NuovaConfig.Compensazione;
  if (stored >= kCompensazioneMinima && stored <= kCompensazioneMassima) {
    {
      const QSignalBlocker quiet(vscCompensation);
      vscCompensation->setValue(stored);
    }
    vscCompensation_Change();
  } else {
    const QSignalBlocker quiet(vscCompensation);
    vscCompensation->setValue(std::clamp<std::int32_t>(stored, kCompensazioneMinima, kCompensazioneMassima));
    lblCompensation->setText(QString::number(stored));
  }

  if (NuovaConfig.Autoplay != 0) chkAutoplay->setChecked(true);

  CentraForm(*this, frameGeometry().size());
}

void frmOpzioni::DisegnaEsempio() { zelto::DisegnaEsempio(*Parole, NuovaConfig, chkOmbra->isChecked()); }

void frmOpzioni::ScriviTesto(std::int16_t x, std::int16_t y, std::int32_t colour, const std::string& text) {
  zelto::ScriviTesto(*Parole, x, y, colour, text);
}

void frmOpzioni::cmdOk_Click() {
  if (!ConfermaOpzioni(NuovaConfig, services_)) return;
  Scarica();
}

void frmOpzioni::cmdAnnulla_Click() { Scarica(); }

void frmOpzioni::Scarica() {
  unloaded_ = true;
  done(QDialog::Rejected);
}

// Escape and the close box do what Cancel does.
void frmOpzioni::reject() { cmdAnnulla_Click(); }

}  // namespace zelto
