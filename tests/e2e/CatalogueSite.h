// The catalogue site on loopback: region pages served as UTF-8 at
// "/content/view/<page id>/45/", the version file, and a record of requests.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "LoopbackServer.h"

class CatalogueSite {
 public:
  // How the site answers a region page.
  enum class Reply {
    Page,      // 200 with the page set for it
    NotFound,  // 404; so is a page the site does not have
    Dropped,   // the connection closes in the middle of the body
    Trickle,   // a few bytes every fraction of a second, never ending
  };

  // The version file says `version` (the program's own: no update is offered).
  explicit CatalogueSite(std::string version = "08/04/18");

  // "http://127.0.0.1:<port>"
  std::string Root() const { return server_.Root(); }

  void SetPage(int pageId, std::string utf8);
  void SetReply(int pageId, Reply reply);
  // Runs on the server's thread when the page is asked for, before the answer.
  void BeforeAnswer(int pageId, std::function<void()> hook);

  // GETs of one region page, and of every region page.
  int PageRequests(int pageId) const;
  int PageRequests() const;
  int VersionRequests() const;

 private:
  struct PageState {
    std::string body;
    Reply reply = Reply::Page;
    std::function<void()> beforeAnswer;
  };

  PageState StateOf(int pageId) const;

  std::string version_;
  mutable std::mutex mutex_;
  std::map<int, PageState> pages_;
  LoopbackServer server_;  // last: it stops before the pages go
};

// The address path of a region page.
std::string PagePath(int pageId);
