#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::plugins::updater {

// The platform entry this build reads from an update description.
#if defined(__aarch64__)
inline constexpr const char* kPlatform = "linux-aarch64";
#else
inline constexpr const char* kPlatform = "linux-x86_64";
#endif

// config.plugins["updater"]: the endpoints asked in order and the minisign public key.
struct Settings {
    bool active = true;
    std::vector<std::string> endpoints;
    std::string pubkey;

    static Result<Settings> from_config(const Json& config);
};

// One published release, as the update description states it:
// {"version", "notes", "pub_date", "platforms": {"linux-x86_64": {"url", "signature"}}}, or with
// "url" and "signature" at the top level. The signature is a minisign signature file (its text,
// or that text in base64) over the new executable.
struct Release {
    std::string version;
    std::string notes;
    std::string date;  // empty when the description has none
    std::string url;
    std::string signature;

    static Result<Release> from_description(const Json& description);
};

// Messages of a download's progress channel.
inline Json started_event(std::optional<std::uint64_t> content_length)
{
    return { { "event", "Started" }, { "data", { { "contentLength", content_length ? Json(*content_length) : Json(nullptr) } } } };
}
inline Json progress_event(std::uint64_t chunk_length) { return { { "event", "Progress" }, { "data", { { "chunkLength", chunk_length } } } }; }
inline Json finished_event() { return { { "event", "Finished" } }; }

}  // namespace pelmora::plugins::updater
