// The HTTP port on libcurl's multi interface, driven from the game thread:
// `poll` moves every transfer on without waiting and delivers what ended.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/net/net.hpp"
#include "platform/standin/standin.hpp"

namespace platform {

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutMs = 15000;

bool isHttpUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

// Sorts out the results that finish reports as a SecurityError; every other failure becomes an
// IoError.
bool isCertificateFailure(CURLcode code) {
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return true;
    default:
        return false;
    }
}

// One request from send to its last handler. libcurl keeps raw pointers to this object, to
// errorText and to postFields, so it lives on the heap, is never moved, and must leave the multi
// handle before it is destroyed.
struct Transfer {
    CURL* easy = nullptr;
    rt::HttpHandlers handlers;
    std::string body;
    std::string postFields;
    char errorText[CURL_ERROR_SIZE] = {};
    std::size_t maxBytes = rt::HttpClient::kMaxReplyBytes;
    bool tooLarge = false;
    bool statusSent = false;
    bool ended = false;
    bool aborted = false; // by its owner: no handler runs any more
    // A request refused before it left (a bad scheme): answered at the next poll.
    std::optional<rt::HttpResponse> early;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

// libcurl calls this for each piece of the body. The limit counts bytes as they are delivered,
// after any decompression, so it also holds where no length was announced. With a limit of 100 and
// 90 stored, a piece of 10 is kept and a piece of 20 ends the transfer.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

class CurlHttpClient;

// State held jointly so that a CurlCall can outlive the client: calls keep weak pointers, and the
// map is what keeps a running transfer alive.
struct Shared {
    CURLM* multi = nullptr;
    std::map<Transfer*, std::shared_ptr<Transfer>> active;

    // Does nothing for a transfer already removed, so abort and poll may both call it. A refused
    // request never joined the multi handle and must not be taken out of it.
    void remove(Transfer* t) {
        auto it = active.find(t);
        if (it == active.end()) return;
        if (t->easy && !t->early) curl_multi_remove_handle(multi, t->easy);
        // Set before the erase, which may drop the last reference to the transfer.
        t->ended = true;
        active.erase(it);
    }
};

// The caller's hold on a request. Destroying it aborts, so it must be kept for as long as the
// reply is wanted.
class CurlCall : public rt::HttpCall {
public:
    CurlCall(std::weak_ptr<Shared> shared, std::weak_ptr<Transfer> transfer)
        : shared_(std::move(shared))
        , transfer_(std::move(transfer)) {}
    ~CurlCall() override { abort(); }
    void abort() override {
        auto shared = shared_.lock();
        auto transfer = transfer_.lock();
        // Set even when the transfer has already ended, because poll may have collected its reply
        // and not yet called the handlers.
        if (transfer) transfer->aborted = true;
        if (shared && transfer) shared->remove(transfer.get());
    }
    bool running() const override {
        auto transfer = transfer_.lock();
        return transfer && !transfer->ended;
    }

private:
    std::weak_ptr<Shared> shared_;
    std::weak_ptr<Transfer> transfer_;
};

class CurlHttpClient : public rt::HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options)
        : options_(std::move(options))
        , shared_(std::make_shared<Shared>()) {
        static std::once_flag once;
        // libcurl's global set-up is done once for the process, however many clients are made.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        shared_->multi = curl_multi_init();
    }

    // The easy handles leave the multi handle first, are then freed by clearing the map unless
    // poll still holds them, and the multi handle is cleaned up last.
    ~CurlHttpClient() override {
        for (auto& [raw, t] : shared_->active) {
            if (!t->early) curl_multi_remove_handle(shared_->multi, t->easy);
            t->ended = true;
        }
        shared_->active.clear();
        curl_multi_cleanup(shared_->multi);
    }

    std::unique_ptr<rt::HttpCall> send(rt::HttpRequest request, rt::HttpHandlers handlers) override {
        auto t = std::make_shared<Transfer>();
        t->handlers = std::move(handlers);
        // The option can lower the built-in limit but not raise it.
        t->maxBytes = std::min(options_.maxReplyBytes, kMaxReplyBytes);
        // Entered before the address is checked, so a refused request also counts as busy and is
        // answered by poll; no handler runs inside send.
        shared_->active.emplace(t.get(), t);
        if (!isHttpUrl(request.url)) {
            rt::HttpResponse refused;
            refused.error = "only http and https are allowed";
            t->early = refused;
            return std::make_unique<CurlCall>(shared_, t);
        }

        std::string url = request.url;
        if (request.method == rt::HttpMethod::Get && !request.fields.empty())
            url += (url.find('?') == std::string::npos ? "?" : "&") + rt::formEncode(request.fields);

        CURL* e = curl_easy_init();
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // The check above sees only the first address; this keeps redirects to the same two
        // schemes.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
        // libcurl reads 0 as no time limit, and the cast would cut 0.4 down to 0, hence the floor
        // of 1 ms.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, request.timeoutMs)));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        // Stops a reply whose announced length is too great before its body arrives; writeBody
        // catches the rest.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        if (request.method == rt::HttpMethod::Post) {
            t->postFields = rt::formEncode(request.fields);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postFields.size()));
            // libcurl does not copy these bytes, so they stay in the transfer and not in a local
            // string. The address, by contrast, is copied when it is set.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.c_str());
        }
        curl_multi_add_handle(shared_->multi, e);
        return std::make_unique<CurlCall>(shared_, t);
    }

    // Works in three stages: move the transfers on, collect statuses and endings, then call the
    // handlers. No loop over the map is open by the time a handler runs, so a handler may change
    // the map through send or abort.
    void poll() override {
        int running = 0;
        curl_multi_perform(shared_->multi, &running);

        // Collect first: handlers may send or abort requests meanwhile.
        std::vector<std::pair<std::shared_ptr<Transfer>, rt::HttpResponse>> ended;
        std::vector<std::pair<std::shared_ptr<Transfer>, int>> statuses;
        for (auto& [raw, t] : shared_->active) {
            if (t->early) {
                ended.emplace_back(t, *t->early);
                continue;
            }
            // Lets onStatus run while the body is still arriving; the flag limits it to one call
            // per transfer.
            if (!t->statusSent) {
                long code = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
                if (code > 0) {
                    t->statusSent = true;
                    statuses.emplace_back(t, static_cast<int>(code));
                }
            }
        }
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(shared_->multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            for (auto& [key, t] : shared_->active) {
                if (t->easy != m->easy_handle) continue;
                // The result is taken out before the handle is removed, because removal makes
                // libcurl's message invalid.
                ended.emplace_back(t, finish(*t, m->data.result));
                break;
            }
        }
        // Ended transfers leave the map before their handlers run, so a handler already sees
        // running() as false. The list's own pointers keep them alive until then.
        for (auto& [t, response] : ended) {
            // A short reply can end before its status was noted; this still puts onStatus ahead of
            // onDone.
            if (!t->statusSent && response.status > 0) {
                t->statusSent = true;
                statuses.emplace_back(t, response.status);
            }
            shared_->remove(t.get());
        }

        for (auto& [t, status] : statuses) {
            // The flag is read just before each call, as an earlier handler may have aborted this
            // transfer; an abort in onStatus also suppresses onDone. The handler is copied so that
            // it outlasts its own call.
            if (t->handlers.onStatus && !t->aborted) {
                auto onStatus = t->handlers.onStatus;
                onStatus(status);
            }
        }
        for (auto& [t, response] : ended) {
            if (t->handlers.onDone && !t->aborted) {
                auto done = t->handlers.onDone;
                done(response);
            }
        }
    }

    bool busy() const override { return !shared_->active.empty(); }

private:
    // Turns libcurl's result into the port's reply. A 404 arrives as CURLE_OK but becomes an
    // IoError with status 404 and no body; a connection that never got an answer has status -1. A
    // failure after the headers keeps the status received.
    static rt::HttpResponse finish(Transfer& t, CURLcode result) {
        rt::HttpResponse r;
        long code = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
        r.status = code > 0 ? static_cast<int>(code) : -1;
        if (result == CURLE_OK) {
            if (code >= 400) {
                r.outcome = rt::HttpOutcome::IoError;
                r.error = "HTTP status " + std::to_string(code);
            } else {
                r.outcome = rt::HttpOutcome::Complete;
                r.body = std::move(t.body);
            }
            return r;
        }
        r.outcome = isCertificateFailure(result) ? rt::HttpOutcome::SecurityError : rt::HttpOutcome::IoError;
        // Covers both limits, since a stop by writeBody would otherwise read as a plain write
        // error.
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            r.error = "reply too large";
        } else {
            r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
        }
        return r;
    }

    HttpOptions options_;
    std::shared_ptr<Shared> shared_;
};

// Requests to the reserved names go to the stand-in, all others to the network.
class RoutingHttpClient : public rt::HttpClient {
public:
    RoutingHttpClient(std::unique_ptr<rt::HttpClient> standin, std::unique_ptr<rt::HttpClient> network)
        : standin_(std::move(standin))
        , network_(std::move(network)) {}

    std::unique_ptr<rt::HttpCall> send(rt::HttpRequest request, rt::HttpHandlers handlers) override {
        // The choice is made once, from the address given here, before the request is moved on.
        auto& target = standin::isStandinHost(request.url) ? standin_ : network_;
        return target->send(std::move(request), std::move(handlers));
    }
    void poll() override {
        standin_->poll();
        network_->poll();
    }
    bool busy() const override { return standin_->busy() || network_->busy(); }

private:
    std::unique_ptr<rt::HttpClient> standin_;
    std::unique_ptr<rt::HttpClient> network_;
};

} // namespace

std::unique_ptr<rt::HttpClient> makeCurlHttpClient(HttpOptions options) {
    return std::make_unique<CurlHttpClient>(std::move(options));
}

std::unique_ptr<rt::HttpClient> makeHttpClient(HttpOptions options) {
    return std::make_unique<RoutingHttpClient>(
        std::make_unique<standin::StandinHttpClient>(standin::makeMakerServer()),
        makeCurlHttpClient(std::move(options)));
}

} // namespace platform
