// The HTTP client over libcurl's multi interface.
#include <curl/curl.h>
#include <fmt/format.h>

#include <map>
#include <mutex>

#include "game/services/moregame/HttpClient.h"

namespace zelloran::moregame {
namespace {

// A hostile server must not keep a transfer (or our process) hanging: the screen's
// watchdog normally ends it first, this is the backstop.
constexpr long kTransferTimeoutSeconds = 30;
// One redirect more than this ends the transfer with a curl error, which Finish reports like any
// other.
constexpr long kMaxRedirects = 3;

// What curl writes into while a GET runs. Curl keeps raw pointers to this object and to errorText,
// so it must stay at one address until its easy handle is cleaned up.
struct Transfer {
  std::shared_ptr<HttpResult> result;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Takes one piece of the body. With a limit of 100 and 80 bytes stored, a piece of 20 still fits,
// while one of 30 is refused whole and sets tooLarge.
size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->result->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl end the transfer with a write error
  }
  t->result->body.append(data, n);
  return n;
}

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient() {
    static std::once_flag once;
    // Global setup belongs to the process, not to a client, so later clients skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
  }
  // Easy handles leave the multi handle before either is cleaned up, and the Transfer objects are
  // freed after that. An unfinished result never becomes done, so whoever waits on one must stop
  // waiting.
  ~CurlHttpClient() override {
    for (auto& [easy, transfer] : m_transfers) {
      curl_multi_remove_handle(m_multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(m_multi);
  }

  // Never returns null: a transfer that cannot start comes back already done with an error, so
  // callers need just one way to wait and check.
  std::shared_ptr<const HttpResult> Get(const std::string& url, size_t maxBytes) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->result = std::make_shared<HttpResult>();
    transfer->maxBytes = maxBytes;
    std::shared_ptr<const HttpResult> result = transfer->result;
    CURL* easy = m_multi ? curl_easy_init() : nullptr;
    if (!easy) {
      transfer->result->done = true;
      transfer->result->error = "cannot start a transfer";
      return result;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Turns away an answer whose announced length is over the limit; Write counts the bytes of one
    // that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zelloran");
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      transfer->result->done = true;
      transfer->result->error = "cannot start a transfer";
      return result;
    }
    // Moving the unique_ptr does not move the Transfer, so the pointers curl was given stay good.
    m_transfers.emplace(easy, std::move(transfer));
    return result;
  }

  void Poll() override {
    if (!m_multi || m_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m_multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const auto it = m_transfers.find(easy);
      // The result is read before the handle is removed, because removal makes curl's message
      // invalid.
      if (it != m_transfers.end()) Finish(easy, *it->second, msg->data.result);
      curl_multi_remove_handle(m_multi, easy);
      curl_easy_cleanup(easy);
      if (it != m_transfers.end()) m_transfers.erase(it);
    }
  }

 private:
  // The size test comes first because a refusal by Write reaches here as a plain write error.
  // MoreGame::FetchIcon recognises the words "answer larger", so they must stay in step.
  static void Finish(CURL* easy, Transfer& t, CURLcode code) {
    HttpResult& r = *t.result;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
      r.error = fmt::format("answer larger than {} bytes", t.maxBytes);
    else if (code != CURLE_OK)
      r.error = t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(code);
    else if (status < 200 || status >= 300)
      r.error = fmt::format("HTTP {}", status);
    // A failed GET hands out no partial body or error page.
    if (!r.error.empty()) r.body.clear();
    r.done = true;
  }

  CURLM* m_multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace zelloran::moregame
