// The start-up's order and its side effects: the splash before anything is read, the
// file-type registration behind its guard, the calibration offer while never calibrated, the
// index loaded before the chooser is made, hidden.
#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/widgets/twips.h"
#include "player/file_type_registration.h"
#include "player/gui/frm_splash.h"
#include "store/registry_wrappers.h"
#include "store/song_index.h"
#include "tests/player/gui/recording_chooser.h"
#include "tests/player/gui/recording_registry.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

// Gathers registry accesses, served events, the calibration offer and the chooser's calls in one
// list, steps. A step's place in that list is the only record of order, so tests compare indexes
// and clear the list before a stretch they want to see alone.
class StartupTest : public test::WindowTest {
 protected:
  void SetUp() override {
    recording = std::make_unique<test::RecordingRegistry>(registry, steps);
    recording->note = [this] { return Notes(); };
    // Must be set before Make, which builds the window on the registry that reg points to.
    reg = recording.get();
    chooser.log = &steps;
    ui.onDoEvents = [this] {
      // Waiting serves events many times over, so a run of them is kept as one step and the list
      // stays readable.
      if (steps.empty() || steps.back() != "events") steps.push_back("events");
    };
    ui.intercept = [this](const test::ShownMessage& m, int& answer) {
      // Only the calibration question is answered here, with Cancel, so that no calibration
      // starts. Returning false leaves other messages to their usual handling.
      if (m.text != kMsgCalibratura) return false;
      steps.push_back("calibration offered" + Notes());
      answer = vbCancel;
      return true;
    };
    Make();
    // The chooser belongs to one window. A test that calls Make again and needs the chooser has to
    // set it again.
    window->SetSongChooser(&chooser);
  }

  // Describes what is on screen when a step is logged, as in "calibration offered +window". The
  // window is tested for null because a step may be logged before there is one.
  std::string Notes() const {
    std::string n;
    if (window && window->Splash() != nullptr && window->Splash()->isVisible()) n += " +splash";
    if (window && window->isVisible()) n += " +window";
    return n;
  }

  // The index of the first step that starts with `prefix`, or -1.
  int Index(const std::string& prefix) const {
    // Steps are matched by their beginning because notes such as " +splash" may follow the name.
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
  }
  const std::string& At(const std::string& prefix) const {
    // Static, so that the returned reference stays valid. A missing step then shows up as readable
    // text in the failed comparison.
    static const std::string none = "(missing)";
    const int i = Index(prefix);
    return i < 0 ? none : steps[static_cast<std::size_t>(i)];
  }

  // Call it before Form_Load, which reads the index. Two songs give the lines "s1=T|A|?" and
  // "s2=T|A|?" under [Songs].
  void WriteIndex(int songs) const {
    std::string index = "[Songs]\r\n";
    for (int i = 1; i <= songs; ++i) index += "s" + std::to_string(i) + "=T|A|?\r\n";
    dir.Write(std::string(kCartellaKaraoke) + "/zelto.zix", index);
  }

  // Declared before recording and chooser, which write into it, so it is destroyed after them.
  std::vector<std::string> steps;
  std::unique_ptr<test::RecordingRegistry> recording;
  test::RecordingChooser chooser;
};

const std::string kGuard = "open HKLM\\SOFTWARE\\Classes\\.zlt";
const std::string kSettings = "open HKCU\\Software\\Orvanta\\Zelto Player\\";

TEST_F(StartupTest, TheSplashComesFirstAndTheChooserIsMadeHiddenAfterTheIndex) {
  WriteIndex(2);
  window->Form_Load("");
  // The splash is on screen, alone, while the registration and the settings are read.
  EXPECT_EQ(At(kGuard), kGuard + " +splash");
  // The logged key goes on after the prefix, so only the last eight characters, the length of "
  // +splash", are compared. The text for a missing step has nine, so the subtraction cannot go
  // below zero.
  EXPECT_EQ(At(kSettings).substr(At(kSettings).size() - 8), " +splash") << At(kSettings);
  EXPECT_LT(Index(kGuard), Index(kSettings));
  // Without a song the splash stays while events are served, before the window appears.
  const int wait = Index("events");
  EXPECT_GT(wait, Index(kSettings));
  EXPECT_GT(ui.longestWait, 0) << "the wait must not spin";
  // The calibration is offered with the window shown and the splash gone, then the index is
  // loaded and the chooser made, hidden: it is never shown.
  EXPECT_EQ(At("calibration offered"), "calibration offered +window");
  EXPECT_LT(Index("calibration offered"), Index("Carica"));
  EXPECT_EQ(At("Carica"), "Carica songs=2");
  EXPECT_EQ(std::count(chooser.calls.begin(), chooser.calls.end(), "Carica songs=2"), 1);
  EXPECT_EQ(Index("MostraModale"), -1);
  EXPECT_EQ(gSongCount, 2);
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_TRUE(window->isVisible());
  ASSERT_NE(window->Splash(), nullptr) << "the splash unloads itself only when its timer fires";
  EXPECT_FALSE(window->Splash()->isVisible());
  EXPECT_TRUE(window->Splash()->tmrClose.isActive());
  // isVisible would be false anyway inside a hidden splash; isHidden tells that the button itself
  // was hidden.
  EXPECT_TRUE(window->Splash()->cmdOk->isHidden());
}

TEST_F(StartupTest, TheCalibrationIsOfferedOnlyWhileNeverCalibrated) {
  const struct {
    const char* stored;  // nullptr: nothing stored
    bool offered;
  } cases[] = {{nullptr, true}, {"-1", true}, {"0", false}, {"7", false}};
  // The registry is kept between rounds, so the case with nothing stored has to come first. A
  // stored 0 counts as calibrated; only -1 or no value brings the offer.
  for (const auto& c : cases) {
    if (c.stored != nullptr) SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", c.stored);
    steps.clear();
    Make();
    window->SetSongChooser(&chooser);
    window->Form_Load("");
    EXPECT_EQ(Index("calibration offered") >= 0, c.offered) << (c.stored ? c.stored : "nothing");
    EXPECT_EQ(Config.Compensazione, c.stored == nullptr ? -1 : std::stoi(c.stored));
  }
}

// The tests pass the plain registry and not the recording one, so these reads add no steps.
std::string Text(Registry& reg, const char* key, const char* name) {
  return TestoDi(LeggiValoreRegistro(reg, HKEY_LOCAL_MACHINE, key, name));
}

TEST_F(StartupTest, TheSongTypeIsRegisteredOnceWithTheProgramsPath) {
  window->Form_Load("");
  const std::string program = "/opt/zelto/bin/zelto-player";
  EXPECT_EQ(Text(registry, "SOFTWARE\\Classes\\.zlt", ""), "ZLTfile");
  EXPECT_EQ(Text(registry, "SOFTWARE\\Classes\\ZLTfile", ""), "Zelto Karaoke");
  EXPECT_EQ(LeggiValoreRegistro(registry, HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\ZLTfile", "EditFlags"),
            ValoreRegistro(std::int32_t{0}));
  EXPECT_EQ(Text(registry, "SOFTWARE\\Classes\\ZLTfile", "AlwaysShowExt"), "");
  // The shell puts the clicked file in place of %1, and the quotes keep a path with spaces as one
  // argument.
  EXPECT_EQ(Text(registry, "SOFTWARE\\Classes\\ZLTfile\\Shell\\open\\command", ""), program + " \"%1\"");
  EXPECT_EQ(Text(registry, "SOFTWARE\\Classes\\ZLTfile\\DefaultIcon", ""), program);
  EXPECT_EQ(Text(registry, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Extensions", ".zlt"),
            program + " ^.zlt");
  EXPECT_EQ(dir.Read("win.ini"), "[Extensions]\r\nzlt=" + program + " ^.zlt\r\n");

  // Registered once: the next start reads the guard and writes nothing under the machine root.
  steps.clear();
  // The new window works on the same stored registry, so it finds the file type already
  // registered.
  Make();
  window->Form_Load("");
  // Proves that the start-up got as far as the guard; without this, the absence of writes below
  // would say nothing.
  EXPECT_GE(Index(kGuard), 0);
  for (const std::string& s : steps) EXPECT_EQ(s.rfind("set HKLM", 0), std::string::npos) << s;
}

TEST_F(StartupTest, AStoreThatCannotBeWrittenDoesNotStopTheStartUp) {
  // A plain file takes the place of a directory, so nothing can be created beneath it and writes
  // to the registry and win.ini both fail.
  dir.Write("not-a-directory", "");
  FileRegistry unwritable(fs, dir / "not-a-directory/registry/");
  reg = &unwritable;
  Make();
  // The services are built by hand because the path of win.ini has to be changed too. The window
  // made here replaces the one from Make.
  KaraokeServices services{ui, fs, unwritable, *sequencer, windows, dir.path()};
  services.winIniPath = dir / "not-a-directory/win.ini";
  services.clock = &wallClock;
  window = std::make_unique<frmKaraoke>(services);
  window->Form_Load("");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
}

TEST_F(StartupTest, ClosingSavesThePlacementInItsOrderOrOnlyTheMaximisedFlag) {
  const auto writes = [this] {
    std::vector<std::string> set;
    for (const std::string& s : steps)
      if (s.rfind("set ", 0) == 0) set.push_back(s.substr(s.find('['), s.find(']') - s.find('[') + 1));
    return set;
  };
  window->Form_Load("");
  steps.clear();
  window->close();
  EXPECT_EQ(writes(), (std::vector<std::string>{"[Top]", "[Left]", "[Width]", "[Height]", "[FullScreen]"}));
  Make();
  window->Form_Load("");
  window->showMaximized();
  steps.clear();
  window->close();
  // A maximised window writes no position or size, so those stored earlier stay for the next
  // start.
  EXPECT_EQ(writes(), std::vector<std::string>{"[FullScreen]"});
}

// Runs offscreen and, as a look at a real desktop, on an X server with a window manager.
TEST_F(StartupTest, AStoredPlacementOffTheScreenOrLargerThanItOpensOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const auto twipsX = [](int pixels) {
    // Drops the fraction of a twip, as the settings are compared as whole numbers in text form.
    // Height has its own conversion, since a screen's two resolutions may differ.
    return std::to_string(static_cast<long long>(PixelsToTwipsX(pixels)));
  };
  const auto twipsY = [](int pixels) {
    return std::to_string(static_cast<long long>(PixelsToTwipsY(pixels)));
  };
  // Settings are in twips. 2147483647 is the largest signed 32-bit value, so sums with it can
  // overflow, and -100 is no usable height.
  const struct {
    const char* what;
    const char* top;
    const char* left;
    const char* width;
    const char* height;
  } cases[] = {
      {"the largest width", "600", "0", "2147483647", "5800"},
      {"far below and to the left, no height", "999999999", "-999999999", "9000", "-100"},
      {"far above and to the right, the largest height", "-999999999", "999999999", "9000", "2147483647"},
  };
  for (const auto& c : cases) {
    SalvaImpostazione(registry, kSezioneFinestra, "Top", c.top);
    SalvaImpostazione(registry, kSezioneFinestra, "Left", c.left);
    SalvaImpostazione(registry, kSezioneFinestra, "Width", c.width);
    SalvaImpostazione(registry, kSezioneFinestra, "Height", c.height);
    // The settings have to be stored before Form_Load reads them. Each round overwrites all four,
    // including what the previous round's close saved.
    Make();
    window->Form_Load("");
    // The desktop frames the window once it appears, so its borders are known only then: the
    // inner area is on the screen, and the title bar above it.
    const QRect inner = window->geometry();
    EXPECT_TRUE(area.contains(inner))
        << c.what << ": " << inner.x() << "," << inner.y() << " " << inner.width() << "x" << inner.height();
    // pos() is the corner of the outer frame and geometry() the area inside it, so both are needed
    // to show that the window can be reached.
    EXPECT_TRUE(area.contains(window->pos())) << c.what << ": the title bar is on the screen";
    // Closing keeps the place the window was given.
    const QPoint at = window->pos();
    const QSize size = window->size();
    window->close();
    EXPECT_EQ(LeggiImpostazione(registry, kSezioneFinestra, "Left", ""), twipsX(at.x())) << c.what;
    EXPECT_EQ(LeggiImpostazione(registry, kSezioneFinestra, "Top", ""), twipsY(at.y())) << c.what;
    EXPECT_EQ(LeggiImpostazione(registry, kSezioneFinestra, "Width", ""), twipsX(size.width())) << c.what;
    EXPECT_EQ(LeggiImpostazione(registry, kSezioneFinestra, "Height", ""), twipsY(size.height())) << c.what;
  }
}

TEST_F(StartupTest, AStoredPlacementOnTheScreenIsRestoredExactly) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Measured from the corner of the usable area, so a desktop panel at the top or left does not
  // force a correction.
  const QPoint at = area.topLeft() + QPoint(40, 60);
  SalvaImpostazione(registry, kSezioneFinestra, "Left",
                    std::to_string(static_cast<long long>(PixelsToTwipsX(at.x()))));
  SalvaImpostazione(registry, kSezioneFinestra, "Top",
                    std::to_string(static_cast<long long>(PixelsToTwipsY(at.y()))));
  SalvaImpostazione(registry, kSezioneFinestra, "Width",
                    std::to_string(static_cast<long long>(PixelsToTwipsX(600))));
  SalvaImpostazione(registry, kSezioneFinestra, "Height",
                    std::to_string(static_cast<long long>(PixelsToTwipsY(400))));
  Make();
  window->Form_Load("");
  // Pixels must survive the way to twips and back unchanged: at 96 dots per inch, 600 pixels are
  // stored as 9000 twips and must come back as 600.
  EXPECT_EQ(window->pos(), at);
  EXPECT_EQ(window->size(), QSize(600, 400));
}

}  // namespace
}  // namespace zelto
