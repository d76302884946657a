// The General tab: the database directory and its chooser, the autoplay switch.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "options/gui/options_window.h"
#include "options/gui/tab_page.h"
#include "store/common.h"
#include "store/song_index.h"

namespace zelto {

void frmOpzioni::CreaGenerale() {
  lblOpzDatabase = new QLabel(QStringLiteral("Karaoke database directory:"), tabGeneral);
  lblOpzDatabase->setObjectName("lblOpzDatabase");
  tabGeneral->Place(lblOpzDatabase, 120, 540, 1995, 195, true);

  lblOpenDir = new QLabel(tabGeneral);
  lblOpenDir->setObjectName("lblOpenDir");
  // A single line on every side, which stays visible on the light tab page.
  lblOpenDir->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblOpenDir->setTextFormat(Qt::PlainText);
  tabGeneral->Place(lblOpenDir, 120, 780, 5295, 315);

  cmdSfogliaDatabase = new QPushButton(QStringLiteral("C&hange..."), tabGeneral);
  cmdSfogliaDatabase->setObjectName("cmdSfogliaDatabase");
  tabGeneral->Place(cmdSfogliaDatabase, 4260, 1200, 1155, 345);
  connect(cmdSfogliaDatabase, &QPushButton::clicked, this, [this] { cmdSfogliaDatabase_Click(); });

  chkAutoplay = new QCheckBox(QStringLiteral("Start playing on song open"), tabGeneral);
  chkAutoplay->setObjectName("chkAutoplay");
  tabGeneral->Place(chkAutoplay, 180, 1860, 2415, 255);
  connect(chkAutoplay, &QCheckBox::toggled, this, [this] { chkAutoplay_Click(); });
}

void frmOpzioni::chkAutoplay_Click() { NuovaConfig.Autoplay = chkAutoplay->isChecked() ? -1 : 0; }

// The directory is that of any file picked in it, existing or not; whether it holds an index
// is OK's question.
void frmOpzioni::cmdSfogliaDatabase_Click() {
  CMDialog1.DialogTitle = kTitoloCartella;
  CMDialog1.Flags = kFlagsCartella;
  CMDialog1.DefaultExt = "zix";
  CMDialog1.InitDir = NuovaConfig.OpenDir;
  CMDialog1.FileName = kFileIndice;
  CMDialog1.Filter.clear();
  if (!CMDialog1.ShowOpen()) return;
  const std::string& path = CMDialog1.FileName;
  const std::size_t last = path.find_last_of(kPathSeparator);
  const std::string directory = last == std::string::npos ? std::string() : path.substr(0, last + 1);
  lblOpenDir->setText(QFile::decodeName(QByteArray::fromStdString(directory)));
  NuovaConfig.OpenDir = AggiungiBackslash(directory);
}

}  // namespace zelto
