#pragma once
// The four kinds of failure of a KAR import, each with its own message and choices in the
// conversion command: opening the file to convert (Retry or Cancel), writing the ZLT file
// (Retry or Cancel), converting the song (OK only) and copying files (Retry or
// Cancel).

#include <functional>

#include "platform/core/result.h"

namespace zelto {

enum class FailureClass {
  kOpening,     // opening the file in the MIDI reader, reading the tempo map, the division
  kWrite,       // creating the ZLT file, writing its first and header lines, putting it in place
  kConversion,  // everything else of the conversion pass
  kCopy,        // the copies and deletions of the import
};

struct ConversionFailure {
  FailureClass kind = FailureClass::kConversion;
  Status status;  // its code is the error number the message shows
};

enum class FailureAnswer { kRetry, kCancel };

// Asked at every failed step. kRetry performs the step again and the work goes on from there;
// kCancel abandons it. A conversion failure allows no retry: the handler is still told (so
// that the message can be shown) and its answer is not used.
using FailureHandler = std::function<FailureAnswer(const ConversionFailure&)>;

// Whether a failure of this kind may be retried.
inline bool Retryable(FailureClass kind) { return kind != FailureClass::kConversion; }

}  // namespace zelto
