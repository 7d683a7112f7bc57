/*
 * Wraps one libcurl easy handle per client, set up once in the constructor and reused by every
 * Get, so cookies carry over between requests. Each Get builds a Transfer on the stack, points the
 * header and body callbacks at it, performs the request, unhooks it, and then turns the outcome
 * into an exception: a sink failure first, then a non-2xx status, then a curl error.
 */
#include "platform/HttpClient.h"

#include <exception>
#include <mutex>

namespace {

struct Transfer {
  CURL* handle;
  const std::function<void(std::string_view)>* sink;
  std::string statusLine;
  std::exception_ptr sinkFailure;
};

bool IsSuccess(long status) { return status >= 200 && status < 300; }

long StatusOf(CURL* handle) {
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

// Keeps the status line of the last reply ("HTTP/1.1 404 Not Found").
size_t OnHeader(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  std::string_view line(data, size * count);
  // Each status line overwrites the one before, so after interim replies the last reply's line is
  // what remains.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    transfer->statusLine = line;
  }
  return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  // Refusing the body of a non-2xx reply aborts the transfer, so the sink never sees an error
  // page.
  if (!IsSuccess(StatusOf(transfer->handle))) return CURL_WRITEFUNC_ERROR;
  try {
    (*transfer->sink)(std::string_view(data, size * count));
  } catch (...) {
    // An exception cannot cross libcurl's C frames, so it is stored here and rethrown by Get after
    // perform returns.
    transfer->sinkFailure = std::current_exception();
    return CURL_WRITEFUNC_ERROR;
  }
  return size * count;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  // call_once keeps curl_global_init to a single call even when clients are created on several
  // threads.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(const HttpTimeouts& timeouts) {
  InitialiseCurlOnce();
  handle_ = curl_easy_init();
  if (handle_ == nullptr) throw HttpError("The HTTP client could not be created");
  headers_ = curl_slist_append(nullptr, ("Accept: " + std::string(kAccept)).c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(handle_, CURLOPT_USERAGENT, std::string(kUserAgent).c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle_, CURLOPT_PROXY, "");
  curl_easy_setopt(handle_, CURLOPT_COOKIEFILE, "");  // cookie engine on, cookies in this client only
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
  SetTimeouts(timeouts);
}

void HttpClient::SetTimeouts(const HttpTimeouts& timeouts) {
  long connect = timeouts.connectMilliseconds;
  // Caps the connect time-out at the overall limit. Connect 15000 with total 10000 gives 10000,
  // and connect 0 with total 10000 also gives 10000. With total 0 the connect value stays as it
  // is.
  if (timeouts.totalMilliseconds > 0 && (connect <= 0 || connect > timeouts.totalMilliseconds))
    connect = timeouts.totalMilliseconds;
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, connect);
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, timeouts.totalMilliseconds);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, timeouts.lowSpeedBytesPerSecond);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, timeouts.lowSpeedSeconds);
}

std::optional<std::uint64_t> HttpClient::AnnouncedLength() const {
  curl_off_t length = -1;
  if (curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
    return std::nullopt;
  return std::uint64_t(length);
}

HttpClient::~HttpClient() {
  // The handle is cleaned up before the header list it still points to is freed.
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

std::string HttpClient::Get(const std::string& url) {
  std::string body;
  Get(url, [&body](std::string_view data) { body.append(data); });
  return body;
}

void HttpClient::Get(const std::string& url, const std::function<void(std::string_view)>& sink) {
  Transfer transfer{handle_, &sink, {}, nullptr};
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(handle_);
  // The error buffer and the Transfer are locals of this call, so the handle must not keep
  // pointers to them after it returns.
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, nullptr);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, nullptr);

  if (transfer.sinkFailure) std::rethrow_exception(transfer.sinkFailure);
  const long status = StatusOf(handle_);
  // This is checked before the curl code because a refused non-2xx body also shows up as a write
  // error. Status 0 means no reply came, and then the curl error is reported instead.
  if (status != 0 && !IsSuccess(status))
    throw HttpError(transfer.statusLine.empty() ? "HTTP status " + std::to_string(status) : transfer.statusLine);
  if (code != CURLE_OK) throw HttpError(error[0] != '\0' ? error : curl_easy_strerror(code));
}
