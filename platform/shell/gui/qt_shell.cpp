#include "platform/shell/gui/qt_shell.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace zelto {
namespace {

constexpr int kErrStart = 53;    // the program was not found or could not be run
constexpr int kErrActivate = 5;  // the window could not be raised
constexpr int kActivateWaitMs = 2000;
constexpr int kOpenerWaitMs = 1500;

QStringList Arguments(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& a : arguments) list << QString::fromStdString(a);
  return list;
}

// The ids of the user's processes whose command name is the file name of `program` (the kernel
// keeps at most 15 characters of it).
QStringList ProcessesOf(const std::string& program) {
  const QString name = QFileInfo(QString::fromStdString(program)).fileName().left(15);
  QStringList found;
  if (name.isEmpty()) return found;
  const QDir proc(QStringLiteral("/proc"));
  const QString self = QString::number(getpid());
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    (void)pid.toInt(&number);
    if (!number || pid == self) continue;
    if (QFileInfo(proc.filePath(pid)).ownerId() != getuid()) continue;
    QFile comm(proc.filePath(pid) + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly)) continue;
    if (QString::fromUtf8(comm.readAll()).trimmed() == name) found << pid;
  }
  return found;
}

}  // namespace

Status QtShell::Start(const std::string& program, const std::vector<std::string>& arguments) {
  if (!QProcess::startDetached(QString::fromStdString(program), Arguments(arguments)))
    return Status::Fail(kErrStart, "File not found");
  return Status::Ok();
}

Status QtShell::OpenUrl(const std::string& url) {
  const QUrl address = QUrl::fromUserInput(QString::fromStdString(url));
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    return QDesktopServices::openUrl(address) ? Status::Ok() : Status::Fail(kErrStart, "File not found");
  }
  // Passed as one argument, so an address with blanks or quotes can never run anything.
  auto* process = new QProcess;
  process->start(opener, {address.toString()});
  if (!process->waitForStarted(kOpenerWaitMs)) {
    delete process;
    return Status::Fail(kErrStart, "File not found");
  }
  // xdg-open answers at once when no browser can take the address; one that is still running
  // after a moment is the browser at work, and is left to finish on its own.
  if (process->waitForFinished(kOpenerWaitMs)) {
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened ? Status::Ok() : Status::Fail(kErrStart, "No web browser could open the page");
  }
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  return Status::Ok();
}

bool QtShell::IsRunning(const std::string& program) { return !ProcessesOf(program).isEmpty(); }

Status QtShell::Activate(const std::string& program) {
  const QStringList pids = ProcessesOf(program);
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (pids.isEmpty() || xdotool.isEmpty()) return Status::Fail(kErrActivate, "Cannot activate the window");
  QProcess raise;
  raise.start(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                        pids.first(), QStringLiteral("windowactivate")});
  if (!raise.waitForFinished(kActivateWaitMs) || raise.exitStatus() != QProcess::NormalExit ||
      raise.exitCode() != 0) {
    raise.kill();
    return Status::Fail(kErrActivate, "Cannot activate the window");
  }
  return Status::Ok();
}

std::string QtShell::FindProgram(const std::string& program) {
  return QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
}

}  // namespace zelto
