/*
 * Calls the app plug-in's commands through a fake application and compares their answers with the
 * context it was given. A helper builds a fresh application for each question, so no state passes
 * from one command to the next.
 */
#include "plugin.hpp"

#include <gtest/gtest.h>

#include "shell/testing/fake_app.hpp"

using namespace pelmora;
using namespace pelmora::shell;

namespace {

Result<Json> ask(AppContext context, const std::string& command)
{
    // The context came by value: the grant covers just this one command, and the caller's copy
    // stays as it was for the next question.
    context.authority = fakes::grant({ "plugin:app|" + command });
    fakes::FakeApp app { std::filesystem::temp_directory_path() / "pelmora-app-test", std::move(context) };
    app.router().add_plugin(plugins::app::plugin());
    return app.call("plugin:app|" + command);
}

}  // namespace

TEST(AppPlugin, answers_name_version_and_identifier_from_the_context)
{
    // The package holds other values than the configuration, so these answers show that the
    // configuration wins.
    AppContext context;
    context.config.product_name = "Pelmora";
    context.config.version = "1.4.2";
    context.config.identifier = "com.tandivo.pelmora";
    context.package.name = "pelmora-package";
    context.package.version = "0.0.1";
    EXPECT_EQ(ask(context, "name").value(), "Pelmora");
    EXPECT_EQ(ask(context, "version").value(), "1.4.2");
    EXPECT_EQ(ask(context, "identifier").value(), "com.tandivo.pelmora");
    EXPECT_EQ(ask(context, "bundle_type").value(), nullptr);
    EXPECT_EQ(ask(context, "supports_multiple_windows").value(), true);
    EXPECT_EQ(ask(context, "shell_version").value(), "1.0.0");
}

TEST(AppPlugin, falls_back_to_the_package_when_the_configuration_leaves_them_empty)
{
    // The configuration's name and version are left unset here, which is what makes the package's
    // values come through.
    AppContext context;
    context.package.name = "pelmora";
    context.package.version = "1.4.2";
    EXPECT_EQ(ask(context, "name").value(), "pelmora");
    EXPECT_EQ(ask(context, "version").value(), "1.4.2");
}
