// The HTTP client port: GET with a query and POST of URL-encoded fields, the
// reply's status, completion, input/output and security errors, abort and a
// time-out. Nothing blocks: `send` only starts a request, and every handler
// runs later from `poll`, which the platform calls once per tick on the game
// thread. A request belongs to the call object that `send` returns; dropping
// that object aborts the request, so an owner that dies is never called back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct HttpField {
    std::string name;
    std::string value;
};
using HttpFields = std::vector<HttpField>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // An absolute http:// or https:// URL; any other scheme is refused with an
    // input/output error.
    std::string url;
    // GET: appended to the URL's query. POST: the URL-encoded body.
    HttpFields fields;
    // The port's own limit for the whole exchange; callers with a shorter
    // limit keep a timer of their own and abort.
    double timeoutMs = 60000;
};

enum class HttpOutcome {
    Complete,      // a reply with a status below 400 arrived whole
    IoError,       // no connection, a broken transfer, a status of 400 or above, an oversized reply
    SecurityError, // the peer's certificate could not be verified
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::IoError;
    int status = -1; // the HTTP status, -1 when none arrived
    std::string body;
    std::string error; // what went wrong, for the log
};

struct HttpHandlers {
    // The reply's status line arrived (before completion or an error).
    std::function<void(int status)> onStatus;
    // Exactly once per request, unless it was aborted first.
    std::function<void(const HttpResponse&)> onDone;
};

// One request in flight. Destroying it aborts the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    // Stops the request; no handler is called afterwards.
    virtual void abort() = 0;
    // True until the request completed, failed or was aborted.
    virtual bool running() const = 0;
};

class HttpClient {
public:
    // The most bytes of a reply body that any request accepts.
    static constexpr std::size_t kMaxReplyBytes = 8u << 20;

    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpCall> send(HttpRequest request, HttpHandlers handlers) = 0;
    // Moves every request on as far as it can without waiting and runs the
    // handlers of those that have ended.
    virtual void poll() = 0;
    // Whether any request is in flight (for tests and the drive tool).
    virtual bool busy() const = 0;
};

// Percent-encoding of form fields: letters, digits and "-._~" stay, a blank
// becomes "+", every other byte "%XX".
inline std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

inline std::string formEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& f : fields) {
        if (!out.empty()) out += '&';
        out += urlEncode(f.name);
        out += '=';
        out += urlEncode(f.value);
    }
    return out;
}

// Reverses `urlEncode` ("+" is a blank unless `plusIsBlank` is false); a
// broken escape stays as it is.
inline std::string urlDecode(std::string_view text, bool plusIsBlank = true) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsBlank) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits "a=1&b=2" into fields, decoding names and values; pieces without
// "=" are skipped.
inline HttpFields parseQuery(std::string_view text, bool plusIsBlank = true) {
    HttpFields out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos && eq > 0)
            out.push_back(
                {urlDecode(piece.substr(0, eq), plusIsBlank), urlDecode(piece.substr(eq + 1), plusIsBlank)});
        start = end + 1;
    }
    return out;
}

} // namespace rt
