// Entry point of the tests that need a QApplication; windows run on the offscreen platform, with
// the keyboard rules the program sets for all its windows.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/widgets/enter_key.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  zelto::EnterPressesTheFocusedButton(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
