#include "quillkit/utility/Str.hpp"

#include <cmath>
#include <cstdio>

namespace quillkit {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// The length of the trim character at `p`, 0 when there is none.
std::size_t trimCharAt(std::string_view s, std::size_t p) {
    if (p >= s.size()) return 0;
    char c = s[p];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '|') return 1;
    if (s.substr(p, 3) == kIdeographicSpace) return 3;
    return 0;
}

bool lineStartAt(std::string_view s, std::size_t p) {
    return p == 0 || s[p - 1] == '\n';
}

} // namespace

std::string Str::trim(std::string_view s, bool all) {
    std::string out;
    std::size_t p = 0;
    while (p < s.size()) {
        std::size_t n = trimCharAt(s, p);
        if (n == 0) {
            out += s[p++];
            continue;
        }
        if (all) {
            p += n;
            continue;
        }
        // The run of trim characters from p, and where its last part that
        // ends at a line end stops.
        std::size_t end = p;
        std::size_t lastLineEnd = std::string_view::npos;
        while (true) {
            std::size_t m = trimCharAt(s, end);
            if (end == s.size() || s[end] == '\n') lastLineEnd = end;
            if (m == 0) break;
            end += m;
        }
        if (lineStartAt(s, p)) {
            p = end; // rule 1: the whole run goes
        } else if (lastLineEnd != std::string_view::npos && lastLineEnd > p) {
            p = lastLineEnd; // rule 2: up to the last line end within the run
        } else {
            out += s[p++];
        }
    }
    return out;
}

std::string Str::replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(search, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(replacement);
        start = at + search.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Str::normalizeCRLF(std::string_view text, std::string_view replacement) {
    std::string s = replaceAll(text, "\r\n", replacement);
    s = replaceAll(s, "\n\r", replacement);
    s = replaceAll(s, "\r", replacement);
    return replaceAll(s, "\n", replacement);
}

std::string Str::trimLineBreaks(std::string_view s) {
    auto edgeChar = [&](std::size_t p) -> std::size_t {
        if (p >= s.size()) return 0;
        char c = s[p];
        if (c == ' ' || c == '\r' || c == '\n') return 1;
        if (s.substr(p, 3) == kIdeographicSpace) return 3;
        return 0;
    };
    std::size_t b = 0;
    while (std::size_t n = edgeChar(b))
        b += n;
    std::size_t e = s.size();
    while (e > b) {
        if (s[e - 1] == ' ' || s[e - 1] == '\r' || s[e - 1] == '\n') {
            --e;
        } else if (e - b >= 3 && s.substr(e - 3, 3) == kIdeographicSpace) {
            e -= 3;
        } else {
            break;
        }
    }
    return std::string(s.substr(b, e - b));
}

std::string Str::numberFormat(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        for (std::size_t k = i; k < j; ++k) {
            out += text[k];
            std::size_t rest = j - k - 1;
            if (rest > 0 && rest % 3 == 0) out += ',';
        }
        i = j;
    }
    return out;
}

std::string Str::numberFormat(double value) {
    char buf[64];
    if (value == std::trunc(value) && std::fabs(value) < 1e18) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
    } else {
        std::snprintf(buf, sizeof buf, "%.15g", value);
    }
    return numberFormat(std::string_view(buf));
}

} // namespace quillkit
