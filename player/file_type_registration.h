#pragma once
// The registration of the song file type: the keys and values that make the desktop's file
// associations open a ZLT file with the player, in the machine root of the registry store, and
// the "zlt" entry of the "Extensions" section of "win.ini". Texts are Windows-1252 bytes; the
// program path is the operating system's bytes.

#include <string>

#include "platform/profile/profile.h"
#include "platform/registry/registry.h"
#include "store/registry_wrappers.h"

namespace zelto {

inline constexpr const char* kChiaveEstensione = "SOFTWARE\\Classes\\.zlt";
inline constexpr const char* kTipoFileZlt = "ZLTfile";
inline constexpr const char* kFileWinIni = "win.ini";

// Whether the registration runs, from what the read of the default value of ".zlt" answered:
// it does for a missing key or value and for an empty text; a type already registered by the
// player ("ZLTfile") or by another program keeps what it has.
bool RegistrazioneNecessaria(const ValoreRegistro& answer);

// Reads the guard and, when it allows, writes the registration. `programPath` is the path of
// the running program, `winIniPath` the full path of "win.ini" (empty: no profile write).
// Nothing that fails is reported or stops the caller.
void RegistraTipoFile(Registry& reg, Profile& profile, const std::string& winIniPath,
                      const std::string& programPath);

}  // namespace zelto
