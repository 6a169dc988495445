// Plural rules as catalogues write them: each language's formula picks the form gettext's
// tables give for the counts where languages differ; a header that does not parse keeps the
// English rule instead of showing a wrong form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PluralRule.h"

namespace platform {
namespace {

TEST(PluralRuleTest, EachLanguagesFormulaPicksItsForms) {
  struct Case {
    const char* language;
    const char* header;
    int forms;
    std::vector<std::pair<long long, int>> counts;  // count -> form
  };
  const Case cases[] = {
      {"en (no header)", "", 2, {{0, 1}, {1, 0}, {2, 1}, {11, 1}}},
      {"de", "nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}}},
      {"fr", "nplurals=2; plural=(n > 1);", 2, {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
      {"ja", "nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {7, 0}}},
      {"ru",
       "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
       "n%100>=20) ? 1 : 2);",
       3,
       {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {4, 1}, {12, 2}, {22, 1}, {5, 2}, {0, 2}, {111, 2}}},
      {"pl",
       "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       3,
       {{1, 0}, {2, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}}},
      {"ar",
       "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
       "n%100>=11 ? 4 : 5);",
       6,
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
      {"is", "nplurals=2; plural=(n%10!=1 || n%100==11);", 2, {{1, 0}, {21, 0}, {11, 1}, {3, 1}}},
      {"ro (no spaces)",
       "nplurals=3;plural=(n==1?0:(n==0||(n%100>0&&n%100<20))?1:2);",
       3,
       {{1, 0}, {0, 1}, {19, 1}, {20, 2}, {101, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PluralRule rule;
    EXPECT_EQ(rule.Parse(c.header), std::string(c.header).empty() ? false : true);
    EXPECT_EQ(rule.forms(), c.forms);
    for (const auto& [count, form] : c.counts) EXPECT_EQ(rule.FormFor(count), form) << count;
  }
}

TEST(PluralRuleTest, AHeaderThatDoesNotParseKeepsTheEnglishRule) {
  const char* bad[] = {
      "nplurals=2; plural=(n != 1;",       // a bracket not closed
      "nplurals=2; plural=n ? 1;",         // a choice without its other side
      "nplurals=2;",                       // no formula
      "plural=(n != 1);",                  // no count of forms
      "nplurals=0; plural=0;",             // no form at all
      "nplurals=2; plural=(x != 1);",      // a name that is not n
      "nplurals=2; plural=(n != 1) junk;"  // more after the formula
  };
  for (const char* header : bad) {
    PluralRule rule;
    EXPECT_FALSE(rule.Parse(header)) << header;
    EXPECT_EQ(rule.forms(), 2) << header;
    EXPECT_EQ(rule.FormFor(1), 0) << header;
    EXPECT_EQ(rule.FormFor(5), 1) << header;
  }
  // A formula naming a form beyond its count, or dividing by zero, shows the first form.
  PluralRule beyond;
  ASSERT_TRUE(beyond.Parse("nplurals=2; plural=(n == 1 ? 0 : 5);"));
  EXPECT_EQ(beyond.FormFor(3), 0);
  PluralRule zero;
  ASSERT_TRUE(zero.Parse("nplurals=2; plural=(n % 0);"));
  EXPECT_EQ(zero.FormFor(3), 0);
}

}  // namespace
}  // namespace platform
