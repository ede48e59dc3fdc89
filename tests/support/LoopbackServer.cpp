/*
 * Answers HTTP requests on a loopback socket with one canned reply, serving connections one after
 * another on its own thread. Serve and ServeRaw replace the reply; Answer sends it and logs the
 * request line. The mutex guards the reply, the log and the list of connections between the
 * threads. Accepted sockets stay open until the destructor, which stops the thread before it
 * closes them.
 */
#include "support/LoopbackServer.h"

#include <cstdlib>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Error.h"

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // No port is set, so bind picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw engine::Error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
    for (const int connection : connections) close(connection);
    close(listener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/config.json", port);
}

void LoopbackServer::Serve(const std::string& body, int status) {
    ServeRaw(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nETag: v1\r\n\r\n{}", status,
                         body.size(), body));
}

void LoopbackServer::ServeRaw(std::string bytes) {
    const std::scoped_lock lock(mutex);
    answer = std::move(bytes);
}

void LoopbackServer::Stop() {
    // Makes a blocked accept fail, which ends the loop in Run. Shutting down the connections
    // likewise ends a recv in Answer.
    shutdown(listener, SHUT_RDWR);
    {
        const std::scoped_lock lock(mutex);
        for (const int connection : connections) shutdown(connection, SHUT_RDWR);
    }
    // The destructor calls Stop again after a test has done so, when the thread is already joined.
    if (thread.joinable()) thread.join();
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Run() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) Answer(connection);
}

void LoopbackServer::Answer(int connection) {
    std::unique_lock lock(mutex);
    connections.push_back(connection);
    lock.unlock();

    // A client that has stopped talking must not hold the thread for ever.
    const timeval limit{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers; a request body stays unread.
    for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
        if (recv(connection, &byte, 1, 0) != 1) return;
    }

    lock.lock();
    requests.push_back(request.substr(0, request.find('\r')));
    const std::string bytes = answer;
    lock.unlock();
    if (bytes.empty()) return;
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
}
