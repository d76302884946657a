// The editor's album operations, written to the index at once, and its two answers.
#include <QComboBox>
#include <QLineEdit>

#include "library/gui/info_brano_window.h"
#include "library/song_properties.h"
#include "platform/text/ansi.h"
#include "store/app_titles.h"

namespace zelto {

bool frmInfoBrano::AlbumRifiutato(const std::string& album) {
  // A name the index cannot hold as a key would be offered now and lost at the next showing.
  if (AlbumAmmesso(album)) return false;
  ui_.MsgBox(MessaggioAlbumNonAmmesso(album), vbExclamation, std::string(kTitoloMessaggi));
  cmbAlbum->setFocus();
  return true;
}

void frmInfoBrano::cmdInserisciAlbum_Click() {
  const std::string name = AlbumText();
  if (AlbumRifiutato(name)) return;
  const Status written = NuovoAlbum(profile_, name);
  if (!written.ok()) {
    ui_.MsgBox("The album \"" + AnsiToUtf8(name) + "\" can't be created: " + written.message, vbExclamation,
               std::string(kTitoloMessaggi));
    return;
  }
  SetAlbumListIndex(AddAlbumItem(name));
}

int frmInfoBrano::BersaglioRinomina() const {
  if (AlbumCorrente.empty()) return -1;
  if (IndiceAlbum >= 0 && IndiceAlbum < AlbumListCount() && AlbumItem(IndiceAlbum) == AlbumCorrente)
    return IndiceAlbum;
  for (int i = 0; i < AlbumListCount(); ++i)
    if (AlbumItem(i) == AlbumCorrente) return i;
  return -1;
}

void frmInfoBrano::cmdRinominaAlbum_Click() {
  const std::string neu = AlbumText();
  // With no album selected since the program started there is nothing to rename.
  if (AlbumCorrente.empty()) {
    ui_.MsgBox(kMsgRinominaSenzaAlbum, vbExclamation, std::string(kTitoloMessaggi));
    return;
  }
  if (AlbumRifiutato(neu)) return;
  const IndexServices services{fs_, profile_, ui_};
  const EsitoAlbum esito = RinominaAlbum(services, AlbumCorrente, neu, chooser_.aggiornaLista);
  if (esito.done) {
    if (!esito.keyKept) RemoveAlbumItem(BersaglioRinomina());
    AddAlbumItem(neu);
  }
  AbilitaBottoni();
  ui_.SetMousePointer(vbDefault);
}

void frmInfoBrano::cmdEliminaAlbum_Click() {
  if (listIndex_ < 0) return;
  const std::string album = AlbumText();
  const IndexServices services{fs_, profile_, ui_};
  const EsitoAlbum esito = EliminaAlbum(services, album, chooser_.aggiornaLista);
  if (esito.done && !esito.keyKept) RemoveAlbumItem(listIndex_);
  AbilitaBottoni();
  ui_.SetMousePointer(vbDefault);
}

void frmInfoBrano::cmdOk_Click() {
  // The index entry joins title and author with "|": one typed into them would split it.
  for (QLineEdit* box : {txtTitolo, txtAutore}) {
    if (ContieneSeparatore(Utf8ToAnsi(box->text().toUtf8().toStdString()))) {
      ui_.MsgBox(kMsgSeparatore, vbExclamation, std::string(kTitoloMessaggi));
      box->setFocus();
      return;
    }
  }
  if (AlbumRifiutato(AlbumDaCasella(AlbumText()))) return;
  Tag = "OK";
  hide();
}

void frmInfoBrano::cmdAnnulla_Click() {
  Tag.clear();
  hide();
}

}  // namespace zelto
