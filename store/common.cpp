#include "store/common.h"

#include "platform/fs/file_system.h"
#include "store/number_text.h"

namespace zelto {

namespace {

constexpr std::size_t kMaxPosition = 32767;
// The longest a pass of AttendiSecondi waits for an event (milliseconds).
constexpr int kPassoAttesaMs = 20;

}  // namespace

FormOrigin CentraForm(float screenWidth, float screenHeight, float formWidth, float formHeight) {
  return FormOrigin{(screenWidth - formWidth) / 2.0f, (screenHeight - formHeight) / 2.0f};
}

void AttendiSecondi(std::int16_t secs, const MonotonicClock& clock, Ui& ui) {
  const double start = RoundHalfEven(clock.Seconds());
  // Each pass waits a little for an event, so the wait leaves the processor idle.
  while (clock.Seconds() - start <= secs) ui.WaitEvents(kPassoAttesaMs);
}

Result<std::int16_t> SostituisciTesto(std::string& text, std::string_view find, std::string_view repl) {
  using R = Result<std::int16_t>;
  if (find.empty()) return R::Of(0);
  std::string out;
  std::size_t from = 0;  // next byte of `text` not yet copied
  std::size_t count = 0;
  auto overflow = [&](std::size_t rest) {
    out.append(text, rest);
    text = std::move(out);
    return R::Fail(kErrOverflow, "Overflow");
  };
  for (std::size_t match; (match = text.find(find, from)) != std::string::npos;) {
    // 1-based position of the match in the text as it stands after the replacements so far.
    const std::size_t position = out.size() + (match - from) + 1;
    if (position > kMaxPosition) return overflow(from);
    out.append(text, from, match - from);
    out.append(repl);
    from = match + find.size();
    if (position + repl.size() > kMaxPosition || count == kMaxPosition) return overflow(from);
    ++count;
  }
  out.append(text, from);
  text = std::move(out);
  return R::Of(static_cast<std::int16_t>(count));
}

std::string AggiungiBackslash(std::string path) {
  if (path.empty() || path.back() != kPathSeparator) path.push_back(kPathSeparator);
  return path;
}

}  // namespace zelto
