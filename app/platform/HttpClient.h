// HTTP client over libcurl: HTTP/1.1 GET with the catalogue's request headers,
// cookies kept by the client alone, no redirect followed and no proxy. Any reply
// that is not 2xx, and any transfer failure, is an HttpError.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Limits of every transfer of a client. The connection time-out never exceeds
// the overall limit.
struct HttpTimeouts {
  long connectMilliseconds = 15000;   // to set up the connection
  long totalMilliseconds = 0;         // the whole transfer; 0: no overall limit
  long lowSpeedBytesPerSecond = 1024; // a transfer slower than this ...
  long lowSpeedSeconds = 30;          // ... for this long is aborted
};

class HttpClient {
 public:
  static constexpr std::string_view kAccept = "text/html, */*";
  static constexpr std::string_view kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

  explicit HttpClient(const HttpTimeouts& timeouts = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The limits of the transfers from now on; cookies are kept.
  void SetTimeouts(const HttpTimeouts& timeouts);

  // The body of a successful reply, byte for byte.
  std::string Get(const std::string& url);

  // Hands the body of a successful reply to the sink as it arrives; nothing of
  // a reply that is not a success reaches it. A failure of the sink ends the
  // transfer and passes on.
  void Get(const std::string& url, const std::function<void(std::string_view)>& sink);

  // The length that the reply in progress announces (Content-Length), if it
  // announces one; for a sink to look at while the body arrives.
  std::optional<std::uint64_t> AnnouncedLength() const;

 private:
  CURL* handle_;
  curl_slist* headers_;
};
