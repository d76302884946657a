// The chooser's construction, layout and window events, and its load handler.
#include "library/gui/select_song_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "library/chooser_list.h"
#include "library/gui/song_list_box.h"
#include "platform/widgets/twips.h"
#include "platform/winapi/gui/widget_object.h"

namespace zelto {
frmSelectSong::frmSelectSong(SelectSongServices services, QWidget* parent)
    // A title bar without system menu, close, minimise or maximise buttons.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      CMDialog1(services.dialogs, services.fs),
      MidiFile1(services.fs),
      Rebar(services.windows, services.windows),
      ui_(services.ui),
      fs_(services.fs),
      profile_(services.profile),
      indexCommands_(services.indexCommands) {
  setObjectName("frmSelectSong");
  setWindowTitle(QString::fromUtf8(kChooserCaption));
  setModal(true);
  CreaControlli();
  CreaToolbar();
  CreaMenu();

  // The menu bar above a client area of the design size; the window keeps that size.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(client);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The window has its size before it is first shown: the load handler's rebar takes its width.
  adjustSize();

  setTabOrder(lstBrani, cmdOk);
  setTabOrder(cmdOk, cmdAnnulla);
  setTabOrder(cmdAnnulla, tlbBar);

  rebarWindow_ = std::make_unique<WidgetObject>(services.windows, this, client);
  rebarToolbar_ = std::make_unique<WidgetObject>(services.windows, tlbBar);
}

frmSelectSong::~frmSelectSong() = default;

void frmSelectSong::CreaControlli() {
  client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

  tlbBar = new QToolBar(client);
  tlbBar->setObjectName("tlbBar");
  tlbBar->setMovable(false);
  tlbBar->setFloatable(false);
  tlbBar->setIconSize(QSize(16, 16));
  PlaceTwips(tlbBar, 0, 0, kClientWidth, 420);

  pnlMain = new QFrame(client);
  pnlMain->setObjectName("pnlMain");
  pnlMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PlaceTwips(pnlMain, 0, 420, kClientWidth, 3735);

  lstBrani = new SortedListBox(pnlMain);
  lstBrani->setObjectName("lstBrani");
  PlaceTwips(lstBrani, 60, 60, 5535, 3420);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);  // the desktop's sans font stands in where it is missing
  font.setPointSizeF(9.75);
  font.setBold(true);
  lstBrani->setFont(font);
  lstBrani->onClick = [this] { lstBrani_Click(); };
  lstBrani->onDblClick = [this] { lstBrani_DblClick(); };

  cmdOk = new QPushButton(QStringLiteral("&Ok"), client);
  cmdOk->setObjectName("cmdOk");
  PlaceTwips(cmdOk, 3240, 4200, 1155, 345);
  cmdOk->setDefault(true);
  cmdOk->setAutoDefault(false);
  cmdOk->setEnabled(false);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  cmdAnnulla = new QPushButton(QStringLiteral("Cancel"), client);
  cmdAnnulla->setObjectName("cmdAnnulla");
  PlaceTwips(cmdAnnulla, 4500, 4200, 1155, 345);
  cmdAnnulla->setAutoDefault(false);
  connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

void frmSelectSong::Form_Load() {
  // A toolbar that cannot take the flat look keeps its raised one; the chooser works the same.
  (void)Rebar.TBMakeFlat(*rebarToolbar_, CRebar::True);
  Rebar.Parent(rebarWindow_.get());
  (void)Rebar.Create();
  AggiornaLista();
  if (lstBrani->ListCount() > 0) lstBrani->SetListIndex(0);
  AbilitaBottoni();
}

void frmSelectSong::reject() { cmdAnnulla_Click(); }

void frmSelectSong::closeEvent(QCloseEvent* event) {
  // The window has no handler of its own for a close request: it goes, and its owner discards
  // it once the modal showing has ended.
  closeRequested_ = true;
  hide();
  event->accept();
}

void frmSelectSong::showEvent(QShowEvent* event) {
  const bool centredOverOwner =
      !event->spontaneous() && !testAttribute(Qt::WA_Moved) && parentWidget() != nullptr;
  QDialog::showEvent(event);
  // The window is centred over its owner by its outer frame, which the desktop has not drawn
  // around it before its first showing: it would stand higher and further left, by the frame's
  // size, than at every later showing. The owner's frame, drawn by the same desktop, stands in.
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (!centredOverOwner || owner == nullptr || !owner->isVisible() || geometry().topLeft() != pos()) return;
  move(pos() + (owner->geometry().topLeft() - owner->pos()));
  setAttribute(Qt::WA_Moved, false);  // centred again at the next showing
}

void frmSelectSong::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A hidden window is never told that the pointer went away: the toolbar button that hid it
  // (the random choice) would still look hovered at the next showing.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!w->testAttribute(Qt::WA_UnderMouse)) continue;
    w->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
    w->update();
  }
}

}  // namespace zelto
