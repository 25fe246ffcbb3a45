#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

// A socket that listens on a free port of loopback, and the time service's address there.
struct LoopbackListener {
    int socket = -1;
    std::string url;
};

inline LoopbackListener ListenOnLoopback() {
    LoopbackListener listener{socket(AF_INET, SOCK_STREAM, 0)};
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener.socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener.socket, 1);
    getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &size);
    listener.url = fmt::format("http://127.0.0.1:{}/time", ntohs(address.sin_port));
    return listener;
}

// Takes one connection on loopback, and sends `answer` once the request has come as far as `lastBytes`.
// With an empty answer it waits for the client to give up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer, std::string lastBytes = "\r\n\r\n") {
        setenv("no_proxy", "127.0.0.1", 1);
        const LoopbackListener listener = ListenOnLoopback();
        socket_ = listener.socket;
        url = listener.url;
        thread_ = std::jthread([=, this] {
            const int client = accept(socket_, nullptr, nullptr);
            char byte;
            while ((answer.empty() || !request_.ends_with(lastBytes)) && read(client, &byte, 1) == 1) {
                request_ += byte;
            }
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    ~LoopbackServer() {
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    const std::string& Request() {
        thread_.join();
        return request_;
    }

    std::string url;

private:
    int socket_ = -1;
    std::string request_;
    std::jthread thread_;
};
