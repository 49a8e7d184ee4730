/*
 * Checks how a screw's release time, given as a multiple of its full time T, is rated under two
 * limits.
 */
#include <gtest/gtest.h>

#include "woodshop/screwdriver/screw_driver_n.h"

namespace {

TEST(ScrewDriverClassify, ReleaseTimesRateByTheStepsOverLimit) {
  using A = ScrewAccuracy;
  // A smaller limit is stricter: at 1.30 T, 40 still gives Good but 30 gives None. Below 0.98 T
  // nothing counts.
  struct Case {
    float ofT;
    A with40, with30;
  } cases[] = {
      {0.97f, A::NotCounted, A::NotCounted},
      {0.98f, A::Perfect, A::Perfect},
      {1.10f, A::Perfect, A::Good},
      {1.25f, A::Good, A::Bad},
      {1.30f, A::Good, A::None},
      {1.35f, A::Bad, A::None},
      {1.40f, A::None, A::None},
  };
  for (float T : {0.65f, 1.0f})
    for (const Case& c : cases) {
      EXPECT_EQ(ScrewDriverN::Classify(c.ofT * T, T, 40.0f), c.with40) << c.ofT << " T=" << T;
      EXPECT_EQ(ScrewDriverN::Classify(c.ofT * T, T, 30.0f), c.with30) << c.ofT << " T=" << T;
    }
}

}  // namespace
