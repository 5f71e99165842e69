// The HTTP port of the real platforms: libcurl for the network, and the
// in-process stand-in of the maker's servers for the reserved ".example"
// names, so that a default build sends nothing anywhere.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/http.hpp"

namespace platform {

struct HttpOptions {
    // Extra certificate authorities to trust (a PEM file); "" for the
    // system's own only. Certificates are always verified.
    std::string caFile;
    std::size_t maxReplyBytes = rt::HttpClient::kMaxReplyBytes;
};

// libcurl alone.
std::unique_ptr<rt::HttpClient> makeCurlHttpClient(HttpOptions options = {});
// The stand-in for reserved names, libcurl for all others.
std::unique_ptr<rt::HttpClient> makeHttpClient(HttpOptions options = {});

} // namespace platform
