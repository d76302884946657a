#pragma once
// The program's only road to the registry: create a key, write and read one value, each
// opening and closing its key within the call. No registry failure reaches the caller: a
// create answers false, a write does nothing, a read answers the text "#NULL#".

#include <cstdint>
#include <string>
#include <variant>

#include "platform/registry/registry.h"

namespace zelto {

// A value read or to be written: a text (Windows-1252 bytes) or a 32-bit number.
using ValoreRegistro = std::variant<std::string, std::int32_t>;

// What a read answers when nothing could be read.
inline constexpr const char* kValoreNullo = "#NULL#";

// Kinds of value the wrappers write.
inline constexpr std::uint32_t kTipoTesto = 1;   // text (REG_SZ)
inline constexpr std::uint32_t kTipoNumero = 4;  // 32-bit number (REG_DWORD)

// Access asked for by every open and create: query and set values, create and enumerate
// subkeys, notify, create link.
inline constexpr std::uint32_t kAccessoChiave = 0x3F;

// The value as text: a number becomes its decimal text.
std::string TestoDi(const ValoreRegistro& value);

// True when the key now exists (created or already there).
bool CreaChiaveRegistro(Registry& reg, HKEY hive, const std::string& keyPath);

// Writes a value of kind 1 or 4, creating its key when needed; true when it was stored. Failures
// are silent: a caller that must tell the user looks at the answer.
bool ScriviValoreRegistro(Registry& reg, HKEY hive, const std::string& keyPath, const std::string& valueName,
                          const ValoreRegistro& value, std::uint32_t kind);

// The text or number stored, or the text "#NULL#" for a missing key or value, a value of any
// other type or a failed read.
ValoreRegistro LeggiValoreRegistro(Registry& reg, HKEY hive, const std::string& keyPath,
                                   const std::string& valueName);

// Sets a value on an open key. Kind 1 stores the text without a terminating NUL, kind 4 the
// number's 4 bytes; any other kind writes nothing and answers 0. A value of kind 4 that is a
// text not reading as a whole number writes nothing and answers ERROR_INVALID_PARAMETER.
std::int32_t ImpostaValoreChiave(Registry& reg, HKEY key, const std::string& valueName, std::uint32_t kind,
                                 const ValoreRegistro& value);

// Reads a value of an open key into `value`: 0 on success, the registry's error code, or -1 for
// a value of a type other than 1 and 4 (not read). A text keeps the terminating NUL it was
// stored with.
std::int32_t InterrogaValoreChiave(Registry& reg, HKEY key, const std::string& valueName,
                                   ValoreRegistro& value);

}  // namespace zelto
