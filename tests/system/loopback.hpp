// A server on the loopback interface, over HTTP or TLS with a certificate
// made for the test, that serves the stand-in's table of handlers; and a
// few handlers that misbehave on purpose (hold the reply, refuse, send
// garbage or too much).
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/standin/standin.hpp"
#include "runtime/http.hpp"

namespace loopback {

// A self-signed certificate for 127.0.0.1, written as PEM files.
struct Certificate {
    std::filesystem::path certFile;
    std::filesystem::path keyFile;

    // Makes a new key on each call and writes both files under fixed names, so a second call for
    // the same directory replaces the first pair.
    static Certificate make(const std::filesystem::path& dir) {
        Certificate c{dir / "cert.pem", dir / "key.pem"};
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* x = X509_new();
        // The version field counts from zero: 2 means version 3, which extensions require.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Valid from an hour ago until a day ahead, so a small difference between clocks doesn't
        // make it "not yet valid".
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, and the certificate is signed with its own key, so
        // it is self-signed.
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        // Clients match the address in the URL against the alternative names, hence the IP entry.
        // CA:TRUE lets the certificate serve as its own trusted root.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            // X509_add_ext stores a copy, so the local extension has to be freed here.
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers the fields and extensions set above.
        X509_sign(x, key, EVP_sha256());
        FILE* f = fopen(c.certFile.c_str(), "wb");
        PEM_write_X509(f, x);
        fclose(f);
        f = fopen(c.keyFile.c_str(), "wb");
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
        X509_free(x);
        EVP_PKEY_free(key);
        return c;
    }
};

// Handlers run on the library's threads while the test reads from its own, hence the atomic
// counters and the lock around released_.
class Server {
public:
    // Plain HTTP without a certificate, TLS with one.
    explicit Server(std::shared_ptr<platform::standin::Server> table, const Certificate* tls = nullptr)
        : table_(std::move(table)) {
        if (tls) {
            server_ = std::make_unique<httplib::SSLServer>(tls->certFile.c_str(), tls->keyFile.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // 64u << 20 is 67108864 bytes, or 64 MiB.
        server_->set_payload_max_length(64u << 20);
        // One request per connection, so no thread is left sitting on an idle one.
        server_->set_keep_alive_max_count(1);
        // Registered before the ".*" routes, because the library takes the first pattern that
        // matches.
        server_->Get("/hold", [this](const httplib::Request&, httplib::Response& res) { hold(res); });
        server_->Post("/hold", [this](const httplib::Request&, httplib::Response& res) { hold(res); });
        auto serve = [this](const httplib::Request& req, httplib::Response& res) { serveTable(req, res); };
        server_->Get(".*", serve);
        server_->Post(".*", serve);
        // The system picks a free port. Binding here, before the thread starts, means that port_
        // is set before anyone can ask for it.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Returns only when the server is running, so a test can send at once and the destructor's
        // stop() meets a running server.
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Server() {
        // Held replies go first; a handler still waiting would otherwise delay the end of the
        // server by up to 30 s.
        release();
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& scheme, const std::string& path) const {
        return scheme + "://" + host() + path;
    }

    // Lets held replies go.
    void release() {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a handler about to wait can't miss the wake-up. It is never
        // set back, so a later /hold is answered at once.
        released_ = true;
        cv_.notify_all();
    }
    int held() const { return held_; }
    int served() const { return served_; }

private:
    void hold(httplib::Response& res) {
        // Counted before the wait, so held() tells a test that the request has arrived. The count
        // never goes down.
        ++held_;
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        res.set_content("late=1", "text/plain");
    }

    void serveTable(const httplib::Request& req, httplib::Response& res) {
        // Counts what reaches the table, unknown paths included, but not /hold.
        ++served_;
        rt::HttpRequest r;
        r.method = req.method == "POST" ? rt::HttpMethod::Post : rt::HttpMethod::Get;
        // The target is only path and query, so scheme and host are put in front to form a full
        // URL; "http" stands there under TLS as well.
        r.url = "http://" + host() + req.target;
        if (r.method == rt::HttpMethod::Post) r.fields = rt::parseQuery(req.body);
        platform::standin::Reply reply = table_->handle(platform::standin::toRequest(r));
        res.status = reply.status;
        res.set_content(reply.body, "text/plain");
    }

    std::shared_ptr<platform::standin::Server> table_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    std::atomic<int> held_{0};
    std::atomic<int> served_{0};
};

// A plain HTTP server of its own, one request per connection: unlike the
// library's server it takes form bodies of any size, as the transfer
// service must (a whole save travels in one field).
class RawServer {
public:
    explicit RawServer(std::shared_ptr<platform::standin::Server> table)
        : table_(std::move(table)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays zero, which asks the system for a free one; getsockname() then reads back
        // the one chosen.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The socket is already listening, so a client that connects before the thread runs waits
        // in the queue.
        thread_ = std::thread([this] { run(); });
    }
    ~RawServer() {
        // The shutdown wakes the thread blocked in accept(). It is joined before the workers
        // because run() may still add to workers_ until then.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (auto& t : workers_)
            t.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    void run() {
        while (!stopping_) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) break;
            // The worker takes over the descriptor, and serve() closes it on each way out.
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        std::string in;
        char buf[65536];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        // Reads until the body is complete: with the blank line found at 100 and a length of 50,
        // the body starts at 104 and the request ends at 154.
        while (true) {
            if (headerEnd == std::string::npos) {
                headerEnd = in.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    std::string head = in.substr(0, headerEnd);
                    // Header names may come in any case, so the search uses a lower-case copy;
                    // offsets are the same in both, and 15 is the length of "content-length:".
                    std::string lower = head;
                    for (auto& ch : lower)
                        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    auto at = lower.find("content-length:");
                    if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
                }
            }
            if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + length) break;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            // The client hung up or the read failed before the request was whole, so no reply is
            // sent.
            if (n <= 0) {
                ::close(fd);
                return;
            }
            in.append(buf, static_cast<std::size_t>(n));
        }
        std::string line = in.substr(0, in.find("\r\n"));
        std::string method = line.substr(0, line.find(' '));
        // Takes what lies between the first and the last space: "GET /a?b=1 HTTP/1.1" gives 6
        // characters from position 4, "/a?b=1".
        std::string target = line.substr(method.size() + 1, line.rfind(' ') - method.size() - 1);
        rt::HttpRequest r;
        r.method = method == "POST" ? rt::HttpMethod::Post : rt::HttpMethod::Get;
        r.url = "http://" + host() + target;
        if (r.method == rt::HttpMethod::Post) r.fields = rt::parseQuery(in.substr(headerEnd + 4, length));
        platform::standin::Reply reply = table_->handle(platform::standin::toRequest(r));
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: text/plain\r\n" +
                          "Content-Length: " + std::to_string(reply.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + reply.body;
        std::size_t done = 0;
        while (done < out.size()) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error instead of a signal that would end the process.
            ssize_t n = ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    std::shared_ptr<platform::standin::Server> table_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> workers_;
};

// Polls a client until `done` holds or a generous limit passes.
inline bool pollUntil(rt::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first poll, so one that already holds returns true
    // without polling.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace loopback
