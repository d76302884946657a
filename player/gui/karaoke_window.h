#pragma once
// The main window `frmKaraoke`: toolbar with the position display, logo panel, the words area
// and the four menus; the song loader and transport, the synchronisation of the words with the
// music and the start-up and shutdown of the program. Its controls are public, as the other
// windows and the tests reach them through the one instance.

#include <QDialog>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "library/index_commands.h"
#include "library/song_chooser.h"
#include "options/options_dialog.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/profile/profile.h"
#include "platform/registry/registry.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/shell/shell.h"
#include "platform/ui/ui.h"
#include "platform/winapi/gui/widget_object.h"
#include "platform/winapi/gui/widget_windows.h"
#include "player/info_labels.h"
#include "player/karaoke_window_hooks.h"
#include "player/words_canvas.h"
#include "player/words_renderer.h"
#include "rebar/crebar.h"
#include "store/monotonic_clock.h"
#include "store/song_messages.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSlider;
class QToolBar;

namespace zelto {

class FrmInfo;
class FrmSplash;
class WordsView;

// What the window needs from the program around it. The services after the first five have
// stand-ins when they are not given: an INI engine over `fs`, the machine's steady clock, and
// no shell (the commands that need one then report that they failed).
struct KaraokeServices {
  Ui& ui;
  FileSystem& fs;
  Registry& reg;
  MMControl& mm;
  // The window functions through which the rebar strip is made and the toolbar made flat.
  WidgetWindows& windows;
  // The directory of the program, in which the default database lies.
  std::string programDirectory;
  // The index file and "win.ini".
  Profile* profile = nullptr;
  // The calibration's and the start-up wait's clock.
  const MonotonicClock* clock = nullptr;
  // The volume control and the browser.
  Shell* shell = nullptr;
  // The real path of the running program, registered as the opener of song files.
  std::string programPath = {};
  // The full path of "win.ini" (empty: not written).
  std::string winIniPath = {};
  // Where the help pages are when the settings name no other host (a URL without the pages'
  // own path).
  std::string helpHost = {};
  // The volume control program named by the environment (ZELTO_MIXER), or "".
  std::string mixerFromEnvironment = {};
};

// Texts of the window and its messages.
inline constexpr const char* kMsgZltMancante =
    "Can't load the selected song: ZLT file is missing!\r\n"
    "To properly load a Karaoke file you need to put the ZLT and MID file in the same directory.";
inline constexpr const char* kMsgParametroErrato = "Wrong parameter: ";
inline constexpr const char* kCaptionDisegno = "Zelto Karaoke Player";

// The main window's caption without a song: "Zelto Player 98 4.1 beta".
std::string CaptionBase();

class frmKaraoke : public QMainWindow, public KaraokeWindowHooks, public WordsHost, public IndexCommands {
 public:
  explicit frmKaraoke(KaraokeServices services, QWidget* parent = nullptr);
  ~frmKaraoke() override;

  // Start-up: the splash, the file-type registration, settings, the sequencer, caption and
  // placement, the command-line song, the calibration offer, the song index and the chooser.
  void Form_Load(const std::string& commandLine);
  void Form_Resize();
  // Saves the window placement; the program then ends.
  void Form_Unload();

  // The words renderer (the words area `Parole`).
  void MostraPagina(const std::string& text);
  void ColoraTesto(int chars, std::int32_t colour);
  void ScriviConOmbra(int x, int y, std::int32_t colour, const std::string& text);
  void ScriviTesto(int x, int y, std::int32_t colour, const std::string& text);
  void ResizeParole(int lines);
  void FontAutomatico();
  void ApplicaConfig();
  int NumeroRighe() const { return renderer_.NumeroRighe(); }

  // Synchronisation.
  void MMControl1_StatusUpdate();
  void SincronizzaTesto();
  void MMControl1_Done(int NotifyCode);

  // Song loading and transport.
  void AbilitaFunzioni() override;
  bool CaricaBrano(const std::string& path);
  void PreparaBrano();
  void mnuFileLoad_Click();
  void mnuSound_Click();
  void mnuSoundPlay_Click();
  void mnuSoundPause_Click();
  void mnuSoundStop_Click();
  void Parole_Click();
  void sldPosition_Change();
  void tmrSlider_Timer();
  // The main window lost the focus: a playing song pauses when the user switched to another
  // program, not when a window of the player or a program a command brought up took it.
  void Form_LostFocus();

  // Index commands, also run by the song chooser.
  void RileggiDB() override;
  void SincronizzaDB() override;

  // Commands of the menus and the toolbar.
  void tlbBar_ButtonClick(int button);
  void mnuFileRileggiDB_Click();
  void mnufileAggiornaDB_Click();
  void mnuFileExit_Click();
  void mnuVisMixer_Click();
  void mnuVisCalibratura_Click();
  void mnuVisInfo_Click();
  void mnuVisOpzioni_Click();
  void mnuHelpWebHome_Click();
  void mnuHelpWebLinks_Click();
  void mnuHelpAbout_Click();
  void tmrLogo_Timer();

  // The words reader's calls into the window.
  bool MnuVisInfoEnabled() const override;
  void SetMnuVisInfoEnabled(bool enabled) override;
  void SetToolbarButtonEnabled(int button, bool enabled) override;

  // Where the words area may stand (twips).
  double ToolbarHeight() const override;
  double InnerHeight() const override;

  // The chooser the Open command shows; none until the library is attached.
  void SetSongChooser(SongChooser* chooser) { chooser_ = chooser; }
  // The dialog the Options command shows; none until the options are attached.
  void SetOptionsDialog(OptionsDialog* dialog) { options_ = dialog; }

  // The splash or About window while it is loaded, else nullptr.
  FrmSplash* Splash() const;
  // The song-information window once it was first shown, else nullptr.
  FrmInfo* InfoWindow() const { return infoWindow_.get(); }
  // Loads the splash or About window when it is not loaded.
  FrmSplash& CaricaSplash();

  // Shows a window of the player modally; by default its own event loop. Tests put a
  // function here that answers the window instead.
  std::function<void(QDialog&)> mostraModale = [](QDialog& dialog) { dialog.exec(); };

  // Called after a status notification fired event `i` of the timeline (benchmarks).
  std::function<void(int)> onEventoMostrato;

  // Controls.
  QWidget* client = nullptr;  // the inner area below the menu bar
  QToolBar* tlbBar = nullptr;
  std::array<QAction*, 12> tlbButtons{};  // buttons 1 to 11
  QLabel* lblPosition = nullptr;
  QSlider* sldPosition = nullptr;
  QLabel* lblTrackLength = nullptr;
  QFrame* SSPanel1 = nullptr;
  QLabel* imgLogo = nullptr;
  WordsView* Parole = nullptr;
  QTimer tmrSlider;
  QTimer tmrLogo;
  MMControl& MMControl1;
  // The rebar strip at the top of the window, behind the flat toolbar.
  CRebar Rebar;

  QMenu* mnufile = nullptr;
  QAction* mnuFileLoad = nullptr;
  QAction* mnuFileRileggiDB = nullptr;
  QAction* mnuFileAggiornaDB = nullptr;
  QAction* mnuFileExit = nullptr;
  QMenu* mnuVis = nullptr;
  QAction* mnuVisMixer = nullptr;
  QAction* mnuVisCalibratura = nullptr;
  QAction* mnuVisInfo = nullptr;
  QAction* mnuVisOpzioni = nullptr;
  QMenu* mnuSound = nullptr;
  QAction* mnuSoundPlay = nullptr;
  QAction* mnuSoundPause = nullptr;
  QAction* mnuSoundStop = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuHelpWebHome = nullptr;
  QAction* mnuHelpWebLinks = nullptr;
  QAction* mnuHelpAbout = nullptr;

  // The song-information window's captions, filled by the words reader.
  InfoLabels frmInfo;

  // The logo animation's frame counter (0 before the first tick, then 1 to 3) and its frames.
  std::int16_t FotogrammaLogo = 0;
  std::array<QPixmap, 3> ImageList2;
  // The picture the logo shows: 0 the still logo, else a frame of ImageList2.
  int LogoMostrato() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreaControlli();
  void CreaMenu();
  void CreaToolbar();
  void ImpostaLogo(int frame);
  void CaricaDaRigaDiComando(const std::string& commandLine);
  void RipristinaPosizione();
  void EseguiCalibratura();
  // The song chooser's selected song (its index in gSongs), or 0 for none.
  std::int16_t BranoDaRicordare();
  void RiselezionaBrano(std::int16_t song);
  bool Loaded() const;
  bool Playing();
  // A command is about to bring another program up, which takes the focus.
  void CediFocus();
  // Opens the help page `page` under the configured host.
  void ApriPaginaAiuto(const char* page);

  Ui& ui_;
  FileSystem& fs_;
  Registry& reg_;
  std::unique_ptr<IniProfile> ownProfile_;
  Profile& profile_;
  SteadyMonotonicClock ownClock_;
  const MonotonicClock& clock_;
  Shell* shell_;
  std::string programDirectory_;
  std::string programPath_;
  std::string winIniPath_;
  std::string helpHost_;
  std::string mixerFromEnvironment_;
  std::unique_ptr<FrmSplash> splash_;
  std::unique_ptr<FrmInfo> infoWindow_;
  SongChooser* chooser_ = nullptr;
  // This window and its toolbar as the rebar sees them.
  std::unique_ptr<WidgetObject> rebarWindow_;
  std::unique_ptr<WidgetObject> rebarToolbar_;
  OptionsDialog* options_ = nullptr;
  // When (clock seconds) a command last handed the focus to another program; negative when no
  // command did since the window last had the focus.
  double focusCeduto_ = -1;
  WordsRenderer renderer_;
  int logoShown_ = -1;
};

}  // namespace zelto
