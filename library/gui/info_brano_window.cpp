// The song-properties editor: its controls at their design places, loading the song and the
// albums, and the album box kept as a sorted list with one selected position.
#include "library/gui/info_brano_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "library/chooser_list.h"
#include "library/song_properties.h"
#include "platform/text/ansi.h"
#include "platform/widgets/font_probe.h"
#include "platform/widgets/twips.h"
#include "store/song_index.h"

namespace zelto {
namespace {

QString Screen(const std::string& ansi) { return QString::fromUtf8(AnsiToUtf8(ansi)); }
std::string Ansi(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString()); }

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmInfoBrano::frmInfoBrano(InfoBranoServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ui_(services.ui),
      fs_(services.fs),
      profile_(services.profile),
      chooser_(std::move(services.chooser)) {
  setObjectName("frmInfoBrano");
  setWindowTitle(QStringLiteral("Edit song properties"));
  // The captions are drawn for the classic 8-point dialog font; the desktop's larger one would
  // cut them off.
  QFont font = RealisedFont("MS Sans Serif", 8, false, LogicalDpiY());
  font.setFamilies(
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  setFont(font);
  setModal(true);
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
  CreaControlli();
  CollegaEventi();
  Form_Load();
}

frmInfoBrano::~frmInfoBrano() = default;

void frmInfoBrano::CreaControlli() {
  pnlMain = new QFrame(this);
  pnlMain->setObjectName("pnlMain");
  pnlMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PlaceTwips(pnlMain, 0, 0, 5910, 3315);

  lblCaptionNomeFile = Label(pnlMain, "lblCaptionNomeFile", "File name:");
  PlaceTwips(lblCaptionNomeFile, 180, 120, 720, 195);
  lblNomefile = Label(pnlMain, "lblNomefile", "");
  lblNomefile->setTextFormat(Qt::PlainText);
  PlaceTwips(lblNomefile, 180, 360, 5535, 315);

  lblTitolo = Label(pnlMain, "lblTitolo", "&Title:");
  PlaceTwips(lblTitolo, 180, 780, 345, 195);
  txtTitolo = new QLineEdit(pnlMain);
  txtTitolo->setObjectName("txtTitolo");
  PlaceTwips(txtTitolo, 180, 1020, 5535, 315);
  lblTitolo->setBuddy(txtTitolo);

  lblAutore = Label(pnlMain, "lblAutore", "A&uthor/performer");
  PlaceTwips(lblAutore, 180, 1440, 1200, 195);
  txtAutore = new QLineEdit(pnlMain);
  txtAutore->setObjectName("txtAutore");
  PlaceTwips(txtAutore, 180, 1680, 5535, 315);
  lblAutore->setBuddy(txtAutore);

  fraAlbum = new QGroupBox(QStringLiteral("Al&bum"), pnlMain);
  fraAlbum->setObjectName("fraAlbum");
  PlaceTwips(fraAlbum, 60, 2100, 5775, 1095);
  cmbAlbum = new QComboBox(fraAlbum);
  cmbAlbum->setObjectName("cmbAlbum");
  cmbAlbum->setEditable(true);
  cmbAlbum->setInsertPolicy(QComboBox::NoInsert);
  // Typing must not complete to an existing album: what is typed is a name of its own.
  cmbAlbum->setCompleter(nullptr);
  PlaceTwips(cmbAlbum, 120, 300, 5535, 315);
  cmdInserisciAlbum = Button(fraAlbum, "cmdInserisciAlbum", "&New");
  PlaceTwips(cmdInserisciAlbum, 120, 660, 1155, 345);
  cmdEliminaAlbum = Button(fraAlbum, "cmdEliminaAlbum", "&Delete");
  PlaceTwips(cmdEliminaAlbum, 1440, 660, 1155, 345);
  cmdRinominaAlbum = Button(fraAlbum, "cmdRinominaAlbum", "&Rename");
  PlaceTwips(cmdRinominaAlbum, 2760, 660, 1155, 345);

  cmdOk = Button(this, "cmdOk", "&Ok");
  cmdOk->setDefault(true);
  cmdOk->setEnabled(false);
  PlaceTwips(cmdOk, 3480, 3360, 1155, 345);
  cmdAnnulla = Button(this, "cmdAnnulla", "&Cancel");
  PlaceTwips(cmdAnnulla, 4740, 3360, 1155, 345);

  // A caption stands alone on its row: where the font needs more room than the design gave,
  // the label grows to the right rather than cut its text.
  for (QLabel* label : {lblCaptionNomeFile, lblTitolo, lblAutore}) {
    label->ensurePolished();
    const QRect g = label->geometry();
    label->resize(std::max(g.width(), label->sizeHint().width()), g.height());
  }

  setTabOrder(txtTitolo, txtAutore);
  setTabOrder(txtAutore, cmbAlbum);
  setTabOrder(cmbAlbum, cmdEliminaAlbum);
  setTabOrder(cmdEliminaAlbum, cmdRinominaAlbum);
  setTabOrder(cmdRinominaAlbum, cmdOk);
  setTabOrder(cmdOk, cmdAnnulla);
  setTabOrder(cmdAnnulla, cmdInserisciAlbum);
}

void frmInfoBrano::CollegaEventi() {
  // The frame's access key always leads to the album box, not to the frame's control that had
  // the focus last.
  fraAlbum->installEventFilter(this);
  connect(txtTitolo, &QLineEdit::textChanged, this, [this] { txtTitolo_Change(); });
  connect(txtAutore, &QLineEdit::textChanged, this, [this] { txtAutore_Change(); });
  // An editable combo box selects the item matching its text when editing finishes, as when a
  // click elsewhere takes the focus: typed text must stay a name of its own until the user picks
  // an item, or New and Rename would never see a typed name that already exists.
  QObject::disconnect(cmbAlbum->lineEdit(), &QLineEdit::editingFinished, cmbAlbum, nullptr);
  connect(cmbAlbum->lineEdit(), &QLineEdit::textEdited, this, [this] { OnAlbumEdited(); });
  connect(cmbAlbum, &QComboBox::activated, this, [this](int position) {
    listIndex_ = position;
    cmbAlbum_Click();
  });
  connect(cmdInserisciAlbum, &QPushButton::clicked, this, [this] { cmdInserisciAlbum_Click(); });
  connect(cmdRinominaAlbum, &QPushButton::clicked, this, [this] { cmdRinominaAlbum_Click(); });
  connect(cmdEliminaAlbum, &QPushButton::clicked, this, [this] { cmdEliminaAlbum_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

void frmInfoBrano::Form_Load() {
  Tag.clear();
  IndiceBrano = static_cast<std::int16_t>(chooser_.branoSelezionato ? chooser_.branoSelezionato() : -1);
  const bool known = IndiceBrano >= 1 && IndiceBrano <= gSongCount;
  const SongEntry song = known ? gSongs[static_cast<std::size_t>(IndiceBrano)] : SongEntry{};
  lblNomefile->setText(QString::fromUtf8(song.FileName));
  txtTitolo->setText(Screen(song.Title));
  txtAutore->setText(Screen(song.Author));

  {
    const QSignalBlocker block(cmbAlbum);
    cmbAlbum->clear();
    cmbAlbum->setCurrentIndex(-1);
    cmbAlbum->setEditText(QString());
  }
  listIndex_ = -1;
  for (const VoceAlbum& album : AlbumDellIndice(profile_)) {
    const int position = AddAlbumItem(album.text);
    if (known && song.Album == album.key) SetAlbumListIndex(position);
  }
  Modificato = 0;
  AbilitaBottoni();
}

void frmInfoBrano::AbilitaBottoni() {
  const PulsantiAlbum p = AbilitaBottoniAlbum(listIndex_ >= 0, AlbumText(), Modificato != 0);
  cmdEliminaAlbum->setEnabled(p.elimina);
  cmdRinominaAlbum->setEnabled(p.rinomina);
  cmdInserisciAlbum->setEnabled(p.nuovo);
  cmdOk->setEnabled(p.ok);
}

// Every edit of a box counts as a change of the song.
void frmInfoBrano::txtTitolo_Change() {
  Modificato = -1;
  AbilitaBottoni();
}

void frmInfoBrano::txtAutore_Change() { txtTitolo_Change(); }

void frmInfoBrano::cmbAlbum_Change() { txtTitolo_Change(); }

void frmInfoBrano::cmbAlbum_Click() {
  txtTitolo_Change();
  AlbumCorrente = AlbumText();
  IndiceAlbum = static_cast<std::int16_t>(listIndex_);
}

void frmInfoBrano::OnAlbumEdited() {
  // Typing leaves no item selected, with the typed text kept where the cursor is.
  const QString text = cmbAlbum->currentText();
  const int cursor = cmbAlbum->lineEdit()->cursorPosition();
  {
    const QSignalBlocker block(cmbAlbum);
    cmbAlbum->setCurrentIndex(-1);
    cmbAlbum->setEditText(text);
    cmbAlbum->lineEdit()->setCursorPosition(cursor);
  }
  listIndex_ = -1;
  cmbAlbum_Change();
}

int frmInfoBrano::AlbumListCount() const { return cmbAlbum->count(); }

std::string frmInfoBrano::AlbumItem(int position) const { return Ansi(cmbAlbum->itemText(position)); }

std::string frmInfoBrano::AlbumText() const { return Ansi(cmbAlbum->currentText()); }

int frmInfoBrano::AddAlbumItem(const std::string& ansi) {
  // Sorted as the song chooser sorts its list; an equal text goes after the ones already there.
  const QString text = Screen(ansi);
  int position = 0;
  while (position < cmbAlbum->count() && CompareItems(cmbAlbum->itemText(position), text) <= 0) ++position;
  const QString shown = cmbAlbum->currentText();
  {
    const QSignalBlocker block(cmbAlbum);
    cmbAlbum->insertItem(position, text);
    cmbAlbum->setCurrentIndex(listIndex_ >= position ? listIndex_ + 1 : listIndex_);
    cmbAlbum->setEditText(shown);
  }
  if (listIndex_ >= position) ++listIndex_;
  return position;
}

void frmInfoBrano::RemoveAlbumItem(int position) {
  if (position < 0 || position >= cmbAlbum->count()) return;
  const bool wasSelected = position == listIndex_;
  // A removed selected item leaves the box empty; otherwise the text stays as it was.
  const QString shown = wasSelected ? QString() : cmbAlbum->currentText();
  if (wasSelected) {
    listIndex_ = -1;
  } else if (position < listIndex_) {
    --listIndex_;
  }
  const QSignalBlocker block(cmbAlbum);
  cmbAlbum->removeItem(position);
  cmbAlbum->setCurrentIndex(listIndex_);
  cmbAlbum->setEditText(shown);
}

void frmInfoBrano::SetAlbumListIndex(int position) {
  if (position < -1 || position >= cmbAlbum->count()) return;
  {
    const QSignalBlocker block(cmbAlbum);
    cmbAlbum->setCurrentIndex(position);
    if (position < 0) cmbAlbum->setEditText(QString());
  }
  listIndex_ = position;
  if (position >= 0) cmbAlbum_Click();
}

void frmInfoBrano::SetAlbumText(const std::string& ansi) {
  {
    const QSignalBlocker block(cmbAlbum);
    cmbAlbum->setCurrentIndex(-1);
    cmbAlbum->setEditText(Screen(ansi));
  }
  listIndex_ = -1;
  cmbAlbum_Change();
}

void frmInfoBrano::closeEvent(QCloseEvent* event) {
  // Closed by its frame: the answer is that of a window just loaded, so nothing is saved.
  Tag.clear();
  event->accept();
  QDialog::closeEvent(event);
}

void frmInfoBrano::reject() { cmdAnnulla_Click(); }

bool frmInfoBrano::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fraAlbum && event->type() == QEvent::Shortcut) {
    cmbAlbum->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelto
