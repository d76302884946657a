// Header rewrites of many songs over one listing of the database directory.
#include "library/header_rewrite.h"

#include "platform/text/ansi.h"
#include "store/settings.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

// Keys are the folded names, values the spelling on disk, so a lookup in any letter case yields
// the name to open.
std::unordered_map<std::string, std::string> Elenca(const FileSystem& fs, const char* pattern) {
  std::unordered_map<std::string, std::string> files;
  for (const std::string& name : fs.List(Config.OpenDir, pattern).value) {
    auto [it, fresh] = files.emplace(AnsiLower(name), name);
    // With "Song.zlt" and "SONG.zlt" both listed, the second insertion fails and blanks the
    // first's value, so neither is picked by chance.
    if (!fresh) it->second.clear();
  }
  return files;
}

}  // namespace

// Both listings are taken once here and `fs` is kept by reference, so it must outlive this object.
RiscritturaIntestazioni::RiscritturaIntestazioni(FileSystem& fs)
    : fs_(fs), zlt_(Elenca(fs, "*.zlt")), bak_(Elenca(fs, "*.bak")) {}

std::string RiscritturaIntestazioni::Trova(const std::unordered_map<std::string, std::string>& files,
                                           const std::string& wanted) {
  const auto it = files.find(AnsiLower(wanted));
  return it == files.end() ? std::string() : it->second;
}

Status RiscritturaIntestazioni::Riscrivi(const std::string& name, const std::string& title,
                                         const std::string& author, const std::string& album) {
  const std::string wanted = name + std::string(kEstensioneZlt);
  const std::string found = Trova(zlt_, wanted);
  // Without a single match the caller's spelling is used, and a failed read returns before any
  // backup is touched.
  const std::string songPath = Config.OpenDir + (found.empty() ? wanted : found);
  auto content = fs_.ReadFile(songPath);
  if (!content.ok()) return content.status;
  // A backup left behind by an interrupted rewrite goes first.
  const std::string backup = Trova(bak_, name + std::string(kEstensioneBak));
  if (!backup.empty()) {
    if (Status deleted = fs_.Delete(Config.OpenDir + backup); !deleted.ok()) return deleted;
    // Keeps the listing in step with the disk: SpostaBrani may rewrite the same song again to
    // restore its album, and must not delete this backup twice.
    bak_.erase(AnsiLower(backup));
  }
  return fs_.WriteFileAtomic(songPath, RiscriviIntestazione(content.value, title, author, album));
}

}  // namespace zelto
