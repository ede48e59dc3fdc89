/*
 * Runs one libcurl transfer in steps, on the caller's thread. The constructor completes the URL,
 * sets the options and joins the easy handle to a multi handle, but the transfer moves only when
 * `Poll` calls `Advance`. `Receive` collects the answer in `body` on the way, and `Advance` turns
 * the outcome into true or an exception.
 */
#include "engine/services/Download.h"

#include <chrono>

#include <curl/curl.h>

#include "engine/core/Error.h"

namespace engine {

namespace {

template <auto kRelease>
struct Releaser {
    void operator()(auto* handle) const { kRelease(handle); }
};

std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Subtracting cannot wrap, as the body never exceeds the limit. With 3 MiB held, 1 MiB more
    // still fits; one byte beyond that ends the transfer with CURLE_WRITE_ERROR.
    if (count > Download::kLargestBody - body.size()) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct Download::Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    // The easy handle must leave the multi handle before either is cleaned up. The members then go
    // in reverse order, so the URL outlives the easy handle that uses it.
    ~Handles() { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> url{curl_url()};
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
};

Download::Download(const std::string& url, const std::map<std::string, std::string>& query)
    : handles(std::make_unique<Handles>()) {
    CURLU* address = handles->url.get();
    if (const CURLUcode result = curl_url_set(address, CURLUPART_URL, url.c_str(), 0)) {
        throw Error("{}", curl_url_strerror(result));
    }
    // A file's query is ignored.
    for (const auto& [name, value] : query) {
        const std::string pair = fmt::format("{}={}", name, value);
        // The first "=" of the pair is left as it is and the rest is escaped: the value "x&y" is
        // sent as "x%26y". A name must therefore contain no "=" itself.
        curl_url_set(address, CURLUPART_QUERY, pair.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
    }

    CURL* easy = handles->easy.get();
    curl_easy_setopt(easy, CURLOPT_CURLU, address);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // What begins over https may not be redirected to plain http, and no redirect may lead to a
    // file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     curl_strnequal(url.c_str(), "https", 5) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Giving up must not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // curl keeps this address, so the object must stay where it is. Its `unique_ptr` and declared
    // destructor rule out copying and moving.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(handles->multi.get(), easy);
}

Download::~Download() = default;

bool Download::Poll(float patience) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + round<microseconds>(duration<float>(patience));
    while (!Advance()) {
        // Rounded up, so that 0.3 ms left still waits 1 ms instead of ending early. A patience of
        // 0 advances once and returns.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms) return false;
        curl_multi_poll(handles->multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

bool Download::Advance() {
    int count = 0;
    if (const CURLMcode result = curl_multi_perform(handles->multi.get(), &count)) {
        throw Error("{}", curl_multi_strerror(result));
    }
    // curl hands out this message once, so a further `Poll` after the one that returned true would
    // return false.
    const CURLMsg* outcome = curl_multi_info_read(handles->multi.get(), &count);
    if (!outcome) return false;

    const CURLcode result = outcome->data.result;
    long status = 0;
    curl_easy_getinfo(handles->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) throw Error("the answer is larger than {} MiB", kLargestBody >> 20);
    // Tested before the general result to name the status. A transfer from a file has status 0 and
    // passes.
    if (status >= 300) throw Error("the server answered with status {}", status);
    if (result != CURLE_OK) throw Error("{}", curl_easy_strerror(result));
    return true;
}

std::string Download::Header(const char* name) const {
    curl_header* header = nullptr;
    // Asks for the last response, so the headers of redirects on the way do not count.
    const bool found = curl_easy_header(handles->easy.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
    return found ? header->value : "";
}

}  // namespace engine
