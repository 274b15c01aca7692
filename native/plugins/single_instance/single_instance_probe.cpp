// A second process for the single-instance tests: runs the plug-in's set-up with the launch's
// arguments. It ends with status 0 when a running instance took the arguments, and with status 3
// when it became the first instance itself.
#include <iostream>

#include "plugin.hpp"
#include "shell/testing/fake_app.hpp"

int main(int argc, char** argv)
{
    using namespace pelmora;
    if (argc < 2)
        return 2;
    shell::fakes::FakeApp app(argv[1]);
    app.set_arguments(std::vector<std::string>(argv + 2, argv + argc));
    auto plugin = plugins::single_instance::plugin([](shell::AppHandle&, std::vector<std::string>, std::string) {});
    if (auto done = plugin.setup(app); !done) {
        std::cerr << done.error() << std::endl;
        return 1;
    }
    return 3;
}
