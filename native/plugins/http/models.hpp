#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/http/client.hpp"

namespace pelmora::plugins::http {

// Wire records:
//   fetch        {method, url, headers: [[name, value]...], data: base64 or null,
//                 connectTimeout: ms, maxRedirections: count (0: redirects are answered, not
//                 followed)} -> request id
//   fetch_send   {rid} -> {status, statusText, url, headers: [[name, value]...], rid: response id}
//   fetch_read_body {rid: response id} -> the whole body as base64 (the response is then released)
//   fetch_cancel {rid}, fetch_cancel_body {rid} -> null

// A request prepared by fetch and not yet finished; its cancel flag is what fetch_cancel sets.
struct Pending {
    pelmora::http::Request request;
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    bool sent = false;
};

// Requests and unread response bodies of the page, by id. Ids are never reused within a run.
struct Exchanges {
    std::mutex mutex;
    std::uint32_t next = 1;
    std::map<std::uint32_t, std::shared_ptr<Pending>> requests;
    std::map<std::uint32_t, std::string> bodies;
};

}  // namespace pelmora::plugins::http
