// The documents added to an index: numbers from 0 up, out of order, and stray large ones.
#include "tools/writer/detail/ztDocumentSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ztDocumentSetTest, HoldsExactlyTheNumbersAdded) {
  const std::vector<std::vector<PRUint32>> cases = {
      {0, 1, 2, 3},
      {5, 3, 9, 0},                          // out of order, with gaps
      {4000000000u, 0, 1, 0xFFFFFFFFu},      // far beyond the others: kept apart
      {100000, 2, 100001, 3, 99999, 50000},  // large first, then the bits reach them
  };
  for (const std::vector<PRUint32>& added : cases) {
    ztDocumentSet set;
    for (PRUint32 document : added) {
      EXPECT_FALSE(set.Contains(document)) << document;
      set.Add(document);
      EXPECT_TRUE(set.Contains(document)) << document;
    }
    for (PRUint32 document : added) EXPECT_TRUE(set.Contains(document)) << document;
    for (PRUint32 absent : {4u, 6u, 99998u, 100002u, 3999999999u, 0xFFFFFFFEu}) {
      bool wasAdded = false;
      for (PRUint32 document : added) wasAdded |= document == absent;
      if (!wasAdded) {
        EXPECT_FALSE(set.Contains(absent)) << absent;
      }
    }
  }
}

// A number added to the set apart stays found once the bits have grown past it.
TEST(ztDocumentSetTest, FindsANumberKeptApartAfterTheBitsGrowPastIt) {
  ztDocumentSet set;
  set.Add(10000);
  for (PRUint32 document = 0; document < 12000; ++document) {
    if (document != 10000) set.Add(document);
  }
  EXPECT_TRUE(set.Contains(10000));
  EXPECT_TRUE(set.Contains(11999));
  EXPECT_FALSE(set.Contains(12000));
}

}  // namespace
