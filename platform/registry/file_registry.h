#pragma once
// The registry of the user, kept in files: one store file per root in a directory of the
// user's configuration. A root's file is read when the root is first used and read again
// whenever it changed on disk (another instance of the program saved it); every change is
// saved at once and atomically, so the file always holds a whole tree. A store file that is
// damaged keeps every key and value that can be read: the file is set aside under a name of
// its own ("<file>.damaged", then "<file>.2.damaged", ...; an earlier copy is never replaced)
// and what was read is saved in its place.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/file_system.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_tree.h"

namespace zelto {

class FileRegistry : public Registry {
 public:
  // `directory` holds the store files; it is created (with its missing parents) on the first
  // save.
  FileRegistry(FileSystem& fs, std::string directory);

  std::int32_t RegCreateKeyExA(HKEY key, const std::string& subKey, std::uint32_t options,
                               std::uint32_t access, HKEY* result, std::uint32_t* disposition) override;
  std::int32_t RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                             HKEY* result) override;
  std::int32_t RegSetValueExA(HKEY key, const std::string& valueName, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) override;
  std::int32_t RegQueryValueExA(HKEY key, const std::string& valueName, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* size) override;
  std::int32_t RegCloseKey(HKEY key) override;

  // The store file of a predefined root ("" for any other handle).
  std::string StoreFileOf(HKEY root) const;

  // Number of handles open now (for tests of handle hygiene).
  std::size_t OpenHandleCount() const { return handles_.size(); }

 private:
  struct Root {
    std::string file;
    RegistryKey tree;
    bool loaded = false;
    bool writable = true;  // false when the file exists but could not be read or set aside
    FileSystem::Stamp stamp;
  };
  struct OpenKey {
    std::size_t root = 0;
    std::vector<std::string> path;
    std::uint32_t access = 0;
  };

  // The open key of a handle (roots included); null for an unknown handle.
  const OpenKey* Lookup(HKEY key, OpenKey& rootScratch) const;
  // The key `subKey` names below the open key `key`, asked with `access`; `badPath` is the
  // answer for a path beyond the limits. Checks that the parent key still exists.
  std::int32_t Target(HKEY key, const std::string& subKey, std::uint32_t access, std::int32_t badPath,
                      OpenKey& target, std::uint32_t& parentAccess);
  Root& Fresh(std::size_t root);
  void Load(Root& root);
  Status SetAside(const std::string& file);
  std::int32_t Save(Root& root, const RegistryKey& newTree);
  HKEY NewHandle(OpenKey key);

  FileSystem& fs_;
  std::string directory_;
  std::array<Root, 3> roots_;
  std::map<HKEY, OpenKey> handles_;
  HKEY nextHandle_ = 1;
};

}  // namespace zelto
