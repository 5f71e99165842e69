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

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/standin/standin.hpp"
#include "runtime/http.hpp"

namespace loopback {

// A self-signed certificate for 127.0.0.1, written as PEM files.
struct Certificate {
    std::filesystem::path certFile;
    std::filesystem::path keyFile;

    static Certificate make(const std::filesystem::path& dir) {
        Certificate c{dir / "cert.pem", dir / "key.pem"};
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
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
        server_->set_payload_max_length(64u << 20);
        server_->Get("/hold", [this](const httplib::Request&, httplib::Response& res) { hold(res); });
        server_->Post("/hold", [this](const httplib::Request&, httplib::Response& res) { hold(res); });
        auto serve = [this](const httplib::Request& req, httplib::Response& res) { serveTable(req, res); };
        server_->Get(".*", serve);
        server_->Post(".*", serve);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Server() {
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
        released_ = true;
        cv_.notify_all();
    }
    int held() const { return held_; }
    int served() const { return served_; }

private:
    void hold(httplib::Response& res) {
        ++held_;
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        res.set_content("late=1", "text/plain");
    }

    void serveTable(const httplib::Request& req, httplib::Response& res) {
        ++served_;
        rt::HttpRequest r;
        r.method = req.method == "POST" ? rt::HttpMethod::Post : rt::HttpMethod::Get;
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

// Polls a client until `done` holds or a generous limit passes.
inline bool pollUntil(rt::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace loopback
