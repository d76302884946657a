// The song-information window: two frames of captions and boxed values on a panel, and OK.
#include "player/gui/frm_info.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/text/ansi.h"
#include "platform/widgets/twips.h"
#include "store/gui/centra_form.h"

namespace zelto {
namespace {

// The window's one font, for the captions and the values alike: at the desktop's larger font a
// long title or credit would be cut by its box.
QFont Arial825() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8.25);
  return font;
}

QLabel* CaptionLabel(QWidget* parent, const char* name, const char* text, bool wraps = false) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setFont(Arial825());
  label->setWordWrap(wraps);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

// A one-line caption at its design place, widened when the font's text is wider than the
// design allowed, so no word is cut (there is room before the value boxes).
void PlaceCaption(QLabel* label, double left, double top, double width, double height) {
  PlaceTwips(label, left, top, width, height);
  if (label->sizeHint().width() > label->width()) label->resize(label->sizeHint().width(), label->height());
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(Arial825());
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setIndent(2);
  return label;
}

void SetValue(QLabel* label, const std::string& ansi) {
  label->setText(QString::fromUtf8(AnsiToUtf8(TestoEtichetta(ansi))));
}

}  // namespace

FrmInfo::FrmInfo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmInfo");
  setWindowTitle(QStringLiteral("Song informations"));
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

  SSPanel1 = new QFrame(this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PlaceTwips(SSPanel1, 0, 0, 4665, 2955);

  fraBrano = new QGroupBox(QStringLiteral("Original song"), SSPanel1);
  fraBrano->setObjectName("fraBrano");
  PlaceTwips(fraBrano, 120, 60, 4395, 1095);
  lblLabelTitolo = CaptionLabel(fraBrano, "lblLabelTitolo", "Title");
  PlaceCaption(lblLabelTitolo, 120, 300, 285, 210);
  lblTitolo = ValueLabel(fraBrano, "lblTitolo");
  PlaceTwips(lblTitolo, 900, 300, 3435, 315);
  lblLabelArtista = CaptionLabel(fraBrano, "lblLabelArtista", "Author/ performer", true);
  PlaceTwips(lblLabelArtista, 120, 600, 735, 405);
  lblAutore = ValueLabel(fraBrano, "lblAutore");
  PlaceTwips(lblAutore, 900, 660, 3435, 315);

  fraKaraoke = new QGroupBox(QStringLiteral("Karaoke"), SSPanel1);
  fraKaraoke->setObjectName("fraKaraoke");
  PlaceTwips(fraKaraoke, 120, 1260, 4395, 1515);
  lblLabelKaraokeBy = CaptionLabel(fraKaraoke, "lblLabelKaraokeBy", "Karaoke made by");
  PlaceCaption(lblLabelKaraokeBy, 120, 360, 1260, 210);
  lblKaraokeBy = ValueLabel(fraKaraoke, "lblKaraokeBy");
  PlaceTwips(lblKaraokeBy, 1500, 300, 2835, 315);
  lblLabelData = CaptionLabel(fraKaraoke, "lblLabelData", "Karaoke creation date");
  PlaceCaption(lblLabelData, 120, 720, 1590, 210);
  lblData = ValueLabel(fraKaraoke, "lblData");
  PlaceTwips(lblData, 2520, 660, 1815, 315);
  lblLabelVersione = CaptionLabel(fraKaraoke, "lblLabelVersione", "Karaoke editor version");
  PlaceCaption(lblLabelVersione, 120, 1080, 1635, 210);
  lblVersione = ValueLabel(fraKaraoke, "lblVersione");
  PlaceTwips(lblVersione, 2520, 1020, 1815, 315);

  cmdChiudi = new QPushButton(QStringLiteral("Ok"), this);
  cmdChiudi->setObjectName("cmdChiudi");
  cmdChiudi->setDefault(true);
  cmdChiudi->setAutoDefault(true);
  PlaceTwips(cmdChiudi, 1800, 3000, 1155, 345);
  // Escape (the cancel button) and the close box hide the window too, as QDialog does.
  QObject::connect(cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });

  CentraForm(*this);
}

void FrmInfo::MostraEtichette(const InfoLabels& labels) {
  SetValue(lblTitolo, labels.lblTitolo);
  SetValue(lblAutore, labels.lblAutore);
  SetValue(lblKaraokeBy, labels.lblKaraokeBy);
  SetValue(lblData, labels.lblData);
  SetValue(lblVersione, labels.lblVersione);
}

void FrmInfo::cmdChiudi_Click() { hide(); }

}  // namespace zelto
