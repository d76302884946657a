// zelto-artwork DIR: the program's icon drawn at every installed size, as
// DIR/<n>x<n>/apps/zelto-player.png, for the desktop's icon theme.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "player/gui/artwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelto-artwork DIR\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int size : zelto::kDimensioniIcona) {
    const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
    if (!QDir().mkpath(folder)) return 1;
    const QString file = QDir(folder).filePath(QStringLiteral("zelto-player.png"));
    if (!zelto::IconaProgramma(size, size).save(file, "PNG")) {
      std::fprintf(stderr, "zelto-artwork: cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
