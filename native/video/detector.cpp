/*
 * Runs an ONNX model over RGB frames and turns its raw outputs into horses and persons sorted by
 * score. Detector::create opens the session and notes its input and output names; detect
 * normalises a frame into a reused buffer, runs the session, finds the box and logit outputs by
 * name, checks their shapes and passes the values to decode_detections. Failures of the runtime
 * arrive as status objects, which status_error turns into messages that callers wrap in the
 * pattern of the failing stage. DetectorCell creates a session on demand and lends it to one
 * holder at a time.
 */
#include "detector.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unistd.h>

#include <fmt/format.h>
#include <onnxruntime_c_api.h>

#include "error.hpp"

namespace pelmora::video {
namespace {

// The table of the runtime's C functions, looked up on the first call and then kept, so the code
// here can ask for it wherever it is needed.
const OrtApi& ort()
{
    static const OrtApi* api = OrtGetApiBase()->GetApi(ORT_API_VERSION);
    return *api;
}

// Takes ownership of a status; answers its message, or nothing for success.
std::optional<std::string> status_error(OrtStatus* status)
{
    if (!status)
        return std::nullopt;
    // The message belongs to the status, so it is copied before the status is released.
    std::string message = ort().GetErrorMessage(status);
    ort().ReleaseStatus(status);
    return message;
}

// The pattern arrives as a parameter, which fmt cannot check at compile time, hence the runtime
// wrapper. A pattern takes its cause through a single placeholder.
std::string format_error(std::string_view pattern, const std::string& cause) { return fmt::format(fmt::runtime(pattern), cause); }

// The runtime's environment, made once per process with its defaults.
Result<OrtEnv*> environment()
{
    // The lock makes callers that arrive together share one environment. A failed creation is not
    // remembered: the pointer goes back to null and the next caller tries again. The environment
    // is not released here, since sessions go on using it.
    static std::mutex mutex;
    static OrtEnv* env = nullptr;
    std::lock_guard lock(mutex);
    if (!env) {
        if (auto error = status_error(ort().CreateEnv(ORT_LOGGING_LEVEL_WARNING, "pelmora", &env))) {
            env = nullptr;
            return fail(*error);
        }
    }
    return env;
}

// A deleter that gets its release function as a template argument, so it carries no state of its
// own.
template <class T, void (*Release)(T*)> struct Releaser {
    void operator()(T* p) const
    {
        if (p)
            Release(p);
    }
};
// The runtime's release functions are pointers read from a table at run time and cannot be
// template arguments; these small wrappers can.
void release_options(OrtSessionOptions* p) { ort().ReleaseSessionOptions(p); }
void release_session(OrtSession* p) { ort().ReleaseSession(p); }
void release_value(OrtValue* p) { ort().ReleaseValue(p); }
void release_memory_info(OrtMemoryInfo* p) { ort().ReleaseMemoryInfo(p); }
void release_shape(OrtTensorTypeAndShapeInfo* p) { ort().ReleaseTensorTypeAndShapeInfo(p); }
using OptionsPtr = std::unique_ptr<OrtSessionOptions, Releaser<OrtSessionOptions, release_options>>;
using SessionPtr = std::unique_ptr<OrtSession, Releaser<OrtSession, release_session>>;
using ValuePtr = std::unique_ptr<OrtValue, Releaser<OrtValue, release_value>>;
using MemoryInfoPtr = std::unique_ptr<OrtMemoryInfo, Releaser<OrtMemoryInfo, release_memory_info>>;
using ShapePtr = std::unique_ptr<OrtTensorTypeAndShapeInfo, Releaser<OrtTensorTypeAndShapeInfo, release_shape>>;

// One lookup table per channel: (v / 255 - mean) / std in 32-bit floats, as the model was
// trained (the ImageNet constants).
const std::array<std::array<float, 256>, 3>& normalisation()
{
    // Filled by the first caller, so that a pixel value costs a lookup instead of two divisions.
    // In channel 0 the value 255 becomes (1 - 0.485) / 0.229, about 2.249, and 0 becomes about
    // -2.118.
    static const auto tables = [] {
        constexpr float mean[3] = { 0.485f, 0.456f, 0.406f };
        constexpr float std_dev[3] = { 0.229f, 0.224f, 0.225f };
        std::array<std::array<float, 256>, 3> t {};
        for (int c = 0; c < 3; ++c) {
            for (int v = 0; v < 256; ++v)
                t[c][v] = (static_cast<float>(v) / 255.0f - mean[c]) / std_dev[c];
        }
        return t;
    }();
    return tables;
}

// A view, not a copy: `data` points into the OrtValue it was read from and is valid only as long
// as that value lives. `count` is the number of floats behind it.
struct FloatTensor {
    const float* data = nullptr;
    std::size_t count = 0;
    std::vector<std::int64_t> shape;
};

// Checks the kind and the element type before it takes the data, because the runtime hands out an
// untyped pointer and the cast to float below would hide a mismatch.
Result<FloatTensor> read_float_tensor(const OrtValue* value)
{
    int is_tensor = 0;
    if (auto error = status_error(ort().IsTensor(value, &is_tensor)))
        return fail(*error);
    if (!is_tensor)
        return fail("output is not a tensor");
    OrtTensorTypeAndShapeInfo* raw_info = nullptr;
    if (auto error = status_error(ort().GetTensorTypeAndShape(value, &raw_info)))
        return fail(*error);
    // Owned from here on, so that each of the returns below releases the shape information.
    ShapePtr info(raw_info);
    ONNXTensorElementDataType type {};
    if (auto error = status_error(ort().GetTensorElementType(info.get(), &type)))
        return fail(*error);
    if (type != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT)
        return fail(fmt::format("expected a float tensor, got element type {}", static_cast<int>(type)));
    FloatTensor tensor;
    // The rank is asked for first, because the runtime writes the dimensions into an array that
    // the caller has to size.
    std::size_t rank = 0;
    if (auto error = status_error(ort().GetDimensionsCount(info.get(), &rank)))
        return fail(*error);
    tensor.shape.resize(rank);
    if (auto error = status_error(ort().GetDimensions(info.get(), tensor.shape.data(), rank)))
        return fail(*error);
    if (auto error = status_error(ort().GetTensorShapeElementCount(info.get(), &tensor.count)))
        return fail(*error);
    void* data = nullptr;
    // The call wants a mutable value; the pointer is stored as const, so the tensor is only read.
    if (auto error = status_error(ort().GetTensorMutableData(const_cast<OrtValue*>(value), &data)))
        return fail(*error);
    tensor.data = static_cast<const float*>(data);
    return tensor;
}

// The first preferred name that the model has among its outputs.
std::optional<std::size_t> find_output(const std::vector<std::string>& names, std::initializer_list<std::string_view> preferred)
{
    // The order of the wanted names decides, not the order of the model's outputs: of "boxes" at
    // index 0 and "pred_boxes" at index 1, detect gets index 1, because it asks for "pred_boxes"
    // first.
    for (auto want : preferred) {
        auto it = std::find(names.begin(), names.end(), want);
        if (it != names.end())
            return static_cast<std::size_t>(it - names.begin());
    }
    return std::nullopt;
}

}  // namespace

// Goes through the queries in the model's order, which the stable sorts at the end keep among
// equal scores. The sizes of the spans are a precondition and are not checked here; detect
// compares them with the shapes before it calls.
FrameObjects decode_detections(std::span<const float> boxes, std::span<const float> logits, std::size_t queries, std::size_t classes, float threshold)
{
    FrameObjects objects;
    for (std::size_t q = 0; q < queries; ++q) {
        const float* row = logits.data() + q * classes;
        // Any finite logit beats this start value. If none does, as in a row of NaN or with no
        // classes, the index stays 0 and the score becomes 0; class 0 is in neither list, so the
        // query is dropped even at a threshold of 0.
        float best = -std::numeric_limits<float>::infinity();
        std::size_t best_index = 0;
        for (std::size_t c = 0; c < classes; ++c) {
            // Strictly greater: the first of equal maxima wins.
            if (row[c] > best) {
                best = row[c];
                best_index = c;
            }
        }
        // The sigmoid grows with its logit, so the winner can be picked first and only one
        // exponential is needed per query. A logit of 0 scores 0.5, one of 2 about 0.881.
        float score = 1.0f / (1.0f + std::exp(-best));
        if (threshold > score)
            continue;
        // Four values per query, in the order of Detection's first fields. If the winning class is
        // neither person nor horse, the query is dropped whatever its score; its second-best class
        // is not tried.
        const float* box = boxes.data() + q * 4;
        Detection detection { box[0], box[1], box[2], box[3], score };
        if (best_index == kPersonClass)
            objects.persons.push_back(detection);
        else if (best_index == kHorseClass)
            objects.horses.push_back(detection);
    }
    sort_horse_detections(objects.horses);
    sort_person_detections(objects.persons);
    return objects;
}

namespace {
// The comparison needs scores without NaN. decode_detections keeps to that, because a NaN logit
// never wins its maximum search.
void sort_by_score(std::vector<Detection>& detections)
{
    std::stable_sort(detections.begin(), detections.end(), [](const Detection& a, const Detection& b) { return a.score > b.score; });
}
}  // namespace

void sort_horse_detections(std::vector<Detection>& horses) { sort_by_score(horses); }
void sort_person_detections(std::vector<Detection>& persons) { sort_by_score(persons); }

struct Detector::Impl {
    SessionPtr session;
    MemoryInfoPtr memory;
    std::string input_name;
    // In the model's order, which is also the order of the values of a run, so an index found here
    // selects the matching output.
    std::vector<std::string> output_names;
    std::vector<float> input;  // reused for every frame
};

Detector::Detector(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}
// Defined here because the unique_ptr can destroy Impl only where its type is complete.
Detector::~Detector() = default;

Result<std::unique_ptr<Detector>> Detector::create(const std::filesystem::path& model)
{
    auto env = environment();
    if (!env)
        return fail(format_error(errors::kOrtBuilder, env.error()));
    OrtSessionOptions* raw_options = nullptr;
    if (auto error = status_error(ort().CreateSessionOptions(&raw_options)))
        return fail(format_error(errors::kOrtBuilder, *error));
    OptionsPtr options(raw_options);
    // A refused device policy leaves the runtime's own choice, which serves as well.
    (void)status_error(ort().SessionOptionsSetEpSelectionPolicy(options.get(), OrtExecutionProviderDevicePolicy_MAX_EFFICIENCY));
    // Unlike the device policy and the spinning entry, a refusal of this setting ends the
    // creation.
    if (auto error = status_error(ort().SetSessionGraphOptimizationLevel(options.get(), ORT_ENABLE_LAYOUT)))
        return fail(format_error(errors::kOrtOptLevel, *error));
    long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    // Between two frames the detector waits for the decoder; threads that spin through that wait
    // take the cores the decoder needs, so they sleep instead. A refusal keeps the spinning.
    (void)status_error(ort().AddSessionConfigEntry(options.get(), "session.intra_op.allow_spinning", "0"));
    // sysconf answers -1 when it cannot tell; the runtime then keeps its own thread count.
    if (processors > 0) {
        if (auto error = status_error(ort().SetIntraOpNumThreads(options.get(), static_cast<int>(processors))))
            return fail(format_error(errors::kOrtThreads, *error));
    }
    OrtSession* raw_session = nullptr;
    if (auto error = status_error(ort().CreateSession(*env, model.c_str(), options.get(), &raw_session)))
        return fail(format_error(errors::kOrtLoadModel, *error));

    auto impl = std::make_unique<Impl>();
    // The session is owned from here on and released by any failure below; `raw_session` stays as
    // a plain handle for the queries.
    impl->session.reset(raw_session);
    OrtAllocator* allocator = nullptr;
    if (auto error = status_error(ort().GetAllocatorWithDefaultOptions(&allocator)))
        return fail(format_error(errors::kOrtLoadModel, *error));
    // The runtime allocates each name and the caller has to give it back, so the text is copied
    // before the buffer is freed. A failed free is ignored, because the name is already taken.
    auto take_name = [&](char* name) {
        std::string text = name;
        (void)status_error(ort().AllocatorFree(allocator, name));
        return text;
    };
    std::size_t inputs = 0;
    if (auto error = status_error(ort().SessionGetInputCount(raw_session, &inputs)))
        return fail(format_error(errors::kOrtLoadModel, *error));
    // detect feeds input 0 and no other, so a model without one is refused at loading.
    if (inputs == 0)
        return fail(format_error(errors::kOrtLoadModel, "the model has no input"));
    char* name = nullptr;
    if (auto error = status_error(ort().SessionGetInputName(raw_session, 0, allocator, &name)))
        return fail(format_error(errors::kOrtLoadModel, *error));
    impl->input_name = take_name(name);
    std::size_t outputs = 0;
    if (auto error = status_error(ort().SessionGetOutputCount(raw_session, &outputs)))
        return fail(format_error(errors::kOrtLoadModel, *error));
    for (std::size_t i = 0; i < outputs; ++i) {
        if (auto error = status_error(ort().SessionGetOutputName(raw_session, i, allocator, &name)))
            return fail(format_error(errors::kOrtLoadModel, *error));
        impl->output_names.push_back(take_name(name));
    }
    OrtMemoryInfo* memory = nullptr;
    if (auto error = status_error(ort().CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &memory)))
        return fail(format_error(errors::kOrtLoadModel, *error));
    impl->memory.reset(memory);
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<Detector>(new Detector(std::move(impl)));
}

Result<FrameObjects> Detector::detect(std::span<const std::uint8_t> frame, std::uint32_t side, float threshold)
{
    auto& impl = *m_impl;
    // Widened before the multiplication: in 32 bits a side of 65536 would give 0 and let any frame
    // pass the size check. Bytes beyond plane * 3 are accepted and ignored.
    const std::size_t plane = static_cast<std::size_t>(side) * side;
    if (frame.size() < plane * 3)
        return fail(format_error(errors::kOrtTensor, fmt::format("frame holds {} bytes, expected {}", frame.size(), plane * 3)));
    impl.input.resize(plane * 3);
    const auto& table = normalisation();
    // The model takes whole colour planes, not interleaved pixels. With a side of 2 a plane holds
    // 4 values, and pixel 1, bytes 3 to 5 of the frame, goes to input[1], input[5] and input[9].
    float* red = impl.input.data();
    float* green = red + plane;
    float* blue = green + plane;
    const std::uint8_t* pixel = frame.data();
    for (std::size_t i = 0; i < plane; ++i, pixel += 3) {
        red[i] = table[0][pixel[0]];
        green[i] = table[1][pixel[1]];
        blue[i] = table[2][pixel[2]];
    }

    const std::int64_t shape[4] = { 1, 3, side, side };
    // The tensor borrows the buffer instead of copying it, so impl.input must not be resized or
    // freed before Run has returned.
    OrtValue* raw_input = nullptr;
    if (auto error = status_error(ort().CreateTensorWithDataAsOrtValue(
            impl.memory.get(), impl.input.data(), impl.input.size() * sizeof(float), shape, 4, ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, &raw_input)))
        return fail(format_error(errors::kOrtTensor, *error));
    ValuePtr input(raw_input);

    const char* input_names[] = { impl.input_name.c_str() };
    std::vector<const char*> output_names;
    for (const auto& output : impl.output_names)
        output_names.push_back(output.c_str());
    // Null entries ask the runtime to allocate the outputs itself.
    std::vector<OrtValue*> raw_outputs(output_names.size(), nullptr);
    const OrtValue* inputs[] = { input.get() };
    auto run_error = status_error(ort().Run(impl.session.get(), nullptr, input_names, inputs, 1, output_names.data(), output_names.size(), raw_outputs.data()));
    // The outputs get their owners before the error is looked at, so whatever a failed run has
    // left is released too.
    std::vector<ValuePtr> outputs;
    for (auto* value : raw_outputs)
        outputs.emplace_back(value);
    if (run_error)
        return fail(format_error(errors::kOrtRun, *run_error));

    auto boxes_index = find_output(impl.output_names, { "dets", "pred_boxes", "boxes" });
    if (!boxes_index)
        return fail(std::string(errors::kOrtNoBoxes));
    auto logits_index = find_output(impl.output_names, { "labels", "pred_logits", "logits", "scores" });
    if (!logits_index)
        return fail(std::string(errors::kOrtNoLabels));
    // Both views point into `outputs`, which therefore has to live until decode_detections has
    // copied the numbers it keeps.
    auto boxes = read_float_tensor(outputs[*boxes_index].get());
    if (!boxes)
        return fail(format_error(errors::kOrtBoxesExtract, boxes.error()));
    auto logits = read_float_tensor(outputs[*logits_index].get());
    if (!logits)
        return fail(format_error(errors::kOrtLabelsExtract, logits.error()));

    // Shapes that do not match the contract are refused rather than read past their end.
    if (boxes->shape.size() < 2 || boxes->shape[boxes->shape.size() - 2] < 0)
        return fail(format_error(errors::kOrtBoxesExtract, "expected a shape ending in [queries, 4]"));
    if (logits->shape.empty() || logits->shape.back() < 0)
        return fail(format_error(errors::kOrtLabelsExtract, "expected a shape ending in [queries, classes]"));
    // Boxes of shape [1, 300, 4] and logits of shape [1, 300, 91] mean 300 queries of 91 classes
    // and need at least 1200 and 27300 values. Leading dimensions are not looked at.
    auto queries = static_cast<std::size_t>(boxes->shape[boxes->shape.size() - 2]);
    auto classes = static_cast<std::size_t>(logits->shape.back());
    if (boxes->count < queries * 4)
        return fail(format_error(errors::kOrtBoxesExtract, fmt::format("{} values for {} queries", boxes->count, queries)));
    if (logits->count < queries * classes)
        return fail(format_error(errors::kOrtLabelsExtract, fmt::format("{} values for {} queries of {} classes", logits->count, queries, classes)));
    return decode_detections({ boxes->data, boxes->count }, { logits->data, logits->count }, queries, classes, threshold);
}

Result<DetectorCell::Guard> DetectorCell::acquire(const std::filesystem::path& model)
{
    // A plain pointer may be used after the cell's lock is gone, because m_session is set once and
    // not replaced afterwards.
    PoisonMutex<std::unique_ptr<Detector>>* session = nullptr;
    {
        std::lock_guard lock(m_mutex);
        session = m_session.get();
    }
    if (!session) {
        // Created outside the cell's lock, so that a slow load does not hold up a caller that
        // finds the session already made.
        auto created = TRY(Detector::create(model));
        // Another caller may have stored a session during the load, so the cell is looked at
        // again; the session made here is then destroyed unused.
        std::lock_guard lock(m_mutex);
        if (!m_session)
            m_session = std::make_unique<PoisonMutex<std::unique_ptr<Detector>>>(std::move(created));
        session = m_session.get();
    }
    // The wait for the session happens without the cell's lock, which guards only the pointer.
    auto guard = session->lock();
    if (!guard)
        return fail(std::string(errors::kOrtMutexPoisoned));
    // The guard moves out to the caller, and the session stays locked for as long as the caller
    // keeps it.
    return std::move(*guard);
}

DetectorCell& detector_session()
{
    // Never destroyed: the session lives until the process ends, past the runtime's own teardown.
    static auto* cell = new DetectorCell;
    return *cell;
}

Result<DetectorCell::Guard> acquire_detector_session(const std::filesystem::path& model) { return detector_session().acquire(model); }

}  // namespace pelmora::video
