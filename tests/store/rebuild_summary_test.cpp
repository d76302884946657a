// What the Update index command says at the end of a rebuild.
#include "store/rebuild_summary.h"

#include <gtest/gtest.h>

#include <string>

namespace zelto {
namespace {

// Keeps skipped equal to the number of entries in skips and numbers the files from 1, so the tests
// can predict each line of the message.
RebuildReport Skipping(int count) {
  RebuildReport report;
  for (int i = 1; i <= count; ++i) {
    report.skips.push_back(Status::Fail(kErrInvalidData, "file" + std::to_string(i) + ".zlt: why"));
    ++report.skipped;
  }
  return report;
}

TEST(EsitoAggiornamentoTest, SongFilesLeftOutAreNamedInsteadOfPlainSuccess) {
  // At most ten files are named. With eleven skipped, file1 to file10 are listed and the last line
  // counts the remaining one. Style 64 is the information icon, 48 the warning.
  std::string eleven = kAggiornaSaltati;
  for (int i = 1; i <= 10; ++i) eleven += "\r\nfile" + std::to_string(i) + ".zlt: why";
  const struct {
    const char* what;
    RebuildReport report;
    AvvisoAggiornamento expected;
  } cases[] = {
      {"nothing left out", Skipping(0), {"Index update completed.", 64}},
      {"one left out",
       Skipping(1),
       {"Index update completed, but these song files were left out of the index:\r\nfile1.zlt: why", 48}},
      {"more than are listed", Skipping(11), {eleven + "\r\n... and 1 more.", 48}},
  };
  for (const auto& c : cases) EXPECT_EQ(EsitoAggiornamento(c.report), c.expected) << c.what;
}

}  // namespace
}  // namespace zelto
