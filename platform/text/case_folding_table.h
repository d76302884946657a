#pragma once
// The Unicode simple case folding as runs of characters that fold by one offset, written by
// scripts/gen-case-folding into case_folding_table.cpp.

#include <cstddef>
#include <cstdint>

namespace zelto {

// Characters `first`, `first` + `stride`, ... (`count` of them) fold to themselves + `offset`.
struct CaseFoldRun {
  char32_t first;
  std::uint16_t count;
  std::uint8_t stride;
  std::int32_t offset;
};

// Sorted by `first`; no run's characters lie among another run's.
extern const CaseFoldRun kCaseFoldRuns[];
extern const std::size_t kCaseFoldRunCount;

}  // namespace zelto
