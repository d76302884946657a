// zelto-player [song]: the karaoke player. The main window's start-up does the work; this
// gives it its services and the command line as received.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/gui/song_chooser_host.h"
#include "options/gui/options_dialog_host.h"
#include "platform/dialogs/gui/qt_dialog_backend.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/registry/file_registry.h"
#include "platform/registry/user_directories.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/shell/gui/qt_shell.h"
#include "platform/widgets/enter_key.h"
#include "platform/widgets/qt_ui.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/file_type_registration.h"
#include "player/gui/artwork.h"
#include "player/gui/karaoke_window.h"
#include "store/monotonic_clock.h"
#include "store/number_text.h"
#include "store/settings.h"

namespace {

// The help pages stand in share/zelto-player/help beside the program's bin directory, installed
// or in the build tree alike.
std::string HelpFolderUrl() {
  const QDir bin(QCoreApplication::applicationDirPath());
  const QString folder = QDir::cleanPath(bin.filePath(QStringLiteral("../share/zelto-player/help")));
  return QUrl::fromLocalFile(folder).toString().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelto-player");
  QApplication::setDesktopFileName("zelto-player");
  QApplication::setWindowIcon(zelto::IconaFinestra());
  zelto::EnterPressesTheFocusedButton(app);

  // The arguments after the program's name, as one command line.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  zelto::LocalFileSystem fs;
  zelto::FileRegistry registry(fs, zelto::RegistryStoreDirectory());
  zelto::IniProfile profile(fs);
  zelto::QtUi ui;
  zelto::QtShell shell;
  zelto::SteadyMonotonicClock clock;
  zelto::MMControl sequencer(fs);
  zelto::QtWindowFunctions windows;

  // The default database lies in the program's data directory, which is made here since an
  // installed program's own directory cannot be written.
  const std::string dataDirectory = zelto::DirectoryDatiProgramma();
  (void)zelto::MakeDirectories(fs, dataDirectory);

  zelto::KaraokeServices services{ui, fs, registry, sequencer, windows, dataDirectory};
  services.profile = &profile;
  services.clock = &clock;
  services.shell = &shell;
  // The executable itself, its links resolved, is what the desktop is to start for a song.
  services.programPath = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath().toStdString();
  services.winIniPath = zelto::RegistryStoreDirectory() + zelto::kFileWinIni;
  services.helpHost = HelpFolderUrl();
  if (const char* mixer = std::getenv("ZELTO_MIXER")) services.mixerFromEnvironment = mixer;

  zelto::frmKaraoke window(services);
  zelto::QtDialogBackend dialogs(ui, &window);
  // The chooser stands over the main window and runs its index commands; the start-up loads it
  // hidden.
  zelto::SongChooserHost chooser({ui, fs, profile, dialogs, windows, &window}, &window);
  window.SetSongChooser(&chooser);
  zelto::OptionsDialogWindow options({ui, fs, registry, profile, &chooser, zelto::UserDecimalSeparator()},
                                     dialogs, &window);
  window.SetOptionsDialog(&options);
  window.Form_Load(commandLine);
  const int code = QApplication::exec();
  // Every setting and file was saved when it was written; the program ends at once, without
  // waiting for the sound output and the other windows to be taken down.
  std::fflush(nullptr);
  std::_Exit(code);
}
