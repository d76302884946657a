#include <QSlider>
#include <cstdlib>
#include <set>

#include "store/timeline.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

using test::Screen;

// What the words must show at `positionMs` once the notifications have caught up: the last page
// due and the count of the last step due after it, with the partly coloured line's trailing
// blanks not drawn. Pages are due `pageDelay` tenths after their time, steps `stepDelay`.
Screen Expected(std::int32_t positionMs, int pageDelay, int stepDelay) {
  Screen s;
  int count = 0;
  for (int i = 1; i <= TotaleEventi; ++i) {
    const Evento& e = Eventi[static_cast<std::size_t>(i)];
    const int delay = e.Tipo == kEventoPagina ? pageDelay : stepDelay;
    if (positionMs / 100.0 < static_cast<double>(e.Tempo) + delay) continue;
    if (e.Tipo == kEventoPagina) {
      s.page = e.Testo;
      count = 0;
    } else if (e.Tipo == kEventoEvidenzia) {
      count = std::atoi(e.Testo.c_str());
    }
  }
  // The coloured characters: whole lines while the count passes a line and its break, then the
  // counted part of the line without its trailing blanks.
  std::size_t start = 0;
  while (count > 0) {
    const std::size_t brk = s.page.find("\r\n", start);
    const std::size_t len = (brk == std::string::npos ? s.page.size() : brk) - start;
    if (count > static_cast<int>(len) + 2) {
      s.coloured = static_cast<int>(start + len);
      if (brk == std::string::npos) break;
      count -= static_cast<int>(len) + 2;
      start = brk + 2;
      continue;
    }
    std::string part = s.page.substr(start, std::min<std::size_t>(len, static_cast<std::size_t>(count)));
    while (!part.empty() && part.back() == ' ') part.pop_back();
    s.coloured = static_cast<int>(start + part.size());
    break;
  }
  return s;
}

class DemoSongTest : public test::WindowTest {};

TEST_F(DemoSongTest, PlaysPageByPageColouredInTime) {
  const char* source = std::getenv("ZELTO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string demo = std::string(source) + "/assets/demo/OhSusanna";
  window->Form_Load(demo + ".zlt");
  ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
  ASSERT_GT(TotaleEventi, 20);
  const std::int32_t length = sequencer->Length();
  ASSERT_GT(length, 20000);

  ASSERT_EQ(Config.Compensazione, -1);  // never calibrated: every event a tenth late
  window->mnuSoundPlay_Click();
  std::set<std::string> pages;
  int checks = 0;
  for (std::int32_t at = 0; at + 250 < length; at += 250) {
    clock.AdvanceMillis(250);
    ASSERT_EQ(sequencer->Position(), at + 250);
    Notify(40);  // enough to catch up with every event due by now
    const Screen want = Expected(at + 250, 1, 1);
    ASSERT_EQ(OnScreen(), want) << "at " << at + 250 << " ms";
    pages.insert(want.page);
    ++checks;
  }
  EXPECT_GT(pages.size(), 3u);
  EXPECT_GT(checks, 80);
}

TEST_F(DemoSongTest, SeekingRedrawsThePageDueAtThatSecond) {
  const char* source = std::getenv("ZELTO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  window->Form_Load(std::string(source) + "/assets/demo/OhSusanna.zlt");
  ASSERT_TRUE(ui.shown.empty());
  ASSERT_EQ(Config.Compensazione, -1);
  const int seconds = window->sldPosition->maximum();
  std::set<std::string> pages;
  for (int s = seconds; s >= 0; s -= 2) {
    window->sldPosition->setValue(s);
    // The redraw delays pages by the whole compensation and steps by a sixth of it, which
    // rounds to nothing.
    const Screen want = Expected(s * 1000, 1, 0);
    EXPECT_EQ(OnScreen(), want) << s << " s";
    pages.insert(want.page);
  }
  EXPECT_GT(pages.size(), 3u);
}

}  // namespace
}  // namespace zelto
