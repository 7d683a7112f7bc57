// The HTTP client: what it sends, what it keeps, and that no transfer hangs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "platform/HttpClient.h"

namespace {

// Fixture giving each test its own loopback server, with routes that set and echo a cookie, answer
// 404, send raw bytes, and stall a transfer.
class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest()
      : server_([this](httplib::Server& routes) {
          // Routes go in through the LoopbackServer constructor callback, so they exist before the
          // server listens.
          routes.Get("/cookie", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Set-Cookie", "session=abc; Path=/");
            response.set_content("set", "text/plain");
          });
          routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Echoes whatever Cookie header arrived, so a test sees what the client sent; with no
            // such header, httplib's get_header_value gives an empty string.
            response.set_content(request.get_header_value("Cookie"), "text/plain");
          });
          routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("a long explanation", "text/html");
          });
          routes.Get("/binary", [](const httplib::Request&, httplib::Response& response) {
            // Five bytes including 00, FF and CR LF; the explicit length keeps the std::string
            // constructor from stopping at the 00.
            response.set_content(std::string("\0\x01\xFF\r\n", 5), "application/octet-stream");
          });
          routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            // Sends one byte, then waits at most 200 × 25 ms = 5 s unless released_ is set, then
            // ends the body. A one-second low-speed limit should give up long before that.
            response.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
              if (offset == 0) sink.write("x", 1);
              for (int i = 0; i < 200 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
              sink.done();
              return true;
            });
          });
        }) {}

  // released_ is declared before server_, so it is still alive while server_ is destroyed and the
  // provider can still read it; setting it lets a stalled provider return within 25 ms instead of
  // holding up the server's stop.
  ~HttpClientTest() override { released_ = true; }

  std::atomic<bool> released_{false};
  LoopbackServer server_;
};

TEST_F(HttpClientTest, KeepsCookiesWithinOneClient) {
  HttpClient client;
  EXPECT_EQ(client.Get(server_.Root() + "/cookie"), "set");
  // The second request on the same client carries the cookie from the first; a new client starts
  // with no cookies.
  EXPECT_EQ(client.Get(server_.Root() + "/echo"), "session=abc");
  HttpClient fresh;
  EXPECT_EQ(fresh.Get(server_.Root() + "/echo"), "");
}

TEST_F(HttpClientTest, HandsOverTheBodyByteForByte) {
  HttpClient client;
  EXPECT_EQ(client.Get(server_.Root() + "/binary"), std::string("\0\x01\xFF\r\n", 5));
}

TEST_F(HttpClientTest, ANonSuccessReplyFailsWithItsStatusLineAndWritesNothing) {
  HttpClient client;
  std::string written;
  try {
    // The sink would receive body data; on a 404 it must not be called at all.
    client.Get(server_.Root() + "/missing", [&written](std::string_view data) { written.append(data); });
    FAIL() << "no failure";
  } catch (const HttpError& error) {
    EXPECT_STREQ(error.what(), "HTTP/1.1 404 Not Found");
  }
  EXPECT_TRUE(written.empty());
}

TEST_F(HttpClientTest, AFailureOfTheSinkEndsTheTransferAndPassesOn) {
  HttpClient client;
  // An exception thrown by the sink leaves Get as its own type, not wrapped in HttpError.
  EXPECT_THROW(client.Get(server_.Root() + "/binary", [](std::string_view) { throw std::logic_error("disk full"); }),
               std::logic_error);
}

TEST_F(HttpClientTest, AStalledTransferIsAbortedInsteadOfHanging) {
  HttpTimeouts timeouts;
  // With a one-second low-speed limit, the client must abort the one-byte-then-silence transfer
  // with a message containing "too slow".
  timeouts.lowSpeedSeconds = 1;
  HttpClient client(timeouts);
  try {
    client.Get(server_.Root() + "/stall");
    FAIL() << "no failure";
  } catch (const HttpError& error) {
    EXPECT_NE(std::string(error.what()).find("too slow"), std::string::npos) << error.what();
  }
  // Lets the server's provider finish at once rather than wait out its remaining sleeps.
  released_ = true;
}

TEST_F(HttpClientTest, FetchesOnlyHttpAddresses) {
  HttpClient client;
  // A non-HTTP scheme is refused with HttpError.
  EXPECT_THROW(client.Get("file:///etc/hostname"), HttpError);
}

}  // namespace
