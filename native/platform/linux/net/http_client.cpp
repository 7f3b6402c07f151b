#include "platform/linux/net/http_client.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/log.h"
#include "platform/linux/net/http_client_internal.h"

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

// Creates the jar readable only by the user, or narrows an existing one;
// libsoup's jar rewrites the file in place and keeps its mode.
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

HttpClient::HttpClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Result<std::unique_ptr<HttpClient>> HttpClient::start(HttpClientSettings settings) {
  auto allow = UrlAllowList::parse(settings.allow);
  if (!allow) return std::move(allow).take_error();
  auto database = load_tls_database(settings.ca_file);
  auto impl = std::make_unique<Impl>();
  impl->allow = std::move(allow).value();
  if (database) {
    impl->tls_database = std::move(database).value();
  } else {
    impl->tls_failure = database.error();
  }
  if (settings.cookie_jar) {
    if (Status s = prepare_cookie_jar(*settings.cookie_jar); !s) {
      // Cookies then last for this run only; requests still work.
      log_line("[http] " + s.error());
      settings.cookie_jar.reset();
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
  Impl* impl = impl_.get();
  impl->post([impl] { impl->stop(); });
  impl->thread.join();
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
  std::shared_ptr<BodyStream> body = impl_->find_body(body_id);
  if (!body) {
    reader(make_error("no body with id " + std::to_string(body_id)));
    return;
  }
  Impl* impl = impl_.get();
  body->read([impl, body, body_id, reader = std::move(reader)](Result<std::string> chunk) {
    impl->forget_drained(body_id, *body);
    reader(std::move(chunk));
  });
}

void HttpClient::read_body_piece(uint64_t body_id, BodyStream::PieceReader reader) {
  std::shared_ptr<BodyStream> body = impl_->find_body(body_id);
  if (!body) {
    reader(make_error("no body with id " + std::to_string(body_id)));
    return;
  }
  Impl* impl = impl_.get();
  body->read_piece([impl, body, body_id, reader = std::move(reader)](Result<BodyPiece> piece) {
    impl->forget_drained(body_id, *body);
    reader(std::move(piece));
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
