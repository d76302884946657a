// Where the chooser stands over the main window at each showing, on an X display whose window
// manager frames the windows (run by run_under_xvfb.sh).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <functional>
#include <vector>

#include "tests/library/gui/chooser_fixture.h"

namespace zelto {
namespace {

using test::ChooserTest;

// Serves the window events until `condition` holds, up to a bound generous for a loaded machine.
bool Eventually(const std::function<bool()>& condition) {
  const QDeadlineTimer bound(20000);
  while (!condition()) {
    if (bound.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Serves the window events for a while, so that what the window manager does last has arrived.
void Settle() {
  const QDeadlineTimer pause(300);
  while (!pause.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Framed(const QWidget& w) { return w.frameGeometry().topLeft() != w.geometry().topLeft(); }

TEST_F(ChooserTest, EveryShowingStandsWhereTheFirstStood) {
  if (qgetenv("ZELTO_X_WINDOW_MANAGER").isEmpty()) GTEST_SKIP() << "no window manager draws frames";
  QMainWindow owner;
  owner.setGeometry(60, 80, 900, 500);
  owner.show();
  ASSERT_TRUE(Eventually([&] { return Framed(owner); })) << "the window manager framed no window";
  Settle();
  // Loaded hidden before its first showing, as the start-up does.
  SongChooserHost over{SelectSongServices{ui, fs, profile, dialogs, windows, &commands}, &owner};
  over.Carica();
  frmSelectSong& w = *over.Window();
  std::vector<std::pair<int, int>> places;
  for (int i = 0; i < 3; ++i) {
    w.show();
    ASSERT_TRUE(Eventually([&] { return Framed(w); })) << "showing " << i;
    Settle();
    places.emplace_back(w.geometry().x(), w.geometry().y());
    w.hide();
    Settle();
  }
  EXPECT_EQ(places[0], places[1]) << "the first showing";
  EXPECT_EQ(places[1], places[2]);
  // Centred over the owner, frame and all, as Qt centres a dialog.
  const QPoint ownerCentre = owner.geometry().center();
  const QPoint centre = w.frameGeometry().center();
  EXPECT_NEAR(centre.x(), ownerCentre.x(), 2);
}

}  // namespace
}  // namespace zelto
