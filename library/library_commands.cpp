// Adding songs to the database, deleting one, and opening a song file outside it.
#include "library/library_commands.h"

#include "platform/text/ansi.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/settings.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

constexpr std::string_view kEstensioneMid = ".mid";
constexpr const char* kCrLf = "\r\n";

// The chooser's settings shared by the two commands; what they do not set keeps its value.
void PreparaDialogo(CMDialog& dialog, const FileSystem& fs, const char* title, std::uint32_t flags) {
  dialog.DialogTitle = title;
  dialog.Flags = flags;
  dialog.DefaultExt = "zlt";
  dialog.InitDir = fs.CurrentDirectory();
  dialog.FileName = "*.zlt";
  // The file-type filter keeps the value of the last use; the name "*.zlt" shows song files.
}

std::string Titolo() { return std::string(kTitoloMessaggi); }

// What became of one chosen song.
enum class Esito { kAggiunto, kSaltato, kElencatoSenzaFile, kNonElencato };

Esito AggiungiUno(const IndexServices& s, const std::string& directory, const std::string& base) {
  const std::string midSource = directory + base + std::string(kEstensioneMid);
  const Result<bool> mid = s.fs.FileExists(midSource);
  if (!mid.value) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(kMsgMidMancante, vbExclamation, base);
    s.ui.SetMousePointer(vbHourglass);
    return Esito::kSaltato;
  }
  const std::string zltTarget = Config.OpenDir + base + std::string(kEstensioneZlt);
  if (s.fs.FileExists(zltTarget).value) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(kMsgBranoPresente, vbExclamation, base);
    s.ui.SetMousePointer(vbHourglass);
    return Esito::kSaltato;
  }
  // Each copy replaces its target in one step, so a failed one leaves no partial file.
  Status copia = s.fs.Copy(directory + base + std::string(kEstensioneZlt), zltTarget);
  const Status copiaMid = s.fs.Copy(midSource, Config.OpenDir + base + std::string(kEstensioneMid));
  if (copia.ok()) copia = copiaMid;
  std::string title, author, album;
  (void)LeggiIntestazione(s.fs, base, title, author, album);
  const Status entry = ScriviBrano(s.profile, base, title, author, album);
  if (copia.ok() && entry.ok()) return Esito::kAggiunto;

  std::string text;
  if (!copia.ok()) {
    text = kMsgCopiaFallita + copia.message;
    if (entry.ok()) text += std::string(kCrLf) + kMsgCopiaElencata;
  }
  if (!entry.ok()) {
    if (!text.empty()) text += kCrLf;
    text += kMsgIndiceNonScritto + entry.message;
  }
  s.ui.SetMousePointer(vbDefault);
  s.ui.MsgBox(text, vbExclamation, base);
  s.ui.SetMousePointer(vbHourglass);
  return entry.ok() ? Esito::kElencatoSenzaFile : Esito::kNonElencato;
}

}  // namespace

SceltaFile DividiScelta(const std::string& answer) {
  SceltaFile scelta;
  const std::size_t nul = answer.find('\0');
  std::string rest;
  if (nul != std::string::npos) {
    scelta.directory = AggiungiBackslash(answer.substr(0, nul));
    rest = answer.substr(nul + 1);
  } else {
    scelta.directory = DirectoryOf(answer);
    rest = FileNameOf(answer);
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    const std::size_t end = std::min(rest.find('\0', start), rest.size());
    if (end > start) scelta.names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return scelta;
}

std::string NomeBase(const std::string& fileName) {
  return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

std::string MessaggioImportati(int count) {
  return count == 1 ? std::string(kMsgUnBrano) : std::to_string(count) + kMsgNBrani;
}

void AggiungiBrani(CMDialog& dialog, const IndexServices& s, const std::function<void()>& aggiornaLista) {
  PreparaDialogo(dialog, s.fs, kTitoloAggiungi, kFlagsAggiungi);
  dialog.MaxFileSize = kLunghezzaNomiAggiungi;
  const Status shown = dialog.ShowOpen();
  if (!shown.ok()) {
    if (shown.code == kErrDialogBufferTooSmall) s.ui.MsgBox(kMsgTroppiFile, vbExclamation, Titolo());
    return;
  }
  s.ui.SetMousePointer(vbHourglass);
  SceltaFile scelta = DividiScelta(dialog.FileName);
  scelta.directory = AggiungiBackslash(scelta.directory);
  // Names of the database directory are the system's bytes; letter case is folded as the file
  // layer folds it.
  if (AnsiEqualNoCase(scelta.directory, Config.OpenDir)) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(kMsgStessaDirectory, vbExclamation, Titolo());
    return;
  }
  int added = 0, listed = 0;
  for (const std::string& name : scelta.names) {
    const std::string base = NomeBase(name);
    if (base.empty()) continue;
    const Esito e = AggiungiUno(s, scelta.directory, base);
    if (e == Esito::kAggiunto) ++added;
    if (e == Esito::kAggiunto || e == Esito::kElencatoSenzaFile) ++listed;
  }
  if (listed > 0) {
    CaricaIndice(s);
    if (aggiornaLista) aggiornaLista();
  }
  s.ui.SetMousePointer(vbDefault);
  if (added > 0) s.ui.MsgBox(MessaggioImportati(added), vbExclamation, Titolo());
}

std::vector<std::string> FileDelBrano(const FileSystem& fs, const std::string& name) {
  std::vector<std::string> files;
  if (name.empty()) return files;
  const Result<std::vector<std::string>> listed = fs.List(Config.OpenDir, name + ".*");
  const std::string prefix = AnsiLower(name + ".");
  for (const std::string& f : listed.value) {
    // The pattern may match more than the song's own files when its name holds "*" or "?".
    if (f.size() <= prefix.size() || AnsiLower(f.substr(0, prefix.size())) != prefix) continue;
    if (f.find('.', prefix.size()) != std::string::npos) continue;
    if (AnsiEqualNoCase(f, kFileIndice)) continue;
    files.push_back(f);
  }
  return files;
}

bool EliminaBrano(const IndexServices& s, int songIndex) {
  if (songIndex < 1 || songIndex > gSongCount) return false;
  const SongEntry song = gSongs[static_cast<std::size_t>(songIndex)];
  const std::string question = "Delete the song \"" + AnsiToUtf8(song.Title) + "\"?" + kCrLf +
                               "Warning: both ZLT and MID files will be removed!";
  if (s.ui.MsgBox(question, vbOKCancel | vbDefaultButton2, Titolo()) != vbOK) return false;

  std::string failures;
  for (const std::string& f : FileDelBrano(s.fs, song.FileName)) {
    const Status deleted = s.fs.Delete(Config.OpenDir + f);
    if (!deleted.ok()) failures += std::string(kCrLf) + f + ": " + deleted.message;
  }
  // The entry goes unless the song file itself is still there: a song that can still be played
  // stays listed, as a rebuild would list it again anyway.
  const bool zltLeft = s.fs.FileExists(Config.OpenDir + song.FileName + std::string(kEstensioneZlt)).value;
  Status entry;
  if (!zltLeft) entry = EliminaVoceIndice(s.profile, song.FileName);
  if (!failures.empty() || !entry.ok()) {
    std::string text;
    if (!failures.empty()) text = kMsgFileNonEliminati + failures;
    if (!entry.ok()) text += (text.empty() ? "" : kCrLf) + std::string(kMsgIndiceNonScritto) + entry.message;
    if (zltLeft || !entry.ok()) text += std::string(kCrLf) + kMsgBranoRimasto;
    s.ui.MsgBox(text, vbExclamation, Titolo());
  }
  CaricaIndice(s);
  return true;
}

std::string ApriZltEsterno(CMDialog& dialog, const FileSystem& fs, Ui& ui) {
  PreparaDialogo(dialog, fs, kTitoloApriEsterno, kFlagsApriEsterno);
  if (!dialog.ShowOpen().ok()) return std::string();
  const std::string path = NomeBase(dialog.FileName);
  if (path.empty()) return std::string();
  if (!fs.FileExists(path + std::string(kEstensioneMid)).value) {
    ui.MsgBox(kMsgMidMancante, vbExclamation, Titolo());
    return std::string();
  }
  return "F=" + path;
}

}  // namespace zelto
