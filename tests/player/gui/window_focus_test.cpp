// The lost-focus pause on the offscreen desktop, where a window shown takes the focus: the
// player's own windows and the programs its commands bring up leave the song playing, the
// user's switching to another program pauses it.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <functional>

#include "options/options_dialog.h"
#include "player/focus_loss.h"
#include "player/gui/frm_splash.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

// An options dialog that is a real window of the player, shown while the command runs.
class ShownOptions : public OptionsDialog {
 public:
  explicit ShownOptions(QWidget* owner) : dialog(owner) { dialog.setObjectName("frmOpzioni"); }
  std::function<void()> whileShown;
  void MostraModale() override {
    dialog.show();
    QCoreApplication::processEvents();
    if (whileShown) whileShown();
    dialog.hide();
    QCoreApplication::processEvents();
  }
  QDialog dialog;
};

class FocusTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const std::string midi = test::OneNoteMidi(60000);
    const std::string song = WriteSong("song", {"Sorvalindo1.0", "0001001Hello"}, &midi);
    window->Form_Load("\"" + song + ".zlt\"");
    ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    window->show();
    Activate(window.get());
    ASSERT_TRUE(window->isActiveWindow());
    window->mnuSoundPlay_Click();
    ASSERT_EQ(sequencer->Mode(), kMciModePlay);
  }
  void TearDown() override { window->hide(); }

  // Gives the focus to `w`, or to another program when it is null.
  static void Activate(QWidget* w) {
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
  }

  bool Playing() const { return sequencer->Mode() == kMciModePlay; }
};

TEST_F(FocusTest, OptionsAndAboutTakeTheFocusAndTheSongPlaysOn) {
  ShownOptions options(window.get());
  window->SetOptionsDialog(&options);
  bool playingWhileShown = false;
  options.whileShown = [&] {
    EXPECT_EQ(QApplication::activeWindow(), &options.dialog) << "the dialog took the focus";
    playingWhileShown = Playing();
  };
  window->mnuVisOpzioni->trigger();
  EXPECT_TRUE(playingWhileShown) << "Options open";
  Activate(window.get());
  EXPECT_TRUE(Playing()) << "Options closed";

  bool playingWithAbout = false;
  window->mostraModale = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &d);
    playingWithAbout = Playing();
    d.hide();
  };
  window->mnuHelpAbout->trigger();
  EXPECT_TRUE(playingWithAbout);
  Activate(window.get());
  EXPECT_TRUE(Playing());
}

TEST_F(FocusTest, SwitchingToAnotherProgramPauses) {
  Activate(nullptr);
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
}

TEST_F(FocusTest, TheMixerOrBrowserACommandBroughtUpMayTakeTheFocusOnce) {
  shell.running.insert("pavucontrol");
  const struct {
    const char* what;
    std::function<void()> command;
  } cases[] = {
      {"volume control raised", [&] { window->mnuVisMixer_Click(); }},
      {"volume control started",
       [&] {
         shell.running.clear();
         window->mnuVisMixer_Click();
       }},
      {"home page", [&] { window->mnuHelpWebHome_Click(); }},
      {"links page", [&] { window->mnuHelpWebLinks_Click(); }},
  };
  for (const auto& c : cases) {
    c.command();
    Activate(nullptr);  // the program brought up takes the focus
    EXPECT_TRUE(Playing()) << c.what;
    Activate(window.get());
    Activate(nullptr);  // then the user switches to another program
    EXPECT_FALSE(Playing()) << c.what;
    window->mnuSoundPlay_Click();
    Activate(window.get());
  }
  // A program that comes up long after its command is any other program.
  wallClock.step = 0;
  window->mnuVisMixer_Click();
  wallClock.now += kSecondiFocusCeduto + 1;
  Activate(nullptr);
  EXPECT_FALSE(Playing());
}

}  // namespace
}  // namespace zelto
