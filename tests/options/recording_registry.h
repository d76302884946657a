/*
 * Keeps a path for each key handle when a key is created or opened, and looks it up when a value
 * is set under that handle. The calls themselves still go to FileRegistry, whose result is
 * returned unchanged.
 */
#pragma once
// A registry in a temporary store that also records every value written: the key path it was
// written under, its name and its text (without trailing NULs), in order.

#include <map>
#include <string>
#include <vector>

#include "platform/registry/file_registry.h"

namespace zelto::test {

struct WrittenValue {
  std::string key;  // the path below the root
  std::string name;
  std::string text;
  // Lets tests compare whole lists of writes.
  bool operator==(const WrittenValue&) const = default;
};

class RecordingRegistry : public FileRegistry {
 public:
  using FileRegistry::FileRegistry;
  std::vector<WrittenValue> writes;

  std::int32_t RegCreateKeyExA(HKEY key, const std::string& subKey, std::uint32_t options,
                               std::uint32_t access, HKEY* result, std::uint32_t* disposition) override {
    const std::int32_t r = FileRegistry::RegCreateKeyExA(key, subKey, options, access, result, disposition);
    // Remembered only on success, when the handle is valid; a handle used again gets its new path.
    if (r == ERROR_SUCCESS) paths_[*result] = Join(key, subKey);
    return r;
  }
  std::int32_t RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                             HKEY* result) override {
    const std::int32_t r = FileRegistry::RegOpenKeyExA(key, subKey, access, result);
    if (r == ERROR_SUCCESS) paths_[*result] = Join(key, subKey);
    return r;
  }
  std::int32_t RegSetValueExA(HKEY key, const std::string& valueName, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) override {
    // Built from the size, as the data need not end in a NUL.
    std::string text(reinterpret_cast<const char*>(data), size);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    // Recorded before the real write, so writes that then fail are listed too.
    writes.push_back({paths_[key], valueName, text});
    return FileRegistry::RegSetValueExA(key, valueName, type, data, size);
  }

 private:
  // A handle without a known path, such as a root, adds nothing: paths start below it.
  std::string Join(HKEY key, const std::string& subKey) {
    const auto known = paths_.find(key);
    if (known == paths_.end() || known->second.empty()) return subKey;
    return subKey.empty() ? known->second : known->second + "\\" + subKey;
  }
  std::map<HKEY, std::string> paths_;
};

}  // namespace zelto::test
