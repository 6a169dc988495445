// How numbers read on labels and in log lines: general form, at most 7 significant digits.
#include <gtest/gtest.h>

#include "flow/NumberText.h"

namespace shelter {
namespace {

// Pairs numbers with the exact text that NumberText::General must produce, and runs one test for
// each pair.
struct NumberCase {
  double value;
  const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesTheGeneralForm) {
  EXPECT_EQ(NumberText::General(GetParam().value), GetParam().text);
}

// A float widens to double, so 1.2f arrives as about 1.20000005 and reads 1.2 after rounding to
// seven digits. Negative zero loses its sign, 1234567 just fits, and 1.0e8 switches to exponent
// form.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest,
                         ::testing::Values(NumberCase{1.2f, "1.2"}, NumberCase{1.2f + 0.1f, "1.3"},
                                           NumberCase{0.9f, "0.9"}, NumberCase{0.0, "0"},
                                           NumberCase{-0.0, "0"}, NumberCase{100.0f, "100"},
                                           NumberCase{2.0, "2"}, NumberCase{-2.5, "-2.5"},
                                           NumberCase{1234567.0, "1234567"},
                                           NumberCase{0.0001, "0.0001"}, NumberCase{1.0e8, "1E+08"},
                                           NumberCase{1.0 / 3.0, "0.3333333"}));

}  // namespace
}  // namespace shelter
