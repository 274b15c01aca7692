/*
 * Turns JSON from the page and from the server into plain structs, and builds the JSON that goes
 * back out: the session request, the form's data field and the progress event. Decoding stops at
 * the first field that fails, so the order of the reads decides which error is reported when
 * several fields are bad. Nothing here checks whether sizes, offsets or addresses make sense; the
 * session upload does that before it uses them.
 */
#include "upload_models.hpp"

#include <cmath>

#include <fmt/format.h>

#include "auth/decode.hpp"
#include "core/json_decode.hpp"

namespace pelmora::video {

namespace {

using auth::read_bool;
using auth::read_optional_number;
using auth::read_optional_string;
using auth::read_optional_u64;
using auth::read_string;
using auth::read_u64;

// Assigns the decoded value or answers the failure from the enclosing function.
#define PELMORA_TAKE(target, expression)        \
    do {                                        \
        auto taken = (expression);              \
        if (!taken)                             \
            return fail(std::move(taken.error())); \
        target = std::move(*taken);             \
    } while (false)

Result<DirectUploadBlock> decode_block(const Json& value)
{
    if (auto object = auth::expect_object(value, "struct DirectUploadBlock"); !object)
        return fail(object.error());
    DirectUploadBlock block;
    PELMORA_TAKE(block.index, read_u64(value, "index"));
    PELMORA_TAKE(block.block_id, read_string(value, "blockId"));
    PELMORA_TAKE(block.size, read_u64(value, "size"));
    PELMORA_TAKE(block.uploaded, read_bool(value, "uploaded"));
    return block;
}

}  // namespace

// Only apiBaseUrl and fps go through the optional readers; the other fields are read as required
// strings. An empty string is not refused here.
Result<UploadAnalysisVideoRequest> decode_upload_request(const Json& value)
{
    if (auto object = auth::expect_object(value, kUploadRequestType); !object)
        return fail(object.error());
    UploadAnalysisVideoRequest request;
    PELMORA_TAKE(request.api_base_url, read_optional_string(value, "apiBaseUrl"));
    PELMORA_TAKE(request.local_video_path, read_string(value, "localVideoPath"));
    PELMORA_TAKE(request.file_name, read_string(value, "fileName"));
    PELMORA_TAKE(request.client_upload_id, read_string(value, "clientUploadId"));
    PELMORA_TAKE(request.horse_id, read_string(value, "horseId"));
    PELMORA_TAKE(request.direction, read_string(value, "direction"));
    PELMORA_TAKE(request.gait, read_string(value, "gait"));
    PELMORA_TAKE(request.fps, read_optional_number(value, "fps"));
    return request;
}

Result<DirectUploadSession> decode_upload_session(std::string_view body)
{
    auto parsed = json_decode::parse_strict(body);
    if (!parsed)
        return fail(parsed.error());
    const Json& value = *parsed;
    if (auto object = auth::expect_object(value, "struct DirectUploadSession"); !object)
        return fail(object.error());
    DirectUploadSession session;
    PELMORA_TAKE(session.upload_session_id, read_string(value, "uploadSessionId"));
    PELMORA_TAKE(session.analysis_id, read_string(value, "analysisId"));
    PELMORA_TAKE(session.completed, read_bool(value, "completed"));
    // Presence is checked here but the type only after the optional fields. A missing blocks field
    // is therefore reported before a badly typed uploadUrl, and that one before a blocks value
    // that is not an array.
    auto blocks = json_decode::require_field(value, "blocks");
    if (!blocks)
        return fail(blocks.error());
    PELMORA_TAKE(session.upload_url, read_optional_string(value, "uploadUrl"));
    PELMORA_TAKE(session.chunk_size_bytes, read_optional_u64(value, "chunkSizeBytes"));
    PELMORA_TAKE(session.file_size, read_optional_u64(value, "fileSize"));
    if (!(*blocks)->is_array())
        return fail(json_decode::field_error("blocks", fmt::format("invalid type: {}, expected a sequence", json_decode::describe(**blocks))));
    // The first bad block rejects the whole session, and its error is wrapped under the name
    // blocks. An empty array is accepted and leaves the list empty.
    for (const auto& item : **blocks) {
        auto block = decode_block(item);
        if (!block)
            return fail(json_decode::field_error("blocks", block.error()));
        session.blocks.push_back(std::move(*block));
    }
    return session;
}

#undef PELMORA_TAKE

// The file size stated here must be the measured one, because the session that comes back is
// refused unless it repeats the same number. The frame rate is not part of this body.
Json upload_session_create_body(const UploadAnalysisVideoRequest& request, std::uint64_t file_size)
{
    return Json {
        { "clientUploadId", request.client_upload_id },
        { "contentType", "video/mp4" },
        { "direction", request.direction },
        { "fileName", request.file_name },
        { "fileSize", file_size },
        { "gait", request.gait },
        { "horseId", request.horse_id },
    };
}

std::string multipart_data_text(const UploadAnalysisVideoRequest& request)
{
    OrderedJson data;
    data["direction"] = request.direction;
    // The fps key is written in either case: JSON has no NaN or infinity, so those become null
    // just like an absent value.
    if (request.fps && std::isfinite(*request.fps))
        data["fps"] = *request.fps;
    else
        data["fps"] = nullptr;
    data["gait"] = request.gait;
    data["horseId"] = request.horse_id;
    // The replace handler substitutes invalid UTF-8 in the page's strings; the default handler
    // would throw from here instead. The -1 indent keeps the text on one line.
    return data.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

Json upload_progress_payload(const std::string& client_upload_id, std::uint64_t uploaded, std::uint64_t total, bool retrying)
{
    return Json { { "clientUploadId", client_upload_id }, { "retrying", retrying }, { "totalBytes", total }, { "uploadedBytes", uploaded } };
}

}  // namespace pelmora::video
