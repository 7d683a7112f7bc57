// Fetching and keeping the region pages over real HTTP on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CataloguePages.h"
#include "Cp1251.h"
#include "KindPress.h"
#include "LoopbackServer.h"
#include "PageStore.h"
#include "Unit1.h"
#include "platform/HttpClient.h"

namespace {

// Uses the same pattern as the server route; for example, region 1 is served at the path for id
// 18.
std::string PagePath(int32_t pageId) { return "/content/view/" + std::to_string(pageId) + "/45/"; }

class CataloguePagesTest : public testing::Test {
 protected:
  // The enum's order matters: the failure parameters cast 1, 2 and 3 to NotFound, Redirect and
  // Dropped.
  enum class Reply { Page, NotFound, Redirect, Dropped, Chunked, Trickle, Endless };

  // The store is cleared so that each test starts with no page loaded.
  void SetUp() override {
    ClearPageStore();
    savedRoot_ = SiteRoot;
    server_ = std::make_unique<LoopbackServer>([this](httplib::Server& routes) {
      routes.Get(R"(/content/view/(\d+)/45/)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.matches[1];
        // The handler runs on the server's thread, so reply_ is atomic and is read on every
        // request.
        switch (reply_.load()) {
          case Reply::NotFound:
            response.status = 404;
            response.set_content("no such page", "text/html");
            return;
          case Reply::Redirect:
            response.set_redirect("/elsewhere/", 302);
            return;
          case Reply::Dropped:
            // The reply announces 1000 bytes, writes 6 and then returns false, which ends the
            // connection mid-body. The client reports this as "transfer closed".
            response.set_content_provider(1000, "text/html", [](size_t, size_t, httplib::DataSink& sink) {
              sink.write("<html>", 6);
              return false;
            });
            return;
          case Reply::Chunked: {
            // The page without a length, in pieces.
            const auto found = bodies_.find(id);
            // The body moves into a shared_ptr so the provider owns it after the handler returns.
            // An unknown id gives an empty body.
            const auto body = std::make_shared<std::string>(found == bodies_.end() ? std::string() : found->second);
            response.set_chunked_content_provider("text/html", [body](size_t offset, httplib::DataSink& sink) {
              // Pieces are at most 100000 bytes. Example: a 1048577-byte body arrives in 11
              // chunks, the last of 48577 bytes.
              if (offset < body->size())
                return sink.write(body->data() + offset, std::min<std::size_t>(body->size() - offset, 100000));
              sink.done();
              return true;
            });
            return;
          }
          case Reply::Trickle:
            ServeEndlessBody(response, 3, std::chrono::milliseconds(100), &released_);
            return;
          case Reply::Endless:
            // sent_ records what the server wrote, which the 64 MiB test checks against the cap.
            ServeEndlessBody(response, 65536, std::chrono::milliseconds(0), &released_, &sent_);
            return;
          case Reply::Page:
            break;
        }
        const auto body = bodies_.find(id);
        // Every page sets a cookie, so the headers test can check that no later request sends it
        // back.
        response.set_header("Set-Cookie", "visit=" + id + "; Path=/");
        // Without a stored body the reply is "page <id>", so the loaded text shows which id was
        // requested.
        response.set_content(body == bodies_.end() ? "page " + id : body->second, "text/html; charset=windows-1251");
      });
      routes.Get("/elsewhere/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("moved", "text/html");
      });
    });
    SiteRoot = server_->Root();
  }

  void TearDown() override {
    // released_ is set before the server stops, so that a still-running endless reply can end and
    // server_.reset() can finish. The globals that tests change are then reset to their built-in
    // defaults.
    released_ = true;
    server_.reset();
    SiteRoot = savedRoot_;
    RegionPageTimeouts = kRegionPageTimeouts;
    RegionPageSizeCap = kRegionPageSizeCap;
    ClearPageStore();
    RegionNumber = 0;
  }

  // RegionNumber is a global that LoadRegionPage reads. For a number without a page,
  // CopyRegionPage leaves work untouched, so work stays empty.
  std::string Load(int32_t region) {
    RegionNumber = region;
    LoadRegionPage();
    std::string work;
    CopyRegionPage(work);
    return work;
  }

  // The text of the HttpError LoadRegionPage fails with; nothing when it loads.
  std::optional<std::string> LoadFailure() {
    // Only HttpError is caught; any other exception still fails the test.
    try {
      LoadRegionPage();
    } catch (const HttpError& error) {
      return error.what();
    }
    return std::nullopt;
  }

  // The loaded page is also put into this form's Memo1, which several tests compare.
  TForm1 form_;
  std::unique_ptr<LoopbackServer> server_;
  std::atomic<Reply> reply_{Reply::Page};
  std::atomic<bool> released_{false};
  std::atomic<std::size_t> sent_{0};
  std::map<std::string, std::string> bodies_;
  std::string savedRoot_;
};

// Region 1 uses page id 18 and store slot 0. The second Load is served from the store, so only one
// request is made in all.
TEST_F(CataloguePagesTest, FetchesARegionPageOncePerRun) {
  EXPECT_EQ(Load(1), "page 18");
  EXPECT_EQ(Load(1), "page 18");
  EXPECT_EQ(server_->CountRequests(PagePath(18)), 1);
  EXPECT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(PageLoaded[0], 1);
  EXPECT_EQ(PageCache[0], "page 18");
}

// Page ids are not a fixed offset from the region: 13→200, 201→201, 226→329 and 193→267.
// PageLoaded is indexed by RegionPageSlot, not by region number.
TEST_F(CataloguePagesTest, AsksForThePageIdOfTheRegion) {
  EXPECT_EQ(Load(13), "page 200");
  EXPECT_EQ(Load(201), "page 201");
  EXPECT_EQ(Load(226), "page 329");
  EXPECT_EQ(Load(193), "page 267");
  EXPECT_EQ(server_->CountRequests(PagePath(200)), 1);
  EXPECT_EQ(server_->CountRequests(PagePath(201)), 1);
  EXPECT_EQ(server_->CountRequests(PagePath(329)), 1);
  EXPECT_EQ(PageLoaded[*RegionPageSlot(226)], 1);
  EXPECT_EQ(PageLoaded[*RegionPageSlot(1)], 0);
}

TEST_F(CataloguePagesTest, NumbersWithoutAPageFetchAndCopyNothing) {
  Load(1);
  // None of these numbers has a page: no request goes out, and CopyRegionPage changes neither a
  // filled string nor an empty one.
  for (const int32_t none : {0, 194, 200, 227, -1}) {
    RegionNumber = none;
    LoadRegionPage();
    std::string work = "kept";
    CopyRegionPage(work);
    EXPECT_EQ(work, "kept") << none;
    std::string empty;
    CopyRegionPage(empty);
    EXPECT_TRUE(empty.empty()) << none;
  }
  EXPECT_EQ(server_->Requests().size(), 1u);
}

// The cookie set by the first reply must not come back in the second request.
TEST_F(CataloguePagesTest, SendsTheClientsHeadersAndNoCookieOfAnEarlierFetch) {
  Load(1);
  Load(2);
  const std::vector<LoopbackServer::Request> requests = server_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const LoopbackServer::Request& request : requests) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.Header("Accept"), "text/html, */*");
    EXPECT_EQ(request.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_FALSE(request.HasHeader("Cookie"));
  }
}

TEST_F(CataloguePagesTest, StoresTheConvertedPageAndKeepsItInTheMemo) {
  // The server sends UTF-8 text under a windows-1251 charset header. The stored page is its
  // Windows-1251 conversion, with the mixed line ends kept as sent.
  bodies_["18"] = "<b>Серия АБ</b>\r\nёлка\n";
  EXPECT_EQ(Load(1), std::string(W1251_SV("<b>Серия АБ</b>\r\nёлка\n")));
  EXPECT_EQ(form_.Memo1->Text(), std::string(W1251_SV("<b>Серия АБ</b>\r\nёлка\n")));
}

TEST_F(CataloguePagesTest, StoresAPageOfMalformedUtf8EmptyAndDoesNotAskAgain) {
  // Windows-1251 bytes are not valid UTF-8, so the page is stored empty. It is still marked
  // loaded, so the next Load makes no request.
  bodies_["18"] = std::string(W1251_SV("Серия в Windows-1251"));
  EXPECT_EQ(Load(1), "");
  EXPECT_EQ(PageLoaded[0], 1);
  EXPECT_EQ(Load(1), "");
  EXPECT_EQ(server_->CountRequests(PagePath(18)), 1);
}

TEST_F(CataloguePagesTest, StoresAPageUpToItsFirstByte00) {
  // The body holds a zero byte at index 4, so the stored text is "head".
  bodies_["18"] = std::string("head\0tail", 9);
  EXPECT_EQ(Load(1), "head");
}

struct Failure {
  const char* what;
  int reply;
  const char* text;  // part of the error's text
};

void PrintTo(const Failure& f, std::ostream* out) { *out << f.what; }

class CataloguePagesFailureTest : public CataloguePagesTest, public testing::WithParamInterface<Failure> {};

// After a failure, nothing is stored for region 1 and the memo keeps its text. The next Load asks
// the site again (two requests), the redirect is never followed, and region 2's page stays stored
// (one request for id 19).
TEST_P(CataloguePagesFailureTest, FailsWithTheClientsTextAndTriesAgainNextTime) {
  Load(2);  // another region's page, stored before
  form_.Memo1->SetText("earlier");
  reply_ = static_cast<Reply>(GetParam().reply);
  RegionNumber = 1;
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure for " << GetParam().what;
  EXPECT_NE(failure->find(GetParam().text), std::string::npos) << *failure;
  EXPECT_EQ(PageLoaded[0], 0);
  EXPECT_TRUE(PageCache[0].empty());
  EXPECT_EQ(form_.Memo1->Text(), "earlier");
  std::string work;
  CopyRegionPage(work);
  EXPECT_TRUE(work.empty());

  reply_ = Reply::Page;
  EXPECT_EQ(Load(1), "page 18");
  EXPECT_EQ(server_->CountRequests(PagePath(18)), 2);
  EXPECT_EQ(server_->CountRequests("/elsewhere/"), 0);
  EXPECT_EQ(Load(2), "page 19");
  EXPECT_EQ(server_->CountRequests(PagePath(19)), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, CataloguePagesFailureTest,
                         testing::Values(Failure{"a reply 404", 1, "HTTP/1.1 404 Not Found"},
                                         Failure{"a redirect", 2, "HTTP/1.1 302 Found"},
                                         Failure{"a dropped connection", 3, "transfer closed"}));

TEST_F(CataloguePagesTest, AnUnreachableSiteIsAFailure) {
  SiteRoot = UnreachableRoot();
  RegionNumber = 1;
  EXPECT_THROW(LoadRegionPage(), HttpError);
  EXPECT_EQ(PageLoaded[0], 0);
}

// This is the start of every size error; the cap follows after ": ", in МБ when it is a whole
// number of MiB and otherwise in bytes.
std::string TooLarge() { return std::string(W1251_SV("Страница региона слишком велика")); }

struct PageSize {
  const char* what;
  std::size_t length;  // beyond the cap
  bool announced;      // with a Content-Length
  bool loads;
};

void PrintTo(const PageSize& p, std::ostream* out) { *out << p.what; }

class PageCapTest : public CataloguePagesTest, public testing::WithParamInterface<PageSize> {};

TEST_P(PageCapTest, APageOfTheCapLoadsAndOneByteMoreIsRefused) {
  constexpr std::size_t kCap = 1 << 20;
  RegionPageSizeCap = kCap;
  // The body has kCap − 3 'a', then "end", then length 'z': exactly kCap bytes at length 0 and
  // kCap + 1 at length 1.
  const std::string body = std::string(kCap - 3, 'a') + "end" + std::string(GetParam().length, 'z');
  bodies_["18"] = body;
  reply_ = GetParam().announced ? Reply::Page : Reply::Chunked;
  form_.Memo1->SetText("earlier");
  RegionNumber = 1;
  if (GetParam().loads) {
    LoadRegionPage();
    EXPECT_EQ(PageLoaded[0], 1);
    EXPECT_EQ(PageCache[0], body);
    EXPECT_EQ(form_.Memo1->Text(), body);
    return;
  }
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure";
  EXPECT_EQ(*failure, TooLarge() + std::string(W1251_SV(": больше 1 МБ")));
  EXPECT_EQ(PageLoaded[0], 0);
  EXPECT_TRUE(PageCache[0].empty());
  EXPECT_EQ(form_.Memo1->Text(), "earlier");

  // After a refusal nothing is stored, so a smaller page is requested again (two requests in all).
  bodies_["18"] = "smaller";
  EXPECT_EQ(Load(1), "smaller");
  EXPECT_EQ(server_->CountRequests(PagePath(18)), 2);
}

// With 100000-byte chunks, the 1048576-byte cap falls inside the eleventh chunk (bytes 1000000 to
// 1100000), both for one extra byte and for 100000 extra.
INSTANTIATE_TEST_SUITE_P(Sizes, PageCapTest,
                         testing::Values(PageSize{"the cap, announced", 0, true, true},
                                         PageSize{"the cap, in chunks", 0, false, true},
                                         PageSize{"one byte more, announced", 1, true, false},
                                         PageSize{"one byte more, in chunks", 1, false, false},
                                         PageSize{"a chunk more, in chunks", 100000, false, false}));

TEST_F(CataloguePagesTest, TheCapWithAnotherLengthNamesItInBytes) {
  RegionPageSizeCap = 1000;
  bodies_["18"] = std::string(1001, 'a');
  RegionNumber = 1;
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure";
  EXPECT_EQ(*failure, TooLarge() + std::string(W1251_SV(": больше 1000 байт")));
}

// The built-in cap of 64 MiB: a reply of exactly that is taken; a reply that
// never ends is refused once it passes the cap, while it arrives.
TEST_F(CataloguePagesTest, TheBuiltInCapLoadsAPageOfItsSizeAndEndsAnEndlessReplyThere) {
  // 67108864 is 64 × 1048576, the number named as 64 МБ in the error text.
  ASSERT_EQ(RegionPageSizeCap, std::size_t(67108864));
  // Not UTF-8 from its first bytes, so the page is taken whole and stored
  // empty without decoding 64 MiB.
  bodies_["18"] = "\xC0" + std::string(RegionPageSizeCap - 1, 'p');
  // The page is marked loaded but stored empty.
  RegionNumber = 1;
  LoadRegionPage();
  EXPECT_EQ(PageLoaded[0], 1);
  EXPECT_TRUE(PageCache[0].empty());
  bodies_.clear();

  reply_ = Reply::Endless;
  RegionNumber = 2;
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure";
  EXPECT_EQ(*failure, TooLarge() + std::string(W1251_SV(": больше 64 МБ")));
  EXPECT_EQ(PageLoaded[1], 0);
  server_.reset();  // waits for the reply to see the client gone
  // What the server got written: past the cap, and no more than the cap and
  // what the two ends of a loopback connection buffer.
  EXPECT_GT(sent_.load(), RegionPageSizeCap);
  // The upper bound allows 16 MiB (16777216 bytes) past the cap for the connection's buffers.
  EXPECT_LT(sent_.load(), RegionPageSizeCap + (std::size_t(16) << 20));
}

// A site that trickles a few bytes every fraction of a second and never ends.
TEST_F(CataloguePagesTest, ATricklingPageIsEndedByTheOverallLimit) {
  // With a 1.5 s overall limit, the check allows 1400 ms to 10 s and expects the text "timed out
  // after 1".
  RegionPageTimeouts.totalMilliseconds = 1500;
  reply_ = Reply::Trickle;
  form_.Memo1->SetText("earlier");
  RegionNumber = 1;
  const auto start = std::chrono::steady_clock::now();
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure";
  EXPECT_NE(failure->find("timed out after 1"), std::string::npos) << *failure;
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(1400));
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_EQ(PageLoaded[0], 0);
  EXPECT_TRUE(PageCache[0].empty());
  EXPECT_EQ(form_.Memo1->Text(), "earlier");

  // A timeout stores nothing, so the next Load requests the page again.
  reply_ = Reply::Page;
  EXPECT_EQ(Load(1), "page 18");
  EXPECT_EQ(server_->CountRequests(PagePath(18)), 2);
}

TEST_F(CataloguePagesTest, ASlowPageIsAbortedByTheLowSpeedLimit) {
  // With no overall limit here, the text shows that the 1 s low-speed limit ended the transfer.
  RegionPageTimeouts.totalMilliseconds = 0;
  RegionPageTimeouts.lowSpeedSeconds = 1;
  reply_ = Reply::Trickle;
  RegionNumber = 1;
  const std::optional<std::string> failure = LoadFailure();
  ASSERT_TRUE(failure.has_value()) << "no failure";
  EXPECT_NE(failure->find("Less than 1024 bytes/sec"), std::string::npos) << *failure;
  EXPECT_EQ(PageLoaded[0], 0);
}

TEST_F(CataloguePagesTest, AStoredPageCanBePutInPlaceDirectly) {
  // The page is written straight into the store's slot for region 39. Load then returns it with no
  // request at all, so the store alone decides whether to fetch.
  PageCache[*RegionPageSlot(39)] = "stored";
  PageLoaded[*RegionPageSlot(39)] = 1;
  EXPECT_EQ(Load(39), "stored");
  EXPECT_TRUE(server_->Requests().empty());
}

}  // namespace
