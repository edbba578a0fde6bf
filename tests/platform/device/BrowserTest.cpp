#include "platform/device/Browser.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"

namespace whirl {

namespace {

struct RecordingBrowser {
  std::vector<std::string> opened;
  Browser browser{[this](const std::string& url) {
    opened.push_back(url);
    return true;
  }};
};

}  // namespace

TEST(Browser, OpensWebAddresses) {
  RecordingBrowser recording;
  const std::vector<std::string> urls = {"https://example.com",   "http://example.com/privacy?lang=en#top",
                                         "HTTPS://Example.com/A", "https://store.example.com:8443/app?id=1",
                                         "http://[::1]:8080/",    "https://example.com/a%20b?q=%E2%80%AE"};
  for (const std::string& url : urls) EXPECT_TRUE(recording.browser.OpenUrl(url)) << url;
  EXPECT_EQ(recording.opened, urls);
}

TEST(Browser, RefusesEverythingElseWithAWarning) {
  for (const char* url : {
           "file:///etc/passwd",
           "javascript:alert(1)",
           "/home/player/save.json",
           "example.com",
           "ftp://example.com",
           "mailto:someone@example.com",
           "httpx://example.com",
           "http:/example.com",
           "https://",
           "http:///etc/passwd",
           "https://example.com/a b",
           "https://example.com/\n--flag",
           "https://example.com/\x7f",
           " https://example.com",
           "\thttps://example.com",
           "",
           // the host is not what it seems, or there is none
           "https://store.example.com@elsewhere.example/",
           "https://user:password@example.com/",
           "https://:443/",
           "https://example.com:/",
           "https://example.com:http/",
           "https://example.com:123456/",
           "https://.example.com/",
           "https://-oProxyCommand=x/",
           "https://[]/",
           "https://[::1/",
           "https://example.com\\@elsewhere.example/",
           // characters that are not printable ASCII
           "https://exa\xE2\x80\xAEmoc.elpm/",
           "https://example.com/\xC2\x85",
           "https://ex\xC3\xA4mple.com/",
       }) {
    RecordingBrowser recording;
    LogCapture capture;
    EXPECT_FALSE(recording.browser.OpenUrl(url)) << url;
    EXPECT_TRUE(recording.opened.empty()) << url;
    ASSERT_EQ(capture.lines().size(), 1u) << url;
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warn);
    EXPECT_EQ(capture.lines()[0].message.find('\n'), std::string::npos) << "the log line stays one line";
  }
}

TEST(Browser, ReportsAnOpenerThatFailed) {
  Browser browser([](const std::string&) { return false; });
  EXPECT_FALSE(browser.OpenUrl("https://example.com"));
}

}  // namespace whirl
