/*
 * Stores and fetches single registry values as a text or a 32-bit number. The functions that take
 * a key path open the key, hand the open handle to ImpostaValoreChiave or InterrogaValoreChiave,
 * and close it before answering. Those two handle the byte layout and return registry codes, which
 * their callers reduce to a bool or to the "#NULL#" text.
 */
#include "store/registry_wrappers.h"

#include <algorithm>
#include <array>

#include "store/number_text.h"

namespace zelto {

std::string TestoDi(const ValoreRegistro& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

bool CreaChiaveRegistro(Registry& reg, HKEY hive, const std::string& keyPath) {
  HKEY key = 0;
  std::uint32_t disposition = 0;
  if (reg.RegCreateKeyExA(hive, keyPath, REG_OPTION_NON_VOLATILE, kAccessoChiave, &key, &disposition) !=
      ERROR_SUCCESS)
    return false;
  // Only the key's existence matters, so the handle is released at once; a writer opens the key
  // again.
  reg.RegCloseKey(key);
  return true;
}

bool ScriviValoreRegistro(Registry& reg, HKEY hive, const std::string& keyPath, const std::string& valueName,
                          const ValoreRegistro& value, std::uint32_t kind) {
  HKEY key = 0;
  // The key is created only after a failed open, then opened a second time because
  // CreaChiaveRegistro keeps no handle.
  if (reg.RegOpenKeyExA(hive, keyPath, kAccessoChiave, &key) != ERROR_SUCCESS) {
    if (!CreaChiaveRegistro(reg, hive, keyPath)) return false;
    if (reg.RegOpenKeyExA(hive, keyPath, kAccessoChiave, &key) != ERROR_SUCCESS) return false;
  }
  // The outcome is kept in a variable so that the key is closed on success and failure alike.
  const bool stored = ImpostaValoreChiave(reg, key, valueName, kind, value) == ERROR_SUCCESS;
  reg.RegCloseKey(key);
  return stored;
}

ValoreRegistro LeggiValoreRegistro(Registry& reg, HKEY hive, const std::string& keyPath,
                                   const std::string& valueName) {
  HKEY key = 0;
  if (reg.RegOpenKeyExA(hive, keyPath, kAccessoChiave, &key) != ERROR_SUCCESS)
    return std::string(kValoreNullo);
  ValoreRegistro value = std::string();
  const std::int32_t answer = InterrogaValoreChiave(reg, key, valueName, value);
  reg.RegCloseKey(key);
  // A stored text that is itself "#NULL#" looks the same to the caller as a missing value.
  if (answer == ERROR_SUCCESS) return value;
  return std::string(kValoreNullo);
}

std::int32_t ImpostaValoreChiave(Registry& reg, HKEY key, const std::string& valueName, std::uint32_t kind,
                                 const ValoreRegistro& value) {
  if (kind == kTipoTesto) {
    // A number written as kind 1 is stored as its decimal digits.
    const std::string text = TestoDi(value);
    return reg.RegSetValueExA(key, valueName, REG_SZ, reinterpret_cast<const std::uint8_t*>(text.data()),
                              static_cast<std::uint32_t>(text.size()));
  }
  if (kind == kTipoNumero) {
    std::int32_t number = 0;
    if (const auto* n = std::get_if<std::int32_t>(&value)) {
      number = *n;
    } else if (auto parsed = ParseWholeNumber32(std::get<std::string>(value))) {
      number = *parsed;
    } else {
      return ERROR_INVALID_PARAMETER;
    }
    // The bytes go out lowest first whatever the machine's own order: 258 becomes 02 01 00 00. The
    // unsigned type keeps the shifts well defined for negative numbers.
    const auto bits = static_cast<std::uint32_t>(number);
    const std::array<std::uint8_t, 4> bytes = {
        static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    return reg.RegSetValueExA(key, valueName, REG_DWORD, bytes.data(), 4);
  }
  return ERROR_SUCCESS;
}

std::int32_t InterrogaValoreChiave(Registry& reg, HKEY key, const std::string& valueName,
                                   ValoreRegistro& value) {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // The first query passes no buffer and only learns the type and size, which choose the branch
  // and the buffer length below.
  if (const std::int32_t sized = reg.RegQueryValueExA(key, valueName, &type, nullptr, &size);
      sized != ERROR_SUCCESS)
    return sized;
  if (type == REG_SZ) {
    std::string buffer(size, '\0');
    std::uint32_t got = size;
    const std::int32_t read =
        reg.RegQueryValueExA(key, valueName, nullptr, reinterpret_cast<std::uint8_t*>(buffer.data()), &got);
    if (read != ERROR_SUCCESS) {
      value = std::string();
      return read;
    }
    // The second query may report another length, so the text is cut to what was read and never
    // extended past the buffer.
    buffer.resize(std::min<std::size_t>(got, buffer.size()));
    value = std::move(buffer);
    return ERROR_SUCCESS;
  }
  if (type == REG_DWORD) {
    std::array<std::uint8_t, 4> bytes{};
    std::uint32_t got = 4;
    const std::int32_t read = reg.RegQueryValueExA(key, valueName, nullptr, bytes.data(), &got);
    if (read != ERROR_SUCCESS) return read;
    // Reverses the byte order used for writing; FF FF FF FF comes back as -1.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    value = static_cast<std::int32_t>(bits);
    return ERROR_SUCCESS;
  }
  // `value` is left as the caller passed it.
  return -1;
}

}  // namespace zelto
