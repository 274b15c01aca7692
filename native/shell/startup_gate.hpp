#pragma once

#include <functional>
#include <vector>

#include "invoke.hpp"

namespace pelmora::shell {

// Holds the page's calls until the start-up hook has returned, so that no command runs before the
// stored sign-in and the vault are in place. Calls that arrive earlier wait in order of arrival
// and are passed on when the gate opens; later calls pass at once. Used on the main thread only.
class StartupGate {
public:
    using Dispatch = std::function<void(Invoke)>;

    explicit StartupGate(Dispatch dispatch)
        : m_dispatch(std::move(dispatch))
    {
    }

    void submit(Invoke invoke)
    {
        if (!m_open) {
            m_waiting.push_back(std::move(invoke));
            return;
        }
        m_dispatch(std::move(invoke));
    }

    void open()
    {
        m_open = true;
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto& invoke : waiting)
            m_dispatch(std::move(invoke));
    }

private:
    Dispatch m_dispatch;
    bool m_open = false;
    std::vector<Invoke> m_waiting;
};

}  // namespace pelmora::shell
