// HTTP client over libcurl: HTTP/1.1 GET with the catalogue's request headers,
// cookies kept by the client alone, no redirect followed and no proxy. Any reply
// that is not 2xx, and any transfer failure, is an HttpError.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpTimeouts {
  long connectSeconds = 15;        // to set up the connection
  long lowSpeedBytesPerSecond = 1; // a transfer slower than this ...
  long lowSpeedSeconds = 30;       // ... for this long is aborted
};

class HttpClient {
 public:
  static constexpr std::string_view kAccept = "text/html, */*";
  static constexpr std::string_view kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

  explicit HttpClient(const HttpTimeouts& timeouts = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The body of a successful reply, byte for byte.
  std::string Get(const std::string& url);

  // Hands the body of a successful reply to the sink as it arrives; nothing of
  // a reply that is not a success reaches it. A failure of the sink ends the
  // transfer and passes on.
  void Get(const std::string& url, const std::function<void(std::string_view)>& sink);

 private:
  CURL* handle_;
  curl_slist* headers_;
};
