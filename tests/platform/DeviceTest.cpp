// SystemDevice.OpenURL: which addresses reach the launcher, and exactly as what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SystemDevice.h"

namespace platform {
namespace {

// Runs OpenURL against a launcher that records its arguments instead of starting a program. Each
// table row becomes a test of its own: an accepted address must arrive once and unchanged, a
// refused one must not arrive and must leave a single error line that is fit to print. A last test
// uses a launcher that reports failure.
struct AddressCase {
  const char* name;
  std::string address;
  bool opened;
};

// The length includes the 20 characters of the prefix, so Https(2000) adds 1980 letters. A length
// below 20 would cut the prefix itself.
std::string Https(std::size_t length) {
  std::string address = "https://example.org/";
  address.resize(length, 'a');
  return address;
}

// Names become test names, so they must be unique and made of letters and digits. The NUL row
// passes its length, 20 + 1 + 4 = 25, because a plain literal would end at the NUL. The literal
// after \x9b is split because a hex escape would swallow the digits 31 as well. The last row holds
// \xc2\xa0, just past the C1 range, which must be accepted.
const AddressCase kAddressCases[] = {
    {"Https", "https://example.org/shelter/privacy-policy.html", true},
    {"Http", "http://example.org", true},
    {"SchemeInCapitals", "HTTPS://EXAMPLE.ORG/Shelter", true},
    {"Mailto", "mailto:shelter@example.org?subject=Hello", true},
    {"MailtoMixedCase", "MailTo:shelter@example.org", true},
    {"ShellCharactersStayOneArgument", "https://example.org/?q=dog;rm -rf ~ $(id) `id` | x", true},
    {"ExactlyTwoThousand", Https(2000), true},
    {"TwoThousandAndOne", Https(2001), false},
    {"Empty", "", false},
    {"File", "file:///etc/passwd", false},
    {"Javascript", "javascript:alert(1)", false},
    {"Ftp", "ftp://example.org/file", false},
    {"CustomScheme", "market://details?id=org.example.shelter", false},
    {"LeadingDash", "-x", false},
    {"LeadingDashOption", "--help https://example.org", false},
    {"LeadingSpace", " https://example.org", false},
    {"NoScheme", "example.org/shelter", false},
    {"NoSlashes", "https:example.org", false},
    {"NoHost", "http:///etc/passwd", false},
    {"MailtoWithoutRecipient", "mailto:", false},
    {"Newline", "https://example.org/\nSecond line", false},
    {"CarriageReturn", "https://example.org/\r\n", false},
    {"Tab", "https://exa\tmple.org", false},
    {"Escape", "https://example.org/\x1b[31m", false},
    {"Delete", "https://example.org/\x7f", false},
    {"EmbeddedNul", std::string("https://example.org/\0tail", 25), false},
    {"NextLineC1", "https://example.org/\xc2\x85x", false},
    {"ControlSequenceIntroducerC1",
     "https://example.org/\xc2\x9b"
     "31m",
     false},
    {"LettersBeyondAscii", "https://example.org/caf\xc3\xa9/\xc2\xa0\xe2\x80\x93", true},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of AddressCase;
// otherwise parameters print as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class OpenUrlTest : public ::testing::TestWithParam<AddressCase> {
 protected:
  // The launcher reports success, so a false from OpenURL in these tests means that the address
  // itself was refused. Each test gets a new fixture, hence an empty launches_.
  OpenUrlTest() {
    device_.SetLauncher([this](const std::vector<std::string>& argv) {
      launches_.push_back(argv);
      return true;
    });
  }

  SystemDevice device_;
  std::vector<std::vector<std::string>> launches_;
};

TEST_P(OpenUrlTest, OpensOnlyAllowedAddressesAsOneArgumentOfXdgOpen) {
  const AddressCase& c = GetParam();
  LogCapture log;
  EXPECT_EQ(device_.OpenURL(c.address), c.opened);
  if (c.opened) {
    // Guards the index below, which would read past the end if nothing was launched.
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0], (std::vector<std::string>{"xdg-open", c.address}));
    EXPECT_EQ(log.ErrorCount(), 0);
  } else {
    EXPECT_TRUE(launches_.empty());
    ASSERT_EQ(log.ErrorCount(), 1);
    const std::string line = log.lines()[0].text;
    EXPECT_NE(line.find("refused"), std::string::npos) << line;
    // The echoed address must not break the log line or smuggle terminal codes.
    for (const char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << line;
    // In UTF-8 a C1 control is the byte 0xc2 followed by 0x80 to 0x9f, so bytes are checked in
    // pairs.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const auto next = static_cast<unsigned char>(line[i + 1]);
      EXPECT_FALSE(line[i] == '\xc2' && next >= 0x80 && next <= 0x9f) << "C1 control in " << line;
    }
    // The row with 2001 characters is refused too, so its echo has to be shortened.
    EXPECT_LT(line.size(), 400u);
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrlTest, ::testing::ValuesIn(kAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemDevice, ALauncherThatCannotStartMakesOpenUrlFail) {
  SystemDevice device;
  int calls = 0;
  device.SetLauncher([&](const std::vector<std::string>&) {
    ++calls;
    return false;
  });
  EXPECT_FALSE(device.OpenURL("https://example.org/"));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
