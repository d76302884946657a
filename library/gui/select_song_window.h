#pragma once
// The song chooser `frmSelectSong`: a fixed-size dialog that lists every song of gSongs sorted
// by title, author or album, lets the user pick one and hands the choice back through `Tag`
// ("" nothing, the song's index in decimal, or "F=" and the path of an external song without
// its extension). It only hides itself, so its list, selection, sort order and tag last from
// one showing to the next. It also carries the library commands, the properties editor and
// the KAR converter, reached from its menus and toolbar. Its controls are public, as the other
// windows and the tests reach them through the one instance.

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "converter/conversion_command.h"
#include "library/gui/modifica_brano.h"
#include "library/index_commands.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/fs/file_system.h"
#include "platform/midifile/midifile.h"
#include "platform/profile/profile.h"
#include "platform/ui/ui.h"
#include "platform/winapi/gui/widget_object.h"
#include "platform/winapi/gui/widget_windows.h"
#include "rebar/crebar.h"

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace zelto {

class SortedListBox;

// What the chooser needs from the program around it.
struct SelectSongServices {
  Ui& ui;
  FileSystem& fs;
  // The index file's reader and writer, shared with the rest of the program.
  Profile& profile;
  // The desktop's file chooser behind CMDialog1.
  DialogBackend& dialogs;
  // The window functions through which the toolbar gets its flat look.
  WidgetWindows& windows;
  // The main window's Reload and Update index commands; none in a chooser on its own.
  IndexCommands* indexCommands = nullptr;
};

class frmSelectSong : public QDialog, public ConversionChooser {
 public:
  // Client area, twips.
  static constexpr double kClientWidth = 5715;
  static constexpr double kClientHeight = 4575;
  static constexpr int kToolbarButtons = 14;

  explicit frmSelectSong(SelectSongServices services, QWidget* parent = nullptr);
  ~frmSelectSong() override;

  // Run once, when the window is created: flat toolbar, list by title, first song selected.
  void Form_Load();

  // The list and its refill.
  void mnuViewSort_Click(int Index);
  void AggiornaLista() override;
  void SelezionaBrano(int id) override;
  void AbilitaBottoni();
  void lstBrani_Click();
  void lstBrani_DblClick();

  // Hand-back and the commands of the window.
  void cmdOk_Click();
  void cmdAnnulla_Click();
  void mnuFileOpen_Click();
  void mnuFileExit_Click();
  void mnuFileRandom_Click();
  void tlbBar_ButtonClick(int button);
  // Escape is the Cancel button.
  void reject() override;

  // The library commands, the properties editor and the converter.
  void mnuDataAdd_Click();
  void mnuDataDelete_Click();
  void mnuDataReload_Click();
  void mnuDataRebuild_Click();
  void mnuFileOpenZlt_Click();
  void mnuFileProperties_Click();
  void AggiungiBrani();
  void EliminaBrano();
  void ApriZltEsterno();
  void ModificaBrano() override;
  void ConvertiKar();

  // Whether a close request of the desktop (Alt+F4) ended the last showing; such a window is
  // discarded by its owner.
  bool CloseRequested() const { return closeRequested_; }
  void ClearCloseRequest() { closeRequested_ = false; }

  // Shows the properties editor modally; empty: the editor's own modal loop. Tests answer it.
  MostraInfoBrano mostraInfoBrano;

  // The index commands the Reload and Rebuild commands run.
  IndexCommands* Commands() const { return indexCommands_; }

  // The hand-back slot.
  std::string Tag;

  // Controls.
  QMenuBar* menuBar = nullptr;
  QWidget* client = nullptr;  // the client area below the menu bar
  QToolBar* tlbBar = nullptr;
  std::array<QAction*, kToolbarButtons + 1> tlbButtons{};  // buttons 1 to 14
  QActionGroup* sortGroup = nullptr;                       // buttons 9 to 11
  QFrame* pnlMain = nullptr;
  SortedListBox* lstBrani = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdAnnulla = nullptr;
  CMDialog CMDialog1;
  Midifile MidiFile1;
  // Used only to give the toolbar its flat look.
  CRebar Rebar;

  QMenu* mnufile = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileOpenZlt = nullptr;
  QAction* mnuFileRandom = nullptr;
  QAction* mnuFileSep1 = nullptr;
  QAction* mnuFileProperties = nullptr;
  QAction* mnuFileSep2 = nullptr;
  QAction* mnuFileExit = nullptr;
  QMenu* mnuView = nullptr;
  std::array<QAction*, 3> mnuViewSort{};
  QMenu* mnuData = nullptr;
  QAction* mnuDataAdd = nullptr;
  QAction* mnuDataDelete = nullptr;
  QAction* mnuDataSep1 = nullptr;
  QAction* mnuDataConvert = nullptr;
  QAction* mnuDataSep2 = nullptr;
  QAction* mnuDataReload = nullptr;
  QAction* mnuDataRebuild = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreaControlli();
  void CreaMenu();
  void CreaToolbar();

  Ui& ui_;
  FileSystem& fs_;
  Profile& profile_;
  IndexCommands* indexCommands_;
  std::unique_ptr<WidgetObject> rebarWindow_;
  std::unique_ptr<WidgetObject> rebarToolbar_;
  bool closeRequested_ = false;
};

}  // namespace zelto
