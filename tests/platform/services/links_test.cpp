/*
 * Checks which links the game agrees to open and what the local link opener and share sheet leave
 * behind when they run headless. A table drives IsOpenableLink first; then one accepted and one
 * refused link go through LocalLinkOpener, whose results are read from its log messages and its
 * record file. The share sheet uses the same context and folder but is read from a file of its
 * own.
 */
#include "platform/services/link_opener.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/services/local_link_opener.h"
#include "platform/services/local_share_sheet.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

TEST(Links, AcceptsOnlyPlainWebLinksAndMailAddresses) {
  struct Case {
    const char* url;
    bool accepted;
  };
  // Schemes and mail keys match in any letter case. In a mail address %40 counts as the at sign,
  // but an encoded line break (%0A) or a bare % is refused. Web links may carry a numeric port but
  // no user part before the host, and a raw space or control character is refused wherever it
  // stands.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com:8443/help?x=1#top", true},
      {"mailto:support@example.com", true},
      {"mailto:support%40example.com?subject=Dwelvora%20-%20Support&body=message", true},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\x7f", false},
      {"https://user@evil.example/", false},
      {"https://example.com\\@evil/", false},
      {"https://example.com:port/", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"-o https://example.com", false},
      {"mailto:", false},
      {"mailto:nobody", false},
      {"mailto:a@b@example.com", false},
      {"mailto:a@example.com,b@example.com", false},
      {"mailto:a@example..com", false},
      {"mailto:a%0A@example.com", false},
      {"mailto:a@example.com%", false},
      {"mailto:a@example.com?subject=two words", false},
      // Only what the game's own support mail carries: one subject and one body.
      {"mailto:a@example.com?subject=Hi", true},
      {"mailto:a@example.com?BODY=x&Subject=y", true},
      {"mailto:a@example.com?attach=/home/me/.ssh/id_rsa", false},
      {"mailto:a@example.com?subject=Hi&attach=prefs.db", false},
      {"mailto:a@example.com?cc=b@example.com", false},
      {"mailto:a@example.com?bcc=b@example.com", false},
      {"mailto:a@example.com?to=b@example.com", false},
      {"mailto:a@example.com?subject=a&subject=b", false},
      {"mailto:a@example.com?subject", false},
      {"mailto:a@example.com?subject=a&", false},
      {"mailto:a@example.com?subject=a#x", false},
  };
  // The streamed URL names the failing row, since all rows share this one line.
  for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.accepted) << c.url;
}

TEST(Links, HeadlessOpenerRecordsWithoutLaunchingAndRefusesQuietly) {
  test::TempDir dir;
  ServiceContext ctx = test::MakeContext(dir, /*headless=*/true);
  // The settings ask for external opening, but the headless context overrules them, so no browser
  // starts during a test run.
  LocalLinkOpener links(ctx, LinkSettings{/*openExternally=*/true});
  EXPECT_FALSE(links.OpensExternally());
  LogCapture cap;
  EXPECT_TRUE(links.OpenURL("https://example.com/help"));
  EXPECT_FALSE(links.OpenURL("javascript:steal(document.cookie)"));
  // OpenURL returned true for the first link, yet nothing counts as opened: a headless link is
  // only recorded.
  EXPECT_EQ(links.OpenedCount(), 0);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "OpenURL refused"));
  // A refused link is reported without its text, both here in the log and below in the record
  // file.
  EXPECT_FALSE(cap.Contains("steal"));

  auto records = test::ReadRecords(dir.Path() / LocalLinkOpener::kFileName);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["op"], "recorded");
  EXPECT_EQ(records[0]["name"], "https://example.com/help");
  EXPECT_EQ(records[1]["op"], "refused");
  EXPECT_EQ(test::ReadText(dir.Path() / LocalLinkOpener::kFileName).find("steal"), std::string::npos);

  LocalShareSheet share(ctx);
  // The leading line break must come back unchanged, while the record itself still takes up a
  // single line.
  share.Share("Dwelvora", "\nhttps://example.com/get");
  auto shared = test::ReadRecords(dir.Path() / LocalShareSheet::kFileName);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]["name"], "Dwelvora");
  EXPECT_EQ(shared[0]["params"]["text"], "\nhttps://example.com/get");
}

}  // namespace
}  // namespace eng
