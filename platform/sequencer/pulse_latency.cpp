/*
 * Keeps two atomics current from a PulseAudio client thread, so that reading them never waits for
 * the server. Once the context is ready a timer starts; each tick asks for the list of sink
 * inputs, and the reply stores the delay of the stream matching both name and process. The
 * destructor stops that thread before it frees what the callbacks use.
 */
#include "platform/sequencer/pulse_latency.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <cstring>

namespace zelto {

namespace {

// The stream FluidSynth's driver opens, and how often the server is asked.
constexpr const char* kStreamName = "FluidSynth output";
constexpr pa_usec_t kIntervalMicros = 200000;

}  // namespace

struct PulseLatencyProbe::Loop {
  pa_threaded_mainloop* mainloop = nullptr;
  pa_context* context = nullptr;
  pa_time_event* timer = nullptr;
  std::atomic<std::int64_t>* latency = nullptr;
  std::atomic<bool>* gone = nullptr;
  std::string pid;

  static void OnState(pa_context* context, void* data) {
    auto* self = static_cast<Loop*>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && !self->timer) {
      self->timer = pa_context_rttime_new(context, pa_rtclock_now(), &Loop::OnTimer, self);
    }
    // A timer exists only once the context has been ready, so a connection that never succeeded
    // leaves the flag false.
    if (!PA_CONTEXT_IS_GOOD(state) && self->timer) self->gone->store(true);
  }

  static void OnTimer(pa_mainloop_api* /*api*/, pa_time_event* event, const struct timeval* /*tv*/,
                      void* data) {
    auto* self = static_cast<Loop*>(data);
    if (pa_context_get_state(self->context) != PA_CONTEXT_READY) return;
    if (pa_operation* op = pa_context_get_sink_input_info_list(self->context, &Loop::OnInfo, self)) {
      pa_operation_unref(op);
    }
    // A time event fires once per arming, so polling ends without this restart.
    pa_context_rttime_restart(self->context, event, pa_rtclock_now() + kIntervalMicros);
  }

  static void OnInfo(pa_context* /*context*/, const pa_sink_input_info* info, int eol, void* data) {
    auto* self = static_cast<Loop*>(data);
    if (eol || !info || !info->name || std::strcmp(info->name, kStreamName) != 0) return;
    const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    // Another process may own a stream of the same name; the process id tells them apart.
    if (!pid || self->pid != pid) return;
    // For example, 30000 buffered plus 20000 in the sink stores 50000 microseconds.
    self->latency->store(static_cast<std::int64_t>(info->buffer_usec + info->sink_usec));
  }
};

PulseLatencyProbe::PulseLatencyProbe(const std::string& server) : loop_(std::make_unique<Loop>()) {
  loop_->latency = &latency_;
  loop_->gone = &gone_;
  loop_->pid = std::to_string(::getpid());
  loop_->mainloop = pa_threaded_mainloop_new();
  // Each early return leaves the latency at -1.
  if (!loop_->mainloop) return;
  loop_->context = pa_context_new(pa_threaded_mainloop_get_api(loop_->mainloop), "Zelto Player latency");
  if (!loop_->context) return;
  pa_context_set_state_callback(loop_->context, &Loop::OnState, loop_.get());
  if (pa_context_connect(loop_->context, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                         nullptr) < 0) {
    return;
  }
  pa_threaded_mainloop_start(loop_->mainloop);
}

PulseLatencyProbe::~PulseLatencyProbe() {
  if (!loop_->mainloop) return;
  // Joins the thread, so the frees below need no lock.
  pa_threaded_mainloop_stop(loop_->mainloop);
  if (loop_->timer) pa_threaded_mainloop_get_api(loop_->mainloop)->time_free(loop_->timer);
  if (loop_->context) {
    pa_context_disconnect(loop_->context);
    pa_context_unref(loop_->context);
  }
  pa_threaded_mainloop_free(loop_->mainloop);
}

}  // namespace zelto
