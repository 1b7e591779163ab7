/*
 * Tests the two address functions apart and then chained. WebsiteAddress completes a text that
 * lacks a scheme, while WebAddress adds nothing and either returns its input unchanged or refuses
 * it. The tables mix accepted and refused texts, so loosening or tightening a rule shows up as a
 * named row.
 */
#include "package/web_address.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// The scheme is matched without regard to case, but the text comes back with its own spelling.
TEST(WebAddress, WebsiteTextGetsHttpInFrontUnlessItNamesTheScheme) {
  const struct {
    const char* text;
    std::optional<std::string> opened;
  } cases[] = {
      {"www.example.com", "http://www.example.com"},
      {"HTTP://Example.com", "HTTP://Example.com"},
      {"http://example.com/a?b=c", "http://example.com/a?b=c"},
      {"https://example.com", "https://example.com"},  // not "http://https://..."
      {"file://c:/x.exe", "http://file://c:/x.exe"},   // never a local file or program
      {"", std::nullopt},
      {"example.com\r\nx", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WebsiteAddress(c.text), c.opened) << c.text;
}

TEST(WebAddress, OtherLinksOpenOnlyAsHttpOrHttps) {
  EXPECT_EQ(WebAddress("https://a.example/b"), "https://a.example/b");
  EXPECT_EQ(WebAddress("Http://a.example"), "Http://a.example");
  EXPECT_EQ(WebAddress("c:\\windows\\notepad.exe"), std::nullopt);
  EXPECT_EQ(WebAddress("javascript:alert(1)"), std::nullopt);
  EXPECT_EQ(WebAddress(""), std::nullopt);
}

// The refused rows cover three separate rules: no http or https scheme (file, mailto, bare www),
// no host after the slashes, and a forbidden character such as a quote, blank, angle bracket,
// backslash or backtick.
TEST(WebAddress, AnAddressThatCouldLeaveItsArgumentOrHasNoHostIsRefused) {
  const struct {
    const char* text;
    bool opened;
  } cases[] = {
      {"https://example.org/path?q=1#top", true},
      {"HTTP://EXAMPLE.ORG", true},
      {"http://", false},
      {"http:///etc/passwd", false},
      {"https://?x", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"mailto:me@example.org", false},
      {"http://example.org\" /c calc", false},
      {"http://exa mple.org", false},
      {"http://example.org/<script>", false},
      {"http://example.org\\..\\x", false},
      {"http://example.org/`x`", false},
      {"www.example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WebAddress(c.text).has_value(), c.opened) << c.text;
}

TEST(WebAddress, WhatTheWebsiteBecomesIsOpenedForAPlainHostName) {
  // Dereferencing without a check holds here because neither text is empty or has control
  // characters. The second text gains its scheme and is then refused by WebAddress for the blank.
  EXPECT_EQ(WebAddress(*WebsiteAddress("www.example.org/sea")), "http://www.example.org/sea");
  EXPECT_EQ(WebAddress(*WebsiteAddress("www.example.org/a b")), std::nullopt);
}

}  // namespace
}  // namespace gd
