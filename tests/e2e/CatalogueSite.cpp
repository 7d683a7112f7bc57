/*
 * Runs the catalogue site on a LoopbackServer whose routes are given as a lambda: the version path
 * answers with the stored version text, and a numbered page path is answered by that page's stored
 * state. Tests change states on their own thread while the server's thread reads them, so both go
 * through mutex_; request counts come from the server's record.
 */
#include "CatalogueSite.h"

#include <chrono>
#include <utility>

namespace {

constexpr const char* kVersionPath = "/files/ZU/ver.txt";
constexpr const char* kPagePrefix = "/content/view/";

}  // namespace

// PagePath(89) gives /content/view/89/45/, the shape the page route matches, so counts by path
// line up with what it served.
std::string PagePath(int pageId) { return kPagePrefix + std::to_string(pageId) + "/45/"; }

CatalogueSite::CatalogueSite(std::string version)
    : version_(std::move(version)), server_([this](httplib::Server& routes) {
        routes.Get(kVersionPath, [this](const httplib::Request&, httplib::Response& response) {
          response.set_content(version_, "text/plain");
        });
        routes.Get(R"(/content/view/(\d+)/45/)", [this](const httplib::Request& request,
                                                        httplib::Response& response) {
          // A copy, so the hook runs and the answer is written without the lock held, and a test
          // may change pages meanwhile.
          const PageState page = StateOf(std::stoi(request.matches[1]));
          if (page.beforeAnswer) page.beforeAnswer();
          switch (page.reply) {
            case Reply::NotFound:
              response.status = 404;
              response.set_content("no such page", "text/html");
              return;
            case Reply::Dropped:
              // Announces 4096 bytes, writes six and stops, so the client sees the connection
              // close mid-body.
              response.set_content_provider(4096, "text/html", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("<html>", 6);
                return false;
              });
              return;
            case Reply::Trickle:
              ServeEndlessBody(response, 3, std::chrono::milliseconds(100));
              return;
            case Reply::Page:
              response.set_content(page.body, "text/html; charset=utf-8");
              return;
          }
        });
      }) {}

void CatalogueSite::SetPage(int pageId, std::string utf8) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pages_[pageId].body = std::move(utf8);
}

void CatalogueSite::SetReply(int pageId, Reply reply) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pages_[pageId].reply = reply;
}

void CatalogueSite::BeforeAnswer(int pageId, std::function<void()> hook) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pages_[pageId].beforeAnswer = std::move(hook);
}

CatalogueSite::PageState CatalogueSite::StateOf(int pageId) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = pages_.find(pageId);
  if (found != pages_.end()) return found->second;
  // A page never set answers 404.
  PageState unknown;
  unknown.reply = Reply::NotFound;
  return unknown;
}

int CatalogueSite::PageRequests(int pageId) const { return server_.CountRequests(PagePath(pageId)); }

// Counts any path under the prefix, even one the page route does not match.
int CatalogueSite::PageRequests() const {
  int count = 0;
  for (const LoopbackServer::Request& request : server_.Requests())
    if (request.path.starts_with(kPagePrefix)) ++count;
  return count;
}

int CatalogueSite::VersionRequests() const { return server_.CountRequests(kVersionPath); }
