// The editor's enabling rules, its album list, and the writes of its answer and album operations.
#include "library/song_properties.h"

#include <optional>
#include <utility>

#include "library/header_rewrite.h"
#include "platform/profile/ini_document.h"
#include "platform/text/ansi.h"
#include "store/app_titles.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

constexpr const char* kCrLf = "\r\n";
// A message lists at most this many songs by name, then how many more there are.
constexpr std::size_t kBraniElencati = 10;

std::string Titolo() { return std::string(kTitoloMessaggi); }

SongEntry& Brano(int i) { return gSongs[static_cast<std::size_t>(i)]; }

// "name: reason" lines, the first kBraniElencati of them, then a count of the rest.
std::string Elenco(const std::vector<std::pair<std::string, std::string>>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < kBraniElencati; ++i) {
    text += kCrLf + AnsiToUtf8(items[i].first);
    if (!items[i].second.empty()) text += ": " + items[i].second;
  }
  if (items.size() > kBraniElencati)
    text += std::string(kCrLf) + "... and " + std::to_string(items.size() - kBraniElencati) + " more.";
  return text;
}

// Whether a song still holds an album whose key is `album`'s: the index matches key names
// without regard to letter case.
bool AlbumInUso(const std::string& album) {
  for (int i = 1; i <= gSongCount; ++i)
    if (AnsiEqualNoCase(Brano(i).Album, album)) return true;
  return false;
}

// Moves up to `limit` songs whose album is exactly `from` to `to`: each song file is rewritten
// first, then the song list and the entries change; `finale` adds the album key writes; all the
// index writes reach the disk in one replacement. A song whose file cannot be rewritten keeps
// its album everywhere. When the index cannot be written the moved songs are put back (files
// and list) and the answer is false. Every song left unchanged is told to the user.
bool SpostaBrani(const IndexServices& s, const std::string& from, const std::string& to, int limit,
                 const std::function<void(Profile&)>& finale, int& changed) {
  std::vector<int> moved;
  std::vector<std::pair<std::string, std::string>> failed;
  // The directory is listed only when a song is to be rewritten.
  std::optional<RiscritturaIntestazioni> rewriter;
  auto files = [&]() -> RiscritturaIntestazioni& {
    if (!rewriter) rewriter.emplace(s.fs);
    return *rewriter;
  };
  ProfileBatch batch(s.profile);
  int handled = 0;
  for (int i = 1; i <= gSongCount && handled < limit; ++i) {
    SongEntry& song = Brano(i);
    if (song.Album != from) continue;
    ++handled;
    const Status file = files().Riscrivi(song.FileName, song.Title, song.Author, to);
    if (!file.ok()) {
      failed.emplace_back(song.FileName, file.message);
      continue;
    }
    const Status entry = ScriviBrano(s.profile, song.FileName, song.Title, song.Author, to);
    if (!entry.ok()) {
      (void)files().Riscrivi(song.FileName, song.Title, song.Author, from);
      failed.emplace_back(song.FileName, entry.message);
      continue;
    }
    song.Album = to;
    moved.push_back(i);
  }
  finale(s.profile);
  const Status written = batch.Commit();
  if (!written.ok()) {
    std::vector<std::pair<std::string, std::string>> notRestored;
    for (int i : moved) {
      SongEntry& song = Brano(i);
      song.Album = from;
      if (!files().Riscrivi(song.FileName, song.Title, song.Author, from).ok())
        notRestored.emplace_back(song.FileName, "");
    }
    std::string text = kMsgIndiceNonScrittoAlbum + written.message;
    if (!notRestored.empty()) text += std::string(kCrLf) + kMsgFileNonRipristinato + Elenco(notRestored);
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(text, vbExclamation, Titolo());
    changed = 0;
    return false;
  }
  changed = static_cast<int>(moved.size());
  if (!failed.empty()) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(kMsgBraniNonCambiati + Elenco(failed), vbExclamation, Titolo());
  }
  return true;
}

}  // namespace

PulsantiAlbum AbilitaBottoniAlbum(bool itemSelected, const std::string& text, bool modificato) {
  if (itemSelected) return {text != kAlbumNessuno, false, false, modificato};
  const bool typed = !text.empty();
  return {false, typed, typed, modificato && typed};
}

std::vector<VoceAlbum> AlbumDellIndice(Profile& profile) {
  const std::string names = LeggiChiaveIndice(profile, kSezioneAlbum, "", "");
  std::string_view rest = names;
  std::vector<VoceAlbum> albums;
  std::string name;
  while (EstraiVoce(rest, name)) albums.push_back({name, name == kNessunAlbum ? kAlbumNessuno : name});
  return albums;
}

std::string TogliSpazi(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string AlbumDaCasella(const std::string& text) {
  return text == kAlbumNessuno ? std::string(kNessunAlbum) : TogliSpazi(text);
}

bool AlbumAmmesso(const std::string& album) { return IniDocument::IsValidKeyName(album); }

std::string MessaggioAlbumNonAmmesso(const std::string& album) {
  return "The album \"" + AnsiToUtf8(album) +
         "\" can't be created: an album name can't begin or end with a blank, begin with \"[\" or "
         "\";\", or contain \"=\".";
}

bool ContieneSeparatore(const std::string& text) { return text.find('|') != std::string::npos; }

bool SalvaProprieta(const IndexServices& s, int n, const std::string& titleBox, const std::string& authorBox,
                    const std::string& albumBox) {
  if (n < 1 || n > gSongCount) return false;
  SongEntry& song = Brano(n);
  const SongEntry old = song;
  const SongEntry neu{song.FileName, TogliSpazi(titleBox), TogliSpazi(authorBox), AlbumDaCasella(albumBox)};
  if (!AlbumAmmesso(neu.Album)) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(MessaggioAlbumNonAmmesso(neu.Album), vbExclamation, Titolo());
    return false;
  }
  // The song file first: when it cannot be rewritten nothing else changes.
  const Status file = ScriviIntestazione(s.fs, s.ui, neu.FileName, neu.Title, neu.Author, neu.Album);
  Status entry = file;
  if (file.ok()) {
    ProfileBatch batch(s.profile);
    entry = ScriviBrano(s.profile, neu.FileName, neu.Title, neu.Author, neu.Album);
    // The album's key, "?" included, so "<None>" is offered from now on.
    if (entry.ok()) (void)RegistraAlbum(s.profile, neu.Album);
    const Status committed = batch.Commit();
    if (entry.ok()) entry = committed;
  }
  if (entry.ok()) {
    song = neu;
    return true;
  }
  std::string text = kMsgNonSalvato + entry.message;
  if (file.ok() && !ScriviIntestazione(s.fs, s.ui, old.FileName, old.Title, old.Author, old.Album).ok())
    text += std::string(kCrLf) + kMsgFileNonRipristinato + Elenco({{old.FileName, ""}});
  s.ui.SetMousePointer(vbDefault);
  s.ui.MsgBox(text, vbExclamation, Titolo());
  return false;
}

Status NuovoAlbum(Profile& profile, const std::string& name) {
  return ScriviChiaveIndice(profile, kSezioneAlbum, name, kValoreAlbum);
}

EsitoAlbum RinominaAlbum(const IndexServices& s, const std::string& old, const std::string& neu,
                         const std::function<void()>& aggiornaLista) {
  EsitoAlbum esito;
  if (neu.empty()) return esito;
  if (!AlbumAmmesso(neu)) {
    s.ui.MsgBox(MessaggioAlbumNonAmmesso(neu), vbExclamation, Titolo());
    return esito;
  }
  if (!LeggiChiaveIndice(s.profile, kSezioneAlbum, neu, "").empty()) {
    s.ui.MsgBox("Can't reate album \"" + AnsiToUtf8(neu) + "\" because it already exists!", vbExclamation,
                Titolo());
    return esito;
  }
  const std::string question = "Rename album \"" + AnsiToUtf8(old) + "\" in \"" + AnsiToUtf8(neu) +
                               "\" and assign to it currently assigned songs?";
  if (s.ui.MsgBox(question, vbOKCancel | vbDefaultButton2, Titolo()) != vbOK) return esito;
  // Many songs may be rewritten: the pointer shows the work.
  s.ui.SetMousePointer(vbHourglass);
  auto keys = [&](Profile& profile) {
    // The songs' album must always have a key: the old one stays unless the new one is written.
    const bool written = ScriviChiaveIndice(profile, kSezioneAlbum, neu, kValoreAlbumRinominato).ok();
    esito.keyKept = !written || AlbumInUso(old);
    if (!esito.keyKept) (void)ScriviChiaveIndice(profile, kSezioneAlbum, old, "");
  };
  esito.done = SpostaBrani(s, old, neu, gSongCount, keys, esito.changed);
  if (esito.done && aggiornaLista) aggiornaLista();
  if (!esito.done) esito.keyKept = true;
  s.ui.SetMousePointer(vbDefault);
  return esito;
}

EsitoAlbum EliminaAlbum(const IndexServices& s, const std::string& album,
                        const std::function<void()>& aggiornaLista) {
  EsitoAlbum esito;
  if (s.ui.MsgBox("Remove album \"" + AnsiToUtf8(album) + "\"?", vbOKCancel | vbQuestion | vbDefaultButton2,
                  Titolo()) != vbOK)
    return esito;
  s.ui.SetMousePointer(vbHourglass);
  int count = 0;
  for (int i = 1; i <= gSongCount; ++i)
    if (Brano(i).Album == album) ++count;
  auto key = [&](Profile& profile) {
    esito.keyKept = AlbumInUso(album);
    if (!esito.keyKept) (void)ScriviChiaveIndice(profile, kSezioneAlbum, album, "");
  };
  if (count > 0) {
    s.ui.SetMousePointer(vbDefault);
    const std::string question =
        "Selected album has " + std::to_string(count) +
        " songs: if you remove it, all songs will be assigned to the \"generic\" album. Do you really want "
        "to do so?";
    if (s.ui.MsgBox(question, vbOKCancel | vbQuestion | vbDefaultButton2, Titolo()) != vbOK) return esito;
    s.ui.SetMousePointer(vbHourglass);
    esito.done = SpostaBrani(s, album, std::string(kNessunAlbum), count, key, esito.changed);
    if (esito.done && aggiornaLista) aggiornaLista();
  } else {
    ProfileBatch batch(s.profile);
    key(s.profile);
    const Status written = batch.Commit();
    esito.done = written.ok();
    if (!esito.done) {
      s.ui.SetMousePointer(vbDefault);
      s.ui.MsgBox(kMsgIndiceNonScrittoAlbum + written.message, vbExclamation, Titolo());
    }
  }
  if (!esito.done) esito.keyKept = true;
  s.ui.SetMousePointer(vbDefault);
  return esito;
}

}  // namespace zelto
