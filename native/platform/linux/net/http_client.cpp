#include "platform/linux/net/http_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "common/log.h"
#include "platform/linux/net/curl_global.h"
#include "platform/linux/net/http_status_text.h"

namespace corvane {
namespace {

bool is_token_char(unsigned char c) {
  if (std::isalnum(c)) return true;
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

Status check_headers(const HeaderList& headers) {
  for (const auto& [name, value] : headers) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return is_token_char(c); })) {
      return make_error("invalid header name \"" + name + "\"");
    }
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return make_error("invalid value for header " + name);
    }
  }
  return {};
}

bool has_header(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return same_header_name(h.first, name); });
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// Creates the jar readable only by the user, or narrows an existing one;
// libcurl keeps the mode of the file it replaces.
Status prepare_cookie_jar(const std::filesystem::path& jar) {
  const int fd = ::open(jar.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return make_error("cannot open the cookie jar: " + std::string(std::strerror(errno)));
  const bool narrowed = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!narrowed) return make_error("cannot restrict the cookie jar: " + std::string(std::strerror(errno)));
  return {};
}

}  // namespace

bool is_bodiless_status(long status) {
  return status == 101 || status == 103 || status == 204 || status == 205 || status == 304;
}

struct HttpClient::Impl {
  struct Exchange {
    uint64_t request_id = 0;
    uint64_t body_id = 0;
    Hop hop;
    int redirects = 0;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    long status = 0;
    std::string status_text;
    HeaderList headers;
    bool following = false;  // the current answer is a redirect being followed
    bool head_sent = false;
    SendDone done;
    std::shared_ptr<BodyStream> body = std::make_shared<BodyStream>();
    char error[CURL_ERROR_SIZE] = {};
    Impl* owner = nullptr;
  };

  HttpClientSettings settings;
  UrlAllowList allow;
  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<uint64_t> next_id{1};

  std::mutex mutex;  // guards the members below
  std::map<uint64_t, Hop> opened;
  std::set<uint64_t> in_flight;  // sent, head not answered yet
  std::map<uint64_t, std::shared_ptr<BodyStream>> bodies;
  std::deque<std::function<void()>> commands;

  // Network thread only.
  std::map<uint64_t, std::unique_ptr<Exchange>> live;  // by request id

  ~Impl() {
    if (share != nullptr) curl_share_cleanup(share);
    if (multi != nullptr) curl_multi_cleanup(multi);
  }

  void post(std::function<void()> command) {
    {
      std::lock_guard lock(mutex);
      commands.push_back(std::move(command));
    }
    curl_multi_wakeup(multi);
  }

  void loop() {
    while (!stopping.load()) {
      run_commands();
      int running = 0;
      curl_multi_perform(multi, &running);
      collect_finished();
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    run_commands();
    for (auto& [id, exchange] : live) abandon(*exchange, "the HTTP client has stopped");
    live.clear();
  }

  void run_commands() {
    std::deque<std::function<void()>> now;
    {
      std::lock_guard lock(mutex);
      now.swap(commands);
    }
    for (auto& command : now) command();
  }

  void collect_finished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Exchange* x = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &x);
      finished(*x, msg->data.result);
    }
  }

  void release_easy(Exchange& x) {
    if (x.easy == nullptr) return;
    curl_multi_remove_handle(multi, x.easy);
    curl_easy_cleanup(x.easy);  // writes the cookie jar
    curl_slist_free_all(x.header_list);
    x.easy = nullptr;
    x.header_list = nullptr;
  }

  std::string transfer_error(const Exchange& x, CURLcode code) const {
    std::string out = "error sending request: ";
    out += x.error[0] != '\0' ? x.error : curl_easy_strerror(code);
    return out;
  }

  // Answers the send, or fails the body, and forgets the exchange.
  void abandon(Exchange& x, const std::string& why) {
    release_easy(x);
    if (x.head_sent) {
      x.body->fail(why);
      return;
    }
    {
      std::lock_guard lock(mutex);
      in_flight.erase(x.request_id);
    }
    SendDone done = std::move(x.done);
    if (done) done(make_error(why));
  }

  void answer_head(Exchange& x) {
    if (x.head_sent) return;
    x.head_sent = true;
    HttpResponseHead head;
    head.status = x.status;
    head.status_text = !x.status_text.empty() ? x.status_text : std::string(http_status_text(x.status));
    head.url = x.hop.url.url;
    head.headers = x.headers;
    head.body_id = x.body_id;
    {
      std::lock_guard lock(mutex);
      in_flight.erase(x.request_id);
      if (!is_bodiless_status(x.status)) bodies[x.body_id] = x.body;
    }
    SendDone done = std::move(x.done);
    if (done) done(std::move(head));
  }

  void finished(Exchange& x, CURLcode result) {
    const uint64_t id = x.request_id;
    if (result != CURLE_OK) {
      abandon(x, transfer_error(x, result));
      live.erase(id);
      return;
    }
    if (!x.following) {
      release_easy(x);
      answer_head(x);
      x.body->finish();
      live.erase(id);
      return;
    }
    char* location = nullptr;
    curl_easy_getinfo(x.easy, CURLINFO_REDIRECT_URL, &location);
    const std::string target_text = location != nullptr ? location : "";
    release_easy(x);
    if (++x.redirects > kMaxRedirects) {
      abandon(x, "error sending request: too many redirects");
      live.erase(id);
      return;
    }
    auto target = allow.check(target_text);
    if (!target) {
      abandon(x, "redirect refused: " + target.error());
      live.erase(id);
      return;
    }
    x.hop = next_hop(x.hop, x.status, std::move(target).value());
    if (Status s = start_hop(x); !s) {
      abandon(x, s.error());
      live.erase(id);
    }
  }

  static size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& x = *static_cast<Exchange*>(user);
    const size_t n = size * count;
    if (x.head_sent) return n;  // trailers
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
      x.status = 0;
      x.status_text.clear();
      x.headers.clear();
      x.following = false;
      // "HTTP/1.1 404 Not Found": the reason follows the second space.
      const size_t first = line.find(' ');
      const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
      if (second != std::string_view::npos) x.status_text = trimmed(line.substr(second + 1));
      return n;
    }
    if (trimmed(line).empty()) {
      long code = 0;
      curl_easy_getinfo(x.easy, CURLINFO_RESPONSE_CODE, &code);
      x.status = code;
      if (code >= 100 && code < 200) return n;  // an interim answer; the real one follows
      if (is_redirect_status(code) && has_header(x.headers, "location")) {
        x.following = true;
        return n;
      }
      x.owner->answer_head(x);
      return n;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    x.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return n;
  }

  static size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& x = *static_cast<Exchange*>(user);
    const size_t n = size * count;
    if (x.following) return n;
    x.owner->answer_head(x);
    if (x.body->drained()) return 0;  // cancelled by the reader: stop the transfer
    x.body->append(std::string_view(data, n));
    return n;
  }

  Status start_hop(Exchange& x) {
    x.following = false;
    x.status = 0;
    x.status_text.clear();
    x.headers.clear();
    x.error[0] = '\0';
    CURL* e = curl_easy_init();
    if (e == nullptr) return make_error("error sending request: out of memory");
    x.easy = e;
    const Hop& hop = x.hop;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &x);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, x.error);
    curl_easy_setopt(e, CURLOPT_URL, hop.url.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(e, CURLOPT_PIPEWAIT, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);  // a proxy's CONNECT answer is not ours
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings.connect_timeout_ms);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_SHARE, share);
    curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // the engine on; the jar was loaded at start
    if (settings.cookie_jar) curl_easy_setopt(e, CURLOPT_COOKIEJAR, settings.cookie_jar->c_str());
    if (settings.ca_file) curl_easy_setopt(e, CURLOPT_CAINFO, settings.ca_file->c_str());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &x);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &x);

    if (hop.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (hop.method == "GET" && !hop.body) {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, hop.method.c_str());
    }
    if (hop.body || hop.method == "POST" || hop.method == "PUT" || hop.method == "PATCH") {
      const std::string& body = hop.body ? *hop.body : std::string();
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.data());
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : hop.headers) {
      // "Name;" is how libcurl is told to send a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      list = curl_slist_append(list, line.c_str());
    }
    // libcurl's own additions that a fetch() would not make.
    if (!has_header(hop.headers, "expect")) list = curl_slist_append(list, "Expect:");
    if (!has_header(hop.headers, "content-type")) list = curl_slist_append(list, "Content-Type:");
    x.header_list = list;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

    if (CURLMcode rc = curl_multi_add_handle(multi, e); rc != CURLM_OK) {
      return make_error("error sending request: " + std::string(curl_multi_strerror(rc)));
    }
    return {};
  }

  void begin(uint64_t request_id, Hop hop, SendDone done) {
    auto x = std::make_unique<Exchange>();
    x->request_id = request_id;
    x->body_id = next_id.fetch_add(1);
    x->hop = std::move(hop);
    x->done = std::move(done);
    x->owner = this;
    Exchange& ref = *x;
    live[request_id] = std::move(x);
    if (stopping.load()) {
      abandon(ref, "the HTTP client has stopped");
      live.erase(request_id);
      return;
    }
    if (Status s = start_hop(ref); !s) {
      abandon(ref, s.error());
      live.erase(request_id);
    }
  }

  void abort_request(uint64_t request_id) {
    auto it = live.find(request_id);
    if (it == live.end() || it->second->head_sent) return;
    abandon(*it->second, "the request was cancelled");
    live.erase(it);
  }

  void abort_body(uint64_t body_id) {
    for (auto it = live.begin(); it != live.end(); ++it) {
      if (it->second->body_id != body_id) continue;
      release_easy(*it->second);
      live.erase(it);
      return;
    }
  }
};

HttpClient::HttpClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Result<std::unique_ptr<HttpClient>> HttpClient::start(HttpClientSettings settings) {
  if (Status s = ensure_curl_global(); !s) return std::move(s).take_error();
  auto allow = UrlAllowList::parse(settings.allow);
  if (!allow) return std::move(allow).take_error();
  auto impl = std::make_unique<Impl>();
  impl->allow = std::move(allow).value();
  impl->multi = curl_multi_init();
  impl->share = curl_share_init();
  if (impl->multi == nullptr || impl->share == nullptr) return make_error("cannot set up libcurl");
  curl_share_setopt(impl->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);

  if (settings.cookie_jar) {
    if (Status s = prepare_cookie_jar(*settings.cookie_jar); !s) {
      // Cookies then last for this run only; requests still work.
      log_line("[http] " + s.error());
      settings.cookie_jar.reset();
    } else if (CURL* loader = curl_easy_init(); loader != nullptr) {
      curl_easy_setopt(loader, CURLOPT_SHARE, impl->share);
      curl_easy_setopt(loader, CURLOPT_COOKIEFILE, settings.cookie_jar->c_str());
      curl_easy_setopt(loader, CURLOPT_COOKIELIST, "RELOAD");
      curl_easy_cleanup(loader);
    }
  }
  impl->settings = std::move(settings);
  Impl* raw = impl.get();
  try {
    impl->thread = std::thread([raw] { raw->loop(); });
  } catch (const std::system_error& e) {
    return make_error(std::string("cannot start the HTTP client's thread: ") + e.what());
  }
  return std::unique_ptr<HttpClient>(new HttpClient(std::move(impl)));
}

HttpClient::~HttpClient() {
  impl_->stopping.store(true);
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  std::map<uint64_t, std::shared_ptr<BodyStream>> bodies;
  {
    std::lock_guard lock(impl_->mutex);
    bodies.swap(impl_->bodies);
  }
  for (auto& [id, body] : bodies) body->fail("the HTTP client has stopped");
}

Result<uint64_t> HttpClient::open(HttpRequest request) {
  auto url = impl_->allow.check(request.url);
  if (!url) return std::move(url).take_error();
  if (request.method.empty() ||
      !std::all_of(request.method.begin(), request.method.end(), [](char c) { return is_token_char(c); })) {
    return make_error("invalid HTTP method \"" + request.method + "\"");
  }
  if (Status s = check_headers(request.headers); !s) return std::move(s).take_error();
  // Methods are case-sensitive on the wire, but fetch() upper-cases the usual ones.
  std::string method = request.method;
  std::string upper = method;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const char* known : {"DELETE", "GET", "HEAD", "OPTIONS", "POST", "PUT", "PATCH"}) {
    if (upper == known) method = upper;
  }
  const uint64_t id = impl_->next_id.fetch_add(1);
  std::lock_guard lock(impl_->mutex);
  impl_->opened[id] = Hop{std::move(method), std::move(url).value(), std::move(request.headers),
                          std::move(request.body)};
  return id;
}

void HttpClient::send(uint64_t request_id, SendDone done) {
  std::optional<Hop> hop;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->opened.find(request_id);
    if (it != impl_->opened.end()) {
      hop = std::move(it->second);
      impl_->opened.erase(it);
      impl_->in_flight.insert(request_id);
    }
  }
  if (!hop) {
    done(make_error("no open request with id " + std::to_string(request_id)));
    return;
  }
  Impl* impl = impl_.get();
  impl->post([impl, request_id, hop = std::move(*hop), done = std::move(done)]() mutable {
    impl->begin(request_id, std::move(hop), std::move(done));
  });
}

void HttpClient::read_body(uint64_t body_id, BodyStream::Reader reader) {
  std::shared_ptr<BodyStream> body;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->bodies.find(body_id);
    if (it != impl_->bodies.end()) body = it->second;
  }
  if (!body) {
    reader(make_error("no body with id " + std::to_string(body_id)));
    return;
  }
  Impl* impl = impl_.get();
  body->read([impl, body, body_id, reader = std::move(reader)](Result<std::string> chunk) {
    if (body->drained()) {
      std::lock_guard lock(impl->mutex);
      impl->bodies.erase(body_id);
    }
    reader(std::move(chunk));
  });
}

Status HttpClient::cancel(uint64_t request_id) {
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->opened.erase(request_id) != 0) return {};
    if (impl_->in_flight.count(request_id) == 0) {
      return make_error("no pending request with id " + std::to_string(request_id));
    }
  }
  Impl* impl = impl_.get();
  impl->post([impl, request_id] { impl->abort_request(request_id); });
  return {};
}

Status HttpClient::cancel_body(uint64_t body_id) {
  std::shared_ptr<BodyStream> body;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->bodies.find(body_id);
    if (it == impl_->bodies.end()) return make_error("no body with id " + std::to_string(body_id));
    body = std::move(it->second);
    impl_->bodies.erase(it);
  }
  body->cancel();
  Impl* impl = impl_.get();
  impl->post([impl, body_id] { impl->abort_body(body_id); });
  return {};
}

}  // namespace corvane
