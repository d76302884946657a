/*
 * Exercises QtShell against real processes: programs are found and started by name, a running one
 * is recognised, and an address is handed to xdg-open. The last needs FakeOpener, which puts a
 * script ahead of any installed opener on PATH, so it has to exist before the shell is asked to
 * open anything. The opener's failure arrives through a callback while the test runs the Qt event
 * loop.
 */
#include "platform/shell/gui/qt_shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

TEST(QtShell, ProgramsAreStartedFromAnArgumentVectorAndFoundOnPath) {
  QtShell shell;
  EXPECT_FALSE(shell.FindProgram("sh").empty());
  EXPECT_TRUE(shell.FindProgram("no-such-program-zelto").empty());
  EXPECT_TRUE(shell.Start("true", {}).ok());
  EXPECT_FALSE(shell.Start("no-such-program-zelto", {}).ok());
  // One argument stays one argument: nothing in it is read by a command interpreter.
  EXPECT_TRUE(shell.Start("true", {"; touch /tmp/zelto-shell-must-not-exist"}).ok());
}

TEST(QtShell, ARunningProgramIsFoundAmongTheUsersProcesses) {
  QtShell shell;
  QProcess sleeper;
  sleeper.start("sleep", {"30"});
  ASSERT_TRUE(sleeper.waitForStarted(5000));
  EXPECT_TRUE(shell.IsRunning("sleep"));
  // A full path matches too, though the process was started by its bare name.
  EXPECT_TRUE(shell.IsRunning("/usr/bin/sleep"));
  EXPECT_FALSE(shell.IsRunning("no-such-program-zelto"));
  sleeper.kill();
  sleeper.waitForFinished(5000);
  EXPECT_FALSE(shell.Activate("no-such-program-zelto").ok());
}

// An xdg-open of the test's own, first on PATH while the test runs.
class FakeOpener {
 public:
  explicit FakeOpener(const std::string& script) : path_(qgetenv("PATH")) {
    dir_.Write("xdg-open", "#!/bin/sh\n" + script + "\n");
    // Without the execute bit the script could not be run as a program.
    std::filesystem::permissions(dir_ / "xdg-open", std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(dir_.path()) + ":" + path_);
  }
  // The body runs before dir_ is destroyed, so PATH stops naming the directory first.
  ~FakeOpener() { qputenv("PATH", path_); }

 private:
  test::TempDir dir_;
  QByteArray path_;
};

TEST(QtShell, AnAddressIsOpenedWithoutWaitingAndARefusalIsToldLater) {
  FakeOpener opener("exit 3");  // xdg-open's answer when no program takes the address
  QtShell shell;
  std::optional<Status> refused;
  const Status started =
      shell.OpenUrl("https://example.org/zelto/e_index.htm", [&](const Status& s) { refused = s; });
  EXPECT_TRUE(started.ok()) << "the opener was started and not waited for";
  EXPECT_FALSE(refused.has_value()) << "its answer comes through the event loop";
  const QDeadlineTimer bound(20000);
  while (!refused && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // Ends the test if the 20 seconds passed without an answer, since the next check dereferences
  // the optional.
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->ok());
}

}  // namespace
}  // namespace zelto
