/*
 * Keeps a range of a video by running ffmpeg with stream copy. trim_video() decodes the arguments,
 * has them checked into a TrimPlan and finds the program; then it makes either one pass straight
 * to the output or two segments and a join. An error at any of these steps ends the command and
 * becomes its answer.
 */
#include "trim_video.hpp"

#include "cut_arguments.hpp"
#include "error.hpp"
#include "ffmpeg_job.hpp"
#include "ffmpeg_paths.hpp"
#include "ffmpeg_runner.hpp"
#include "trim_temp_files.hpp"

namespace pelmora::video {
namespace {

// The two segments, the list and the join, each step only after the one before succeeded. The
// caller removes the temporary files whatever the outcome.
asio::awaitable<Result<void>> cut_and_join(
    shell::Runtime& runtime, const std::string& ffmpeg, const TrimRequest& request, const TrimPlan& plan, const TrimTempFiles& files)
{
    // The segments are what lies before and after the inner stretch. For 0 to 10000 without 3000
    // to 4000, the first starts at "0.000" and lasts "3.000", the second starts at "4.000" and
    // lasts "6.000".
    auto first = co_await run_ffmpeg_job(runtime, ffmpeg,
        cut_segment_arguments(time_text(request.start_ms), plan.input, span_text(request.start_ms, request.cut_start_ms), files.first_segment.string()));
    CO_TRY(std::move(first));
    auto second = co_await run_ffmpeg_job(runtime, ffmpeg,
        cut_segment_arguments(time_text(request.cut_end_ms), plan.input, span_text(request.cut_end_ms, request.end_ms), files.second_segment.string()));
    CO_TRY(std::move(second));
    CO_TRY(write_concat_list(files));
    auto joined = co_await run_ffmpeg_job(runtime, ffmpeg, concat_segments_arguments(files.list.string(), plan.output));
    co_return joined;
}

}  // namespace

Result<TrimRequest> decode_trim_request(const json_decode::CommandArgs& args)
{
    // TRY returns at the first argument that is missing or of the wrong type, so the order of
    // these lines decides which error the caller sees.
    TrimRequest request;
    request.input = TRY(args.required<std::string>("inputPath"));
    request.output = TRY(args.required<std::string>("outputPath"));
    request.start_ms = TRY(args.required<std::int64_t>("startMs"));
    request.end_ms = TRY(args.required<std::int64_t>("endMs"));
    request.cut_start_ms = TRY(args.required<std::int64_t>("cutStartMs"));
    request.cut_end_ms = TRY(args.required<std::int64_t>("cutEndMs"));
    return request;
}

Result<TrimPlan> check_trim_request(shell::AppHandle& app, const TrimRequest& request)
{
    // The checks on the request alone come before those on the paths, so an empty input with an
    // empty range is reported as the missing input.
    if (request.input.empty())
        return fail(std::string(errors::kNoInputPath));
    if (request.end_ms <= request.start_ms)
        return fail(std::string(errors::kEndNotAfterStart));
    // Only an empty path and the root have no folder part.
    if (request.has_inner_cut() && !std::filesystem::path(request.output).has_relative_path())
        return fail(std::string(errors::kInvalidOutputPath));
    TrimPlan plan;
    plan.input = TRY(scoped_input_path(app, request.input));
    plan.output = TRY(app_data_output_path(app.paths(), request.output));
    // Formed from the checked output, so the segments lie in the application data directory too.
    if (request.has_inner_cut())
        plan.temp_directory = std::filesystem::path(plan.output).parent_path();
    return plan;
}

asio::awaitable<Result<Json>> trim_video(shell::Call& call)
{
    auto request = CO_TRY(decode_trim_request(call.args));
    auto plan = CO_TRY(check_trim_request(call.app, request));
    auto& runtime = call.app.runtime();
    const std::string ffmpeg = resolve_ffmpeg_path(call.app.paths());

    // check_trim_request() sets the folder just when has_inner_cut() holds, so an empty or
    // reversed stretch, such as 5000 to 3000, also takes this single pass.
    if (!plan.temp_directory) {
        auto cut = co_await run_ffmpeg_job(
            runtime, ffmpeg, cut_single_segment_arguments(time_text(request.start_ms), plan.input, span_text(request.start_ms, request.end_ms), plan.output));
        CO_TRY(std::move(cut));
        co_return Json(request.output);
    }

    const auto files = trim_temp_files(*plan.temp_directory, trim_stamps().next(unix_time_ms()));
    auto joined = co_await cut_and_join(runtime, ffmpeg, request, plan, files);
    // This must stay ahead of the CO_TRY below, which leaves the coroutine on an error: after a
    // failed segment the files would otherwise remain in the output's folder.
    remove_trim_temp_files(files);
    CO_TRY(std::move(joined));
    co_return Json(request.output);
}

}  // namespace pelmora::video
