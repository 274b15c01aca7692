#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/result.hpp"

namespace pelmora::shell {

// A call whose every handle was dropped before it answered is rejected with this text, so that the
// page never waits for an answer that cannot come.
inline constexpr std::string_view kNoAnswer = "the command ended without an answer";

// Sends exactly one answer to the page: a JSON result, or an error string that rejects the call.
// Safe to call from any thread; the bridge marshals the answer to the main thread. Later answers
// after the first are dropped.
class Responder {
public:
    using Sink = std::function<void(Result<Json>)>;
    // Receives the result as JSON text, so that a fixed-layout record keeps its member order.
    using TextSink = std::function<void(Result<std::string>)>;

    Responder() = default;
    explicit Responder(Sink sink)
        : m_state(std::make_shared<State>(std::move(sink), TextSink {}))
    {
    }
    static Responder with_text_sink(TextSink sink)
    {
        Responder responder;
        responder.m_state = std::make_shared<State>(Sink {}, std::move(sink));
        return responder;
    }

    void respond(Result<Json> answer) const
    {
        if (!claim())
            return;
        if (m_state->text_sink)
            return m_state->text_sink(answer.map([](const Json& value) { return to_text(value); }));
        m_state->sink(std::move(answer));
    }
    // A record whose members keep their own order (free values are sorted by key).
    void respond_ordered(Result<OrderedJson> answer) const
    {
        if (!claim())
            return;
        if (m_state->text_sink)
            return m_state->text_sink(answer.map([](const OrderedJson& value) { return to_text(value); }));
        m_state->sink(answer.map([](const OrderedJson& value) { return Json::parse(to_text(value)); }));
    }
    void resolve(Json value) const { respond(std::move(value)); }
    void reject(std::string message) const { respond(fail(std::move(message))); }
    bool answered() const { return m_state && m_state->answered.load(); }

private:
    struct State {
        State(Sink s, TextSink t)
            : sink(std::move(s))
            , text_sink(std::move(t))
        {
        }
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State()
        {
            if (answered.exchange(true))
                return;
            try {
                if (text_sink)
                    text_sink(fail(std::string(kNoAnswer)));
                else if (sink)
                    sink(fail(std::string(kNoAnswer)));
            } catch (...) {
                // A sink that cannot take the answer any more has no page left to tell.
            }
        }
        Sink sink;
        TextSink text_sink;
        std::atomic<bool> answered { false };
    };

    bool claim() const { return m_state && !m_state->answered.exchange(true); }
    // Text that is not UTF-8 reaches the page with replacement characters instead of failing.
    template <class J> static std::string to_text(const J& value) { return value.dump(-1, ' ', false, J::error_handler_t::replace); }

    std::shared_ptr<State> m_state;
};

// One IPC call as the bridge hands it on.
struct Invoke {
    // The command as the page named it: own commands bare ("store_auth_tokens"), plug-in commands
    // as "plugin:<plug-in>|<command>".
    std::string command;
    // The arguments: a JSON object (or any JSON value the page sent).
    Json args = Json::object();
    // Set when the page sent a raw byte payload instead of a JSON object.
    std::optional<std::string> bytes_payload;
    // Where the call comes from; checked before any handler runs.
    std::string window_label;
    std::string webview_label;
    bool from_local_origin = false;
    bool from_main_frame = false;
    Responder responder;
};

// Splits "plugin:<name>|<command>" into its two names; nullopt for own commands.
struct PluginCommand {
    std::string plugin;
    std::string command;
};
std::optional<PluginCommand> split_plugin_command(const std::string& key);

}  // namespace pelmora::shell
