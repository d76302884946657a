// Loading the song list from the index, with the messages for a database that cannot be
// reached.
#include <string>

#include "store/app_titles.h"
#include "store/index_list.h"
#include "store/settings.h"
#include "store/song_index.h"

namespace zelto {
namespace {

constexpr const char* kDirectoryInaccessibile =
    "Specified karaoke database directory doesn't exist or can't be accessed. If it's a removable unit, "
    "probably the current disk is wrong or not inserted: please insert the proper disk, click OK and press "
    "the "
    "F5 key or select \"Reload index\" from the File menu. If it's a hard drive, select a different "
    "directory "
    "from the Options panel.";
constexpr const char* kDiscoNonPronto =
    "The karaoke database drive is not ready: if it's a removable unit please insert the karaoke disk and "
    "click "
    "on Ok.";
constexpr const char* kScegliDirectory =
    "If the directory is wrong or no longer exists, select the options panel and choose the directory where "
    "you "
    "have your karaoke (or plan to store them). If the database is on a removable unit, insert the disk and "
    "press "
    "the F5 key or select \"Reload index\" from the File menu.";
constexpr const char* kIndiceMancante =
    "The karaoke index file does not exist: to create a new index file press Ctrl-F5 or select \"Update "
    "index\" "
    "from the File menu.";

}  // namespace

// Empties the list before the disk is touched, so every early return leaves it empty rather than
// showing songs of an earlier load. The caller's mouse pointer is saved first and put back ahead
// of each message and on success.
void CaricaIndice(const IndexServices& services) {
  Ui& ui = services.ui;
  const std::string title(kTitoloMessaggi);
  const int pointer = ui.MousePointer();
  ui.SetMousePointer(vbHourglass);
  SvuotaElenco();

  Result<bool> exists;
  // Repeats only while the drive reports not ready and the user answers OK, with no limit on the
  // tries. An unavailable device ends the load at once.
  for (;;) {
    exists = services.fs.FileExists(PercorsoIndice());
    if (exists.status.code == kErrDeviceUnavailable) {
      ui.SetMousePointer(pointer);
      ui.MsgBox(kDirectoryInaccessibile, vbOKCancel + vbExclamation, title);
      return;
    }
    // Success and any other failure both leave the loop; the code below tells them apart.
    if (exists.status.code != kErrDiskNotReady) break;
    ui.SetMousePointer(pointer);
    // Refusing to retry brings a second message, on how to choose another directory, and ends the
    // load.
    if (ui.MsgBox(kDiscoNonPronto, vbOKCancel + vbExclamation, title) != vbOK) {
      ui.MsgBox(kScegliDirectory, vbExclamation, title);
      return;
    }
  }

  if (exists.ok() && exists.value) {
    RiempiElencoDaIndice(services.profile);
    ui.SetMousePointer(pointer);
    return;
  }

  // Reached when the index is absent or its check failed otherwise. The directory decides the
  // message: if it can be reached, only the index is reported missing; if not, the directory
  // itself is.
  const Result<bool> directory = services.fs.DirectoryExists(Config.OpenDir);
  ui.SetMousePointer(pointer);
  if (!directory.ok() || !directory.value) {
    ui.MsgBox(kDirectoryInaccessibile, vbExclamation, title);
  } else {
    ui.MsgBox(kIndiceMancante, vbExclamation, title);
  }
}

}  // namespace zelto
