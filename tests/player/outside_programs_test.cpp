/*
 * Checks how the player chooses, raises and starts the volume mixer and opens help pages, with no
 * real process involved. RecordingShell stands for the desktop: flags set beforehand make a call
 * fail, and its lists keep what was asked of it. ScriptedUi collects the message boxes, so each
 * case compares the requests made with the messages shown.
 */
#include "player/outside_programs.h"

#include <gtest/gtest.h>

#include "tests/support/recording_shell.h"
#include "tests/support/scripted_ui.h"

namespace zelto {
namespace {

// The environment's name wins though the shell does not list it on the path. With an empty one the
// order is pavucontrol, then pavucontrol-qt, and pavucontrol again when neither is found, so a
// name always comes back.
TEST(OutsidePrograms, TheMixerIsTheEnvironmentsElseTheFirstOnPath) {
  const struct {
    const char* what;
    std::string environment;
    std::set<std::string> onPath;
    std::string expected;
  } cases[] = {
      {"environment first", "my-mixer", {"pavucontrol"}, "my-mixer"},
      {"pavucontrol", "", {"pavucontrol", "pavucontrol-qt"}, "pavucontrol"},
      {"only the Qt one", "", {"pavucontrol-qt"}, "pavucontrol-qt"},
      {"none: the first is tried", "", {}, "pavucontrol"},
  };
  for (const auto& c : cases) {
    test::RecordingShell shell;
    shell.onPath = c.onPath;
    EXPECT_EQ(ProgrammaMixer(c.environment, shell), c.expected) << c.what;
  }
}

// A running mixer is activated and not started again, even when the activation fails; the start
// counts of 0 in the first two rows hold that rule.
TEST(OutsidePrograms, TheMixerIsRaisedOrStartedAndFailuresNameIt) {
  const struct {
    const char* what;
    bool running, startFails, activateFails;
    std::size_t starts, activations;
    std::string message;
  } cases[] = {
      {"running: raised", true, false, false, 0, 1, ""},
      {"running, cannot be raised", true, false, true, 0, 1, MsgAttivazioneMixer("pavucontrol")},
      {"not running: started, comes up by itself", false, false, false, 1, 0, ""},
      {"not startable", false, true, false, 1, 0, MsgAvvioMixer("pavucontrol")},
  };
  for (const auto& c : cases) {
    test::RecordingShell shell;
    test::ScriptedUi ui;
    if (c.running) shell.running.insert("pavucontrol");
    shell.startFails = c.startFails;
    shell.activateFails = c.activateFails;
    ApriMixer(shell, ui, "pavucontrol");
    EXPECT_EQ(shell.started.size(), c.starts) << c.what;
    if (c.starts == 1) {
      EXPECT_EQ(shell.started[0], (test::RecordingShell::Started{"pavucontrol", {}})) << c.what;
    }
    EXPECT_EQ(shell.activated.size(), c.activations) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(ui.shown.empty()) << c.what;
    } else {
      // ASSERT leaves the test here, because the next lines index the first message and would read
      // past an empty list.
      ASSERT_EQ(ui.shown.size(), 1u) << c.what;
      EXPECT_EQ(ui.shown[0].text, c.message);
      EXPECT_EQ(ui.shown[0].style, vbExclamation);
      EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
    }
  }
  EXPECT_EQ(
      MsgAvvioMixer("pavucontrol"),
      "An error occured when trying to run the Volume contol (pavucontrol)! If the program is stored in a "
      "different directory or has a different name correct the problem and retry, or run volume Control "
      "manually.");
  EXPECT_EQ(
      MsgAttivazioneMixer("pavucontrol"),
      "Warning! An error occured trying to activate the Volume Control \"pavucontrol\"! Maybe the program "
      "has a different title, so you should run volume Control manually.");
}

// The two addresses differ in the slash at the end of the host: with or without it, exactly one
// slash stands before "zelto".
TEST(OutsidePrograms, HelpPagesOpenUnderTheHostAndAFailingBrowserIsTold) {
  EXPECT_EQ(IndirizzoPagina("file:///usr/share/zelto-player/help", kPaginaHome),
            "file:///usr/share/zelto-player/help/zelto/e_index.htm");
  EXPECT_EQ(IndirizzoPagina("https://example.org/", kPaginaLinks), "https://example.org/zelto/e_links.htm");
  test::RecordingShell shell;
  test::ScriptedUi ui;
  ApriPagina(shell, ui, "https://example.org/zelto/e_index.htm");
  EXPECT_EQ(shell.opened, std::vector<std::string>{"https://example.org/zelto/e_index.htm"});
  EXPECT_TRUE(ui.shown.empty());
  // The shell and the ui are kept from the successful call, so the single message counted below
  // comes from the second page.
  shell.openFails = true;
  ApriPagina(shell, ui, "https://example.org/zelto/e_links.htm");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Can't start the default browser!\r\n(no web browser installed?)");
  EXPECT_EQ(ui.shown[0].style, vbCritical);
  EXPECT_EQ(ui.shown[0].title, "Zelto");
}

// The shell keeps the callback it was given, and calling it by hand plays the late answer. The
// user sees the fixed browser text, not the text carried by the Status.
TEST(OutsidePrograms, AnOpenerThatAnswersLaterThatItFailedIsToldThen) {
  test::RecordingShell shell;
  test::ScriptedUi ui;
  ApriPagina(shell, ui, "https://example.org/zelto/e_index.htm");
  EXPECT_TRUE(ui.shown.empty()) << "nothing is told while the opener works";
  ASSERT_TRUE(shell.openFailed);
  shell.openFailed(Status::Fail(kErrFileNotFound, "No web browser could open the page"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgBrowser);
  EXPECT_EQ(ui.shown[0].title, "Zelto");
}

}  // namespace
}  // namespace zelto
