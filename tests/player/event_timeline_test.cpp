/*
 * Checks how InserisciEvento fills and enlarges the global timeline, which AzzeraTimeline must
 * reset first because its state outlives each test.
 */
#include "player/event_timeline.h"

#include <gtest/gtest.h>

#include "store/timeline.h"

namespace zelto {
namespace {

TEST(InserisciEvento, GrowsByFiftyFromAHundredAndKeepsItsSize) {
  AzzeraTimeline();
  for (int i = 1; i <= 100; ++i) ASSERT_TRUE(InserisciEvento(i, 2, std::to_string(i)).ok());
  EXPECT_EQ(MaxEventi, 100) << "the 100th event fits without growth";
  ASSERT_TRUE(InserisciEvento(101, 1, "page").ok());
  EXPECT_EQ(MaxEventi, 150);
  EXPECT_EQ(TotaleEventi, 101);
  // Events are numbered from 1, so the vector holds one element more than the capacity.
  EXPECT_EQ(Eventi.size(), 151u);
  EXPECT_EQ(Eventi[1].Tempo, 1);
  EXPECT_EQ(Eventi[100].Testo, "100");
  EXPECT_EQ(Eventi[101].Tipo, 1);
  EXPECT_EQ(Eventi[101].Testo, "page");

  // A new song starts from an empty timeline but keeps the capacity.
  TotaleEventi = 0;
  ASSERT_TRUE(InserisciEvento(5, 0, "").ok());
  EXPECT_EQ(MaxEventi, 150);
  EXPECT_EQ(TotaleEventi, 1);
  EXPECT_EQ(Eventi[1].Tempo, 5);
}

// The capacity reaches 32750 after 653 steps of 50 from 100. One more insertion reports an
// overflow and leaves both the count and the capacity as they were.
TEST(InserisciEvento, StopsWithAnOverflowPastTheLastCapacity) {
  AzzeraTimeline();
  for (int i = 1; i <= kMassimoEventi; ++i) ASSERT_TRUE(InserisciEvento(i, 2, "").ok()) << i;
  EXPECT_EQ(MaxEventi, 32750);
  EXPECT_EQ(InserisciEvento(0, 2, "").code, kErrOverflow);
  EXPECT_EQ(TotaleEventi, 32750);
  EXPECT_EQ(MaxEventi, 32750);
  AzzeraTimeline();
  EXPECT_EQ(MaxEventi, 100);
  EXPECT_EQ(TotaleEventi, 0);
  EXPECT_EQ(EventoCorrente, 0);
}

}  // namespace
}  // namespace zelto
