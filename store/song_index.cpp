#include "store/song_index.h"

#include <limits>
#include <utility>

#include "store/index_list.h"
#include "store/settings.h"
#include "store/zlt_format.h"

namespace zelto {

std::vector<SongEntry> gSongs(1);
std::int16_t gSongCount = 0;

std::string PercorsoIndice() { return Config.OpenDir + kFileIndice; }

std::string LeggiChiaveIndice(Profile& profile, const std::string& section, const std::string& key,
                              const std::string& def) {
  if (!key.empty()) return profile.ReadKey(PercorsoIndice(), section, key, def).value;
  // A list that cannot be read is an empty list, as for a missing file or section.
  const Result<std::vector<std::string>> names = profile.ReadKeyList(PercorsoIndice(), section);
  std::size_t total = 0;
  for (const std::string& n : names.value) total += n.size() + 1;
  std::string list;
  list.reserve(total);
  for (const std::string& n : names.value) {
    list += n;
    list += '\0';
  }
  return list;
}

Status ScriviChiaveIndice(Profile& profile, const std::string& section, const std::string& key,
                          const std::string& value) {
  if (value.empty()) return profile.DeleteKey(PercorsoIndice(), section, key);
  return profile.WriteKey(PercorsoIndice(), section, key, value);
}

bool EstraiVoce(std::string_view& list, std::string& item) {
  if (list.empty() || list.front() == '\0') {
    item.clear();
    return false;
  }
  const std::size_t nul = list.find('\0');
  if (nul == std::string_view::npos) {
    item.assign(list);
    list = {};
  } else {
    item.assign(list.substr(0, nul));
    list.remove_prefix(nul + 1);
  }
  return true;
}

bool EstraiVoce(std::string& list, std::string& item) {
  std::string_view rest = list;
  if (!EstraiVoce(rest, item)) return false;
  list.erase(0, list.size() - rest.size());
  return true;
}

void LeggiBrano(Profile& profile, const std::string& name, std::string& title, std::string& author,
                std::string& album) {
  SplitSongValue(LeggiChiaveIndice(profile, kSezioneBrani, name, ""), title, author, album);
}

void SplitSongValue(std::string_view value, std::string& title, std::string& author, std::string& album) {
  title.clear();
  author.clear();
  album.clear();
  if (value.empty()) return;
  const std::size_t first = value.find('|');
  if (first == std::string::npos) {
    // Only an index edited by hand lacks the separators: the text is the title, no album.
    title = value;
    album = std::string(kNessunAlbum);
    return;
  }
  title = value.substr(0, first);
  const std::size_t second = value.find('|', first + 1);
  if (second == std::string::npos) {
    author = value.substr(first + 1);
    album = std::string(kNessunAlbum);
    return;
  }
  author = value.substr(first + 1, second - first - 1);
  album = value.substr(second + 1);
}

std::string TestoVoce(std::string_view text) {
  std::string out = SenzaFineRiga(text);
  for (char& c : out)
    if (c == '|') c = kSostitutoSeparatore;
  return out;
}

Status RegistraAlbum(Profile& profile, const std::string& album, AlbumsWritten* written) {
  if (written != nullptr && written->contains(album)) return Status::Ok();
  const Status s = ScriviChiaveIndice(profile, kSezioneAlbum, SenzaFineRiga(album), kValoreAlbum);
  if (s.ok() && written != nullptr) written->insert(album);
  // A name that cannot be a key (an empty album, blanks around it, "=") has no key to write;
  // its songs keep their album in their own entries.
  return s.code == kErrInvalidData ? Status::Ok() : s;
}

Status ScriviBrano(Profile& profile, const std::string& name, const std::string& title,
                   const std::string& author, const std::string& album, AlbumsWritten* written) {
  ProfileBatch batch(profile);
  // Everything after the second "|" is the album, so the album needs no stand-in.
  const Status entry = ScriviChiaveIndice(
      profile, kSezioneBrani, name, TestoVoce(title) + "|" + TestoVoce(author) + "|" + SenzaFineRiga(album));
  if (!entry) return entry;
  if (album != kNessunAlbum) (void)RegistraAlbum(profile, album, written);
  return batch.Commit();
}

Status EliminaVoceIndice(Profile& profile, const std::string& name) {
  return ScriviChiaveIndice(profile, kSezioneBrani, name, "");
}

void SvuotaElenco() {
  gSongCount = 0;
  gSongs.assign(1, SongEntry{});
}

bool AggiungiAElenco(std::string name, std::string title, std::string author, std::string album) {
  if (gSongCount == std::numeric_limits<std::int16_t>::max()) return false;
  ++gSongCount;
  gSongs.resize(static_cast<std::size_t>(gSongCount) + 1);
  gSongs[static_cast<std::size_t>(gSongCount)] = {std::move(name), std::move(title), std::move(author),
                                                  std::move(album)};
  return true;
}

void RiempiElencoDaIndice(Profile& profile) {
  // The names with their values in one pass over one state of the file, as the list of names
  // and a read of each would give them, without looking each name up again.
  std::string title, author, album;
  (void)profile.ReadSection(PercorsoIndice(), kSezioneBrani,
                            [&](std::string_view name, std::string_view value) {
                              SplitSongValue(value, title, author, album);
                              // Past the 16-bit count no further song can be listed; the index keeps them
                              // all.
                              AggiungiAElenco(std::string(name), title, author, album);
                            });
}

}  // namespace zelto
