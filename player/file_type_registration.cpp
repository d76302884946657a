/*
 * Registers the song type once: RegistrazioneNecessaria judges the current default value of
 * ".zlt", and RegistraTipoFile writes the keys, then their values, then the win.ini entry. Results
 * of the writes are ignored, so one failure does not hold back the rest.
 */
#include "player/file_type_registration.h"

#include <variant>

namespace zelto {
namespace {

constexpr const char* kChiaveTipo = "SOFTWARE\\Classes\\ZLTfile";
constexpr const char* kChiaveShell = "SOFTWARE\\Classes\\ZLTfile\\Shell";
constexpr const char* kChiaveOpen = "SOFTWARE\\Classes\\ZLTfile\\Shell\\open";
constexpr const char* kChiaveComando = "SOFTWARE\\Classes\\ZLTfile\\Shell\\open\\command";
constexpr const char* kChiaveIcona = "SOFTWARE\\Classes\\ZLTfile\\DefaultIcon";
constexpr const char* kChiaveEstensioni = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Extensions";

// A text as stored, without the terminating NULs it may have been written with.
std::string SenzaNul(std::string text) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

bool RegistrazioneNecessaria(const ValoreRegistro& answer) {
  const std::string* text = std::get_if<std::string>(&answer);
  if (text == nullptr) return false;  // a number: something else owns the key
  if (*text == kValoreNullo) return true;
  // A text made only of NULs counts as empty, so the registration still runs for it.
  return SenzaNul(*text).empty();
}

void RegistraTipoFile(Registry& reg, Profile& profile, const std::string& winIniPath,
                      const std::string& programPath) {
  // Must precede the writes, since the next one stores the very value tested here. Later runs then
  // stop at this line, even when the program path has changed.
  if (!RegistrazioneNecessaria(LeggiValoreRegistro(reg, HKEY_LOCAL_MACHINE, kChiaveEstensione, ""))) return;
  const HKEY hklm = HKEY_LOCAL_MACHINE;
  (void)CreaChiaveRegistro(reg, hklm, kChiaveEstensione);
  ScriviValoreRegistro(reg, hklm, kChiaveEstensione, "", std::string(kTipoFileZlt), kTipoTesto);
  // Parents come before children, and the keys exist before values are written into them.
  for (const char* key : {kChiaveTipo, kChiaveShell, kChiaveOpen, kChiaveComando, kChiaveIcona})
    (void)CreaChiaveRegistro(reg, hklm, key);
  ScriviValoreRegistro(reg, hklm, kChiaveTipo, "", std::string("Zelto Karaoke"), kTipoTesto);
  ScriviValoreRegistro(reg, hklm, kChiaveTipo, "EditFlags", std::int32_t{0}, kTipoNumero);
  ScriviValoreRegistro(reg, hklm, kChiaveTipo, "AlwaysShowExt", std::string(), kTipoTesto);
  // The song's path arrives in double quotes, so a path with blanks stays one argument.
  ScriviValoreRegistro(reg, hklm, kChiaveComando, "", programPath + " \"%1\"", kTipoTesto);
  ScriviValoreRegistro(reg, hklm, kChiaveIcona, "", programPath, kTipoTesto);
  // In these Extensions entries the caret stands for the file's name without its extension. The
  // same text serves the registry, under ".zlt", and win.ini, under "zlt" without the dot.
  const std::string extension = programPath + " ^.zlt";
  ScriviValoreRegistro(reg, hklm, kChiaveEstensioni, ".zlt", extension, kTipoTesto);
  if (!winIniPath.empty()) (void)profile.WriteKey(winIniPath, "Extensions", "zlt", extension);
}

}  // namespace zelto
