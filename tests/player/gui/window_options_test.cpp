#include <QAction>

#include <functional>

#include "options/options_dialog.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

using test::WindowTest;

// An options dialog whose showing runs a script in place of the user.
class ScriptedOptions : public OptionsDialog {
 public:
  int shows = 0;
  std::function<void()> onShow;
  void MostraModale() override {
    ++shows;
    if (onShow) onShow();
  }
};

TEST_F(WindowTest, OptionsCommandAppliesTheSettingsWhicheverWayTheDialogClosed) {
  const struct {
    const char* what;
    std::function<void(frmKaraoke&)> command;
    bool ok;  // OK replaces the background colour, Cancel leaves it
  } cases[] = {
      {"menu entry, OK", [](frmKaraoke& w) { w.mnuVisOpzioni->trigger(); }, true},
      {"toolbar button 5, OK", [](frmKaraoke& w) { w.tlbButtons[5]->trigger(); }, true},
      {"menu entry, Cancel", [](frmKaraoke& w) { w.mnuVisOpzioni->trigger(); }, false},
  };
  for (const auto& c : cases) {
    ScriptedOptions options;
    window->SetOptionsDialog(&options);
    // Settings changed since the window last applied them show after the command either way.
    Config.Sfondo = 0x000102;
    options.onShow = [&] {
      if (c.ok) Config.Sfondo = 0x030405;
    };
    c.command(*window);
    EXPECT_EQ(options.shows, 1) << c.what;
    EXPECT_EQ(window->Parole->BackColour(), c.ok ? 0x030405 : 0x000102) << c.what;
  }
}

TEST_F(WindowTest, OptionsCommandWithoutADialogStillAppliesTheSettings) {
  Config.Sfondo = 0x0A0B0C;
  window->mnuVisOpzioni_Click();
  EXPECT_EQ(window->Parole->BackColour(), 0x0A0B0C);
}

}  // namespace
}  // namespace zelto
