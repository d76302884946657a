/*
 * Builds the volume control and help page commands on top of Shell, which does the launching, and
 * Ui, which shows the error messages. ProgrammaMixer picks a program name, and ApriMixer uses such
 * a name both to look for a running copy and to start one. ApriPagina takes a ready address, of
 * the kind IndirizzoPagina composes.
 */
#include "player/outside_programs.h"

#include "store/app_titles.h"

namespace zelto {

std::string MsgAvvioMixer(const std::string& program) {
  return "An error occured when trying to run the Volume contol (" + program +
         ")! If the program is stored in a different directory or has a different name correct the problem "
         "and retry, or run volume Control manually.";
}

std::string MsgAttivazioneMixer(const std::string& title) {
  return "Warning! An error occured trying to activate the Volume Control \"" + title +
         "\"! Maybe the program has a different title, so you should run volume Control manually.";
}

std::string ProgrammaMixer(const std::string& fromEnvironment, Shell& shell) {
  if (!fromEnvironment.empty()) return fromEnvironment;
  for (const char* candidate : kMixerPredefiniti) {
    // The bare candidate name is returned, not what FindProgram answered.
    if (!shell.FindProgram(candidate).empty()) return candidate;
  }
  return kMixerPredefiniti[0];
}

void ApriMixer(Shell& shell, Ui& ui, const std::string& program) {
  const std::string title(kTitoloMessaggi);
  if (shell.IsRunning(program)) {
    if (!shell.Activate(program).ok()) ui.MsgBox(MsgAttivazioneMixer(program), vbExclamation, title);
    return;
  }
  // A program just started has not made its window yet; it comes up in front by itself.
  if (!shell.Start(program, {}).ok()) ui.MsgBox(MsgAvvioMixer(program), vbExclamation, title);
}

std::string IndirizzoPagina(const std::string& host, const char* page) {
  // Every trailing "/" goes, since the page constants start with one.
  std::string address = host;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + page;
}

void ApriPagina(Shell& shell, Ui& ui, const std::string& address) {
  // Shared by a failure returned at once and one reported through the callback; it holds ui by
  // reference.
  const auto tell = [&ui](const Status&) { ui.MsgBox(kMsgBrowser, vbCritical, kTitoloBrowser); };
  const Status started = shell.OpenUrl(address, tell);
  if (!started.ok()) tell(started);
}

}  // namespace zelto
