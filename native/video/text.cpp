/*
 * Splits program output into lines and keeps its end for error messages. The lines are views into
 * the caller's text, which must outlive them.
 */
#include "text.hpp"

#include <algorithm>
#include <cstdint>

namespace pelmora::video {

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // The rest without a "\n" is the last line, and a "\r" at its end stays.
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string stderr_tail(std::string_view text)
{
    auto lines = split_lines(text);
    // Of seven lines the first two are skipped; five or fewer are all kept.
    std::size_t first = lines.size() > 5 ? lines.size() - 5 : 0;
    std::string tail;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i != first)
            tail.push_back('\n');
        tail.append(lines[i]);
    }
    return tail;
}

}  // namespace pelmora::video
