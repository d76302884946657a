// Rebuilding the index from the headers of the song files of the database directory.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/text/ansi.h"
#include "store/index_list.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

void Skip(RebuildReport& report, const Status& why) {
  if (report.skipped++ == 0) report.firstSkipped = why;
}

// A phase whose changes could not be written leaves the index as it was: list what it holds.
void Abandon(RebuildReport& report, const Status& why, Profile& profile) {
  report.status = why;
  SvuotaElenco();
  RiempiElencoDaIndice(profile);
}

// The song files of the directory listing, by base name, found the way the file layer finds a
// name: exactly, or as the one name that differs only in letter case.
class ListedSongs {
 public:
  void Add(const std::string& name) {
    exact_.insert(name);
    ++folded_[AnsiLower(name)];
  }
  bool Has(const std::string& name) const {
    if (exact_.count(name)) return true;
    const auto it = folded_.find(AnsiLower(name));
    return it != folded_.end() && it->second == 1;
  }

 private:
  std::unordered_set<std::string> exact_;
  std::unordered_map<std::string, int> folded_;
};

// Phase 1: an entry for every song file, from its own header.
bool IndexSongFiles(const IndexServices& s, RebuildReport& report, ListedSongs& listed) {
  const Result<std::vector<std::string>> files = s.fs.List(Config.OpenDir, "*" + std::string(kEstensioneZlt));
  if (!files) {
    report.status = files.status;
    return false;
  }
  ProfileBatch batch(s.profile);
  std::string title, author, album;
  for (const std::string& file : files.value) {
    const std::string name = file.substr(0, file.size() - kEstensioneZlt.size());
    listed.Add(name);
    Status done = LeggiIntestazione(s.fs, name, title, author, album);
    if (done) done = ScriviBrano(s.profile, name, title, author, album);
    if (!done) Skip(report, done);
    s.ui.DoEvents();
  }
  if (const Status written = batch.Commit(); !written) {
    Abandon(report, written, s.profile);
    return false;
  }
  return true;
}

// Phase 2: the song list from the entries whose song file exists; the others go. Whether a
// song file exists is answered by the listing just made (hidden files and directories are not
// song files), which spares a look at the disk for every entry.
void CheckEntries(const IndexServices& s, RebuildReport& report, const ListedSongs& listed) {
  SvuotaElenco();
  ProfileBatch batch(s.profile);
  const std::string names = LeggiChiaveIndice(s.profile, kSezioneBrani, "", "");
  std::string_view rest = names;
  std::string name, title, author, album;
  while (EstraiVoce(rest, name)) {
    if (listed.Has(name)) {
      LeggiBrano(s.profile, name, title, author, album);
      AggiungiAElenco(name, title, author, album);
      if (const Status done = RegistraAlbum(s.profile, album); !done) Skip(report, done);
    } else if (const Status done = EliminaVoceIndice(s.profile, name); !done) {
      Skip(report, done);
    }
    s.ui.DoEvents();
  }
  if (const Status written = batch.Commit(); !written) Abandon(report, written, s.profile);
}

}  // namespace

RebuildReport RicostruisciIndice(const IndexServices& services) {
  RebuildReport report;
  const int pointer = services.ui.MousePointer();
  services.ui.SetMousePointer(vbHourglass);
  ListedSongs listed;
  if (IndexSongFiles(services, report, listed)) CheckEntries(services, report, listed);
  services.ui.SetMousePointer(pointer);
  return report;
}

}  // namespace zelto
