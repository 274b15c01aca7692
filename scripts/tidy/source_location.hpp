// Read by clang-tidy only (scripts/test.d/07-native-tidy.sh), never by the compiler that builds the
// application. GCC 12's <source_location> declares std::source_location only where the compiler has
// __builtin_source_location, which clang 14 lacks, so every file that reaches core/panic.hpp would
// stop the lint at a missing type. This stand-in has the same members on clang 14's older
// builtins; with a compiler that has the newer builtin it steps aside for the library's own.
#pragma once

#if !__has_builtin(__builtin_source_location)
namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(), unsigned line = __builtin_LINE(),
        unsigned column = __builtin_COLUMN()) noexcept
    {
        source_location here;
        here.m_file = file;
        here.m_function = function;
        here.m_line = line;
        here.m_column = column;
        return here;
    }
    constexpr source_location() noexcept = default;
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr unsigned line() const noexcept { return m_line; }
    constexpr unsigned column() const noexcept { return m_column; }

private:
    const char* m_file = "";
    const char* m_function = "";
    unsigned m_line = 0;
    unsigned m_column = 0;
};

}  // namespace std
#endif
