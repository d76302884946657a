/*
 * Keeps parsed INI files in memory and brings them in line with the disk around each access. Reads
 * and writes get their document from Load, which compares stamps and parses again only when they
 * differ. A change goes to Flush at once, or inside a batch just marks the entry dirty until the
 * outermost CommitBatch flushes it. Failed loads and writes drop the entry, so a stale document is
 * not served afterwards.
 */
#include "platform/profile/ini_profile.h"

#include <utility>

namespace zelto {

Result<IniProfile::Cached*> IniProfile::Load(const std::string& file) {
  using R = Result<Cached*>;
  auto it = files_.find(file);
  // A dirty entry must be returned without a look at the disk: a reload would throw away the
  // batch's unwritten changes.
  if (it != files_.end() && batchDepth_ > 0 && (it->second.checked || it->second.dirty))
    return R::Of(&it->second);

  Result<FileSystem::Stamp> stamp = fs_.StampOf(file);
  if (!stamp && (stamp.status.code == kErrFileNotFound || stamp.status.code == kErrPathNotFound))
    stamp = Result<FileSystem::Stamp>::Of(FileSystem::Stamp{});
  if (!stamp) {
    if (it != files_.end()) files_.erase(it);
    return R::Fail(stamp.status);
  }
  if (it != files_.end() && it->second.stamp == stamp.value) {
    it->second.checked = batchDepth_ > 0;
    return R::Of(&it->second);
  }

  Cached c;
  // The stamp was taken before the read. If the file changes in between, the stored stamp is the
  // older one and the next comparison leads to another read.
  c.stamp = stamp.value;
  if (c.stamp.size >= 0) {
    Result<std::string> bytes = fs_.ReadFile(file);
    if (!bytes) {
      if (it != files_.end()) files_.erase(it);
      return R::Fail(bytes.status);
    }
    c.doc.Parse(bytes.value);
  }
  c.checked = batchDepth_ > 0;
  // Entries of an unordered_map keep their address when others are added, so the returned pointer
  // holds until this entry is erased.
  Cached& slot = files_[file];
  slot = std::move(c);
  return R::Of(&slot);
}

// On the failure path the entry is erased, so the reference c is dead when this returns and
// callers must not touch it.
Status IniProfile::Flush(const std::string& file, Cached& c) {
  const Status written = fs_.WriteFileAtomic(file, c.doc.Serialize());
  Result<FileSystem::Stamp> stamp = written ? fs_.StampOf(file) : Result<FileSystem::Stamp>{};
  if (!written || !stamp || stamp.value.size < 0) {
    // What the disk holds is not known for sure: read it again on the next use.
    files_.erase(file);
    return written;
  }
  c.stamp = stamp.value;
  c.dirty = false;
  return Status::Ok();
}

Result<std::string> IniProfile::ReadKey(const std::string& file, const std::string& section,
                                        const std::string& key, const std::string& def) {
  // The default comes back as the read of a value would: without its trailing blanks.
  std::string cut = def.substr(0, IniDocument::kMaxValueChars);
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\t')) cut.pop_back();
  Result<Cached*> c = Load(file);
  if (!c) return {cut, c.status};
  std::string value;
  if (!c.value->doc.Read(section, key, value)) value = cut;
  return Result<std::string>::Of(std::move(value));
}

Result<std::vector<std::string>> IniProfile::ReadKeyList(const std::string& file,
                                                         const std::string& section) {
  Result<Cached*> c = Load(file);
  if (!c) return Result<std::vector<std::string>>::Fail(c.status);
  return Result<std::vector<std::string>>::Of(c.value->doc.KeyNames(section));
}

// The visitor runs on the cached document, so it must not call back into this profile for the same
// file.
Status IniProfile::ReadSection(const std::string& file, const std::string& section, const KeyVisitor& visit) {
  Result<Cached*> c = Load(file);
  if (!c) return c.status;
  c.value->doc.ForEachKey(section, visit);
  return Status::Ok();
}

Status IniProfile::WriteKey(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) {
  const std::string_view text = std::string_view(value).substr(0, value.find('\0'));
  // The document's Write answers false both for an invalid name and for an unchanged line.
  // Checking here first lets the false below mean unchanged, which is a success without a disk
  // write.
  if (!IniDocument::IsValidSectionName(section))
    return Status::Fail(kErrInvalidData, "Not a valid section name: [" + section + "]");
  if (!IniDocument::IsValidKeyName(key)) return Status::Fail(kErrInvalidData, "Not a valid key name: " + key);
  if (!IniDocument::IsValidValue(text))
    return Status::Fail(kErrInvalidData, "A value cannot hold a line break: " + key);
  Result<Cached*> c = Load(file);
  if (!c) return c.status;
  if (!c.value->doc.Write(section, key, text)) return Status::Ok();
  if (batchDepth_ > 0) {
    c.value->dirty = true;
    return Status::Ok();
  }
  return Flush(file, *c.value);
}

Status IniProfile::DeleteKey(const std::string& file, const std::string& section, const std::string& key) {
  Result<Cached*> c = Load(file);
  if (!c) return c.status;
  // Nothing removed means nothing to write, so a missing file is not created.
  if (!c.value->doc.Delete(section, key)) return Status::Ok();
  if (batchDepth_ > 0) {
    c.value->dirty = true;
    return Status::Ok();
  }
  return Flush(file, *c.value);
}

void IniProfile::BeginBatch() { ++batchDepth_; }

Status IniProfile::CommitBatch() {
  if (batchDepth_ == 0) return Status::Ok();
  if (--batchDepth_ > 0) return Status::Ok();
  // Names are copied out first because Flush may erase from files_, which would break the loop
  // above and destroy a name still in use.
  std::vector<std::string> dirty;
  for (auto& [name, c] : files_) {
    c.checked = false;
    if (c.dirty) dirty.push_back(name);
  }
  Status first;
  for (const std::string& name : dirty) {
    const Status s = Flush(name, files_.at(name));
    // A failure does not stop the loop: the remaining files are still written.
    if (!s && first) first = s;
  }
  return first;
}

}  // namespace zelto
