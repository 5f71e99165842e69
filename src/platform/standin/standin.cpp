/*
 * Answers the game's service calls inside the process. The client queues a request at send and, at
 * the next poll, turns it into a path with fields, hands it to the first handler whose pattern
 * fits, and reports the reply through the caller's handlers. The save-transfer routes share one
 * service object that lives as long as the table holding them, so codes issued by one request are
 * known to the next. A transfer runs in order: issue codes, upload, download, confirm, done;
 * withdrawing ends it early.
 */
#include "platform/standin/standin.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <random>

namespace platform::standin {

namespace {

constexpr const char* kReservedSuffix = ".example";

// "*" matches any run of characters; everything else itself.
bool matches(std::string_view pattern, std::string_view text) {
    // An empty pattern fits only empty text, so the whole path must match and not just its
    // beginning.
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (matches(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && matches(pattern.substr(1), text.substr(1));
}

std::string hostOf(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    auto start = scheme + 3;
    auto end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // User details go before the port, because they may hold a colon of their own.
    if (auto at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    if (auto colon = host.rfind(':'); colon != std::string::npos) host.erase(colon);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

std::string reply(const rt::HttpFields& fields) {
    return rt::formEncode(fields);
}

// The save-transfer service: issues a pair of codes, keeps one uploaded save
// per pair until it is withdrawn or fetched and confirmed.
class TransferService {
public:
    Reply issueCodes(const Request& r) {
        if (r.field("app_id").empty() || r.field("qb_user_id").empty()) return refusal();
        std::string savekey, rand_id;
        // Codes are drawn again while a save is stored under them, so a fresh pair does not open a
        // stored save. The fixed lengths of 8 and 4 let the joined key be split in one way only.
        do {
            savekey = code(8);
            rand_id = code(4);
        } while (saves_.count(savekey + rand_id));
        issued_[savekey + rand_id] = r.field("app_id");
        return {200, reply({{"res_stat", "ok"}, {"savekey", savekey}, {"rand_id", rand_id}})};
    }

    Reply upload(const Request& r) {
        std::string id = r.field("savekey") + r.field("rand_id");
        auto it = issued_.find(id);
        // The pair must have been issued to the same app. The issued entry stays, so a second
        // upload replaces the first save.
        if (it == issued_.end() || it->second != r.field("app_id") || r.field("jsonStr").empty())
            return refusal();
        saves_[id] = {r.field("app_id"), r.field("jsonStr")};
        return {
            200,
            reply({{"res_stat", "ok"}, {"savekey", r.field("savekey")}, {"rand_id", r.field("rand_id")}})};
    }

    // Forgets the pair along with the save, so a later upload with these codes is refused.
    Reply withdraw(const Request& r) {
        std::string id = r.field("savekey") + r.field("rand_id");
        auto it = saves_.find(id);
        if (it == saves_.end() || it->second.appId != r.field("app_id")) return refusal();
        saves_.erase(it);
        issued_.erase(id);
        return ok();
    }

    // Leaves the save in place, so a download that breaks off can be repeated until done removes
    // it.
    Reply download(const Request& r) {
        auto it = saves_.find(r.field("savekey") + r.field("rand_id"));
        if (it == saves_.end() || it->second.appId != r.field("app_id")) return refusal();
        return {200, reply({{"res_stat", "ok"},
                            {"savekey", r.field("savekey")},
                            {"rand_id", r.field("rand_id")},
                            {"jsonStr", it->second.json}})};
    }

    // Compares the text sent back with the stored one, byte for byte. It changes nothing; the
    // removal is left to done.
    Reply confirm(const Request& r) {
        auto it = saves_.find(r.field("savekey") + r.field("rand_id"));
        if (it == saves_.end() || it->second.appId != r.field("app_id") ||
            it->second.json != r.field("jsonStr"))
            return refusal();
        return ok();
    }

    // Answers ok for an unknown pair too, so a repeated call gets the same answer.
    Reply done(const Request& r) {
        std::string id = r.field("savekey") + r.field("rand_id");
        saves_.erase(id);
        issued_.erase(id);
        return ok();
    }

private:
    struct Save {
        std::string appId;
        std::string json;
    };

    static Reply ok() { return {200, reply({{"res_stat", "ok"}})}; }
    // A refusal also has status 200, with the verdict in res_stat: a status of 400 or more would
    // make the client drop the body.
    static Reply refusal() { return {200, reply({{"res_stat", "ng"}})}; }

    std::string code(int length) {
        static constexpr char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        // sizeof counts the closing zero byte: 32 characters give 33, and 33 - 2 = 31 is the last
        // valid index.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
        std::string out;
        for (int i = 0; i < length; ++i)
            out += kChars[pick(engine_)];
        return out;
    }

    std::mt19937 engine_{std::random_device{}()};
    // Joined codes to the app they were issued to; an entry lasts until withdraw or done.
    std::map<std::string, std::string> issued_;
    std::map<std::string, Save> saves_;
};

} // namespace

std::string Request::field(const std::string& name) const {
    // The form is searched before the query, so a posted value wins over one of the same name in
    // the URL. Of duplicates within a list the first counts.
    for (const auto* list : {&form, &query})
        for (const auto& f : *list)
            if (f.name == name) return f.value;
    return {};
}

void Server::add(std::string pathPattern, Handler handler) {
    handlers_.emplace_back(std::move(pathPattern), std::move(handler));
}

Reply Server::handle(const Request& request) const {
    for (const auto& [pattern, handler] : handlers_)
        if (matches(pattern, request.path)) return handler(request);
    return {404, "not found"};
}

std::shared_ptr<Server> makeMakerServer() {
    auto server = std::make_shared<Server>();
    // The install and daily-activity report: the reply is not read.
    server->add("/install/*_install.php", [](const Request&) { return Reply{200, "ok"}; });

    auto transfer = std::make_shared<TransferService>();
    server->add("/ikou_ver2/get_savekey.php",
                [transfer](const Request& r) { return transfer->issueCodes(r); });
    server->add("/ikou_ver2/save_json.php", [transfer](const Request& r) { return transfer->upload(r); });
    server->add("/ikou_ver2/save_can.php", [transfer](const Request& r) { return transfer->withdraw(r); });
    server->add("/ikou_ver2/save_get.php", [transfer](const Request& r) { return transfer->download(r); });
    server->add("/ikou_ver2/save_check.php", [transfer](const Request& r) { return transfer->confirm(r); });
    server->add("/ikou_ver2/save_comp.php", [transfer](const Request& r) { return transfer->done(r); });
    addMakerRoutes(*server);
    addPageRoutes(*server);
    return server;
}

Request toRequest(const rt::HttpRequest& request) {
    Request out;
    out.method = request.method;
    out.host = hostOf(request.url);
    std::string rest = request.url;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) {
        auto slash = rest.find('/', scheme + 3);
        rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    // The fragment goes first, so that a "?" inside it is not taken for the start of the query.
    if (auto hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
    auto q = rest.find('?');
    out.path = rest.substr(0, q);
    if (q != std::string::npos) out.query = rt::parseQuery(rest.substr(q + 1));
    // A GET's fields join the query behind those of the URL, so on a name clash field() finds the
    // URL's value.
    if (request.method == rt::HttpMethod::Get) {
        out.query.insert(out.query.end(), request.fields.begin(), request.fields.end());
    } else {
        out.form = request.fields;
    }
    return out;
}

bool isStandinHost(const std::string& url) {
    std::string host = hostOf(url);
    std::string_view suffix = kReservedSuffix;
    // The host must be longer than the suffix: "shop.example" passes, a bare ".example" does not.
    return host.size() > suffix.size() && host.ends_with(suffix);
}

// The client ---------------------------------------------------------------

struct StandinHttpClient::Pending {
    rt::HttpRequest request;
    rt::HttpHandlers handlers;
    // Set by an abort and also by poll when the request ends; either way no further handler runs.
    bool aborted = false;
};

struct StandinHttpClient::State {
    std::shared_ptr<Server> server;
    std::vector<std::shared_ptr<Pending>> queue;
};

namespace {

// The handle a caller keeps. Dropping it aborts the request, so it must be held until onDone has
// run.
class StandinCall : public rt::HttpCall {
public:
    explicit StandinCall(std::weak_ptr<void> pending, std::shared_ptr<bool> aborted)
        : pending_(std::move(pending))
        , aborted_(std::move(aborted)) {}
    ~StandinCall() override { abort(); }
    void abort() override { *aborted_ = true; }
    // aborted_ shares ownership of the pending request and keeps it alive, so it is the mark,
    // which poll sets at the end, that turns this false.
    bool running() const override { return !*aborted_ && !pending_.expired(); }

private:
    std::weak_ptr<void> pending_;
    std::shared_ptr<bool> aborted_;
};

} // namespace

StandinHttpClient::StandinHttpClient(std::shared_ptr<Server> server)
    : state_(std::make_shared<State>()) {
    state_->server = std::move(server);
}

StandinHttpClient::~StandinHttpClient() = default;

std::unique_ptr<rt::HttpCall> StandinHttpClient::send(rt::HttpRequest request, rt::HttpHandlers handlers) {
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    pending->handlers = std::move(handlers);
    state_->queue.push_back(pending);
    // The call shares the pending request's abort mark through an aliasing
    // pointer, so that it never outlives what it points to.
    std::shared_ptr<bool> aborted(pending, &pending->aborted);
    return std::make_unique<StandinCall>(std::weak_ptr<void>(pending), aborted);
}

void StandinHttpClient::poll() {
    // Requests sent by a handler wait for the next poll.
    auto batch = std::move(state_->queue);
    // A moved-from vector has no promised content, so it is emptied before handlers add to it.
    state_->queue.clear();
    for (auto& pending : batch) {
        if (pending->aborted) continue;
        rt::HttpResponse response;
        const std::string& url = pending->request.url;
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            response.error = "unsupported scheme";
        } else {
            Reply r = state_->server->handle(toRequest(pending->request));
            response.status = r.status;
            if (pending->handlers.onStatus) pending->handlers.onStatus(r.status);
            // onStatus may have aborted the call, and then onDone must not run.
            if (pending->aborted) continue;
            if (r.status >= 400) {
                response.error = "HTTP status " + std::to_string(r.status);
            } else if (r.body.size() > kMaxReplyBytes) {
                response.error = "reply too large";
            } else {
                response.outcome = rt::HttpOutcome::Complete;
                response.body = std::move(r.body);
            }
        }
        pending->aborted = true; // ended: no further handler
        if (auto done = pending->handlers.onDone) done(response);
    }
}

// While poll runs, its batch has left the queue, so a request being answered is not counted.
bool StandinHttpClient::busy() const {
    return std::any_of(state_->queue.begin(), state_->queue.end(), [](const auto& p) { return !p->aborted; });
}

} // namespace platform::standin
