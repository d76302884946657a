#pragma once
// A Registry in front of another that writes one line per call that reaches a key into a log:
// "open ROOT\path", "create ROOT\path", "set ROOT\path[name]", "query ROOT\path[name]". A hook
// may add what the test wants to know at that moment.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/registry/registry.h"

namespace zelto::test {

class RecordingRegistry : public Registry {
 public:
  RecordingRegistry(Registry& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}

  // Appended to every line (for instance whether a window is on screen then).
  std::function<std::string()> note;

  std::int32_t RegCreateKeyExA(HKEY key, const std::string& subKey, std::uint32_t options,
                               std::uint32_t access, HKEY* result, std::uint32_t* disposition) override {
    const std::int32_t r = inner_.RegCreateKeyExA(key, subKey, options, access, result, disposition);
    const std::string path = Join(key, subKey);
    if (r == ERROR_SUCCESS) paths_[*result] = path;
    Log("create " + path);
    return r;
  }
  std::int32_t RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                             HKEY* result) override {
    const std::int32_t r = inner_.RegOpenKeyExA(key, subKey, access, result);
    const std::string path = Join(key, subKey);
    if (r == ERROR_SUCCESS) paths_[*result] = path;
    Log("open " + path);
    return r;
  }
  std::int32_t RegSetValueExA(HKEY key, const std::string& valueName, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) override {
    Log("set " + PathOf(key) + "[" + valueName + "]");
    return inner_.RegSetValueExA(key, valueName, type, data, size);
  }
  std::int32_t RegQueryValueExA(HKEY key, const std::string& valueName, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* size) override {
    if (data != nullptr || size == nullptr || *size == 0) Log("query " + PathOf(key) + "[" + valueName + "]");
    return inner_.RegQueryValueExA(key, valueName, type, data, size);
  }
  std::int32_t RegCloseKey(HKEY key) override {
    paths_.erase(key);
    return inner_.RegCloseKey(key);
  }

 private:
  static std::string RootName(HKEY key) {
    switch (key) {
      case HKEY_CLASSES_ROOT:
        return "HKCR";
      case HKEY_CURRENT_USER:
        return "HKCU";
      case HKEY_LOCAL_MACHINE:
        return "HKLM";
      default:
        return "";
    }
  }
  std::string PathOf(HKEY key) const {
    const auto found = paths_.find(key);
    return found != paths_.end() ? found->second : RootName(key);
  }
  std::string Join(HKEY key, const std::string& subKey) const {
    const std::string base = PathOf(key);
    return subKey.empty() ? base : base + "\\" + subKey;
  }
  void Log(std::string line) {
    if (note) line += note();
    log_.push_back(std::move(line));
  }

  Registry& inner_;
  std::vector<std::string>& log_;
  std::map<HKEY, std::string> paths_;
};

}  // namespace zelto::test
