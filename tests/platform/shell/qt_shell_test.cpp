#include "platform/shell/gui/qt_shell.h"

#include <QProcess>

#include <gtest/gtest.h>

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
  EXPECT_TRUE(shell.IsRunning("/usr/bin/sleep"));
  EXPECT_FALSE(shell.IsRunning("no-such-program-zelto"));
  sleeper.kill();
  sleeper.waitForFinished(5000);
  EXPECT_FALSE(shell.Activate("no-such-program-zelto").ok());
}

}  // namespace
}  // namespace zelto
