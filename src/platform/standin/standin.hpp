// A stand-in for the maker's servers, answered in-process: a table of
// handlers by path (the install report, the save-transfer service). The HTTP
// client below serves requests to it asynchronously, at the next poll, as a
// real server would; the tests serve the same table on loopback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/http.hpp"

namespace platform::standin {

struct Request {
    rt::HttpMethod method = rt::HttpMethod::Get;
    std::string host;
    std::string path; // from "/", without the query
    rt::HttpFields query;
    rt::HttpFields form; // a POST's URL-encoded body

    // The value of a field of the query or the form; "" when there is none.
    std::string field(const std::string& name) const;
};

struct Reply {
    int status = 200;
    std::string body;
};

using Handler = std::function<Reply(const Request&)>;

class Server {
public:
    // A pattern is a path in which "*" stands for any run of characters.
    void add(std::string pathPattern, Handler handler);
    // The first handler whose pattern matches; 404 when none does.
    Reply handle(const Request& request) const;

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

// The maker's services that the game calls, on one table.
std::shared_ptr<Server> makeMakerServer();
// The routes of the ad, analytics, attribution and push services.
void addMakerRoutes(Server& server);
// The maker's own-ad pages: the app wall and the full-screen ad.
void addPageRoutes(Server& server);

// Splits a request's URL and body into the stand-in's form.
Request toRequest(const rt::HttpRequest& request);

// Whether a URL's host is one of the reserved names the stand-in answers.
bool isStandinHost(const std::string& url);

class StandinHttpClient : public rt::HttpClient {
public:
    explicit StandinHttpClient(std::shared_ptr<Server> server);
    ~StandinHttpClient() override;
    std::unique_ptr<rt::HttpCall> send(rt::HttpRequest request, rt::HttpHandlers handlers) override;
    void poll() override;
    bool busy() const override;

private:
    struct Pending;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform::standin
