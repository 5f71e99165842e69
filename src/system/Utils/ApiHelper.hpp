// One HTTP request to the maker's servers with a time-out and retries after
// a fixed delay, for the services that poll them. Retries go on until a
// response completes, the caller aborts, switches retries off or disposes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/http.hpp"
#include "runtime/player.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

// The record of the last request.
struct ApiRequestInfo {
    std::optional<std::chrono::system_clock::time_point> date;
    std::optional<std::string> method;
    std::optional<std::string> url;
    int responseCode = -1;
    std::optional<std::string> responseData;
};

class ApiHelper : public SystemBaseClass {
public:
    // A prepared request: URL, method and variables.
    struct URLRequest {
        std::string url;
        rt::HttpMethod method = rt::HttpMethod::Get;
        rt::HttpFields data;
    };

    explicit ApiHelper(std::string name = "API", bool enableDebugLog = false,
                       std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~ApiHelper() override;

    std::function<void(const std::string& responseText)> successHandler;
    std::function<void(const std::string& description, int httpStatusCode, int retryCount)> errorHandler;

    void setUrl(const std::string& url, bool retry = true, int timeoutSec = 10, double retryDelaySec = 10,
                bool addRnd = true);
    void setMethod(rt::HttpMethod method);
    void setData(const rt::HttpFields& data);
    void setCustomURLRequest(const URLRequest& request, bool retry = true, int timeoutSec = 10,
                             double retryDelaySec = 10);
    void resetURLRequest();

    void sendRequest();
    void resetRequest();
    void abortRequest();
    void retryRequest();
    void forceRetryRequest();

    ApiRequestInfo getLastRequestInfo(bool maskUrlDomain = false) const;
    void dispose() override;

    // For tests: whether a request is in flight, and a retry pending.
    bool processing() const { return processing_; }
    bool retryPending() const { return retryTimer_.active(); }

private:
    void send();
    void onComplete(const rt::HttpResponse& response);
    void onFailure(const std::string& description);
    void closeRequest();
    rt::Player* player() const;

    URLRequest request_;
    bool hasRequest_ = true;
    bool retry_ = true;
    bool addRnd_ = true;
    double timeoutMs_ = 10000;
    double retryDelayMs_ = 10000;
    int httpStatus_ = -1;
    int retryCount_ = 0;
    std::optional<std::chrono::system_clock::time_point> lastRequestTime_;
    std::string sentUrl_;
    std::optional<std::string> responseData_;
    bool finished_ = true;
    bool processing_ = false;
    std::unique_ptr<rt::HttpCall> call_;
    rt::Subscription timeoutTimer_;
    rt::Subscription retryTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
