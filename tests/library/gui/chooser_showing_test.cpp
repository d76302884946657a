// The chooser hidden by a command of its toolbar: at its next showing the toolbar looks as it
// does at rest.
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "store/random_generator.h"
#include "tests/library/gui/chooser_fixture.h"

namespace zelto {
namespace {

using test::ChooserTest;

TEST_F(ChooserTest, TheRandomButtonDoesNotLookHoveredAtTheNextShowing) {
  SetSongs({{"a", "Alpha", "Yan", "?"}, {"b", "Bravo", "Zed", "?"}});
  frmSelectSong& w = Load();
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* random = qobject_cast<QToolButton*>(w.tlbBar->widgetForAction(w.tlbButtons[4]));
  ASSERT_NE(random, nullptr);
  // The pointer comes onto the button (the offscreen desktop's pointer tells the windows).
  QCursor::setPos(random->mapToGlobal(random->rect().center()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(random->underMouse());
  Randomize(1.0);
  QTest::mouseClick(random, Qt::LeftButton);
  ASSERT_FALSE(w.isVisible());
  // Wherever the user goes on, the hidden window is not told (on an X display it gets no word of
  // the pointer leaving): the button has to stop counting as hovered now, or the next showing
  // draws it so.
  EXPECT_FALSE(random->underMouse());
}

}  // namespace
}  // namespace zelto
