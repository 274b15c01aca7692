/*
 * Turns the page's argument and the backend's session answer into structs, and builds the JSON
 * that goes out to the backend and to the page. Each decoder stops at the first bad member, so the
 * order of its statements decides which failure is reported. Presence and type are checked here;
 * whether sizes, offsets and the URL make sense is left to upload_via_session.
 */
#include "upload/models.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/json_decode.hpp"

namespace pelmora::upload {

namespace jd = json_decode;

namespace {

// Decodes one entry of "blocks"; all four members are required, and one bad entry makes the whole
// session answer invalid.
Result<DirectUploadBlock> decode_block(const Json& value)
{
    TRY(jd::expect_object(value, "struct DirectUploadBlock"));
    DirectUploadBlock block;
    block.index = TRY(jd::field<std::uint64_t>(value, "index"));
    block.block_id = TRY(jd::field<std::string>(value, "blockId"));
    block.size = TRY(jd::field<std::uint64_t>(value, "size"));
    block.uploaded = TRY(jd::field<bool>(value, "uploaded"));
    return block;
}

}  // namespace

Result<UploadAnalysisVideoRequest> decode_upload_request(const Json& value)
{
    TRY(jd::expect_object(value, kUploadRequestType));
    UploadAnalysisVideoRequest request;
    request.api_base_url = TRY(jd::optional_field<std::string>(value, "apiBaseUrl"));
    request.local_video_path = TRY(jd::field<std::string>(value, "localVideoPath"));
    request.file_name = TRY(jd::field<std::string>(value, "fileName"));
    request.client_upload_id = TRY(jd::field<std::string>(value, "clientUploadId"));
    request.horse_id = TRY(jd::field<std::string>(value, "horseId"));
    request.direction = TRY(jd::field<std::string>(value, "direction"));
    request.gait = TRY(jd::field<std::string>(value, "gait"));
    request.fps = TRY(jd::optional_field<double>(value, "fps"));
    return request;
}

Result<DirectUploadSession> decode_upload_session(std::string_view body)
{
    auto value = TRY(jd::parse_strict(body));
    TRY(jd::expect_object(value, "struct DirectUploadSession"));
    DirectUploadSession session;
    session.upload_session_id = TRY(jd::field<std::string>(value, "uploadSessionId"));
    session.analysis_id = TRY(jd::field<std::string>(value, "analysisId"));
    session.completed = TRY(jd::field<bool>(value, "completed"));
    // Only presence is checked here, so that a missing "blocks" is reported before a malformed
    // optional member; its type is checked further down.
    auto blocks = TRY(jd::require_field(value, "blocks"));
    session.upload_url = TRY(jd::optional_field<std::string>(value, "uploadUrl"));
    session.chunk_size_bytes = TRY(jd::optional_field<std::uint64_t>(value, "chunkSizeBytes"));
    session.file_size = TRY(jd::optional_field<std::uint64_t>(value, "fileSize"));
    if (!blocks->is_array())
        return fail(jd::field_error("blocks", jd::invalid_type(*blocks, "a sequence")));
    for (const auto& item : *blocks) {
        // TRY would pass the entry's failure on bare; it is caught here so that the text also
        // names the field "blocks".
        auto block = decode_block(item);
        if (!block)
            return fail(jd::field_error("blocks", block.error()));
        session.blocks.push_back(std::move(*block));
    }
    return session;
}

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
    // JSON has no NaN or infinity, so both are sent as null, just like an absent fps.
    if (request.fps && std::isfinite(*request.fps))
        data["fps"] = *request.fps;
    else
        data["fps"] = nullptr;
    data["gait"] = request.gait;
    data["horseId"] = request.horse_id;
    // Writes compact text. The replace handler swaps invalid UTF-8 for the replacement character,
    // where the default handler would throw out of the upload.
    return data.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

Json upload_progress_payload(const std::string& client_upload_id, std::uint64_t uploaded, std::uint64_t total, bool retrying)
{
    return Json { { "clientUploadId", client_upload_id }, { "retrying", retrying }, { "totalBytes", total }, { "uploadedBytes", uploaded } };
}

}  // namespace pelmora::upload
