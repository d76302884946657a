// The options dialog's OK: settings saved, index created and reloaded, chooser discarded.
#include "options/options_ok.h"

#include <string>

#include "options/font_sizes.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/song_index.h"

namespace zelto {
namespace {

std::string Flag(std::int16_t value) { return std::to_string(value); }

}  // namespace

std::vector<ImpostazioneScritta> TestiImpostazioni(const ConfigRec& c, char decimalSeparator) {
  return {
      {kSezioneColori, "Testo", std::to_string(c.Testo)},
      {kSezioneColori, "Ombreggiatura", std::to_string(c.Ombreggiatura)},
      {kSezioneColori, "Selezione", std::to_string(c.Selezione)},
      {kSezioneColori, "Sfondo", std::to_string(c.Sfondo)},
      {kSezioneFont, "AutoFont", Flag(c.AutoFont)},
      {kSezioneFont, "Nome", c.Nome},
      {kSezioneFont, "Dimensione", TestoDimensione(c.Dimensione, decimalSeparator)},
      {kSezioneFont, "Grassetto", Flag(c.Grassetto)},
      {kSezioneOpzioni, "Ombra", Flag(c.Ombra)},
      {kSezioneOpzioni, "OpenDir", c.OpenDir},
      {kSezioneOpzioni, "Compensazione", std::to_string(c.Compensazione)},
      {kSezioneOpzioni, "Autoplay", c.Autoplay != 0 ? "-1" : "0"},
  };
}

bool SalvaOpzioni(Registry& reg, const ConfigRec& config, char decimalSeparator) {
  bool all = true;
  for (const ImpostazioneScritta& s : TestiImpostazioni(config, decimalSeparator))
    all = SalvaImpostazione(reg, s.section, s.name, s.text) && all;
  return all;
}

bool IndiceEsiste(const FileSystem& fs, const std::string& directory) {
  const Result<bool> exists = fs.FileExists(directory + kFileIndice);
  return exists.ok() && exists.value;
}

bool CreaIndice(FileSystem& fs, Profile& profile, Ui& ui) {
  // Writing and deleting a song key leaves an empty "Songs" section; "?" is the album of the
  // songs that have none.
  const Status songs = ScriviChiaveIndice(profile, kSezioneBrani, "?", kValoreAlbum);
  (void)ScriviChiaveIndice(profile, kSezioneBrani, "?", "");
  const Status album = ScriviChiaveIndice(profile, kSezioneAlbum, "?", kValoreAlbum);
  const RebuildReport rebuilt = RicostruisciIndice({fs, profile, ui});
  return songs.ok() && album.ok() && rebuilt.status.ok();
}

bool ConfermaOpzioni(ConfigRec& nuova, const OptionsServices& s) {
  nuova.OpenDir = AggiungiBackslash(nuova.OpenDir);
  const std::string title(kTitoloMessaggi);
  if (!IndiceEsiste(s.fs, nuova.OpenDir)) {
    const std::string question = kMsgIndiceMancante + nuova.OpenDir + "\r\n" + kMsgCreaIndice;
    if (s.ui.MsgBox(question, vbYesNo + vbExclamation + vbDefaultButton2, title) != vbYes) return false;
  }
  Config = nuova;
  // The edits still apply to this run; the user learns that the next start will not have them.
  if (!SalvaOpzioni(s.reg, Config, s.decimalSeparator))
    s.ui.MsgBox(kMsgOpzioniNonSalvate, vbExclamation, title);
  if (!IndiceEsiste(s.fs, Config.OpenDir)) {
    // An index that could not be made is not announced as made: the reload below says what is
    // missing.
    if (CreaIndice(s.fs, s.profile, s.ui)) s.ui.MsgBox(kMsgIndiceCreato, vbInformation, title);
  }
  CaricaIndice({s.fs, s.profile, s.ui});
  if (s.chooser != nullptr) s.chooser->Scarica();
  return true;
}

}  // namespace zelto
