/*
 * Test HTTP servers and addresses on 127.0.0.1. LoopbackServer runs an httplib server on a port
 * the kernel picks, in a background thread, and logs every request under a mutex so the test
 * thread can read the log at any time. Its constructor installs the logging hook, applies the
 * caller's routes, binds, starts the listening thread and waits until it runs; the destructor
 * stops and joins. UnreachableRoot gives a port where nothing listens. ServeEndlessBody streams
 * filler until stopped. SilentServer accepts connections at the kernel level and never answers.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

// Looks up the header by key in the headers multimap. An absent header and an empty one both give
// "", so use HasHeader to tell them apart; with duplicates, one of the values is returned.
std::string LoopbackServer::Request::Header(const std::string& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
  // A reply written to a client that has gone must fail, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Runs on the server's worker threads before routing; returning Unhandled passes the request on
  // to the normal route, so logging never changes a reply.
  server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    const std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({request.method, request.path, request.version, request.headers});
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // One request per connection: a client that keeps its connection does not
  // hold up the server's stop.
  server_.set_keep_alive_max_count(1);
  routes(server_);
  // Port 0 is not requested explicitly; bind_to_any_port lets the kernel choose and returns the
  // port, or a non-positive value on failure.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind the loopback server");
  // listen_after_bind blocks until stop(), so it needs its own thread; the constructor then spins
  // until is_running so a request sent right after construction finds the server listening.
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  // stop() makes listen_after_bind return; join must follow, because destroying a joinable
  // std::thread terminates the process.
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::Root() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Returns a copy taken under the lock, so the caller can iterate while worker threads keep
// appending.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Counts requests whose path matches exactly.
int LoopbackServer::CountRequests(std::string_view path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  int count = 0;
  for (const Request& request : requests_)
    if (request.path == path) ++count;
  return count;
}

// Binding to port 0 makes the kernel assign a free port, getsockname reads it back, and closing
// the socket, which never listened, leaves nothing on that port.
std::string UnreachableRoot() {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(listener);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Each provider call first waits `interval`, sleeping in slices of at most 10 ms so `stop` is
// noticed quickly (100 ms is ten 10 ms sleeps), then writes `bytes` 'x' characters. Returning
// false ends the reply on stop, on an unwritable sink or on a failed write. sink.done() is never
// called, so the body never ends normally.
void ServeEndlessBody(httplib::Response& response, std::size_t bytes, std::chrono::milliseconds interval,
                      const std::atomic<bool>* stop, std::atomic<std::size_t>* sent) {
  response.set_chunked_content_provider(
      "text/html", [bytes, interval, stop, sent](size_t, httplib::DataSink& sink) {
        const auto stopped = [stop] { return stop != nullptr && stop->load(); };
        const auto until = std::chrono::steady_clock::now() + interval;
        while (std::chrono::steady_clock::now() < until && !stopped())
          std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(interval, std::chrono::milliseconds(10)));
        if (stopped() || !sink.is_writable()) return false;
        const std::string data(bytes, 'x');
        if (!sink.write(data.data(), data.size())) return false;
        // Counts only bytes the sink accepted.
        if (sent != nullptr) *sent += bytes;
        return true;
      });
}

// Binds to port 0, listens with a backlog of 8 and reads back the port. The kernel completes
// handshakes into the backlog, but nothing ever calls accept, so a client waits for a reply that
// never comes.
SilentServer::SilentServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The || chain stops at the first failure, so later calls only run on a valid socket; the socket
  // is closed before throwing.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("cannot set up the silent server");
  }
  // The system completes each connection; nobody reads or answers it.
  port_ = ntohs(address.sin_port);
}

// Closing the listener also drops connections still waiting in its backlog.
SilentServer::~SilentServer() { ::close(listener_); }

std::string SilentServer::Root() const { return "http://127.0.0.1:" + std::to_string(port_); }
