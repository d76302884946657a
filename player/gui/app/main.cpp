// zelto-player [song]: the karaoke player. The main window's start-up does the work; this
// gives it its services and the command line as received.
#include <QApplication>
#include <string>

#include "library/gui/song_chooser_host.h"
#include "options/gui/options_dialog_host.h"
#include "platform/dialogs/gui/qt_dialog_backend.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/registry/file_registry.h"
#include "platform/registry/user_directories.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/widgets/qt_ui.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/gui/karaoke_window.h"
#include "store/number_text.h"
#include "store/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelto-player");

  // The arguments after the program's name, as one command line.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  zelto::LocalFileSystem fs;
  zelto::FileRegistry registry(fs, zelto::RegistryStoreDirectory());
  zelto::QtUi ui;
  zelto::MMControl sequencer(fs);
  zelto::QtWindowFunctions windows;

  // The default database lies in the program's data directory, which is made here since an
  // installed program's own directory cannot be written.
  const std::string dataDirectory = zelto::DirectoryDatiProgramma();
  (void)zelto::MakeDirectories(fs, dataDirectory);

  zelto::IniProfile profile(fs);
  zelto::frmKaraoke window({ui, fs, registry, sequencer, windows, dataDirectory});
  zelto::QtDialogBackend dialogs(ui, &window);
  // The chooser stands over the main window; the start-up loads it hidden.
  zelto::SongChooserHost chooser({ui, fs, profile, dialogs, windows, nullptr}, &window);
  window.SetSongChooser(&chooser);
  zelto::OptionsDialogWindow options({ui, fs, registry, profile, &chooser, zelto::UserDecimalSeparator()},
                                     dialogs, &window);
  window.SetOptionsDialog(&options);
  window.Form_Load(commandLine);
  return QApplication::exec();
}
