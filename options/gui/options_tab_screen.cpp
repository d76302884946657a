// The Screen tab: the preview, the font and its size, bold, the four colours and the two
// switches.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "options/font_names.h"
#include "options/gui/options_preview.h"
#include "options/gui/options_window.h"
#include "options/gui/tab_page.h"
#include "platform/text/ansi.h"
#include "platform/widgets/font_probe.h"
#include "platform/widgets/twips.h"
#include "store/number_text.h"

namespace zelto {
namespace {

// Appends an item without choosing it: an empty list would otherwise choose its first item.
void Append(QComboBox& list, const QString& text) {
  const QSignalBlocker quiet(list);
  const int chosen = list.currentIndex();
  list.addItem(text);
  list.setCurrentIndex(chosen);
}

QPushButton* ColourButton(QGroupBox* frame, const char* name, const char* caption, double left, double top) {
  auto* button = new QPushButton(QString::fromUtf8(caption), frame);
  button->setObjectName(name);
  PlaceTwips(*button, left, top, 1155, 345);
  return button;
}

QCheckBox* Switch(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

void frmOpzioni::CreaSchermo() {
  Parole = new PreviewBox(tabScreen);
  tabScreen->Place(Parole, 60, 480, 5295, 1095);

  Label1 = new QLabel(QStringLiteral("&Font:"), tabScreen);
  Label1->setObjectName("Label1");
  tabScreen->Place(Label1, 60, 1680, 360, 195, true);

  lstFontName = new QComboBox(tabScreen);
  lstFontName->setObjectName("lstFontName");
  lstFontName->setEditable(false);
  tabScreen->Place(lstFontName, 480, 1620, 3195, 315);
  Label1->setBuddy(lstFontName);

  lstFontSize = new QComboBox(tabScreen);
  lstFontSize->setObjectName("lstFontSize");
  lstFontSize->setEditable(false);
  tabScreen->Place(lstFontSize, 3720, 1620, 855, 315);

  chkFontBold = Switch(tabScreen, "chkFontBold", "&Bold");
  tabScreen->Place(chkFontBold, 4620, 1620, 735, 315);

  fraColori = new QGroupBox(QStringLiteral("Colors"), tabScreen);
  fraColori->setObjectName("fraColori");
  tabScreen->Place(fraColori, 60, 1980, 2655, 1215);
  cmdColoreTesto = ColourButton(fraColori, "cmdColoreTesto", "Text", 120, 300);
  cmdColoreSfondo = ColourButton(fraColori, "cmdColoreSfondo", "Back", 1380, 300);
  cmdColoreSelezione = ColourButton(fraColori, "cmdColoreSelezione", "Selection", 120, 720);
  cmdColoreOmbra = ColourButton(fraColori, "cmdColoreOmbra", "Shadow", 1380, 720);

  fraOpzioni = new QGroupBox(QStringLiteral("Switches"), tabScreen);
  fraOpzioni->setObjectName("fraOpzioni");
  tabScreen->Place(fraOpzioni, 2820, 1980, 2475, 1215);
  chkAutoFont = Switch(fraOpzioni, "chkAutoFont", "Automatic font size");
  PlaceTwips(*chkAutoFont, 120, 300, 2295, 255);
  chkOmbra = Switch(fraOpzioni, "chkOmbra", "Shadow");
  PlaceTwips(*chkOmbra, 120, 780, 2295, 255);

  connect(lstFontName, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) lstFontName_Click();
  });
  connect(lstFontSize, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) lstFontSize_Click();
  });
  connect(chkFontBold, &QCheckBox::toggled, this, [this] { chkFontBold_Click(); });
  connect(chkAutoFont, &QCheckBox::toggled, this, [this] { chkAutoFont_Click(); });
  connect(chkOmbra, &QCheckBox::toggled, this, [this] { chkOmbra_Click(); });
  connect(cmdColoreTesto, &QPushButton::clicked, this, [this] { cmdColoreTesto_Click(); });
  connect(cmdColoreSfondo, &QPushButton::clicked, this, [this] { cmdColoreSfondo_Click(); });
  connect(cmdColoreSelezione, &QPushButton::clicked, this, [this] { cmdColoreSelezione_Click(); });
  connect(cmdColoreOmbra, &QPushButton::clicked, this, [this] { cmdColoreOmbra_Click(); });
}

// The screen's fonts, the configured one chosen (the last of equal names), then its configured
// size among the sizes that choice listed. A configured font that the desktop draws through a
// stand-in of its own (the metric twin of a classic font) is listed under its configured name;
// a font the screen lacks altogether leaves both lists unchosen.
void frmOpzioni::CaricaFont() {
  QStringList names = QFontDatabase::families();
  std::vector<std::string> families;
  for (const QString& family : names) families.push_back(Utf8ToAnsi(family.toStdString()));
  const int standIn =
      PostoFontSostituito(families, NuovaConfig.Nome, DrawnThroughStandIn(AnsiToUtf8(NuovaConfig.Nome)));
  if (standIn >= 0) names.insert(standIn, QString::fromUtf8(AnsiToUtf8(NuovaConfig.Nome)));
  for (const QString& name : names) {
    Append(*lstFontName, name);
    if (Utf8ToAnsi(name.toStdString()) == NuovaConfig.Nome)
      lstFontName->setCurrentIndex(lstFontName->count() - 1);
  }
  for (int i = 0; i < lstFontSize->count(); ++i) {
    const auto size = ParseSingle(lstFontSize->itemText(i).toStdString(), services_.decimalSeparator);
    if (size && *size == NuovaConfig.Dimensione) {
      lstFontSize->setCurrentIndex(i);
      break;
    }
  }
}

// The sizes of the chosen font. The configured size is chosen when the font takes it; when it
// does not, the size stays configured though no item shows it.
void frmOpzioni::lstFontName_Click() {
  {
    const QSignalBlocker quiet(lstFontSize);
    lstFontSize->clear();
  }
  NuovaConfig.Nome = Utf8ToAnsi(lstFontName->currentText().toStdString());
  int n = 0;
  for (const float r : DimensioniRealizzate([this](float points) { return Realizzata(points); })) {
    Append(*lstFontSize, QString::fromStdString(TestoDimensione(r, services_.decimalSeparator)));
    if (r == NuovaConfig.Dimensione) lstFontSize->setCurrentIndex(n);
    ++n;
  }
  DisegnaEsempio();
}

void frmOpzioni::lstFontSize_Click() {
  const auto size = ParseSingle(lstFontSize->currentText().toStdString(), services_.decimalSeparator);
  if (size) NuovaConfig.Dimensione = *size;
  DisegnaEsempio();
}

void frmOpzioni::chkFontBold_Click() {
  NuovaConfig.Grassetto = chkFontBold->isChecked() ? -1 : 0;
  DisegnaEsempio();
}

// The automatic size plays no part in the preview.
void frmOpzioni::chkAutoFont_Click() {
  NuovaConfig.AutoFont = chkAutoFont->isChecked() ? -1 : 0;
  lstFontSize->setEnabled(NuovaConfig.AutoFont == 0);
}

void frmOpzioni::chkOmbra_Click() {
  NuovaConfig.Ombra = chkOmbra->isChecked() ? -1 : 0;
  cmdColoreOmbra->setEnabled(NuovaConfig.Ombra != 0);
  DisegnaEsempio();
}

void frmOpzioni::cmdColoreTesto_Click() { ScegliColore("Text color", NuovaConfig.Testo); }
void frmOpzioni::cmdColoreSfondo_Click() { ScegliColore("Background color", NuovaConfig.Sfondo); }
void frmOpzioni::cmdColoreSelezione_Click() { ScegliColore("Selection color", NuovaConfig.Selezione); }
void frmOpzioni::cmdColoreOmbra_Click() { ScegliColore("Shadow color", NuovaConfig.Ombreggiatura); }

// A cancelled or failed chooser changes nothing and says nothing.
void frmOpzioni::ScegliColore(const char* title, std::int32_t& field) {
  CMDialog1.DialogTitle = title;
  CMDialog1.Flags = kFlagsColore;
  CMDialog1.Color = field;
  if (!CMDialog1.ShowColor()) return;
  field = CMDialog1.Color;
  DisegnaEsempio();
}

}  // namespace zelto
