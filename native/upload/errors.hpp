/*
 * Holds the name of the progress event and the failure texts the upload answers with, apart from
 * the code that raises them. Texts with {} are fmt templates filled through fmt::runtime, so the
 * compiler does not check them: the number and order of placeholders must fit the arguments at
 * each place of use. The upload tests spell the finished texts out, so a change of wording has to
 * be made there too.
 */
#pragma once

#include <string_view>

namespace pelmora::upload {

inline constexpr std::string_view kUploadProgressEvent = "analysis-upload-progress";

// Takes the path, then the cause; when the background step itself dies, kBackgroundTaskFailed
// stands in as the cause.
inline constexpr std::string_view kVideoNotFound = "Video file not found at '{}': {}";
inline constexpr std::string_view kBackgroundTaskFailed = "background task failed";
inline constexpr std::string_view kVideoEmpty = "Video file is empty (0 bytes): {}";
// The page names the file; only the application's own files and files picked in a dialog go out.
inline constexpr std::string_view kVideoNotAllowed = "Video file is not in an allowed location: {}";

inline constexpr std::string_view kCreateUpload = "Could not create resumable upload: {}";
// For an answer with a failure status; kCreateUpload is for a request that brought no answer.
inline constexpr std::string_view kCreateUploadStatus = "Could not create resumable upload (status {}): {}";
inline constexpr std::string_view kInvalidSession = "Invalid resumable upload response: {}";
inline constexpr std::string_view kSizeMismatch = "The server upload session has a different video size.";
inline constexpr std::string_view kInvalidChunkSize = "The server returned an invalid upload chunk size.";
inline constexpr std::string_view kNoUploadUrl = "The server did not return a direct upload URL.";
// Outside the development profile the blob storage is reached over TLS only.
inline constexpr std::string_view kInsecureUploadUrl = "The server returned an insecure direct upload URL.";
inline constexpr std::string_view kOpenForSession = "Failed to open video for resumable upload: {}";
inline constexpr std::string_view kOffsetOverflow = "Video block offset overflowed.";
inline constexpr std::string_view kInvalidBlock = "The server returned an invalid video block {}.";
inline constexpr std::string_view kReadBlockFailed = "Failed to read video block {}: {}";
inline constexpr std::string_view kEarlyEof = "early eof";
inline constexpr std::string_view kInvalidUploadUrl = "Invalid direct upload URL: {}";
// The cause put into kBlockFailed, which gives for example "Failed to upload video block 0: status
// 503: busy".
inline constexpr std::string_view kBlockStatus = "status {}: {}";
inline constexpr std::string_view kBlockFailed = "Failed to upload video block {}: {}";

inline constexpr std::string_view kOpenForUpload = "Failed to open video for upload: {}";
inline constexpr std::string_view kUploadFailed = "Video upload failed: {}";
inline constexpr std::string_view kUploadStatus = "Video upload failed with status {}: {}";

}  // namespace pelmora::upload
