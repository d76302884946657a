#pragma once
// The benchmark's own PulseAudio server (scripts/audio-server, one null sink): started by the
// constructor, stopped when the object goes, and stopped too when the benchmark is interrupted
// (Ctrl+C, SIGTERM as a timeout sends it, SIGHUP), so that no run leaves a server behind.

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/support/bench_support.h"

namespace zelto::bench {

class AudioServer {
 public:
  // `script` is scripts/audio-server; `dir` its runtime directory, made when missing.
  AudioServer(const std::string& script, const std::string& dir)
      : script_(script), dir_(dir), pidFile_(dir + "/server.pid") {
    // Known before the server starts: an interruption meanwhile still finds its pid file.
    Interruption::StopServerOf(pidFile_);
    if (FILE* out = ::popen((Quoted(script_) + " start " + Quoted(dir_)).c_str(), "r")) {
      char line[512];
      while (std::fgets(line, sizeof line, out)) address_ += line;
      if (::pclose(out) != 0) address_.clear();
    }
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
  }

  ~AudioServer() {
    if (std::system((Quoted(script_) + " stop " + Quoted(dir_)).c_str()) != 0)
      std::fprintf(stderr, "the audio server in %s did not stop\n", dir_.c_str());
    Interruption::Forget(pidFile_);
  }

  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  // The server's address (unix:DIR/native), or "" when it did not start.
  const std::string& address() const { return address_; }
  // The server's process id, for a benchmark that measures its processor time; 0 when it did
  // not start.
  pid_t pid() const {
    pid_t pid = 0;
    if (!address_.empty()) std::ifstream(pidFile_) >> pid;
    return pid;
  }

 private:
  // One argument for the shell, whatever the path holds.
  static std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }

  std::string script_;
  std::string dir_;
  std::string pidFile_;
  std::string address_;
};

}  // namespace zelto::bench
