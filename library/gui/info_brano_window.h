#pragma once
// The song-properties editor `frmInfoBrano`: a fixed-size modal dialog that edits the title,
// author and album of the chooser's selected song and keeps the index's albums (New, Rename,
// Delete, written at once). It answers through `Tag`: "OK" after OK, "" after Cancel or the
// close box; the caller saves the answer. Constructing the window is loading it: its
// `Form_Load` takes the chooser's selected song.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/fs/file_system.h"
#include "platform/profile/profile.h"
#include "platform/ui/ui.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelto {

// The chooser as the editor and the properties command reach it.
struct ChooserHooks {
  std::function<int()> branoSelezionato;  // the selected item's song index, -1 for none
  std::function<void()> aggiornaLista;    // refill in the current order, selection kept
  std::function<void(int)> selezionaBrano;
  std::function<void()> abilitaBottoni;  // the chooser's enabling of its commands
  std::function<void()> focusLista;      // the keyboard focus to the chooser's list
};

// What the editor needs from the program around it.
struct InfoBranoServices {
  Ui& ui;
  FileSystem& fs;
  Profile& profile;
  ChooserHooks chooser;
};

class frmInfoBrano : public QDialog {
 public:
  // Client area at design, twips.
  static constexpr int kClientWidth = 5910;
  static constexpr int kClientHeight = 3735;

  explicit frmInfoBrano(InfoBranoServices services, QWidget* parent = nullptr);
  ~frmInfoBrano() override;

  // Window events.
  void Form_Load();
  void AbilitaBottoni();

  // Edits of the boxes.
  void txtTitolo_Change();
  void txtAutore_Change();
  void cmbAlbum_Change();
  void cmbAlbum_Click();

  // The album operations and the answer.
  void cmdInserisciAlbum_Click();
  void cmdRinominaAlbum_Click();
  void cmdEliminaAlbum_Click();
  void cmdOk_Click();
  void cmdAnnulla_Click();

  // The album box as a sorted list with one selected position (-1: none; typing into its text
  // leaves none selected).
  int AlbumListIndex() const { return listIndex_; }
  int AlbumListCount() const;
  std::string AlbumItem(int position) const;  // Windows-1252
  std::string AlbumText() const;              // Windows-1252
  // Adds an item at its sorted place and answers that position.
  int AddAlbumItem(const std::string& ansi);
  void RemoveAlbumItem(int position);
  // Selects a position as the program does, which counts as a selection by the user.
  void SetAlbumListIndex(int position);
  // Sets the box's text as typing would, leaving no item selected.
  void SetAlbumText(const std::string& ansi);

  // Form-level state. The four fields live as long as the program: a later load starts with
  // the values an earlier one left (Form_Load sets the first two).
  static inline std::int16_t IndiceBrano = 0;
  static inline std::int16_t Modificato = 0;   // -1 once the user edited something
  static inline std::string AlbumCorrente;     // the box's text at the last selection of an item
  static inline std::int16_t IndiceAlbum = 0;  // the position of that selection

  // The answer: "OK" or "".
  std::string Tag;

  // Controls.
  QFrame* pnlMain = nullptr;
  QLabel* lblCaptionNomeFile = nullptr;
  QLabel* lblNomefile = nullptr;
  QLabel* lblTitolo = nullptr;
  QLineEdit* txtTitolo = nullptr;
  QLabel* lblAutore = nullptr;
  QLineEdit* txtAutore = nullptr;
  QGroupBox* fraAlbum = nullptr;
  QComboBox* cmbAlbum = nullptr;
  QPushButton* cmdInserisciAlbum = nullptr;
  QPushButton* cmdEliminaAlbum = nullptr;
  QPushButton* cmdRinominaAlbum = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdAnnulla = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreaControlli();
  void CollegaEventi();
  void OnAlbumEdited();
  // Refuses, with a message and the focus on the album box, an album the index cannot hold.
  bool AlbumRifiutato(const std::string& album);
  // The item Rename removes: the remembered position when it still holds the remembered album,
  // else the first item showing that album, else none (-1).
  int BersaglioRinomina() const;

  Ui& ui_;
  FileSystem& fs_;
  Profile& profile_;
  ChooserHooks chooser_;
  int listIndex_ = -1;
};

}  // namespace zelto
