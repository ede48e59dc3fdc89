#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// One transfer over http, https or from a file, which moves on only when polled. Private to this folder.
class Download {
public:
    static constexpr std::size_t kLargestBody = std::size_t{4} << 20;

    /// `query` is escaped and added to an HTTP request. Throws for a malformed URL.
    Download(const std::string& url, const std::map<std::string, std::string>& query);
    ~Download();

    /// True once the body is whole; throws when the transfer has failed. Waits for that no longer than
    /// `patience` seconds.
    bool Poll(float patience);

    const std::string& Body() const { return body; }
    /// Empty when the answer has no such header.
    std::string Header(const char* name) const;

private:
    struct Handles;

    bool Advance();

    std::string body;
    std::unique_ptr<Handles> handles;
};

}  // namespace engine
