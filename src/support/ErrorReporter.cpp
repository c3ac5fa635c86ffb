#include "support/ErrorReporter.h"

#include <curl/curl.h>

#include "platform/SharedLibrary.h"

namespace Support {

namespace {

// libcurl, opened by the first reporter that starts: a run that reports nowhere (the default)
// never loads it, nor the dozens of libraries it needs, which would cost every start several
// milliseconds. Null members mean it could not be loaded; posts are then skipped.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    bool bound = false;
};

const Curl& LoadCurl() {
    static const Curl curl = [] {
        Curl c;
        Engine::SharedLibrary lib("libcurl.so.4");
        c.bound = lib.Bind(c.globalInit, "curl_global_init") &&
                  lib.Bind(c.easyInit, "curl_easy_init") &&
                  lib.Bind(c.easyCleanup, "curl_easy_cleanup") &&
                  lib.Bind(c.easyReset, "curl_easy_reset") &&
                  lib.Bind(c.easySetopt, "curl_easy_setopt") &&
                  lib.Bind(c.easyPerform, "curl_easy_perform") &&
                  lib.Bind(c.slistAppend, "curl_slist_append") &&
                  lib.Bind(c.slistFreeAll, "curl_slist_free_all");
        if (c.bound)
            c.globalInit(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return curl;
}

size_t IgnoreAnswer(char*, size_t size, size_t count, void*) {
    return size * count;
}

// Lets the destructor cancel a post that is waiting on a slow endpoint.
int Progress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool ErrorReporter::IsAcceptedUrl(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f')
            return false;
    }
    if (StartsWith(url, "https://"))
        return url.size() > 8 && url[8] != '/';
    // Plain http only to a collector on this machine.
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (StartsWith(url, host)) {
            const std::string_view rest = url.substr(host.size());
            if (rest.empty() || rest[0] == ':' || rest[0] == '/')
                return true;
        }
    }
    return false;
}

std::string ErrorReporter::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string ErrorReporter::BuildBody(const Fields& f, std::string_view contextInfo,
                                     std::string_view line) {
    std::string msg(contextInfo);
    msg += '\n';
    msg += line;
    return "ptid=" + Escape(f.ptid) + "&msg=" + Escape(msg) + "&tp=0&appVer=" + Escape(f.appVer) +
           "&device=" + Escape(f.deviceModel) + ";o:" + Escape(f.operatingSystem) +
           ";g:" + Escape(f.graphicsDeviceName) + ";m:" + std::to_string(f.systemMemorySize) +
           "&userid=" + Escape(f.userid);
}

ErrorReporter::ErrorReporter(Settings settings, Fields fields)
    : settings_(std::move(settings)), fields_(std::move(fields)) {
    if (!IsAcceptedUrl(settings_.url))
        return;
    if (settings_.capacity == 0)
        settings_.capacity = 1;
    // Loaded (and set up) here, on the starting thread: the global set-up is not thread-safe.
    LoadCurl();
    thread_ = std::thread([this] { Run(); });
}

ErrorReporter::~ErrorReporter() {
    {
        std::lock_guard lock(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void ErrorReporter::Queue(std::string contextInfo, std::string line) {
    if (!IsRunning())
        return;
    {
        std::lock_guard lock(lock_);
        if (queue_.size() >= settings_.capacity) {
            queue_.pop_front();
            ++dropped_;
        }
        queue_.push_back({std::move(contextInfo), std::move(line)});
    }
    wake_.notify_one();
}

std::size_t ErrorReporter::Pending() const {
    std::lock_guard lock(lock_);
    return queue_.size();
}

void ErrorReporter::Run() {
    const Curl& api = LoadCurl();
    CURL* curl = api.bound ? api.easyInit() : nullptr;
    for (;;) {
        Item item;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_)
                break;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        if (curl != nullptr)
            Post(curl, BuildBody(fields_, item.context, item.line));
        ++attempted_;
    }
    if (curl != nullptr)
        api.easyCleanup(curl);
}

void ErrorReporter::Post(void* handle, const std::string& body) {
    const Curl& api = LoadCurl();
    CURL* curl = static_cast<CURL*>(handle);
    api.easyReset(curl);
    curl_slist* headers =
        api.slistAppend(nullptr, "Content-Type: application/x-www-form-urlencoded");
    api.easySetopt(curl, CURLOPT_URL, settings_.url.c_str());
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    api.easySetopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    api.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(curl, CURLOPT_TIMEOUT_MS, settings_.timeoutMs);
    api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings_.timeoutMs);
    api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    api.easySetopt(curl, CURLOPT_POST, 1L);
    api.easySetopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    api.easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
    api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    api.easySetopt(curl, CURLOPT_XFERINFODATA, &stop_);
    // The answer, and any failure, is ignored: a report is best effort.
    api.easyPerform(curl);
    api.slistFreeAll(headers);
}

}  // namespace Support
