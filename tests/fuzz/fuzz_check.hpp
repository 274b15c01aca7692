#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pelmora::fuzz {

// A broken property ends the run like a crash, so that libFuzzer keeps the input that broke it.
inline void require(bool holds, std::string_view property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

}  // namespace pelmora::fuzz
