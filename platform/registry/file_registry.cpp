/*
 * Answers the registry calls from one in-memory tree per root, each mirrored by a text file. A
 * call that reads or writes turns its handle into a root index and a path, lets Fresh reload the
 * tree if the file's stamp has changed, and then walks the tree by path. Changes are made on a
 * copy, which Save writes to disk before it becomes the tree in memory, so a failed save leaves
 * the old tree in place. Handles hold paths and access bits rather than pointers into a tree; they
 * survive a reload, but their key may be gone when they are next used.
 */
#include "platform/registry/file_registry.h"

#include <cstring>
#include <utility>

#include "platform/registry/registry_store_format.h"
#include "platform/registry/user_directories.h"

namespace zelto {

namespace {

// The position of a root here is also its index in kRootFiles and in roots_, so all three must
// keep the same order and length.
constexpr std::array<HKEY, 3> kRoots = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};
constexpr std::array<const char*, 3> kRootFiles = {"HKEY_CLASSES_ROOT.reg", "HKEY_CURRENT_USER.reg",
                                                   "HKEY_LOCAL_MACHINE.reg"};
// With every bit set, a predefined root passes each access test below.
constexpr std::uint32_t kAllAccess = 0xFFFFFFFFu;
constexpr int kMaxSetAside = 1000;

int RootIndex(HKEY key) {
  for (std::size_t i = 0; i < kRoots.size(); ++i)
    if (kRoots[i] == key) return static_cast<int>(i);
  return -1;
}

bool IsMissing(const Status& s) { return s.code == kErrFileNotFound || s.code == kErrPathNotFound; }

// Folds file system failures into the few codes callers of the registry know; a failure without a
// match becomes ERROR_WRITE_FAULT.
std::int32_t WriteFailureCode(const Status& s) {
  if (s.code == kErrDiskFull) return ERROR_DISK_FULL;
  if (s.code == kErrPermissionDenied || s.code == kErrPathFileAccess) return ERROR_ACCESS_DENIED;
  return ERROR_WRITE_FAULT;
}

}  // namespace

FileRegistry::FileRegistry(FileSystem& fs, std::string directory)
    : fs_(fs), directory_(std::move(directory)) {
  // File names are appended directly to the directory, so it must end with a separator. An empty
  // directory stays empty and leaves the bare file names.
  if (!directory_.empty() && directory_.back() != kPathSeparator) directory_.push_back(kPathSeparator);
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i].file = directory_ + kRootFiles[i];
}

std::string FileRegistry::StoreFileOf(HKEY root) const {
  const int i = RootIndex(root);
  return i < 0 ? std::string() : roots_[static_cast<std::size_t>(i)].file;
}

// A predefined root has no entry in handles_, so its open key is built in `rootScratch`, which
// must live as long as the returned pointer is used. For other handles the pointer leads into
// handles_ and holds until that handle is closed.
const FileRegistry::OpenKey* FileRegistry::Lookup(HKEY key, OpenKey& rootScratch) const {
  const int i = RootIndex(key);
  if (i >= 0) {
    rootScratch = OpenKey{static_cast<std::size_t>(i), {}, kAllAccess};
    return &rootScratch;
  }
  auto it = handles_.find(key);
  return it == handles_.end() ? nullptr : &it->second;
}

// All fields are reset first, so each early return leaves an empty tree with a default stamp.
// After a failed read, a later Fresh that gets a different stamp therefore tries again.
void FileRegistry::Load(Root& root) {
  root.loaded = true;
  root.writable = true;
  root.tree = RegistryKey{};
  root.stamp = FileSystem::Stamp{};
  // The stamp is taken before the bytes are read. If the file changes in between, the recorded
  // stamp is the older one and the next Fresh loads again.
  auto stamp = fs_.StampOf(root.file);
  if (!stamp.ok()) {
    // No file yet is an empty root; a file we cannot even look at must not be overwritten.
    root.writable = IsMissing(stamp.status);
    return;
  }
  if (stamp.value.size < 0) return;  // no store file yet
  auto bytes = fs_.ReadFile(root.file);
  if (!bytes.ok()) {
    root.writable = false;
    return;
  }
  auto parsed = ParseRegistryStore(bytes.value);
  // The parser returns what it could read even when it reports damage, so the tree is taken before
  // the status is looked at.
  root.tree = std::move(parsed.value);
  root.stamp = stamp.value;
  if (parsed.ok()) return;
  // A damaged file keeps what could be read of it. The file itself is set aside, untouched,
  // for the user to inspect, and what was read takes its place. When it cannot be set aside
  // it must not be overwritten: the root is then read-only.
  if (const Status aside = SetAside(root.file); !aside) {
    // Gone already: another instance of the program has set it aside and saves what it read.
    if (aside.code == kErrFileNotFound)
      root.stamp = FileSystem::Stamp{};
    else
      root.writable = false;
    return;
  }
  // The file has just been renamed away. Fresh also falls back to a default stamp when it can get
  // none, so if the save below fails, the recovered tree is not replaced by an empty one.
  root.stamp = FileSystem::Stamp{};
  const RegistryKey recovered = root.tree;
  (void)Save(root, recovered);  // a failure leaves the tree in memory for the next save
}

Status FileRegistry::SetAside(const std::string& file) {
  // Each damaged file gets a name of its own, so an earlier one is never lost.
  for (int n = 1; n <= kMaxSetAside; ++n) {
    const std::string name = file + (n == 1 ? std::string() : "." + std::to_string(n)) + ".damaged";
    Status moved = fs_.Rename(file, name);
    // Only a taken name moves on to the next number; success and all other failures go straight
    // back to Load. This relies on Rename answering kErrFileExists instead of replacing the
    // target.
    if (moved.code != kErrFileExists) return moved;
  }
  return Status::Fail(kErrFileExists, "Too many damaged copies of " + file);
}

// Call this before taking pointers into the tree, since a reload replaces the whole tree and
// leaves earlier pointers dangling.
FileRegistry::Root& FileRegistry::Fresh(std::size_t index) {
  Root& root = roots_[index];
  if (!root.loaded) {
    Load(root);
    return root;
  }
  auto stamp = fs_.StampOf(root.file);
  // A stamp that cannot be read counts as the default one. A root read from a file that has since
  // vanished thus differs from its recorded stamp and is loaded again as empty.
  const FileSystem::Stamp now = stamp.ok() ? stamp.value : FileSystem::Stamp{};
  if (!(now == root.stamp)) Load(root);
  return root;
}

// The tree and stamp in memory change only after the write has succeeded, so callers can return
// its error without undoing anything.
std::int32_t FileRegistry::Save(Root& root, const RegistryKey& newTree) {
  if (!root.writable) return ERROR_ACCESS_DENIED;
  if (Status made = MakeDirectories(fs_, directory_); !made.ok()) return WriteFailureCode(made);
  if (Status written = fs_.WriteFileAtomic(root.file, FormatRegistryStore(newTree)); !written.ok())
    return WriteFailureCode(written);
  root.tree = newTree;
  // The stamp is taken anew after the write; with the old one, Fresh would mistake this save for a
  // change by another instance.
  auto stamp = fs_.StampOf(root.file);
  root.stamp = stamp.ok() ? stamp.value : FileSystem::Stamp{};
  return ERROR_SUCCESS;
}

HKEY FileRegistry::NewHandle(OpenKey key) {
  // Handles count up from 1 and stay below the predefined roots; a number still in use is
  // skipped after the count wraps.
  while (handles_.count(nextHandle_) != 0 || nextHandle_ == 0 || nextHandle_ >= HKEY_CLASSES_ROOT)
    nextHandle_ = (nextHandle_ == 0 || nextHandle_ >= HKEY_CLASSES_ROOT) ? 1 : nextHandle_ + 1;
  // Once 0x7FFFFFFF has been handed out the counter stands at 0x80000000, and the loop above takes
  // it back to 1 on the next call.
  const HKEY handle = nextHandle_++;
  handles_.emplace(handle, std::move(key));
  return handle;
}

// Success means that the parent exists and its root is fresh, not that the target exists. Callers
// look up `target.path` themselves and need no further call to Fresh.
std::int32_t FileRegistry::Target(HKEY key, const std::string& subKey, std::uint32_t access,
                                  std::int32_t badPath, OpenKey& target, std::uint32_t& parentAccess) {
  OpenKey scratch;
  const OpenKey* parent = Lookup(key, scratch);
  if (!parent) return ERROR_INVALID_HANDLE;
  std::vector<std::string> extra = SplitKeyPath(subKey);
  target = OpenKey{parent->root, parent->path, access};
  target.path.insert(target.path.end(), extra.begin(), extra.end());
  parentAccess = parent->access;
  // A path that starts with the separator names no key below `key`.
  if (!subKey.empty() && subKey.front() == '\\') return ERROR_BAD_PATHNAME;
  // The limits apply to the joined path: a parent 510 names deep with three more names makes 513,
  // over the limit of 512, though `subKey` alone would pass.
  if (!IsValidKeyPath(target.path)) return badPath;
  if (!Fresh(parent->root).tree.FindPath(parent->path)) return ERROR_KEY_DELETED;
  return ERROR_SUCCESS;
}

std::int32_t FileRegistry::RegCreateKeyExA(HKEY key, const std::string& subKey, std::uint32_t options,
                                           std::uint32_t access, HKEY* result, std::uint32_t* disposition) {
  if (!result || options != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
  OpenKey target;
  std::uint32_t parentAccess = 0;
  if (const std::int32_t r = Target(key, subKey, access, ERROR_INVALID_PARAMETER, target, parentAccess);
      r != ERROR_SUCCESS)
    return r;
  Root& root = roots_[target.root];
  std::uint32_t what = REG_OPENED_EXISTING_KEY;
  // The parent's right to create is needed only when something is missing; opening an existing key
  // this way does not ask for it.
  if (!root.tree.FindPath(target.path)) {
    if ((parentAccess & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
    RegistryKey changed = root.tree;
    RegistryKey* at = &changed;
    // For the path A, B with only A present, the first round finds A and the second adds B, and
    // one save covers them all. `at` stays valid because only the list below it grows.
    for (const std::string& name : target.path) {
      bool created = false;
      at = &at->SubkeyFor(name, created);
    }
    if (const std::int32_t saved = Save(root, changed); saved != ERROR_SUCCESS) return saved;
    what = REG_CREATED_NEW_KEY;
  }
  *result = NewHandle(std::move(target));
  if (disposition) *disposition = what;
  return ERROR_SUCCESS;
}

std::int32_t FileRegistry::RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                                         HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  OpenKey target;
  std::uint32_t parentAccess = 0;
  // A path beyond the limits is answered here with ERROR_FILE_NOT_FOUND, the same as a missing
  // key, while the create call answers ERROR_INVALID_PARAMETER.
  if (const std::int32_t r = Target(key, subKey, access, ERROR_FILE_NOT_FOUND, target, parentAccess);
      r != ERROR_SUCCESS)
    return r;
  if (!roots_[target.root].tree.FindPath(target.path)) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(std::move(target));
  return ERROR_SUCCESS;
}

std::int32_t FileRegistry::RegSetValueExA(HKEY key, const std::string& valueName, std::uint32_t type,
                                          const std::uint8_t* data, std::uint32_t size) {
  OpenKey scratch;
  const OpenKey* open = Lookup(key, scratch);
  if (!open) return ERROR_INVALID_HANDLE;
  if ((open->access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if ((!data && size > 0) || valueName.size() > kMaxValueNameLength) return ERROR_INVALID_PARAMETER;
  Root& root = Fresh(open->root);
  const RegistryKey* current = root.tree.FindPath(open->path);
  if (!current) return ERROR_KEY_DELETED;
  std::string bytes(size, '\0');
  if (size > 0) std::memcpy(bytes.data(), data, size);
  // An identical value returns before Save, so it costs no write and succeeds even when the root
  // is read-only.
  if (const RegistryValue* old = current->FindValue(valueName);
      old && old->type == type && old->data == bytes)
    return ERROR_SUCCESS;
  RegistryKey changed = root.tree;
  // The path was just found in root.tree and `changed` is a copy of it, so FindPath cannot return
  // null here.
  changed.FindPath(open->path)->SetValue(valueName, type, std::move(bytes));
  return Save(root, changed);
}

std::int32_t FileRegistry::RegQueryValueExA(HKEY key, const std::string& valueName, std::uint32_t* type,
                                            std::uint8_t* data, std::uint32_t* size) {
  OpenKey scratch;
  const OpenKey* open = Lookup(key, scratch);
  if (!open) return ERROR_INVALID_HANDLE;
  if ((open->access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (data && !size) return ERROR_INVALID_PARAMETER;
  Root& root = Fresh(open->root);
  const RegistryKey* current = root.tree.FindPath(open->path);
  if (!current) return ERROR_KEY_DELETED;
  const RegistryValue* value = current->FindValue(valueName);
  if (!value) return ERROR_FILE_NOT_FOUND;
  // The type is stored before the size is checked, so the caller gets it even with
  // ERROR_MORE_DATA.
  if (type) *type = value->type;
  if (!size) return ERROR_SUCCESS;
  const auto needed = static_cast<std::uint32_t>(value->data.size());
  if (!data) {
    *size = needed;
    return ERROR_SUCCESS;
  }
  // With a 4-byte value and a capacity of 2, the buffer stays untouched and `*size` becomes 4 for
  // the next try.
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (needed > 0) std::memcpy(data, value->data.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

std::int32_t FileRegistry::RegCloseKey(HKEY key) {
  // Predefined roots are not in handles_, so closing one succeeds and changes nothing. Closing any
  // other handle twice gives ERROR_INVALID_HANDLE the second time.
  if (RootIndex(key) >= 0) return ERROR_SUCCESS;
  return handles_.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace zelto
