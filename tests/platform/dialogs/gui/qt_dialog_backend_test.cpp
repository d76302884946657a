/*
 * Tests the Qt dialogs by playing the user: a timer fires in the event loop that runs while a
 * dialog is open, finds the visible dialog and performs the next scripted step on it. A User has
 * to exist before ChooseFile or ChooseColour is called, because those calls return after a step
 * has accepted or rejected the dialog. Steps copy what they see into local variables, which the
 * test checks afterwards along with the answer and the messages recorded by ScriptedUi. The filter
 * test needs no dialog and checks how a filter text becomes Qt's list.
 */
#include "platform/dialogs/gui/qt_dialog_backend.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/widgets/rgb_colour.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using namespace std::string_literals;

// Plays the user: each time a dialog of type D shows, the next step acts on it.
template <class D>
class User {
 public:
  // Polls every 5 milliseconds, since the test's own code is stuck in the dialog call meanwhile.
  // The connection holds this and ends with the timer, which is a member, so it cannot outlive the
  // User.
  explicit User(std::deque<std::function<void(D&)>> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(5);
  }
  // A step leaves the queue just before it runs, so true means that the last one was at least
  // begun.
  bool done() const { return steps_.empty(); }

 private:
  void Look() {
    D* shown = nullptr;
    // qobject_cast gives null for other kinds of window, and hidden dialogs are passed over.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<D*>(w); d != nullptr && d->isVisible()) shown = d;
    }
    // acted_ keeps later ticks from spending the next step on the same showing. With no steps left
    // the dialog stays open, so a test needs one step for each showing it causes.
    if (shown == nullptr || acted_ || steps_.empty()) return;
    // A dialog shown again at once after it closed is another showing.
    acted_ = true;
    // Single shot, because the same dialog object may be shown again and would otherwise gather a
    // connection per showing. With timer_ as context, the connection also goes when the User does.
    QObject::connect(
        shown, &QDialog::finished, &timer_, [this] { acted_ = false; }, Qt::SingleShotConnection);
    // Copied and removed before the call, so the queue is already right if the step runs events
    // that bring the timer back here.
    auto step = steps_.front();
    steps_.pop_front();
    step(*shown);
  }

  std::deque<std::function<void(D&)>> steps_;
  QTimer timer_;
  bool acted_ = false;
};

// Finds the name field by the object name it has in Qt's own dialog; a native dialog has no such
// child. The assertion leaves this helper alone, and the calling step goes on.
void Type(QFileDialog& d, const QString& text) {
  auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(text);
}

// QFileDialog keeps accept() protected; the dialog's own accept runs all the same.
void Accept(QDialog& d) { d.accept(); }

QString Native(const std::string& path) { return QString::fromStdString(path); }

// The chooser of a database directory: any name in an existing directory.
CommonDialogProperties DirectoryChooser(const std::string& dir) {
  CommonDialogProperties p;
  p.DialogTitle = "Karaoke directory selection";
  p.Flags = 0x280804;
  p.DefaultExt = "zix";
  p.InitDir = dir;
  p.FileName = "zelto.zix";
  return p;
}

TEST(QtFileFilters, FilterTextBecomesQtsListWithTheChosenEntry) {
  const struct {
    const char* what;
    std::string filter;
    // Counts from 1, while selected counts from 0: index 2 gives 1, and 7 with two entries falls
    // back to 0.
    int index;
    // A name with a wildcard acts as a pattern. If the chosen entry lacks it, it is put first and
    // selected, so "*.zlt" moves the two MIDI entries down by one.
    std::string name;
    // A description that already shows its pattern is kept as it is; "A" with "*.a" becomes "A
    // (*.a)", and semicolons become the spaces Qt expects.
    QStringList filters;
    int selected;
  } cases[] = {
      {"the converter's filter",
       "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid",
       1,
       "*.kar",
       {"MIDI Karaoke file (*.kar)", "MIDI file (*.mid)"},
       0},
      {"second entry chosen",
       "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid",
       2,
       "song.mid",
       {"MIDI Karaoke file (*.kar)", "MIDI file (*.mid)"},
       1},
      {"an index out of range chooses the first", "A|*.a|B|*.b", 7, "", {"A (*.a)", "B (*.b)"}, 0},
      {"patterns added to a bare description", "Songs|*.zlt;*.mid", 1, "", {"Songs (*.zlt *.mid)"}, 0},
      {"no filter, a pattern as name", "", 0, "*.zlt", {"*.zlt"}, 0},
      {"no filter, a plain name", "", 0, "zelto.zix", {}, -1},
      {"a name pattern the chosen entry lacks comes first",
       "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid",
       1,
       "*.zlt",
       {"*.zlt", "MIDI Karaoke file (*.kar)", "MIDI file (*.mid)"},
       0},
  };
  for (const auto& c : cases) {
    const QtFilterList list = QtFileFilters(c.filter, c.index, c.name);
    EXPECT_EQ(list.filters, c.filters) << c.what;
    EXPECT_EQ(list.selected, c.selected) << c.what;
  }
}

TEST(QtDialogBackend, FileDialogOpensWithTheTitleDirectoryAndNameAndAnswersThePath) {
  test::TempDir dir;
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  const CommonDialogProperties p = DirectoryChooser(dir.path());
  QString title, directory, typed;
  // Starts at a mode the test does not expect, so a step that did not run cannot pass unnoticed.
  QFileDialog::FileMode mode = QFileDialog::Directory;
  User<QFileDialog> user({[&](QFileDialog& d) {
    title = d.windowTitle();
    directory = d.directory().absolutePath();
    mode = d.fileMode();
    typed = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    Accept(d);
  }});
  const Result<std::string> answer = backend.ChooseFile(p);
  ASSERT_TRUE(answer.ok()) << answer.status.message;
  EXPECT_EQ(answer.value, dir / "zelto.zix");  // the file need not exist
  EXPECT_EQ(title, "Karaoke directory selection");
  // QDir drops the closing slash of the temporary path, so both sides are compared in its form.
  EXPECT_EQ(directory, QDir(Native(dir.path())).absolutePath());
  EXPECT_EQ(mode, QFileDialog::AnyFile);
  EXPECT_EQ(typed, "zelto.zix");
  EXPECT_TRUE(ui.shown.empty());
}

TEST(QtDialogBackend, DefaultExtensionCompletesATypedName) {
  test::TempDir dir;
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  CommonDialogProperties p;
  p.Flags = 0x280804;
  p.DefaultExt = "zix";
  p.InitDir = dir.path();
  User<QFileDialog> user({[&](QFileDialog& d) {
    // Typed without an extension, so "index" has to come back as "index.zix".
    Type(d, "index");
    Accept(d);
  }});
  const Result<std::string> answer = backend.ChooseFile(p);
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value, dir / "index.zix");
}

TEST(QtDialogBackend, SeveralFilesAnswerTheDirectoryAndTheirNames) {
  test::TempDir dir;
  // Both files must be there, because the dialog is expected in ExistingFiles mode.
  dir.Write("one.zlt", "x");
  dir.Write("two.zlt", "x");
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  CommonDialogProperties p;
  p.Flags = 0x281204;
  p.InitDir = dir.path();
  p.FileName = "*.zlt";
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  User<QFileDialog> user({[&](QFileDialog& d) {
    mode = d.fileMode();
    // Qt's name field takes several names when each is in quotes.
    Type(d, "\"one.zlt\" \"two.zlt\"");
    Accept(d);
  }});
  const Result<std::string> answer = backend.ChooseFile(p);
  ASSERT_TRUE(answer.ok());
  std::string directory = dir.path();
  // The temporary path ends in a slash, which the answer for several files leaves off.
  directory.pop_back();
  EXPECT_EQ(answer.value, directory + "\0one.zlt\0two.zlt"s);
  EXPECT_EQ(mode, QFileDialog::ExistingFiles);
}

TEST(QtDialogBackend, CancelIsTheCancelFailure) {
  test::TempDir dir;
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  CommonDialogProperties p;
  p.InitDir = dir.path();
  User<QFileDialog> user({[](QFileDialog& d) { d.reject(); }});
  EXPECT_EQ(backend.ChooseFile(p).status.code, kErrDialogCancel);
}

TEST(QtDialogBackend, APathThatMustExistIsAskedForAgain) {
  test::TempDir dir;
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  const CommonDialogProperties p = DirectoryChooser(dir.path());
  // Here the folder is missing. A missing file alone is accepted, as the second step shows.
  const std::string missing = dir / "missing/zelto.zix";
  User<QFileDialog> user({[&](QFileDialog& d) {
                            Type(d, Native(missing));
                            Accept(d);
                          },
                          [&](QFileDialog& d) {
                            Type(d, Native(dir / "zelto.zix"));
                            Accept(d);
                          }});
  const Result<std::string> answer = backend.ChooseFile(p);
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value, dir / "zelto.zix");
  // One message for the refused path and none for the accepted one.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, missing + "\r\nThe path does not exist.\r\nCheck the path and try again.");
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.shown[0].title, "Karaoke directory selection");
  // Had the dialog not come back after the message, the second step would still be queued.
  EXPECT_TRUE(user.done());
}

TEST(QtDialogBackend, ColourDialogStartsAtTheColourAndAnswersTheChosenOne) {
  test::ScriptedUi ui;
  QtDialogBackend backend(ui);
  CommonDialogProperties p;
  p.DialogTitle = "Shadow color";
  p.Flags = CC_RGBINIT | CC_PREVENTFULLOPEN;
  p.Color = 0x808000;
  QString title;
  // No colour has this value, so it would show that the step did not run.
  std::int32_t initial = -1;
  User<QColorDialog> user({[&](QColorDialog& d) {
    title = d.windowTitle();
    initial = RgbValueFromColour(d.currentColor());
    d.setCurrentColor(ColourFromRgbValue(0x0000FF));
    Accept(d);
  }});
  const Result<std::int32_t> answer = backend.ChooseColour(p);
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value, 0x0000FF);
  EXPECT_EQ(initial, 0x808000);
  EXPECT_EQ(title, "Shadow color");

  // The first User still polls here, but its queue is empty, so it leaves this dialog to the new
  // one.
  User<QColorDialog> cancel({[](QColorDialog& d) { d.reject(); }});
  EXPECT_EQ(backend.ChooseColour(p).status.code, kErrDialogCancel);
}

}  // namespace
}  // namespace zelto
