// The main window's commands whose work lies here or in small windows of the player: the index
// commands, Exit, the calibration, the song information, About, the volume control and the
// help pages.
#include <QApplication>

#include "platform/text/ansi.h"
#include "player/gui/frm_info.h"
#include "player/gui/frm_splash.h"
#include "player/gui/karaoke_window.h"
#include "player/outside_programs.h"
#include "store/app_titles.h"
#include "store/gui/wait_box.h"
#include "store/rebuild_summary.h"
#include "store/settings.h"
#include "store/song_index.h"

namespace zelto {
namespace {

const std::string kTitolo(kTitoloMessaggi);

constexpr const char* kDomandaAggiorna =
    "Updating the index means reading the existing karaoke file informations and remove from the index the "
    "songs that no more exist. This operation may require some minutes to complete, depending on the number "
    "of files you have. Do you really want to update the index?";
constexpr const char* kAttesaAggiorna = "Updating, please wait...";
constexpr const char* kAggiornaFallito = "The index could not be updated: ";

// A shell that cannot do anything, for a window given none.
class NoShell : public Shell {
 public:
  Status Start(const std::string&, const std::vector<std::string>&) override { return Fail(); }
  Status OpenUrl(const std::string&, OpenFailed) override { return Fail(); }
  bool IsRunning(const std::string&) override { return false; }
  Status Activate(const std::string&) override { return Fail(); }
  std::string FindProgram(const std::string&) override { return {}; }

 private:
  static Status Fail() { return Status::Fail(kErrFileNotFound, "File not found"); }
};

Shell& Or(Shell* shell) {
  static NoShell none;
  return shell != nullptr ? *shell : none;
}

// Whatever the rebuild does, the window comes back enabled, the wait box closed and the
// pointer normal.
class BusyWindow {
 public:
  BusyWindow(QWidget& window, Ui& ui) : window_(window), ui_(ui) {
    ui_.SetMousePointer(vbHourglass);
    window_.setEnabled(false);
    MostraMessaggio(kAttesaAggiorna, false);
  }
  ~BusyWindow() { End(); }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

  void End() {
    if (ended_) return;
    ended_ = true;
    window_.setEnabled(true);
    NascondiMessaggio();
    ui_.SetMousePointer(vbDefault);
  }

 private:
  QWidget& window_;
  Ui& ui_;
  bool ended_ = false;
};

}  // namespace

std::int16_t frmKaraoke::BranoDaRicordare() {
  if (chooser_ == nullptr) return 0;
  const int song = chooser_->BranoSelezionato();
  // The song index is kept in 16 bits, as the song list counts.
  return song < 0 ? std::int16_t{0} : static_cast<std::int16_t>(song);
}

void frmKaraoke::RiselezionaBrano(std::int16_t song) {
  if (chooser_ == nullptr) return;
  chooser_->AggiornaLista();
  if (song != 0) chooser_->SelezionaBrano(song);
}

void frmKaraoke::SincronizzaDB() {
  if (ui_.MsgBox(kDomandaAggiorna, vbOKCancel + vbQuestion + vbDefaultButton2, kTitolo) != vbOK) return;
  Status failed;
  AvvisoAggiornamento done;
  {
    BusyWindow busy(*this, ui_);
    const std::int16_t song = BranoDaRicordare();
    const RebuildReport report = RicostruisciIndice(IndexServices{fs_, profile_, ui_});
    failed = report.status;
    done = EsitoAggiornamento(report);
    // The song list is what the index now holds, also after a failure: the list follows it.
    RiselezionaBrano(song);
    busy.End();
  }
  if (!failed.ok()) {
    ui_.MsgBox(kAggiornaFallito + failed.message, vbExclamation, kTitolo);
    return;
  }
  ui_.MsgBox(done.text, done.style, kTitolo);
}

void frmKaraoke::RileggiDB() {
  ui_.SetMousePointer(vbHourglass);
  const std::int16_t song = BranoDaRicordare();
  CaricaIndice(IndexServices{fs_, profile_, ui_});
  RiselezionaBrano(song);
  ui_.SetMousePointer(vbDefault);
}

void frmKaraoke::mnuFileRileggiDB_Click() { RileggiDB(); }
void frmKaraoke::mnufileAggiornaDB_Click() { SincronizzaDB(); }
void frmKaraoke::mnuFileExit_Click() { close(); }
void frmKaraoke::mnuVisCalibratura_Click() { EseguiCalibratura(); }

void frmKaraoke::mnuVisInfo_Click() {
  if (!infoWindow_) infoWindow_ = std::make_unique<FrmInfo>(this);
  infoWindow_->MostraEtichette(frmInfo);
  mostraModale(*infoWindow_);
}

void frmKaraoke::mnuHelpAbout_Click() { mostraModale(CaricaSplash()); }

void frmKaraoke::mnuVisMixer_Click() {
  CediFocus();
  Shell& shell = Or(shell_);
  ApriMixer(shell, ui_, ProgrammaMixer(mixerFromEnvironment_, shell));
}

void frmKaraoke::mnuHelpWebHome_Click() { ApriPaginaAiuto(kPaginaHome); }
void frmKaraoke::mnuHelpWebLinks_Click() { ApriPaginaAiuto(kPaginaLinks); }

void frmKaraoke::ApriPaginaAiuto(const char* page) {
  CediFocus();
  const std::string host = LeggiImpostazione(reg_, kSezioneOpzioni, kImpostazioneSitoWeb, helpHost_);
  ApriPagina(Or(shell_), ui_, IndirizzoPagina(host, page));
}

}  // namespace zelto
