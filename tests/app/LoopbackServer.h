// An HTTP server on 127.0.0.1 and an ephemeral port, run in the test process.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string version;
    httplib::Headers headers;
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const { return headers.count(name) != 0; }
  };

  // Routes are set up before the server starts.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string Root() const;
  std::vector<Request> Requests() const;
  int CountRequests(std::string_view path) const;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

// A root address on 127.0.0.1 where nothing listens.
std::string UnreachableRoot();

// A reply body that never ends: `bytes` bytes every `interval`, until the
// client leaves or `stop` is set. `sent` counts the bytes written.
void ServeEndlessBody(httplib::Response& response, std::size_t bytes, std::chrono::milliseconds interval,
                      const std::atomic<bool>* stop = nullptr, std::atomic<std::size_t>* sent = nullptr);

// A server on 127.0.0.1 that accepts connections and never answers.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string Root() const;

 private:
  int listener_ = -1;
  int port_ = 0;
};
