/*
 * Runs one HTTP request at a time and repeats it after failures. The setters fill request_;
 * sendRequest() passes through resetRequest(), which ends what is running, clears the retry count
 * and calls send(). From there the attempt ends in onComplete() or in onFailure(), the latter also
 * reached from the time-out, and a failure with retries on arms a timer that calls send() again.
 * finished_ tells late failures from current ones, and alive_ lets callbacks notice that the
 * helper is gone.
 */
#include "system/Utils/ApiHelper.hpp"

#include <cmath>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Random.hpp"
#include "quillkit/utility/Str.hpp"

namespace tovemarsh {

namespace {

std::string methodName(rt::HttpMethod m) {
    return m == rt::HttpMethod::Post ? "POST" : "GET";
}

std::string fieldsText(const rt::HttpFields& fields) {
    return rt::formEncode(fields);
}

// std::to_string gives six decimals, so 2.5 comes as "2.500000" and is cut to "2.5", and 10 comes
// as "10.000000", loses its zeros and then the bare point.
std::string secondsText(double seconds) {
    std::string s = std::to_string(seconds);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

} // namespace

ApiHelper::ApiHelper(std::string n, bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(std::move(n), enableDebugLog, std::move(sink)) {}

// alive_ goes false before the abort, so a callback the abort sets off returns before it touches a
// half-destroyed object.
ApiHelper::~ApiHelper() {
    *alive_ = false;
    closeRequest();
}

rt::Player* ApiHelper::player() const {
    Main* m = main ? main : Main::getInstance();
    return m ? &m->player() : nullptr;
}

void ApiHelper::setUrl(const std::string& url, bool retry, int timeoutSec, double retryDelaySec,
                       bool addRnd) {
    request_.url = url;
    retry_ = retry;
    addRnd_ = addRnd;
    retryCount_ = 0;
    timeoutMs_ = timeoutSec * 1000.0;
    retryDelayMs_ = retryDelaySec * 1000.0;
    logDebug("setUrl() @ url: " + url + ", retry: " + (retry ? "true" : "false") + ", timeoutSec: " +
             std::to_string(timeoutSec) + ", retryDelaySec: " + secondsText(retryDelaySec));
}

void ApiHelper::setMethod(rt::HttpMethod method) {
    request_.method = method;
    logDebug("setMethod() @ method: " + methodName(method));
}

void ApiHelper::setData(const rt::HttpFields& data) {
    request_.data = data;
    logDebug("setData() @ data: " + fieldsText(data));
}

void ApiHelper::setCustomURLRequest(const URLRequest& request, bool retry, int timeoutSec,
                                    double retryDelaySec) {
    request_ = request;
    hasRequest_ = true;
    retry_ = retry;
    retryCount_ = 0;
    timeoutMs_ = timeoutSec * 1000.0;
    retryDelayMs_ = retryDelaySec * 1000.0;
    logDebug("setUrl() @ url: " + request.url + ", retry: " + (retry ? "true" : "false") + ", timeoutSec: " +
             std::to_string(timeoutSec) + ", retryDelaySec: " + secondsText(retryDelaySec));
}

void ApiHelper::resetURLRequest() {
    std::string url = request_.url;
    request_ = URLRequest{};
    request_.url = url;
    hasRequest_ = true;
}

void ApiHelper::sendRequest() {
    if (isDisposed) return;
    if (request_.url.empty()) {
        logError("sendRequest() @ URL が指定されていません。");
        return;
    }
    resetRequest();
}

void ApiHelper::resetRequest() {
    if (isDisposed) return;
    abortRequest();
    // The count is cleared here and not in abortRequest(), because the retry timers call that one
    // too and must keep counting.
    retryCount_ = 0;
    send();
}

void ApiHelper::closeRequest() {
    timeoutTimer_.reset();
    if (call_) call_->abort();
}

void ApiHelper::abortRequest() {
    if (isDisposed) return;
    closeRequest();
    retryTimer_.reset();
    finished_ = true;
    processing_ = false;
    lastRequestTime_.reset();
}

void ApiHelper::retryRequest() {
    if (isDisposed) return;
    abortRequest();
    rt::Player* p = player();
    if (!p) return;
    retryTimer_ = p->callLater(retryDelayMs_, [this] {
        logInfo("retryHandler() @ Retrying... (" + std::to_string(retryCount_) + ")");
        abortRequest();
        send();
    });
}

// Cuts the waiting time short: the send happens now only while a retry is pending, and the count
// of retries stays as it is.
void ApiHelper::forceRetryRequest() {
    if (!retry_) {
        logDebug("forceRetry() @ Skip. Request is not requires a retry.");
    } else if (processing_) {
        logDebug("forceRetry() @ Skip. Request already processing.");
    } else if (!retryTimer_.active()) {
        logDebug("forceRetry() @ Skip. Retry timer not running.");
    } else {
        abortRequest();
        send();
    }
}

void ApiHelper::send() {
    rt::Player* p = player();
    const rt::Ports* ports = p ? &p->ports() : nullptr;
    if (isDisposed || !ports || !ports->http) return;
    finished_ = false;
    processing_ = true;
    httpStatus_ = -1;
    responseData_.reset();
    lastRequestTime_ = std::chrono::system_clock::now();
    timeoutTimer_ = p->callLater(timeoutMs_, [this] { onFailure("Timeout."); });

    sentUrl_ = request_.url;
    if (addRnd_) {
        int rnd = static_cast<int>(std::floor(quillkit::Random::next() * 1000));
        // A URL that already has a query is extended with "&": with 250 drawn, "list?a=1" becomes
        // "list?a=1&rnd=250" and "list" becomes "list?rnd=250". request_.url stays bare, so a
        // retry does not pile up a second number.
        sentUrl_ += (sentUrl_.find('?') != std::string::npos ? "&rnd=" : "?rnd=") + std::to_string(rnd);
    }
    logDebug("request() @ url: " + sentUrl_);

    rt::HttpRequest request;
    request.method = request_.method;
    request.url = sentUrl_;
    request.fields = request_.data;
    // The port's own limit stays behind this helper's, which decides.
    request.timeoutMs = timeoutMs_ + 5000;
    rt::HttpHandlers handlers;
    // The call may report after the helper has been destroyed. The handlers hold the flag weakly
    // and test it before they use `this`.
    std::weak_ptr<bool> alive = alive_;
    handlers.onStatus = [this, alive](int status) {
        if (alive.lock() && *alive.lock()) httpStatus_ = status;
    };
    handlers.onDone = [this, alive](const rt::HttpResponse& response) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        // A negative status leaves in place what onStatus stored.
        if (response.status >= 0) httpStatus_ = response.status;
        switch (response.outcome) {
        case rt::HttpOutcome::Complete:
            onComplete(response);
            break;
        case rt::HttpOutcome::IoError:
            onFailure("IOError: " + response.error);
            break;
        case rt::HttpOutcome::SecurityError:
            onFailure("SecurityError: " + response.error);
            break;
        }
    };
    call_ = ports->http->send(std::move(request), std::move(handlers));
}

void ApiHelper::onComplete(const rt::HttpResponse& response) {
    timeoutTimer_.reset();
    finished_ = true;
    processing_ = false;
    retryCount_ = 0;
    responseData_ = response.body;
    // The handler runs from a copy, since it may replace successHandler or dispose of the helper
    // while it runs.
    if (auto handler = successHandler) handler(response.body);
}

void ApiHelper::onFailure(const std::string& description) {
    logError("error() @ " + description);
    // Read before anything changes it: a failure that arrives after the request was finished is
    // logged but reaches no handler and starts no retry.
    bool wasFinished = finished_;
    processing_ = false;
    closeRequest();
    if (wasFinished) return;
    std::weak_ptr<bool> alive = alive_;
    // The count goes out before it is raised, so the first failure reports 0 and the second 1.
    if (auto handler = errorHandler) handler(description, httpStatus_, retryCount_);
    // The handler may have destroyed or disposed of this object, so the local weak pointer is
    // asked first and members only after it.
    if (alive.expired() || !*alive.lock() || isDisposed) return;
    if (finished_ || !retry_) {
        logDebug("error() @ Request finished.");
        abortRequest();
        retryCount_ = 0;
        return;
    }
    logDebug("error() @ Retry timer start. Delay: " + secondsText(retryDelayMs_ / 1000) + " sec.");
    ++retryCount_;
    rt::Player* p = player();
    if (!p) return;
    retryTimer_ = p->callLater(retryDelayMs_, [this] {
        logInfo("retryHandler() @ Retrying... (" + std::to_string(retryCount_) + ")");
        abortRequest();
        send();
    });
}

// The URL is the one really sent, random number included; after dispose() the record is empty with
// code -1.
ApiRequestInfo ApiHelper::getLastRequestInfo(bool) const {
    ApiRequestInfo info;
    if (!hasRequest_) return info;
    info.date = lastRequestTime_;
    info.method = methodName(request_.method);
    info.url = sentUrl_;
    info.responseCode = httpStatus_;
    info.responseData = responseData_;
    return info;
}

void ApiHelper::dispose() {
    if (isDisposed) return;
    retry_ = false;
    closeRequest();
    call_.reset();
    retryTimer_.reset();
    successHandler = nullptr;
    errorHandler = nullptr;
    hasRequest_ = false;
    responseData_.reset();
    SystemBaseClass::dispose();
}

} // namespace tovemarsh
