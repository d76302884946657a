// The splash and About window: the product's name, platform and version over the background
// picture, the program's icon and, in the About box, the OK button.
#include "player/gui/frm_splash.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "platform/widgets/blank_title.h"
#include "platform/widgets/twips.h"
#include "player/gui/artwork.h"
#include "store/app_titles.h"
#include "store/gui/centra_form.h"

namespace zelto {
namespace {

constexpr int kIconaLarghezza = 44;
constexpr int kIconaAltezza = 40;
// While a message box is open above it the splash waits this long before it tries again, so
// the box never loses the window it stands over.
constexpr int kRinvioChiusura = 250;

QLabel* Caption(QWidget* parent, const char* name, double points, bool rightAligned) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(true);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

// Places a label at its design rectangle and sizes it to its text. A right-aligned label keeps
// its right edge, so a text longer than at design grows to the left and stays on the window.
void SizeToText(QLabel* label, double left, double top, double width, double height, bool rightAligned) {
  PlaceTwips(label, left, top, width, height);
  const QRect design = label->geometry();
  const QSize text = label->sizeHint();
  const int x = rightAligned ? design.right() + 1 - text.width() : design.left();
  label->setGeometry(x, design.top(), text.width(), text.height());
}

}  // namespace

std::string TestoVersione() {
  return "Version " + std::to_string(kVersioneMaggiore) + "." + std::to_string(kVersioneMinore) + "." +
         std::to_string(kVersioneRevisione) + "beta";
}

FrmSplash::FrmSplash(bool mainWindowVisible, QWidget* parent)
    // A dialog without caption text has no title bar, only its border, which paintEvent draws.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), background_(SfondoSplash()) {
  setObjectName("frmSplash");
  setWindowTitle(QString());
  KeepTitleBlank(*this);
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

  lblProductName = Caption(this, "lblProductName", 32.25, false);
  QPalette blue = lblProductName->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
  lblProductName->setPalette(blue);
  lblPlatform = Caption(this, "lblPlatform", 15.75, true);
  lblPlatform->setText(QStringLiteral("for Windows 95"));
  lblVersion = Caption(this, "lblVersion", 12, true);
  lblVersion->setText(QStringLiteral("Version 4.0"));

  imgLogo = new QLabel(this);
  imgLogo->setObjectName("imgLogo");
  imgLogo->setScaledContents(true);
  imgLogo->setPixmap(QPixmap::fromImage(IconaProgramma(kIconaLarghezza, kIconaAltezza)));
  PlaceTwips(imgLogo, 420, 960, 1395, 1305);

  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOk->setObjectName("cmdOk");
  cmdOk->setDefault(true);
  cmdOk->setAutoDefault(true);
  PlaceTwips(cmdOk, 420, 2460, 1395, 315);
  QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  tmrClose.setInterval(kIntervalloChiusura);
  QObject::connect(&tmrClose, &QTimer::timeout, this, [this] { tmrClose_Timer(); });

  // Form_Load.
  lblVersion->setText(QString::fromStdString(TestoVersione()));
  lblProductName->setText(QString::fromUtf8(kTitoloApplicazione.data(), kTitoloApplicazione.size()));
  SizeToText(lblProductName, 2040, 1140, 4845, 765, false);
  SizeToText(lblPlatform, 4575, 1920, 2340, 360, true);
  SizeToText(lblVersion, 5640, 2280, 1275, 285, true);
  if (mainWindowVisible) {
    tmrClose.stop();
  } else {
    tmrClose.start();
  }
  cmdOk->setVisible(mainWindowVisible);

  CentraForm(*this);
}

void FrmSplash::cmdOk_Click() { Scarica(); }

void FrmSplash::tmrClose_Timer() {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != this) {
    tmrClose.start(kRinvioChiusura);
    return;
  }
  Scarica();
}

void FrmSplash::Scarica() {
  tmrClose.stop();
  loaded_ = false;
  hide();
}

void FrmSplash::reject() { Scarica(); }

void FrmSplash::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.drawImage(0, 0, background_);
  // A rectangle 120 twips inside the edges, white along its left, top and right sides.
  const int left = TwipsToPixelsX(120);
  const int top = TwipsToPixelsY(120);
  const int right = left + TwipsToPixelsX(7035);
  const int bottom = top + TwipsToPixelsY(3795);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(
      QPolygon({QPoint(left, bottom), QPoint(left, top), QPoint(right, top), QPoint(right, bottom)}));
}

}  // namespace zelto
