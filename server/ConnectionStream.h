#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>

namespace farmserver {

// A keep-alive connection's socket as the HTTP library reads and writes it, for all of the
// connection's requests. The library writes an answer in pieces (status line and headers, then
// the body) and asks for the peer's address on every request; here the pieces gather and go out
// in one send when the answer is complete (or before the next read, so an interim "100 Continue"
// reaches the client), the addresses are looked up once, and what the client sent ahead stays
// buffered for its next request.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(socket_t socket, std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout);

    // Waits for the first byte of the next request; false when the connection stayed silent for
    // `keepAlive`, was closed, or the server stopped listening.
    bool waitForRequest(std::chrono::seconds keepAlive, const std::atomic<socket_t>& listener);
    // Sends what has been written; false when the client cannot take it within the write time-out.
    bool flush();
    // Whether a read found the connection closed or silent past the read time-out: a request cut
    // off there leaves the rest of its bytes unread, so nothing after them can be read as a request.
    bool readFailed() const { return readFailed_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // Larger answers are sent while they are written rather than held whole.
    static constexpr std::size_t flushBytes = 256 * 1024;
    static constexpr std::size_t inputBytes = 16 * 1024;

    bool waitFor(short events, std::chrono::microseconds timeout) const;
    bool fillInput();
    void lookUpAddresses() const;

    socket_t socket_;
    std::chrono::microseconds readTimeout_;
    std::chrono::microseconds writeTimeout_;
    std::string input_;  // bytes [inputStart_, inputEnd_) are read and not yet taken
    std::size_t inputStart_ = 0;
    std::size_t inputEnd_ = 0;
    std::string output_;
    bool readFailed_ = false;
    mutable bool addressesKnown_ = false;
    mutable std::string remoteIp_;
    mutable int remotePort_ = 0;
    mutable std::string localIp_;
    mutable int localPort_ = 0;
};

}  // namespace farmserver
