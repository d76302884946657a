#pragma once
// The commands that reach outside the player: the volume control program, brought to the front
// or started, and the two help pages opened in the default browser. Texts are UTF-8.

#include <string>

#include "platform/shell/shell.h"
#include "platform/ui/ui.h"

namespace zelto {

// The volume control programs tried in turn when ZELTO_MIXER names none.
inline constexpr const char* kMixerPredefiniti[] = {"pavucontrol", "pavucontrol-qt"};

// The help pages, appended to the host.
inline constexpr const char* kPaginaHome = "/zelto/e_index.htm";
inline constexpr const char* kPaginaLinks = "/zelto/e_links.htm";
// The setting (section "Opzioni") that names the host of the help pages.
inline constexpr const char* kImpostazioneSitoWeb = "WebHost";

inline constexpr const char* kMsgBrowser = "Can't start the default browser!\r\n(no web browser installed?)";
inline constexpr const char* kTitoloBrowser = "Zelto";

// "An error occured when trying to run the Volume contol (" program ")! ..."
std::string MsgAvvioMixer(const std::string& program);
// "Warning! An error occured trying to activate the Volume Control \"" title "\"! ..."
std::string MsgAttivazioneMixer(const std::string& title);

// The volume control program: `fromEnvironment` (ZELTO_MIXER) when it is not empty, else the
// first of the usual programs found on PATH, else the first of them (whose start then fails
// and is reported by its name).
std::string ProgrammaMixer(const std::string& fromEnvironment, Shell& shell);

// The Volume control command: a running volume control is brought to the front; otherwise it
// is started and comes up in front by itself. Failures are told with the messages above.
void ApriMixer(Shell& shell, Ui& ui, const std::string& program);

// The address of a help page: the host, without a trailing "/", followed by the page.
std::string IndirizzoPagina(const std::string& host, const char* page);

// Opens a help page without waiting for the browser; a browser that cannot be started is told
// with the browser message, when the opener says so (`ui` must outlast that answer).
void ApriPagina(Shell& shell, Ui& ui, const std::string& address);

}  // namespace zelto
