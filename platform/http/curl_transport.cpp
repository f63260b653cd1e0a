#include "platform/http/curl_transport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <new>

#include "platform/http/body_limit.h"
#include "platform/http/curl_library.h"
#include "platform/http/gzip_inflate.h"
#include "platform/http/subject_alt_name_check.h"
#include "platform/http/tls_backend_options.h"
#include "platform/http/wire_form.h"
#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {
namespace {

// Every transport of the process shares one connection cache and the TLS
// sessions, so the clients that the flows make per request all send on the
// connection the first one opened to a host. libcurl reuses a cached
// connection only for a handle whose settings match it (proxy, TLS
// verification and authority, host and port); time-outs, and the trace and
// dumps above the transport, stay with each client.
CURLSH* SharedConnections(const CurlLibrary& curl) {
  // One lock per kind of shared data: libcurl may take one kind while holding another.
  static std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;
  static CURLSH* const share = [&curl] {
    CURLSH* made = curl.share_init();
    if (made == nullptr) return made;
    curl.share_setopt(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl.share_setopt(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl.share_setopt(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl.share_setopt(
        made, CURLSHOPT_LOCKFUNC,
        +[](CURL*, curl_lock_data data, curl_lock_access, void*) { locks[static_cast<std::size_t>(data)].lock(); });
    curl.share_setopt(
        made, CURLSHOPT_UNLOCKFUNC,
        +[](CURL*, curl_lock_data data, void*) { locks[static_cast<std::size_t>(data)].unlock(); });
    return made;
  }();
  return share;
}

bool IsTokenText(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A request target must not hold blanks or control bytes: they would change
// the request line.
bool IsSafeTarget(std::string_view target) {
  return std::none_of(target.begin(), target.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f;
  });
}

bool IsSafeHost(std::string_view host) {
  if (host.empty()) return false;
  return std::none_of(host.begin(), host.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f || c == '/' || c == '?' || c == '#' || c == '@' || c == '\\';
  });
}

using text::ascii::Lower;

// What the header callback collects for the final reply (interim 1xx replies
// are dropped when the next status line arrives).
struct ReplyHead {
  std::string proto;
  int code = 0;
  std::string reason;
  std::vector<std::pair<std::string, std::string>> fields;
  // The empty line that ends the header section arrived.
  bool ended = false;
  // A line where the head would end that is no empty line ("\r\r\n", "\rX: y\r\n").
  bool bare_cr = false;
  bool out_of_memory = false;
};

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* head = static_cast<ReplyHead*>(user);
  const size_t length = size * count;
  std::string_view line(data, length);
  if (line.empty()) return length;
  if (line == "\r\n" || line == "\n") {
    head->ended = true;
    return length;
  }
  // libcurl ends the head at any line that starts with CR or LF and reads
  // what follows as the body, so such a line would pass for the empty line.
  if (line.front() == '\r' || line.front() == '\n') {
    head->bare_cr = true;
    return 0;  // curl ends the transfer with a write error
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    *head = ReplyHead{};
    const auto first_blank = line.find(' ');
    head->proto = std::string(line.substr(0, first_blank));
    if (first_blank != std::string_view::npos) {
      std::string_view rest = line.substr(first_blank + 1);
      const auto second_blank = rest.find(' ');
      std::string_view code = rest.substr(0, second_blank);
      std::from_chars(code.data(), code.data() + code.size(), head->code);
      if (second_blank != std::string_view::npos) head->reason = std::string(rest.substr(second_blank + 1));
    }
    return length;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return length;
  head->fields.emplace_back(std::string(line.substr(0, colon)), WireValue(std::string(line.substr(colon + 1))));
  return length;
}

// The body as it arrives, up to kMaxBodyBytes: past it the transfer stops.
struct ReplyBody {
  const CurlLibrary* curl = nullptr;
  CURL* easy = nullptr;
  std::string bytes;
  bool too_large = false;
  bool out_of_memory = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<ReplyBody*>(user);
  const size_t length = size * count;
  if (length > kMaxBodyBytes - body->bytes.size()) {
    body->too_large = true;
    return 0;  // curl ends the transfer with a write error
  }
  if (body->bytes.empty() && length > 0) {
    // Room for the announced length at once rather than doubling up to it,
    // so the body is held about once.
    curl_off_t announced = -1;
    if (const CurlLibrary* curl = body->curl; curl != nullptr && body->easy != nullptr) {
      curl->easy_getinfo(body->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    }
    if (announced > 0 && static_cast<std::uint64_t>(announced) <= kMaxBodyBytes) {
      body->bytes.reserve(static_cast<std::size_t>(announced));
    }
  }
  body->bytes.append(data, length);
  return length;
}

// curl calls back through C code, which an exception must not cross: running
// out of memory in a callback stops the transfer and is noted, and the caller
// raises it again once curl has returned.
template <size_t (*Collect)(char*, size_t, size_t, void*), class Collected>
size_t Guarded(char* data, size_t size, size_t count, void* user) {
  try {
    return Collect(data, size, count, user);
  } catch (const std::bad_alloc&) {
    static_cast<Collected*>(user)->out_of_memory = true;
    return 0;  // curl ends the transfer with a write error
  }
}

struct HeaderList {
  const CurlLibrary& curl;
  curl_slist* list = nullptr;
  ~HeaderList() { curl.slist_free_all(list); }
  bool Append(const std::string& line) {
    curl_slist* next = curl.slist_append(list, line.c_str());
    if (next == nullptr) return false;
    list = next;
    return true;
  }
};

error CurlError(const CurlLibrary& curl, CURLcode code, const char* detail) {
  std::string text = (detail != nullptr && *detail != '\0') ? std::string(detail) : curl.easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return errors::DeadlineExceeded();
    case CURLE_PEER_FAILED_VERIFICATION: return errors::New("tls: failed to verify certificate: " + text);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR: return errors::New("tls: " + text);
    default: return errors::New(text);
  }
}

// The error text with the proxy's password (from "scheme://user:password@host")
// replaced by "xxxxx": libcurl quotes a proxy URL it cannot parse whole.
std::string WithoutProxyPassword(std::string text, const std::optional<std::string>& proxy) {
  if (!proxy) return text;
  const auto scheme_end = proxy->find("://");
  const auto authority_start = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  const auto at = proxy->rfind('@');
  if (at == std::string::npos || at < authority_start) return text;
  const auto colon = proxy->find(':', authority_start);
  if (colon == std::string::npos || colon > at) return text;
  const std::string password = proxy->substr(colon + 1, at - colon - 1);
  if (password.empty()) return text;
  for (auto pos = text.find(password); pos != std::string::npos; pos = text.find(password, pos + 5)) {
    text.replace(pos, password.size(), "xxxxx");
  }
  return text;
}

std::int64_t ParseLength(const std::string& text) {
  std::int64_t value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return -1;
  return value;
}

// The one length all Content-Length fields of a reply give (repeats of the
// same number allowed), or -1 when one is no number or two differ: the body's
// end is then unknown, so the reply cannot be trusted.
std::int64_t AnnouncedLength(const std::vector<std::string>& values) {
  std::int64_t length = -1;
  for (const auto& value : values) {
    const std::int64_t parsed = ParseLength(value);
    if (parsed < 0 || (length >= 0 && parsed != length)) return -1;
    length = parsed;
  }
  return length;
}

}  // namespace

// Each request gets a fresh curl handle on the process-wide share above:
// libcurl 7.88 keeps, in a reused handle, a pointer to the previous reply's
// last header line and follows it when the next reply's first header line is
// a continuation (a use after free a hostile service can cause).

namespace {

// One request's curl handle.
struct Easy {
  const CurlLibrary& curl;
  CURL* easy;
  ~Easy() {
    if (easy != nullptr) curl.easy_cleanup(easy);
  }
};

}  // namespace

CurlTransport::CurlTransport(TransportOptions options) : options_(std::move(options)) {
  if (!options_.Proxy) {
    options_.Proxy = [config = ProxyConfig::FromEnvironment()](const Request& request) {
      return config.ProxyFor(request.scheme, request.host);
    };
  }
}

CurlTransport::~CurlTransport() = default;

namespace {

// A header value that would change the request on the wire: a line break
// would end the header line early (and could start another), a NUL would cut
// it. Such a value fails the request; it is never changed silently.
bool IsSafeHeaderValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// What the request asks for, checked before anything is set up: whatever of
// it would change what goes on the wire fails here.
error CheckRequest(const Request& request, const std::string& method, const std::string& target) {
  if (request.scheme != "https" && request.scheme != "http") {
    return errors::New("unsupported protocol scheme \"" + request.scheme + "\"");
  }
  if (!IsSafeHost(request.host)) return errors::New("http: invalid host \"" + request.host + "\"");
  if (!IsTokenText(method)) return errors::New("net/http: invalid method \"" + method + "\"");
  if (!IsSafeTarget(target)) return errors::New("net/http: invalid request target \"" + target + "\"");
  for (const auto& [name, values] : request.header.Fields()) {
    if (!IsTokenText(name)) return errors::New("net/http: invalid header field name \"" + name + "\"");
    // The value is not quoted: it may be a credential.
    for (const auto& value : values) {
      if (!IsSafeHeaderValue(value)) return errors::New("net/http: invalid header field value for \"" + name + "\"");
    }
  }
  return nullptr;
}

// The settings of one request's handle. A setting libcurl refuses would let
// the request go out without it (unverified, past the proxy, to another
// target), so the first refusal is kept and fails the request before it is
// sent.
class HandleSettings {
 public:
  HandleSettings(const CurlLibrary& curl, CURL* easy) : curl_(curl), easy_(easy) {}

  template <class Value>
  void Set(CURLoption option, std::string_view name, Value value) {
    if (refused_) return;
    const CURLcode code = curl_.easy_setopt(easy_, option, value);
    if (code != CURLE_OK) {
      refused_ =
          errors::New("http: libcurl refused the setting " + std::string(name) + ": " + curl_.easy_strerror(code));
    }
  }

  // A setting that only adds a convenience (an error detail, a shared
  // connection): the request means the same without it.
  template <class Value>
  void Try(CURLoption option, Value value) {
    (void)curl_.easy_setopt(easy_, option, value);
  }

  const error& Refused() const { return refused_; }
  const CurlLibrary& curl() const { return curl_; }
  CURL* easy() const { return easy_; }

 private:
  const CurlLibrary& curl_;
  CURL* easy_;
  error refused_;
};

// How the handle reads: HTTP(S) only, HTTP/1.1, the target as it stands, no
// decoding or redirects by libcurl, the reply into head and body.
void SetReading(HandleSettings& settings, ReplyHead& head, ReplyBody& body, char* detail) {
  settings.Try(CURLOPT_ERRORBUFFER, detail);
  settings.Set(CURLOPT_NOSIGNAL, "CURLOPT_NOSIGNAL", 1L);
  settings.Set(CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", "http,https");
  settings.Set(CURLOPT_HTTP_VERSION, "CURLOPT_HTTP_VERSION", static_cast<long>(CURL_HTTP_VERSION_1_1));
  settings.Set(CURLOPT_PATH_AS_IS, "CURLOPT_PATH_AS_IS", 1L);
  settings.Set(CURLOPT_HTTP_CONTENT_DECODING, "CURLOPT_HTTP_CONTENT_DECODING", 0L);
  settings.Set(CURLOPT_FOLLOWLOCATION, "CURLOPT_FOLLOWLOCATION", 0L);
  settings.Set(CURLOPT_HEADERFUNCTION, "CURLOPT_HEADERFUNCTION", &Guarded<&OnHeaderLine, ReplyHead>);
  settings.Set(CURLOPT_HEADERDATA, "CURLOPT_HEADERDATA", &head);
  settings.Set(CURLOPT_WRITEFUNCTION, "CURLOPT_WRITEFUNCTION", &Guarded<&OnBody, ReplyBody>);
  settings.Set(CURLOPT_WRITEDATA, "CURLOPT_WRITEDATA", &body);
}

// Certificate verification of the service and of an HTTPS proxy, and the
// authority to trust.
error SetVerification(HandleSettings& settings, const TransportOptions& options) {
  const long verify = options.InsecureSkipVerify ? 0L : 1L;
  settings.Set(CURLOPT_SSL_VERIFYPEER, "CURLOPT_SSL_VERIFYPEER", verify);
  settings.Set(CURLOPT_SSL_VERIFYHOST, "CURLOPT_SSL_VERIFYHOST", verify * 2);
  settings.Set(CURLOPT_PROXY_SSL_VERIFYPEER, "CURLOPT_PROXY_SSL_VERIFYPEER", verify);
  settings.Set(CURLOPT_PROXY_SSL_VERIFYHOST, "CURLOPT_PROXY_SSL_VERIFYHOST", verify * 2);
  if (!options.InsecureSkipVerify) {
    if (error err = RequireSubjectAltName(settings.curl(), settings.easy())) return err;
  }
  if (const long tls_options = TlsBackendOptions(); tls_options != 0) {
    settings.Set(CURLOPT_SSL_OPTIONS, "CURLOPT_SSL_OPTIONS", tls_options);
    settings.Set(CURLOPT_PROXY_SSL_OPTIONS, "CURLOPT_PROXY_SSL_OPTIONS", tls_options);
  }
  if (!options.CAFile.empty()) {
    settings.Set(CURLOPT_CAINFO, "CURLOPT_CAINFO", options.CAFile.c_str());
    settings.Set(CURLOPT_PROXY_CAINFO, "CURLOPT_PROXY_CAINFO", options.CAFile.c_str());
  }
  return nullptr;
}

// The proxy is chosen by the transport alone: curl must not read the
// environment itself, and a loopback target is not exempt unless the
// no-proxy list says so.
void SetProxy(HandleSettings& settings, const std::optional<std::string>& proxy) {
  settings.Set(CURLOPT_PROXY, "CURLOPT_PROXY", proxy ? proxy->c_str() : "");
  settings.Set(CURLOPT_NOPROXY, "CURLOPT_NOPROXY", "");
  settings.Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, "CURLOPT_SUPPRESS_CONNECT_HEADERS", 1L);
  // The request's own headers (Authorization above all) never go to the proxy
  // in the CONNECT request.
  settings.Set(CURLOPT_HEADEROPT, "CURLOPT_HEADEROPT", static_cast<long>(CURLHEADER_SEPARATE));
}

// The request line and body. The strings set must live until the transfer ends.
struct RequestLine {
  std::string base;
  std::string target;
};

void SetRequestLine(HandleSettings& settings, const Request& request, const std::string& method,
                    const RequestLine& line) {
  settings.Set(CURLOPT_URL, "CURLOPT_URL", line.base.c_str());
  settings.Set(CURLOPT_REQUEST_TARGET, "CURLOPT_REQUEST_TARGET", line.target.c_str());
  if (method == "HEAD") {
    settings.Set(CURLOPT_NOBODY, "CURLOPT_NOBODY", 1L);
  } else if (!request.body.empty() || SendsContentLength(request)) {
    settings.Set(CURLOPT_POST, "CURLOPT_POST", 1L);
    settings.Set(CURLOPT_POSTFIELDS, "CURLOPT_POSTFIELDS", request.body.data());
    settings.Set(CURLOPT_POSTFIELDSIZE_LARGE, "CURLOPT_POSTFIELDSIZE_LARGE",
                 static_cast<curl_off_t>(request.body.size()));
    if (method != "POST") settings.Set(CURLOPT_CUSTOMREQUEST, "CURLOPT_CUSTOMREQUEST", method.c_str());
  } else {
    settings.Set(CURLOPT_HTTPGET, "CURLOPT_HTTPGET", 1L);
    if (method != "GET") settings.Set(CURLOPT_CUSTOMREQUEST, "CURLOPT_CUSTOMREQUEST", method.c_str());
  }
}

// The header lines in wire order, and nothing of curl's own.
error SetHeaders(HandleSettings& settings, HeaderList& headers, const Request& request) {
  bool listed = true;
  for (const auto& [name, value] : WireHeaderLines(request)) {
    // curl drops "Name:" with nothing after it; "Name;" sends the empty value.
    listed = listed && headers.Append(value.empty() ? name + ";" : name + ": " + value);
  }
  if (!request.header.Has("Accept")) listed = listed && headers.Append("Accept:");
  if (!request.header.Has("Content-Type")) listed = listed && headers.Append("Content-Type:");
  if (!request.header.Has("Expect")) listed = listed && headers.Append("Expect:");
  if (!listed) return errors::New("http: out of memory building the request headers");
  settings.Set(CURLOPT_HTTPHEADER, "CURLOPT_HTTPHEADER", headers.list);
  return nullptr;
}

// The time left until the request's deadline, as the transfer's time-out.
error SetDeadline(HandleSettings& settings, const Request& request) {
  if (!request.deadline) return nullptr;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*request.deadline - Clock::now());
  if (left.count() <= 0) return errors::DeadlineExceeded();
  settings.Set(CURLOPT_TIMEOUT_MS, "CURLOPT_TIMEOUT_MS", static_cast<long>(left.count()));
  return nullptr;
}

// The body's length and framing from the reply's headers; an announced length
// the body does not match fails the reply.
error FrameBody(Response& response, const std::string& method, std::size_t received) {
  bool chunked = false;
  if (response.header.Has("Transfer-Encoding")) {
    chunked = HasToken(response.header.Values("Transfer-Encoding"), "chunked");
    response.header.Del("Transfer-Encoding");
    if (chunked) response.transfer_encoding = {"chunked"};
  }
  const int status = response.status_code;
  if (method == "HEAD") {
    response.content_length = ParseLength(response.header.Get("Content-Length"));
  } else if (status / 100 == 1 || status == 204 || status == 304) {
    response.content_length = 0;
  } else if (chunked) {
    response.header.Del("Content-Length");
    response.content_length = -1;
  } else if (response.header.Has("Content-Length")) {
    response.content_length = AnnouncedLength(response.header.Values("Content-Length"));
    if (response.content_length < 0) return errors::New("http: invalid Content-Length in the reply");
    if (static_cast<std::uint64_t>(response.content_length) != received) {
      return errors::New("unexpected EOF: the reply body is shorter than its Content-Length");
    }
  } else {
    response.content_length = -1;
  }
  const auto& connection = response.header.Values("Connection");
  if (response.proto == "HTTP/1.0") {
    response.close = HasToken(connection, "close") || !HasToken(connection, "keep-alive");
  } else {
    response.close = HasToken(connection, "close");
  }
  return nullptr;
}

// The reply that libcurl received, checked and framed, its body inflated when
// the transport asked for gzip.
Result<Response> ReadReply(const HandleSettings& settings, const Request& request, const std::string& method,
                           ReplyHead& head, ReplyBody& body) {
  // libcurl takes a connection that ends inside the header section for a
  // complete reply; it is not one.
  if (!head.ended) return errors::Fail("unexpected EOF inside the reply's header section");
  // An interim (1xx) status cannot end a reply, and a status must have three digits.
  if (head.code < 200 || head.code > 999) return errors::Fail("malformed HTTP response: no final status");

  // libcurl frames the body by the status it read itself: a status line it
  // reads otherwise (a version that is no number, "HTTP/x 204") would give a
  // reply whose body does not follow its status.
  long code = 0;
  settings.curl().easy_getinfo(settings.easy(), CURLINFO_RESPONSE_CODE, &code);
  if (code != head.code) return errors::Fail("malformed HTTP response: a status line that cannot be read");

  Response response;
  response.request_method = method;
  response.proto = head.proto.empty() ? std::string("HTTP/1.1") : head.proto;
  response.status_code = head.code;
  response.status_text = head.reason;
  for (auto& [name, value] : head.fields) response.header.Add(name, std::move(value));
  if (error err = FrameBody(response, method, body.bytes.size())) return errors::Fail(err);

  if (TransportAsksForGzip(request) && !body.bytes.empty() &&
      Lower(response.header.Get("Content-Encoding")) == "gzip") {
    auto inflated = GunzipBody(body.bytes);
    if (!inflated) return errors::Fail(inflated.error());
    body.bytes = std::move(*inflated);
    response.header.Del("Content-Encoding");
    response.header.Del("Content-Length");
    response.content_length = -1;
    response.uncompressed = true;
  }
  response.body = std::move(body.bytes);
  return response;
}

}  // namespace

Result<Response> CurlTransport::RoundTrip(Request& request) {
  std::lock_guard lock(mutex_);
  if (request.deadline && Clock::now() >= *request.deadline) return errors::Fail(errors::DeadlineExceeded());
  const std::string method = request.method.empty() ? std::string("GET") : request.method;
  const std::string target = request.RequestTarget();
  if (error err = CheckRequest(request, method, target)) return errors::Fail(err);
  const CurlLibrary* library = options_.Library;
  if (library == nullptr) {
    auto loaded = Curl();
    if (!loaded) return errors::Fail(loaded.error());
    library = *loaded;
  }
  const CurlLibrary& curl = *library;
  // A fresh easy handle per request (a reused one can follow a stale pointer
  // in this libcurl when a reply starts with a folded header line); the
  // connections and TLS sessions live in the process-wide share.
  CURLSH* share = SharedConnections(curl);
  if (share == nullptr) return errors::Fail("http: cannot start the HTTP transport");
  const Easy request_handle{curl, curl.easy_init()};
  if (request_handle.easy == nullptr) return errors::Fail("http: cannot start the HTTP transport");
  HandleSettings settings(curl, request_handle.easy);
  settings.Try(CURLOPT_SHARE, share);

  char detail[CURL_ERROR_SIZE] = {0};
  ReplyHead head;
  ReplyBody body;
  body.curl = &curl;
  body.easy = request_handle.easy;
  SetReading(settings, head, body, detail);
  if (error err = SetVerification(settings, options_)) return errors::Fail(err);
  const std::optional<std::string> proxy = (*options_.Proxy)(request);
  SetProxy(settings, proxy);
  // A plain-HTTP request through a proxy names the whole URL in its request line.
  const RequestLine line{request.scheme + "://" + request.host + "/",
                         (proxy && request.scheme == "http") ? request.scheme + "://" + request.host + target : target};
  SetRequestLine(settings, request, method, line);
  HeaderList headers{curl};
  if (error err = SetHeaders(settings, headers, request)) return errors::Fail(err);
  if (error err = SetDeadline(settings, request)) return errors::Fail(err);
  if (settings.Refused()) return errors::Fail(settings.Refused());

  const CURLcode rc = curl.easy_perform(request_handle.easy);
  if (head.out_of_memory || body.out_of_memory) throw std::bad_alloc();
  if (body.too_large) return errors::Fail(std::string(kBodyTooLarge));
  if (head.bare_cr) return errors::Fail("malformed HTTP response: a bare CR in the reply's header section");
  if (rc != CURLE_OK) {
    const std::string redacted = WithoutProxyPassword(detail, proxy);
    return errors::Fail(CurlError(curl, rc, redacted.c_str()));
  }
  return ReadReply(settings, request, method, head, body);
}

std::shared_ptr<RoundTripper> DefaultTransport() {
  static const std::shared_ptr<RoundTripper> transport = std::make_shared<CurlTransport>();
  return transport;
}

}  // namespace wi::platform::http
