#include "platform/shell/gui/qt_shell.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "platform/shell/gui/x_display.h"

namespace zelto {
namespace {

constexpr int kErrStart = 53;    // the program was not found or could not be run
constexpr int kErrActivate = 5;  // the window could not be raised
// How soon the opener reports that no browser takes the address, when it does.
constexpr qint64 kOpenerAnswerMs = 10000;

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

Status QtShell::OpenUrl(const std::string& url, OpenFailed failed) {
  const QUrl address = QUrl::fromUserInput(QString::fromStdString(url));
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    return QDesktopServices::openUrl(address) ? Status::Ok() : Status::Fail(kErrStart, "File not found");
  }
  // Nothing here waits for the opener: the window goes on drawing while the browser comes up,
  // and what the opener answers arrives through the event loop.
  auto* process = new QProcess;
  auto starting = std::make_shared<bool>(true);
  QElapsedTimer since;
  since.start();
  QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart || *starting) return;
    if (failed) failed(Status::Fail(kErrStart, "File not found"));
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::finished, process, [=](int code, QProcess::ExitStatus status) {
    // xdg-open answers at once when no browser can take the address; one that ends later was
    // the browser itself at work, and how it ended is not the opening's business.
    const bool refused = status != QProcess::NormalExit || code != 0;
    if (refused && since.elapsed() < kOpenerAnswerMs && failed)
      failed(Status::Fail(kErrStart, "No web browser could open the page"));
    process->deleteLater();
  });
  // Passed as one argument, so an address with blanks or quotes can never run anything.
  process->start(opener, {address.toString()});
  *starting = false;
  if (process->state() == QProcess::NotRunning && process->error() == QProcess::FailedToStart) {
    delete process;
    return Status::Fail(kErrStart, "File not found");
  }
  return Status::Ok();
}

bool QtShell::IsRunning(const std::string& program) { return !ProcessesOf(program).isEmpty(); }

Status QtShell::Activate(const std::string& program) {
  std::vector<std::int64_t> pids;
  for (const QString& pid : ProcessesOf(program)) pids.push_back(pid.toLongLong());
  XDisplay display;
  const std::vector<std::uint32_t> windows = display.WindowsOf(pids);
  if (windows.empty()) return Status::Fail(kErrActivate, "Cannot activate the window");
  display.BringToFront(windows.front());
  return Status::Ok();
}

std::string QtShell::FindProgram(const std::string& program) {
  return QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
}

}  // namespace zelto
