/*
 * Holds the failure texts as compile-time constants, many of them fmt templates whose {} marks are
 * filled by position where the failure is worded. Callers such as run_ffmpeg pass the template
 * through fmt::runtime, so the compiler does not compare marks with arguments: a mark without a
 * value throws while the failure is being reported, and a surplus value is silently dropped. A
 * text without marks is copied into the failure as it stands.
 */
#pragma once

#include <string_view>

// Every failure text of the on-device video work; the page compares them, so they are a contract.
namespace pelmora::video::errors {

// Running ffmpeg.
inline constexpr std::string_view kFfmpegNotFound
    = "ffmpeg not found. To enable video editing on desktop, place a static ffmpeg binary in <app>/binaries/ffmpeg "
      "(bundled) or install ffmpeg and add it to PATH.";
// run_ffmpeg uses this for a start or wait error other than ENOENT, which gets the not-found text
// above; the mark takes the system's message.
inline constexpr std::string_view kFfmpegLaunchFailedRun = "Failed to launch ffmpeg: {}";
// Filled with the tail of ffmpeg's error output once the program has run and exited
// unsuccessfully.
inline constexpr std::string_view kFfmpegError = "ffmpeg error: {}";
inline constexpr std::string_view kFfmpegWaitFailed = "ffmpeg wait failed: {}";
// wait_ffmpeg_child answers this only when no unit was received and the exit was unsuccessful; a
// failing exit after the first unit is not reported.
inline constexpr std::string_view kFfmpegFrameExtractionFailed = "ffmpeg frame extraction failed: {}";
// A job on the pool for blocking work that ended abnormally, and its cause.
inline constexpr std::string_view kBlockingJobAborted = "task panicked: {}";

// Frame validation.
inline constexpr std::string_view kProbeLaunchFailed = "ffmpeg metadata probe launch failed: {}";
inline constexpr std::string_view kProbeFailed = "ffmpeg metadata probe failed ({})";
inline constexpr std::string_view kNoDuration = "ffmpeg: cannot determine video duration";
inline constexpr std::string_view kNoDimensions = "ffmpeg: cannot determine video dimensions";
inline constexpr std::string_view kDecoderLaunchFailed = "ffmpeg launch failed: {}";
inline constexpr std::string_view kDecoderNoOutput = "ffmpeg: no output";
inline constexpr std::string_view kFrameReadFailed = "ffmpeg frame read failed: {}";
inline constexpr std::string_view kJobJoinFailed = "Failed to join the blocking frame validation job: {}";
// Takes the lower bound, the upper bound and the received value in that order: 1, 8 and 9 read
// "between 1 and 8, got 9".
inline constexpr std::string_view kInputSizeOutOfRange = "inputSize must be between {} and {}, got {}";
// The lower bound is part of the text, so only the upper bound and the received value are passed.
inline constexpr std::string_view kMotionProbesOutOfRange = "motionProbes must be between 0 and {}, got {}";

// Frame extraction.
inline constexpr std::string_view kInvalidFramesKey = "Invalid frames key";
inline constexpr std::string_view kNoAppDataFolder = "No app data folder: {}";
// Two marks, first what could not be cleared, then the cause; swapped arguments would still format
// without an error.
inline constexpr std::string_view kCannotClear = "Cannot clear {}: {}";
inline constexpr std::string_view kCannotCreate = "Cannot create {}: {}";
inline constexpr std::string_view kDownloadFailed = "Video download failed: {}";
inline constexpr std::string_view kDownloadStatus = "Video download failed: HTTP {}";
inline constexpr std::string_view kUnknownStatusPhrase = "<unknown status code>";
// Analysis videos are short clips; a body past the cap is not held on disk.
inline constexpr std::string_view kVideoTooLarge = "Video download failed: the video is larger than {} MiB";
inline constexpr std::string_view kCannotSaveVideo = "Cannot save the video: {}";
inline constexpr std::string_view kFfmpegCouldNotStart = "ffmpeg could not start: {}";
inline constexpr std::string_view kFfmpegFailed = "ffmpeg failed: {}";
inline constexpr std::string_view kNoFramesWritten = "ffmpeg wrote no frames";
inline constexpr std::string_view kCannotWrite = "Cannot write {}: {}";

// Paths handed to ffmpeg.
inline constexpr std::string_view kPathNotAbsolute = "video path must be absolute: {}";
// Has no mark, so the refusal does not echo the characters it complains about.
inline constexpr std::string_view kPathControlCharacters = "video path must not contain control characters";
// Names the path as the page gave it, clipped, and not the resolved one that was checked.
inline constexpr std::string_view kPathNotInScope = "video path not allowed by the file-system scope: {}";
// Reached only after the scope has admitted the path, so a device outside the scope gets the scope
// text instead.
inline constexpr std::string_view kPathNotRegularFile = "video path is not a regular file: {}";
// Also the answer when the data directory is unknown or cannot be resolved.
inline constexpr std::string_view kOutputNotInAppData = "video output path must lie in the application data directory: {}";

// Trim and transcode.
inline constexpr std::string_view kNoInputPath = "No input path provided";
inline constexpr std::string_view kEndNotAfterStart = "end_ms must be greater than start_ms";
inline constexpr std::string_view kInvalidOutputPath = "Invalid output path";
inline constexpr std::string_view kConcatList = "concat list: {}";
inline constexpr std::string_view kPathsRequired = "Input and output paths are required";
inline constexpr std::string_view kCompatOutputIsInput = "Compatibility output must differ from the input";

// Encoding drawn pictures.
inline constexpr std::string_view kFpsOutOfRange = "fps must be between {} and {}, got {}";
inline constexpr std::string_view kInvalidPictureFolder = "Invalid picture folder: {}";
inline constexpr std::string_view kOutputInPictureFolder = "The output must lie outside the picture folder";
inline constexpr std::string_view kNoPictures = "The picture folder holds no first picture";

// Object detector.
inline constexpr std::string_view kOrtBuilder = "ort builder: {}";
inline constexpr std::string_view kOrtOptLevel = "ort opt level: {}";
inline constexpr std::string_view kOrtThreads = "ort threads: {}";
inline constexpr std::string_view kOrtLoadModel = "ort load model: {}";
inline constexpr std::string_view kOrtMutexPoisoned = "ort session mutex poisoned";
inline constexpr std::string_view kOrtTensor = "ort tensor: {}";
inline constexpr std::string_view kOrtRun = "ort run: {}";
inline constexpr std::string_view kOrtNoBoxes = "ort: cannot find boxes output";
inline constexpr std::string_view kOrtNoLabels = "ort: cannot find labels output";
inline constexpr std::string_view kOrtBoxesExtract = "ort boxes extract: {}";
inline constexpr std::string_view kOrtLabelsExtract = "ort labels extract: {}";

}  // namespace pelmora::video::errors
