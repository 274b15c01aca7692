#include "commands.hpp"

#include "error.hpp"

namespace pelmora::plugins::process {

void restart(shell::Invoke& invoke, shell::AppHandle& app)
{
    invoke.responder.resolve(nullptr);
    app.run_on_main([&app] { app.restart(); });
}

void exit(shell::Invoke& invoke, shell::AppHandle& app)
{
    int code = 0;
    if (invoke.args.is_object() && invoke.args.contains("code")) {
        const auto& value = invoke.args["code"];
        if (!value.is_number_integer())
            return invoke.responder.reject(error::kInvalidExitCode);
        code = value.get<int>();
    }
    invoke.responder.resolve(nullptr);
    app.run_on_main([&app, code] { app.exit(code); });
}

}  // namespace pelmora::plugins::process
