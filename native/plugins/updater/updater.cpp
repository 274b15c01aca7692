/*
 * Finds, downloads and installs a newer executable in three steps tied together by an id. `check`
 * asks the endpoints and stores the release in `m_pending`; `download` streams it to a temporary
 * file beside the executable and records the path once the signature holds; `install` renames that
 * file over the executable and drops the entry. `m_mutex` guards the map and the id counter, and
 * is not held during network transfers. Failures come back as messages built from the formats in
 * `error`.
 */
#include "updater.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "core/http/client.hpp"
#include "error.hpp"

namespace pelmora::plugins::updater {
namespace {

using namespace std::chrono_literals;

std::string format(std::string_view text, const auto&... args) { return fmt::format(fmt::runtime(text), args...); }

// Must be called before anything else can change errno.
std::string errno_text() { return std::strerror(errno); }

bool web_url(std::string_view url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

Result<Settings> settings_of(shell::AppHandle& app)
{
    const auto& plugins = app.context().config.plugins;
    // Without an updater section a null Json is passed on, which `from_config` rejects, so a
    // missing section ends in the same kind of error as a faulty one.
    auto settings = Settings::from_config(plugins.is_object() && plugins.contains("updater") ? plugins["updater"] : Json());
    if (!settings)
        return fail(format(error::kNotConfigured, settings.error()));
    return settings;
}

Result<Json> fetch_description(const std::string& endpoint)
{
    http::Request request;
    request.url = endpoint;
    request.headers = { { "Accept", "application/json" } };
    request.url_allowed = web_url;
    request.connect_timeout = 20s;
    request.timeout = 60s;
    auto response = http::perform(request);
    if (!response)
        return fail(format(error::kRequestFailed, endpoint, response.error().message));
    if (response->status < 200 || response->status > 299)
        return fail(format(error::kEndpointStatus, endpoint, response->status));
    // The `false` turns parse exceptions off; bad input gives a discarded value instead, tested
    // next.
    auto description = Json::parse(response->body, nullptr, false);
    if (description.is_discarded())
        return fail(format(error::kInvalidDescription, "not JSON"));
    return description;
}

// A rename is recorded in the folder, so the folder itself must be flushed for it to survive a
// power loss. Best effort: a failure here is ignored, since the new file is already in place.
void sync_folder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Links are resolved, so that the temporary file and the rename land in the folder of the real
// file and a link to it stays a link.
Result<std::filesystem::path> executable_of(shell::AppHandle& app)
{
    auto executable = TRY(app.paths().executable());
    std::error_code ec;
    auto canonical = std::filesystem::canonical(executable, ec);
    if (ec)
        return fail(ec.message());
    return canonical;
}

// Streams the body into `fd`, reporting progress in pieces of at least 64 KiB.
class Download {
public:
    Download(int fd, const Updater::Progress& progress)
        : m_fd(fd)
        , m_progress(progress)
    {
    }

    // An answer outside 200 to 299 sends no "Started" and its body is dropped by `body`;
    // `download` reads the status afterwards and reports it.
    void head(const http::Response& head)
    {
        m_status = head.status;
        if (m_status < 200 || m_status > 299)
            return;
        std::optional<std::uint64_t> length;
        if (auto text = head.header("Content-Length")) {
            std::uint64_t value = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            // The whole header must be a number that fits: "300k" stops at the k and leaves the
            // length unset, which is reported as null.
            if (ec == std::errc() && end == text->data() + text->size())
                length = value;
        }
        m_progress(started_event(length));
    }
    // After a failed write the later chunks are ignored, so the first error is the one kept.
    void body(std::string_view chunk)
    {
        if (m_status < 200 || m_status > 299 || m_failed)
            return;
        while (!chunk.empty()) {
            auto n = ::write(m_fd, chunk.data(), chunk.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_failed = errno_text();
                return;
            }
            // `write` may take only part of the data: if 4096 of 16384 bytes go out, the loop
            // continues with the other 12288.
            chunk.remove_prefix(static_cast<std::size_t>(n));
            m_unreported += static_cast<std::uint64_t>(n);
        }
        // With chunks of 16 KiB this sends one event for every four chunks.
        if (m_unreported >= 64 * 1024)
            flush();
    }
    // `exchange` resets the counter while reading it, so each byte is reported once; with nothing
    // pending no event is sent.
    void flush()
    {
        if (m_unreported)
            m_progress(progress_event(std::exchange(m_unreported, 0)));
    }
    long status() const { return m_status; }
    const std::optional<std::string>& failed() const { return m_failed; }

private:
    int m_fd;
    // A reference, so the callback given to the constructor must outlive this object.
    const Updater::Progress& m_progress;
    long m_status = 0;
    std::uint64_t m_unreported = 0;
    std::optional<std::string> m_failed;
};

}  // namespace

// Removes downloads that were verified but not installed. The `error_code` overload keeps a failed
// removal from throwing out of the destructor.
Updater::~Updater()
{
    std::error_code ec;
    for (const auto& [id, pending] : m_pending)
        if (pending.verified)
            std::filesystem::remove(*pending.verified, ec);
}

Result<Json> Updater::check(shell::AppHandle& app)
{
    auto settings = TRY(settings_of(app));
    if (!settings.active)
        return fail(format(error::kNotConfigured, "the updater is not active"));
    const auto& current_text = app.context().config.version;
    auto current = Version::parse(current_text);
    if (!current)
        return fail(format(error::kNotConfigured, "the running version is not a semantic version"));

    // The endpoints are asked in order; the first one that answers decides.
    Result<Json> description = fail(format(error::kNotConfigured, "no update endpoint"));
    // Any valid JSON counts as an answer, even if it turns out to be no valid release: after a 503
    // from the first endpoint and `[]` from the second, the check fails on the `[]` and asks no
    // further. If all fail, the last error is reported.
    for (const auto& endpoint : settings.endpoints) {
        description = fetch_description(endpoint);
        if (description)
            break;
    }
    if (!description)
        return fail(description.error());
    auto release = Release::from_description(*description);
    if (!release)
        return fail(format(error::kInvalidDescription, release.error()));
    auto version = Version::parse(release->version);
    if (!version)
        return fail(format(error::kInvalidDescription, fmt::format("version `{}` is not a semantic version", release->version)));
    // The same or an older release is no update: nothing is ever downgraded.
    if (version->compare(*current) <= 0)
        return Json(nullptr);

    // Locked only now, so a slow endpoint does not hold up other commands. Each successful check
    // gets a fresh id, even for a release already found.
    std::lock_guard lock(m_mutex);
    auto id = m_next_id++;
    Json update { { "rid", id }, { "available", true }, { "currentVersion", current_text }, { "version", release->version },
        { "date", release->date.empty() ? Json(nullptr) : Json(release->date) }, { "body", release->notes } };
    // Moves the release away, so `update` has to be built before this.
    m_pending.emplace(id, Pending { std::move(*release), std::nullopt });
    return update;
}

// Returns a copy, so `download` can work on it for minutes without the lock.
Result<Release> Updater::release_of(std::uint32_t id)
{
    std::lock_guard lock(m_mutex);
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return fail(format(error::kUnknownUpdate, id));
    return it->second.release;
}

Result<void> Updater::download(shell::AppHandle& app, std::uint32_t id, const Progress& progress)
{
    auto release = TRY(release_of(id));
    auto settings = TRY(settings_of(app));
    // Both are read before any byte is fetched, so a malformed one costs no download.
    auto key = minisign::parse_public_key(settings.pubkey);
    if (!key)
        return fail(format(error::kNotConfigured, key.error()));
    auto signature = minisign::parse_signature(release.signature);
    if (!signature)
        return fail(format(error::kBadSignature, signature.error()));
    auto executable = executable_of(app);
    if (!executable)
        return fail(format(error::kDownloadFailed, executable.error()));

    // Beside the executable, so that installing is a rename within one file system.
    std::string temp = (executable->parent_path() / ("." + executable->filename().string() + ".update-XXXXXX")).string();
    // Replaces the six X in `temp` with the name it chose, so `temp` is the real path from here
    // on. The file starts with mode 0600; `install` sets the final permissions.
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(format(error::kDownloadFailed, errno_text()));
    // Does not close `fd`, so it is used only after the close below.
    const auto discard = [&](std::string message) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return fail(std::move(message));
    };

    Download download(fd, progress);
    http::Request request;
    request.url = release.url;
    request.url_allowed = web_url;
    request.connect_timeout = 20s;
    // No total `timeout` as in `fetch_description`: a large executable may well take longer than a
    // minute.
    request.idle_timeout = 60s;
    request.on_head = [&](const http::Response& head) { download.head(head); };
    request.on_body = [&](std::string_view chunk) { download.body(chunk); };
    auto response = http::perform(request);
    // Flushed and closed before any result is looked at, so that every path below leaves the
    // descriptor closed.
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!response)
        return discard(format(error::kDownloadFailed, response.error().message));
    // The status stays 0 if no head arrived, which is refused here too.
    if (download.status() < 200 || download.status() > 299)
        return discard(format(error::kDownloadFailed, fmt::format("the server answered status {}", download.status())));
    if (download.failed() || !synced)
        return discard(format(error::kDownloadFailed, download.failed().value_or(errno_text())));
    // Reports the rest below 64 KiB, so the chunk lengths add up to the whole file. "Finished"
    // means the bytes have arrived; the signature is checked after it.
    download.flush();
    progress(finished_event());

    // Reads the file back from disk, so the check covers what was really stored.
    if (auto verified = minisign::verify_file(*key, *signature, temp); !verified)
        return discard(format(error::kBadSignature, verified.error()));

    std::lock_guard lock(m_mutex);
    auto& pending = m_pending.at(id);
    // A repeated download of the same id replaces the earlier file, which would otherwise lose its
    // only record and be left behind.
    if (pending.verified) {
        std::error_code ec;
        std::filesystem::remove(*pending.verified, ec);
    }
    pending.verified = temp;
    return {};
}

Result<void> Updater::install(shell::AppHandle& app, std::uint32_t id)
{
    // Held to the end, so two installs of one id cannot both use the file. `release_of` takes the
    // same non-recursive mutex and must not be called from here.
    std::lock_guard lock(m_mutex);
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return fail(format(error::kUnknownUpdate, id));
    if (!it->second.verified)
        return fail(format(error::kNotDownloaded, id));
    auto executable = executable_of(app);
    if (!executable)
        return fail(format(error::kInstallFailed, executable.error()));
    const auto& file = *it->second.verified;

    struct stat current { };
    if (::stat(executable->c_str(), &current) != 0)
        return fail(format(error::kInstallFailed, errno_text()));
    // The old file's permissions are copied and the contents flushed before the rename, so the
    // executable's name never points to an unfinished file. The mask drops the file type bits:
    // 0100750 becomes 0750.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    bool ready = fd >= 0 && ::fchmod(fd, current.st_mode & 07777) == 0 && ::fsync(fd) == 0;
    // Saved before `close`, which may change errno.
    auto cause = errno_text();
    if (fd >= 0)
        ::close(fd);
    if (!ready)
        return fail(format(error::kInstallFailed, cause));
    // A failure up to here keeps the entry and the download, so the install can be tried again.
    if (::rename(file.c_str(), executable->c_str()) != 0)
        return fail(format(error::kInstallFailed, errno_text()));
    sync_folder(executable->parent_path());
    // Comes last because `file` refers into this entry. The id is used up: a second install
    // reports an unknown update.
    m_pending.erase(it);
    return {};
}

}  // namespace pelmora::plugins::updater
