/*
 * Reads the updater settings and a published release out of JSON and checks them before other code
 * uses them. Both readers look fields up through `member` and answer with either a filled struct
 * or a message about the first problem, so a caller gets no half-read result. Key and signature
 * texts are only checked for presence and type here; they are parsed at download.
 */
#include "models.hpp"

#include <algorithm>

#include "core/http/url.hpp"
#include "core/json_decode.hpp"

namespace pelmora::plugins::updater {
namespace {

bool web_url(const std::string& url)
{
    auto scheme = http::scheme_of(url);
    return scheme == "https" || scheme == "http";
}

const Json* member(const Json& object, const char* key)
{
    // The pointer refers into `object`, so it holds only while that object lives unchanged.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Null counts as absent: a required key then fails, an optional one gives an empty string. A value
// of another type fails either way, so `"notes": 5` is an error although notes are optional.
Result<std::string> text(const Json& object, const char* key, bool required)
{
    auto value = member(object, key);
    if (!value || value->is_null()) {
        if (required)
            return fail(std::string("missing `") + key + "`");
        return std::string();
    }
    if (!value->is_string())
        return fail(std::string("`") + key + "` is not a string");
    return value->get<std::string>();
}

}  // namespace

Result<Settings> Settings::from_config(const Json& config)
{
    if (!config.is_object())
        return fail("no updater settings");
    Settings settings;
    // A missing or non-boolean `active` leaves the default, true.
    if (auto active = member(config, "active"); active && active->is_boolean())
        settings.active = active->get<bool>();
    auto endpoints = member(config, "endpoints");
    if (!endpoints || !endpoints->is_array() || endpoints->empty())
        return fail("no update endpoint");
    auto urls = json_decode::to<std::vector<std::string>>(*endpoints);
    // `all_of` accepts an empty list, so the test above is what rules out zero endpoints. One bad
    // URL rejects the whole list.
    if (!urls || !std::all_of(urls->begin(), urls->end(), web_url))
        return fail("an update endpoint is not an http or https URL");
    settings.endpoints = std::move(*urls);
    auto pubkey = member(config, "pubkey");
    if (!pubkey || !pubkey->is_string() || pubkey->get_ref<const std::string&>().empty())
        return fail("no public key");
    settings.pubkey = pubkey->get<std::string>();
    return settings;
}

Result<Release> Release::from_description(const Json& description)
{
    if (!description.is_object())
        return fail("not a JSON object");
    Release release;
    auto version = text(description, "version", true);
    auto notes = text(description, "notes", false);
    auto date = text(description, "pub_date", false);
    if (!version || !notes || !date)
        return fail(!version ? version.error() : !notes ? notes.error() : date.error());
    release.version = *version;
    release.notes = *notes;
    release.date = *date;

    // With `platforms` present and not null, only this build's entry counts: there is no fallback
    // to a top-level `url` or `signature`.
    const Json* entry = &description;
    if (auto platforms = member(description, "platforms"); platforms && !platforms->is_null()) {
        if (!platforms->is_object())
            return fail("`platforms` is not an object");
        entry = member(*platforms, kPlatform);
        if (!entry || !entry->is_object())
            return fail(std::string("no entry for platform ") + kPlatform);
    }
    auto url = text(*entry, "url", true);
    auto signature = text(*entry, "signature", true);
    if (!url || !signature)
        return fail(!url ? url.error() : signature.error());
    if (!web_url(*url))
        return fail("`url` is not an http or https URL");
    release.url = *url;
    release.signature = *signature;
    return release;
}

}  // namespace pelmora::plugins::updater
