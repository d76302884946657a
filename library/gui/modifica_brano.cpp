// The chooser's properties command over the modal editor.
#include "library/gui/modifica_brano.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "library/song_properties.h"
#include "platform/text/ansi.h"

namespace zelto {
namespace {

std::string Ansi(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString()); }

}  // namespace

void ModificaBrano(const InfoBranoServices& services, QWidget* parent, const MostraInfoBrano& mostra) {
  const ChooserHooks& chooser = services.chooser;
  if (!chooser.branoSelezionato || chooser.branoSelezionato() < 0) return;
  auto editor = std::make_unique<frmInfoBrano>(services, parent);
  if (mostra) {
    mostra(*editor);
  } else {
    editor->exec();
  }
  if (!editor->Tag.empty()) {
    services.ui.SetMousePointer(vbHourglass);
    // The song the editor was opened for: an album operation may have refilled the list since.
    const int n = frmInfoBrano::IndiceBrano;
    const IndexServices index{services.fs, services.profile, services.ui};
    if (SalvaProprieta(index, n, Ansi(editor->txtTitolo->text()), Ansi(editor->txtAutore->text()),
                       Ansi(editor->cmbAlbum->currentText()))) {
      if (chooser.aggiornaLista) chooser.aggiornaLista();
      if (chooser.selezionaBrano) chooser.selezionaBrano(n);
      if (chooser.abilitaBottoni) chooser.abilitaBottoni();
    }
    services.ui.SetMousePointer(vbDefault);
  }
  editor.reset();
  if (chooser.focusLista) chooser.focusLista();
}

}  // namespace zelto
