// The Advanced tab: the timing compensation, tenths of a second.
#include <QLabel>
#include <QScrollBar>

#include "options/gui/options_window.h"
#include "options/gui/tab_page.h"

namespace zelto {

void frmOpzioni::CreaAvanzate() {
  Label3 = new QLabel(QStringLiteral("Compensation value:"), tabAdvanced);
  Label3->setObjectName("Label3");
  tabAdvanced->Place(Label3, 120, 540, 1485, 195, true);

  lblCompensation = new QLabel(tabAdvanced);
  lblCompensation->setObjectName("lblCompensation");
  lblCompensation->setFrameStyle(QFrame::Box | QFrame::Plain);  // a single line, as the directory's box
  lblCompensation->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tabAdvanced->Place(lblCompensation, 1740, 480, 555, 315);

  // -100 stands at the top, as on the classic vertical scroll bar, so the upper arrow lowers the
  // value; arrows and trough move it by 1, and a dragged thumb gives its value when released.
  vscCompensation = new QScrollBar(Qt::Vertical, tabAdvanced);
  vscCompensation->setObjectName("vscCompensation");
  vscCompensation->setRange(kCompensazioneMinima, kCompensazioneMassima);
  vscCompensation->setSingleStep(1);
  vscCompensation->setPageStep(1);
  vscCompensation->setTracking(false);
  vscCompensation->setFocusPolicy(Qt::StrongFocus);
  tabAdvanced->Place(vscCompensation, 2280, 480, 195, 315);
  connect(vscCompensation, &QScrollBar::valueChanged, this, [this] { vscCompensation_Change(); });

  Label2 = new QLabel(QStringLiteral("(1/10ths sec.)"), tabAdvanced);
  Label2->setObjectName("Label2");
  tabAdvanced->Place(Label2, 2580, 540, 990, 195, true);
}

void frmOpzioni::vscCompensation_Change() {
  const int value = vscCompensation->value();
  lblCompensation->setText(QString::number(value));
  NuovaConfig.Compensazione = value;
}

}  // namespace zelto
