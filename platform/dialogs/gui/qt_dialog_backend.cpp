// The Qt file and colour dialogs behind the common-dialog control.
#include "platform/dialogs/gui/qt_dialog_backend.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

#include "platform/dialogs/chooser_answers.h"
#include "platform/fs/file_system.h"
#include "platform/widgets/rgb_colour.h"

namespace zelto {
namespace {

// The warnings of the file dialog for a name that must exist, followed by the name.
constexpr const char* kMsgPercorsoInesistente = "The path does not exist.\r\nCheck the path and try again.";
constexpr const char* kMsgFileInesistente = "File not found.\r\nCheck the file name and try again.";

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// "*.kar;*.mid" as Qt writes a pattern list: "*.kar *.mid".
QString QtPatterns(const std::string& pattern) {
  QString text = QString::fromUtf8(pattern);
  text.replace(QLatin1Char(';'), QLatin1Char(' '));
  return text.simplified();
}

// The description as Qt shows it, with the patterns in parentheses at its end (kept once when
// the description already ends with them).
QString QtFilter(const FilterEntry& entry) {
  const QString patterns = QtPatterns(entry.pattern);
  const QString description = QString::fromUtf8(entry.description).trimmed();
  const QString tail = QStringLiteral("(") + patterns + QStringLiteral(")");
  if (description.endsWith(tail)) return description;
  if (description.isEmpty()) return tail;
  return description + QStringLiteral(" ") + tail;
}

// The name text given to the dialog ends at its first NUL (a multiple answer of an earlier use
// leaves only its directory).
std::string InitialName(const std::string& fileName) { return fileName.substr(0, fileName.find('\0')); }

// The first of `paths` that breaks the flags, with the warning for it; "" when none does.
QString Violation(const QStringList& paths, std::uint32_t flags, const char** warning) {
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) != 0 && !QFileInfo(info.absolutePath()).isDir()) {
      *warning = kMsgPercorsoInesistente;
      return path;
    }
    if ((flags & OFN_FILEMUSTEXIST) != 0 && !info.isFile()) {
      *warning = kMsgFileInesistente;
      return path;
    }
  }
  return QString();
}

}  // namespace

QtFilterList QtFileFilters(const std::string& filter, int filterIndex, const std::string& fileName) {
  QtFilterList list;
  const std::vector<FilterEntry> entries = ParseFilter(filter);
  for (const FilterEntry& entry : entries) list.filters << QtFilter(entry);
  if (!entries.empty()) {
    const int index =
        filterIndex >= 1 && filterIndex <= static_cast<int>(entries.size()) ? filterIndex - 1 : 0;
    list.selected = index;
  }
  const std::string name = InitialName(fileName);
  if (IsNamePattern(name) && name.find(kPathSeparator) == std::string::npos) {
    const bool chosenHasIt =
        list.selected >= 0 &&
        QtPatterns(entries[static_cast<std::size_t>(list.selected)].pattern) == QtPatterns(name);
    if (!chosenHasIt) {
      list.filters.prepend(QtPatterns(name));
      list.selected = 0;
    }
  }
  return list;
}

// A chooser opened from a modal dialog stands over that dialog.
QWidget* QtDialogBackend::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return parent_ != nullptr ? parent_ : QApplication::activeWindow();
}

Result<std::string> QtDialogBackend::ChooseFile(const CommonDialogProperties& p) {
  QFileDialog dialog(Owner(), QString::fromUtf8(p.DialogTitle));
  dialog.setObjectName(QStringLiteral("CommonDialogFile"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const bool multiple = (p.Flags & OFN_ALLOWMULTISELECT) != 0;
  // Qt chooses several names among existing files only.
  dialog.setFileMode(multiple                             ? QFileDialog::ExistingFiles
                     : (p.Flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);

  // A start directory that does not exist gives way to the current one.
  const QString initDir = PathText(p.InitDir);
  dialog.setDirectory(!p.InitDir.empty() && QFileInfo(initDir).isDir() ? initDir : QDir::currentPath());

  const QtFilterList filters = QtFileFilters(p.Filter, p.FilterIndex, p.FileName);
  if (!filters.filters.isEmpty()) {
    dialog.setNameFilters(filters.filters);
    dialog.selectNameFilter(filters.filters.at(filters.selected));
  }
  const std::string name = InitialName(p.FileName);
  if (!name.empty() && !IsNamePattern(name)) dialog.selectFile(PathText(name));
  if (!p.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromUtf8(p.DefaultExt));

  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return Result<std::string>::Fail(kErrDialogCancel, "cancelled");
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return Result<std::string>::Fail(kErrDialogCancel, "nothing chosen");
    const char* warning = nullptr;
    const QString wrong = Violation(chosen, p.Flags, &warning);
    if (wrong.isEmpty()) {
      std::vector<std::string> paths;
      for (const QString& path : chosen) paths.push_back(PathBytes(QDir::cleanPath(path)));
      return Result<std::string>::Of(ChooserAnswer(paths));
    }
    // The user corrects the name in the dialog, which opens again where it was.
    ui_.MsgBox(PathBytes(wrong) + "\r\n" + warning, vbExclamation, p.DialogTitle);
  }
}

Result<std::int32_t> QtDialogBackend::ChooseColour(const CommonDialogProperties& p) {
  const QColor initial = (p.Flags & CC_RGBINIT) != 0 ? ColourFromRgbValue(p.Color) : QColor(Qt::black);
  QColorDialog dialog(initial, Owner());
  dialog.setObjectName(QStringLiteral("CommonDialogColour"));
  dialog.setWindowTitle(QString::fromUtf8(p.DialogTitle));
  if (dialog.exec() != QDialog::Accepted) return Result<std::int32_t>::Fail(kErrDialogCancel, "cancelled");
  return Result<std::int32_t>::Of(RgbValueFromColour(dialog.selectedColor()));
}

}  // namespace zelto
