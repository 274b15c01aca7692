/*
 * Runs blocking HTTP exchanges over libcurl and follows redirects itself, one libcurl handle per
 * hop. `perform` checks the headers, then loops: it asks `url_allowed`, hands `perform_hop` what
 * is left of the time limit, and rewrites the `Hop` when a redirect is to be followed.
 * `perform_hop` turns the request into libcurl options and lends a `Transfer` on its stack to the
 * callbacks, which collect status, headers and body and note why they stopped. An exception from a
 * caller's callback is parked there, since it must not unwind through libcurl's C frames, and is
 * thrown again once libcurl has returned.
 */
#include "client.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

#include "url.hpp"

namespace pelmora::http {

// libcurl keeps a raw pointer to this object as its callback argument, so it must stay at one
// address for as long as `share` lives; the heap allocation in Session sees to that.
struct Session::Impl {
    CURLSH* share = nullptr;
    // One mutex per kind of shared data, indexed by `curl_lock_data`, so a thread looking up a
    // name does not wait for one that picks a connection.
    std::mutex locks[CURL_LOCK_DATA_LAST];

    // The access kind is ignored: readers lock exclusively too, because the unlock callback is not
    // told which kind of lock it ends.
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) { static_cast<Impl*>(user)->locks[data].lock(); }
    static void unlock(CURL*, curl_lock_data data, void* user) { static_cast<Impl*>(user)->locks[data].unlock(); }
};

namespace {

using Clock = std::chrono::steady_clock;

// Called by both Session and `perform`, since either may be the first to touch libcurl, and from
// several threads at once.
void ensure_curl_initialised()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;
using MimePtr = std::unique_ptr<curl_mime, MimeDeleter>;

// The size test comes first because `std::equal` is given no end for `b`. The lambda takes
// unsigned char since `std::tolower` is undefined for negative values, which a plain char above
// 0x7F may be.
bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Used to compare methods; the request line gets the caller's own spelling.
std::string upper(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A header name as an error may show it: its printable characters only, at most 64.
std::string utf8_lossy_name(std::string_view name)
{
    std::string shown;
    for (unsigned char c : name.substr(0, 64))
        shown.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    return shown;
}

// Other 3xx answers, such as 304, count as final responses and go to the caller.
bool is_redirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// What one hop of the exchange sends: the method and body may change between hops.
struct Hop {
    std::string url;
    std::string method;
    Headers headers;
    // Once a redirect clears this it stays false for the later hops; the body itself remains in
    // the Request.
    bool send_body = true;
};

// State shared with libcurl's callbacks during one hop.
struct Transfer {
    const Request& request;
    const Hop& hop;
    bool final_response = false;  // decided when the headers end
    bool head_sent = false;
    long status = 0;
    Headers headers;
    std::string body;
    bool cancelled = false;
    bool idle_expired = false;
    // First thing looked at after the transfer, ahead of libcurl's own code, which would only say
    // that a callback gave up.
    std::exception_ptr failure;
    Clock::time_point last_activity = Clock::now();
    // -1 can match no real count, so the first progress call, even with 0 bytes moved, restarts
    // the idle clock.
    curl_off_t last_moved = -1;
    curl_off_t last_uploaded = -1;
    curl_off_t body_read = 0;  // bytes handed over by a streamed body (chunk framing excluded)

    // Valid once the hop's header block is complete. A redirect status without a Location is not
    // followed, so its head and body reach the caller like those of a 200.
    bool will_follow() const
    {
        if (!request.follow_redirects || !is_redirect(status) || !find_header(headers, "Location"))
            return false;
        // A streamed body cannot be sent again to the new location.
        return !((status == 307 || status == 308) && hop.send_body && request.body_reader);
    }
};

std::string trim(std::string_view text)
{
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// libcurl calls this once per header line, line ending included. Any return value other than the
// length aborts the transfer, which is how the catch block stops it.
size_t on_header_line(char* data, size_t size, size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    std::string_view line(data, length);
    try {
        if (line.starts_with("HTTP/")) {
            // A new status line: informational answers (100 Continue) come before the real one.
            t.headers.clear();
            auto space = line.find(' ');
            // In "HTTP/1.1 302 Found" the first space is at 8, so the three characters from 9 give
            // 302. The copy gives `strtol` the terminating null that a view lacks.
            t.status = space == std::string_view::npos ? 0 : std::strtol(std::string(line.substr(space + 1, 3)).c_str(), nullptr, 10);
            return length;
        }
        // The blank line ends a header block. Status and headers are complete here and no body
        // byte has been delivered yet, so this is the point to decide whether the response is
        // final and to announce its head.
        if (line == "\r\n" || line == "\n") {
            if (t.status >= 200 && !t.will_follow()) {
                t.final_response = true;
                if (t.request.on_head && !t.head_sent) {
                    t.head_sent = true;
                    Response head;
                    head.status = t.status;
                    head.headers = t.headers;
                    head.url = t.hop.url;
                    t.request.on_head(head);
                }
            }
            return length;
        }
        auto colon = line.find(':');
        if (colon != std::string_view::npos)
            t.headers.emplace_back(std::string(line.substr(0, colon)), trim(line.substr(colon + 1)));
    } catch (...) {
        t.failure = std::current_exception();
        return 0;
    }
    return length;
}

size_t on_body_data(char* data, size_t size, size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    // The length is still returned for skipped data, as a smaller number would make libcurl fail
    // the transfer.
    if (!t.final_response)
        return length;  // the body of a redirect that is followed
    try {
        if (t.request.on_body)
            t.request.on_body(std::string_view(data, length));
        else
            t.body.append(data, length);
    } catch (...) {
        t.failure = std::current_exception();
        return 0;
    }
    return length;
}

size_t on_read_body(char* buffer, size_t size, size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    try {
        // An answer of 0 ends the body. The running total lets `on_progress` tell body bytes from
        // chunk framing.
        auto given = t.request.body_reader(buffer, size * count);
        t.body_read += static_cast<curl_off_t>(given);
        return given;
    } catch (...) {
        t.failure = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

// libcurl calls this often while data moves and about once a second when it does not, so
// cancellation and the idle limit may take effect up to about a second late. A non-zero return
// aborts the transfer; the flag set just before tells `error_from` the reason.
int on_progress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t upload_total, curl_off_t uploaded)
{
    auto& t = *static_cast<Transfer*>(user);
    if (t.request.cancel && t.request.cancel->load()) {
        t.cancelled = true;
        return 1;
    }
    const auto now = Clock::now();
    const curl_off_t moved = downloaded + uploaded;
    if (moved != t.last_moved) {
        t.last_moved = moved;
        t.last_activity = now;
    } else if (t.request.idle_timeout.count() > 0 && now - t.last_activity >= t.request.idle_timeout) {
        t.idle_expired = true;
        return 1;
    }
    // For a chunked body libcurl's count includes the framing. Capping it at the bytes the reader
    // gave keeps the reported figure from passing the real body size.
    if (t.request.body_reader && t.hop.send_body)
        uploaded = std::min(uploaded, t.body_read);
    // Reports changes only, and stays silent while both numbers are 0, as in a plain GET.
    if (t.request.on_upload_progress && uploaded != t.last_uploaded && (uploaded > 0 || upload_total > 0)) {
        t.last_uploaded = uploaded;
        try {
            t.request.on_upload_progress(static_cast<std::uint64_t>(uploaded), static_cast<std::uint64_t>(std::max<curl_off_t>(upload_total, 0)));
        } catch (...) {
            t.failure = std::current_exception();
            return 1;
        }
    }
    return 0;
}

Error error_from(CURLcode code, const char* detail, const Transfer& t)
{
    // The flags come before the code, because both cases reach libcurl as the same "aborted by
    // callback" result.
    if (t.cancelled)
        return { ErrorKind::Cancelled, "Request cancelled" };
    if (t.idle_expired)
        return { ErrorKind::Timeout, fmt::format("No data transferred for {} ms", t.request.idle_timeout.count()) };
    std::string message = detail && *detail ? std::string(detail) : std::string(curl_easy_strerror(code));
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return { ErrorKind::Timeout, std::move(message) };
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return { ErrorKind::Connect, std::move(message) };
    default:
        return { ErrorKind::Other, std::move(message) };
    }
}

// Parts are sent in vector order. On failure the MimePtr frees the half-built form as the function
// returns.
tl::expected<MimePtr, Error> build_form(CURL* easy, const std::vector<FormPart>& parts)
{
    MimePtr mime(curl_mime_init(easy));
    for (const auto& part : parts) {
        curl_mimepart* field = curl_mime_addpart(mime.get());
        curl_mime_name(field, part.name.c_str());
        if (part.file) {
            // libcurl reads the file as it sends, so the body is never held whole.
            if (curl_mime_filedata(field, part.file->c_str()) != CURLE_OK)
                return tl::unexpected(Error { ErrorKind::Other, fmt::format("Cannot attach file {}", part.file->string()) });
            // Must follow `curl_mime_filedata`, which sets the announced name to the file's own
            // base name; this call replaces it.
            if (!part.filename.empty())
                curl_mime_filename(field, part.filename.c_str());
        } else {
            curl_mime_data(field, part.value.data(), part.value.size());
            if (!part.filename.empty())
                curl_mime_filename(field, part.filename.c_str());
        }
        if (!part.content_type.empty())
            curl_mime_type(field, part.content_type.c_str());
    }
    return mime;
}

// `next_url` is meaningful only when `follow` is true.
struct HopResult {
    Response response;
    bool follow = false;
    std::string next_url;
};

tl::expected<HopResult, Error> perform_hop(const Request& request, const Hop& hop, std::chrono::milliseconds timeout)
{
    // A new handle per hop means no option set for one hop lingers in the next. Connections carry
    // over between hops only through the session's share.
    EasyPtr easy(curl_easy_init());
    if (!easy)
        return tl::unexpected(Error { ErrorKind::Setup, "Could not create a libcurl handle" });
    CURL* e = easy.get();
    Transfer t { request, hop };
    char detail[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(e, CURLOPT_URL, hop.url.c_str());
    if (request.session)
        curl_easy_setopt(e, CURLOPT_SHARE, request.session->impl().share);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which is unsuitable when exchanges run on
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, detail);
    // Redirects are left to `perform`, so that it can ask `url_allowed` and drop headers before
    // each new hop.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header_line);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this line neither cancellation nor the idle limit
    // would work.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (request.connect_timeout.count() > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
    if (timeout.count() > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));

    // The branches below choose how the body is sent, a form before a reader before a plain body.
    // The method's text is set separately afterwards.
    const std::string method = upper(hop.method);
    MimePtr mime;
    bool has_content_type = find_header(hop.headers, "Content-Type").has_value();
    bool plain_body = false;
    if (hop.send_body && !request.form.empty()) {
        auto form = build_form(e, request.form);
        if (!form)
            return tl::unexpected(form.error());
        mime = std::move(*form);
        curl_easy_setopt(e, CURLOPT_MIMEPOST, mime.get());
    } else if (hop.send_body && request.body_reader) {
        plain_body = true;
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, on_read_body);
        curl_easy_setopt(e, CURLOPT_READDATA, &t);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, request.body_size ? static_cast<curl_off_t>(*request.body_size) : curl_off_t(-1));
    } else if (hop.send_body && (!request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH")) {
        plain_body = true;
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer without copying, so `request.body` must stay unchanged until
        // the transfer ends. The size is given explicitly, so the body may contain null bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Replaces only the word in the request line: a PUT goes through the POST options above and is
    // renamed here.
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, hop.method.c_str());

    SlistPtr header_list;
    // The append answers the same head again once the list is not empty. Releasing before the
    // reset stops the unique_ptr from freeing a list it is about to own again.
    const auto add = [&](const std::string& line) {
        // On failure curl_slist_append leaves the list as it was and answers null.
        if (curl_slist* grown = curl_slist_append(header_list.get(), line.c_str()))
            (void)header_list.release(), header_list.reset(grown);
    };
    // In libcurl's syntax "Name;" sends the header with no value, while "Name:" would remove it;
    // the lines below use the second form for that purpose.
    for (const auto& [name, value] : hop.headers)
        add(value.empty() ? name + ";" : name + ": " + value);
    // libcurl's own defaults would add headers the caller did not ask for.
    if (!find_header(hop.headers, "Accept"))
        add("Accept:");
    if (!find_header(hop.headers, "Expect"))
        add("Expect:");
    // The POST options would otherwise announce a form-urlencoded body. A multipart body is left
    // out, as it needs the type with its boundary.
    if (plain_body && !has_content_type)
        add("Content-Type:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, header_list.get());

    CURLcode code = curl_easy_perform(e);
    if (t.failure)
        std::rethrow_exception(t.failure);
    if (code != CURLE_OK)
        return tl::unexpected(error_from(code, detail, t));

    HopResult result;
    result.response.status = t.status;
    result.response.headers = std::move(t.headers);
    result.response.body = std::move(t.body);
    result.response.url = hop.url;
    if (!t.final_response) {
        char* next = nullptr;
        // libcurl resolves a relative Location against the hop's URL. The string belongs to the
        // handle, so it is copied before the handle goes.
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &next);
        if (next) {
            result.follow = true;
            result.next_url = next;
        }
    }
    return result;
}

}  // namespace

Session::Session()
    : m_impl(std::make_unique<Impl>())
{
    ensure_curl_initialised();
    m_impl->share = curl_share_init();
    curl_share_setopt(m_impl->share, CURLSHOPT_LOCKFUNC, &Impl::lock);
    curl_share_setopt(m_impl->share, CURLSHOPT_UNLOCKFUNC, &Impl::unlock);
    curl_share_setopt(m_impl->share, CURLSHOPT_USERDATA, m_impl.get());
    curl_share_setopt(m_impl->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(m_impl->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

// Runs before the members are destroyed, so the mutexes still exist if libcurl locks during the
// cleanup.
Session::~Session() { curl_share_cleanup(m_impl->share); }

std::optional<std::string> find_header(const Headers& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (equals_ignoring_case(key, name))
            return value;
    }
    return std::nullopt;
}

// Tab, space and bytes from 0x80 up pass; other control characters and 0x7F do not. An empty value
// passes.
bool is_header_value(std::string_view value)
{
    return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); });
}

tl::expected<Response, Error> perform(const Request& request)
{
    ensure_curl_initialised();
    // A line break inside a header would let its text write further headers or a second request.
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !is_header_value(name) || name.find_first_of(" \t:") != std::string::npos || !is_header_value(value))
            return tl::unexpected(Error { ErrorKind::InvalidHeader, fmt::format("invalid header value for {}", utf8_lossy_name(name)) });
    }
    const auto started = Clock::now();
    // A copy, since redirects rewrite the method, URL and headers while the caller's request stays
    // const.
    Hop hop { request.url, request.method, request.headers, true };
    for (int redirects = 0;; ++redirects) {
        if (request.url_allowed && !request.url_allowed(hop.url))
            return tl::unexpected(Error { ErrorKind::Refused, fmt::format("URL not allowed: {}", hop.url) });

        auto timeout = request.timeout;
        // Each hop gets the remainder: with a limit of 300 ms and 120 ms spent, the next has 180.
        // A remainder of 0 must end here, because `perform_hop` reads 0 as no limit.
        if (timeout.count() > 0) {
            timeout -= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            if (timeout.count() <= 0)
                return tl::unexpected(Error { ErrorKind::Timeout, "Timeout was reached" });
        }

        auto result = perform_hop(request, hop, timeout);
        if (!result)
            return tl::unexpected(result.error());
        if (!result->follow)
            return std::move(result->response);
        // The limit counts redirects followed, not requests: a limit of 3 allows four requests,
        // and a limit of 0 fails on the first redirect.
        if (redirects >= request.max_redirects)
            return tl::unexpected(Error { ErrorKind::TooManyRedirects, fmt::format("Too many redirects (limit {})", request.max_redirects) });

        const long status = result->response.status;
        const std::string method = upper(hop.method);
        // As browsers do: 303 turns into GET, and so do 301 and 302 after a POST.
        if ((status == 303 && method != "HEAD") || ((status == 301 || status == 302) && method == "POST")) {
            hop.method = "GET";
            hop.send_body = false;
            std::erase_if(
                hop.headers, [](const auto& h) { return equals_ignoring_case(h.first, "Content-Type") || equals_ignoring_case(h.first, "Content-Length"); });
        }
        // Scheme, host and port all count. The headers are erased from the hop itself, so a later
        // redirect back to the first origin does not bring them back.
        if (origin_of(result->next_url) != origin_of(hop.url)) {
            std::erase_if(hop.headers, [](const auto& h) { return equals_ignoring_case(h.first, "Authorization") || equals_ignoring_case(h.first, "Cookie"); });
        }
        hop.url = std::move(result->next_url);
    }
}

}  // namespace pelmora::http
