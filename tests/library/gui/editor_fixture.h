#pragma once
// The properties editor over a database of its own, with a chooser double whose selection the
// test sets and whose refills are counted.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "library/gui/info_brano_window.h"
#include "tests/library/library_fixture.h"

namespace zelto::test {

// The chooser as the editor sees it: a selected song index and a record of the calls.
struct FakeChooser {
  int selected = -1;
  int refills = 0;
  std::vector<int> selections;
  int enablings = 0;
  int focused = 0;
  // When set, a refill leaves this song selected, as a re-sorted list puts another song at
  // the selected position.
  int selectedAfterRefill = 0;

  ChooserHooks Hooks() {
    return {[this] { return selected; },
            [this] {
              ++refills;
              if (selectedAfterRefill > 0) selected = selectedAfterRefill;
            },
            [this](int songIndex) {
              selections.push_back(songIndex);
              selected = songIndex;
            },
            [this] { ++enablings; }, [this] { ++focused; }};
  }
};

// Types into the editor's album box as the user does, replacing its text.
inline void TypeAlbum(frmInfoBrano& e, const std::string& text) {
  e.cmbAlbum->lineEdit()->clear();
  QTest::keyClicks(e.cmbAlbum->lineEdit(), QString::fromStdString(text));
}

class EditorTest : public LibraryTest {
 protected:
  EditorTest() {
    frmInfoBrano::AlbumCorrente.clear();
    frmInfoBrano::IndiceAlbum = 0;
  }

  // Loads the editor for song `song` of the list.
  frmInfoBrano& Open(int song) {
    songChooser.selected = song;
    editor = std::make_unique<frmInfoBrano>(InfoBranoServices{ui, fs, profile, songChooser.Hooks()});
    return *editor;
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < editor->AlbumListCount(); ++i) out.push_back(editor->AlbumItem(i));
    return out;
  }

  FakeChooser songChooser;
  std::unique_ptr<frmInfoBrano> editor;
};

}  // namespace zelto::test
