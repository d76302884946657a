#pragma once
// The registry as the program uses it: predefined roots, keys reached by paths of names joined
// by "\", and named values of a numbered type holding bytes. The five calls keep the classic
// contract (result codes, handles, the size query without a buffer) so that the wrappers above
// them behave as they always have. Key and value names match without regard to letter case.

#include <cstdint>
#include <string>

namespace zelto {

// A key handle: one of the predefined roots or a handle returned by an open or create call.
using HKEY = std::uint32_t;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// Value types. Every 32-bit number is storable; the program itself writes 1 and 4.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;

// Access rights of a handle. Reading values needs KEY_QUERY_VALUE, writing them KEY_SET_VALUE,
// creating a key below an open one KEY_CREATE_SUB_KEY.
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x01;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x02;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x04;
inline constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x08;
inline constexpr std::uint32_t KEY_NOTIFY = 0x10;
inline constexpr std::uint32_t KEY_CREATE_LINK = 0x20;

// Key creation options and what a create call did.
inline constexpr std::uint32_t REG_OPTION_NON_VOLATILE = 0;
inline constexpr std::uint32_t REG_CREATED_NEW_KEY = 1;
inline constexpr std::uint32_t REG_OPENED_EXISTING_KEY = 2;

// Result codes of the calls.
inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;  // no such key or value
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;   // right missing, or the store cannot be written
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_WRITE_FAULT = 29;
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::int32_t ERROR_DISK_FULL = 112;
inline constexpr std::int32_t ERROR_BAD_PATHNAME = 161;  // a key path that starts with "\"
inline constexpr std::int32_t ERROR_MORE_DATA = 234;     // the buffer is smaller than the value
inline constexpr std::int32_t ERROR_KEY_DELETED = 1018;

// Limits of names and depth.
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxKeyDepth = 512;
inline constexpr std::size_t kMaxValueNameLength = 16383;

class Registry {
 public:
  virtual ~Registry() = default;

  // Opens `subKey` below `key`, creating every missing key of the path. `*result` receives a
  // new handle; `disposition` (may be null) tells whether the last key was new. Only
  // REG_OPTION_NON_VOLATILE is supported as `options`.
  virtual std::int32_t RegCreateKeyExA(HKEY key, const std::string& subKey, std::uint32_t options,
                                       std::uint32_t access, HKEY* result, std::uint32_t* disposition) = 0;

  // Opens an existing key; an empty `subKey` opens `key` itself again. For both calls a
  // `subKey` that starts with "\" is ERROR_BAD_PATHNAME.
  virtual std::int32_t RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                                     HKEY* result) = 0;

  // Stores `size` bytes of `data` as the value `valueName` (empty: the key's default value)
  // with `type`; an existing value of that name is replaced.
  virtual std::int32_t RegSetValueExA(HKEY key, const std::string& valueName, std::uint32_t type,
                                      const std::uint8_t* data, std::uint32_t size) = 0;

  // Reads a value. `type` (may be null) receives its type. With `data` null, `*size` receives
  // the byte count of the value. With a buffer, `*size` is its capacity on entry and the byte
  // count copied on return; a buffer too small gives ERROR_MORE_DATA with `*size` set to the
  // byte count needed.
  virtual std::int32_t RegQueryValueExA(HKEY key, const std::string& valueName, std::uint32_t* type,
                                        std::uint8_t* data, std::uint32_t* size) = 0;

  virtual std::int32_t RegCloseKey(HKEY key) = 0;
};

}  // namespace zelto
