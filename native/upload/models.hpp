#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::upload {

inline constexpr std::string_view kUploadRequestType = "struct UploadAnalysisVideoRequest";

// The command's argument `request`.
struct UploadAnalysisVideoRequest {
    std::optional<std::string> api_base_url;
    std::string local_video_path;
    std::string file_name;
    std::string client_upload_id;
    std::string horse_id;
    std::string direction;
    std::string gait;
    std::optional<double> fps;  // used by the multipart fall-back only
};

struct DirectUploadBlock {
    std::uint64_t index = 0;
    std::string block_id;
    std::uint64_t size = 0;
    bool uploaded = false;
};

// The backend's answer to the create request.
struct DirectUploadSession {
    std::string upload_session_id;
    std::string analysis_id;
    std::optional<std::string> upload_url;
    std::optional<std::uint64_t> chunk_size_bytes;
    std::optional<std::uint64_t> file_size;
    bool completed = false;
    std::vector<DirectUploadBlock> blocks;
};

// Failures are the decoder's cause ("missing field `fileName`").
Result<UploadAnalysisVideoRequest> decode_upload_request(const Json& value);
// Failures are the decoder's description; required members are checked in the order
// uploadSessionId, analysisId, completed, blocks.
Result<DirectUploadSession> decode_upload_session(std::string_view body);

// The create request's body; members in ascending byte order.
Json upload_session_create_body(const UploadAnalysisVideoRequest& request, std::uint64_t file_size);
// The multipart "data" part: {"direction","fps","gait","horseId"}, fps as a floating-point number
// (30 is written 30.0) or null when absent or not finite.
std::string multipart_data_text(const UploadAnalysisVideoRequest& request);
// The progress event's payload; members in ascending byte order.
Json upload_progress_payload(const std::string& client_upload_id, std::uint64_t uploaded, std::uint64_t total, bool retrying);

}  // namespace pelmora::upload
