#pragma once
// The options dialog built over the doubles of OptionsTest, offscreen, with a font probe that
// realises sizes at whole pixels of 96 DPI.

#include <QFontDatabase>
#include <memory>
#include <string>

#include "options/gui/options_preview.h"
#include "options/gui/options_window.h"
#include "platform/widgets/font_probe.h"
#include "tests/options/options_fixture.h"

namespace zelto::test {

class OptionsWindowTest : public OptionsTest {
 protected:
  // A dialog loaded from Config as it stands now.
  std::unique_ptr<frmOpzioni> Open() {
    auto window =
        std::make_unique<frmOpzioni>(services, dialogs, nullptr, [this](const std::string& font, float p) {
          probed = font;
          return probe ? probe(p) : RealisedPointSize(p, 96);
        });
    window->Form_Load();
    return window;
  }

  // A font the screen has.
  static std::string SomeFont() { return QFontDatabase::families().value(0).toStdString(); }

  std::function<float(float)> probe;
  std::string probed;
};

}  // namespace zelto::test
