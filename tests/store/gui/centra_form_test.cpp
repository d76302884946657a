/*
 * Centres real Qt widgets on the primary screen and compares their frames with the screen's,
 * allowing one pixel for halves lost in integer division.
 */
#include "store/gui/centra_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(CentraForm, MovesTheWindowToTheScreenCentre) {
  QWidget w;
  w.resize(300, 200);
  w.show();
  CentraForm(w);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = w.frameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
  EXPECT_EQ(w.size(), QSize(300, 200));
}

TEST(CentraForm, AWindowLargerThanTheScreenGetsANegativeOrigin) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget w;
  w.resize(screen.width() + 200, screen.height() + 100);
  CentraForm(w);
  // The window is 200 wider and 100 higher than the screen, so half of each excess lies before the
  // origin.
  EXPECT_EQ(w.frameGeometry().left(), screen.left() - 100);
  EXPECT_EQ(w.frameGeometry().top(), screen.top() - 50);
}

}  // namespace
}  // namespace zelto
