// HTTP GETs for the more-games screen, advanced a step at a time from the frame loop so
// that no thread of our own is needed. The screen holds a client for as long as it is up;
// tests put their own in through MoreGameServices.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zelloran::moregame {

struct HttpResult {
  bool done = false;
  // Empty on success; otherwise what went wrong ("HTTP 404", a transfer error …).
  std::string error;
  std::string body;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET of at most `maxBytes` of body; the result fills in while Poll runs.
  // Dropping the returned pointer does not stop the transfer, destroying the client does.
  virtual std::shared_ptr<const HttpResult> Get(const std::string& url, size_t maxBytes) = 0;
  // Moves every transfer on without waiting; called once per frame.
  virtual void Poll() = 0;
};

// The real client: libcurl's multi interface, http and https only (redirects included).
std::unique_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace zelloran::moregame
