#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>

#include "core/http/client.hpp"
#include "core/unique_fd.hpp"
#include "core/result.hpp"
#include "shell/app_handle.hpp"
#include "upload/models.hpp"

namespace pelmora::upload {

inline constexpr std::string_view kBlobApiVersion = "2023-11-03";
inline constexpr int kBlockAttempts = 6;

// Each attempt of a block may take 32 768 bytes per second plus 30 seconds.
std::chrono::seconds block_time_limit(std::uint64_t block_size);

// The video opened for reading; shared by the sender and the checksum jobs that run ahead of it.
class VideoFile {
public:
    // Fails with the system's description.
    static Result<std::shared_ptr<const VideoFile>> open(const std::filesystem::path& path);
    explicit VideoFile(int fd)
        : m_fd(fd)
    {
    }
    int fd() const { return m_fd.get(); }

private:
    UniqueFd m_fd;
};

// One block of the session still to be sent: where it lies in the file, or why it cannot be sent.
struct PlannedBlock {
    DirectUploadBlock block;
    std::uint64_t offset = 0;
    std::optional<std::string> invalid;
};

// The blocks of one session still to be sent, and where they go.
struct BlockUpload {
    std::string client_upload_id;
    std::string upload_url;
    std::uint64_t total_bytes = 0;  // the local file's length
    std::uint64_t sent_bytes = 0;  // what the blob storage holds already
    std::vector<PlannedBlock> blocks;
    std::shared_ptr<http::Session> connections;
};

// Sends the blocks strictly one after another, each with its checksum and up to six attempts,
// with a progress event after each block and before each wait. A bad block fails the upload
// when its turn comes.
asio::awaitable<Result<void>> send_blocks(shell::AppHandle& app, BlockUpload upload, std::shared_ptr<const VideoFile> video);

}  // namespace pelmora::upload
