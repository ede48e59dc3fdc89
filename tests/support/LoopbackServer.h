#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small HTTP server on a free port of 127.0.0.1, with a thread of its own. Set
/// `RuntimeSettings::waitForServer` where its answer is expected.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url() const;

    void Serve(const std::string& body, int status = 200);
    /// Sends these bytes as the whole answer. With none, connections are left waiting.
    void ServeRaw(std::string bytes);
    /// Connections are refused from now on.
    void Stop();

    /// The first line of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Answer(int connection);

    int listener;
    int port;
    mutable std::mutex mutex;
    std::string answer;
    std::vector<std::string> requests;
    std::vector<int> connections;
    std::thread thread;
};
