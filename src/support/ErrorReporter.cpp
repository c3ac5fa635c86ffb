#include "support/ErrorReporter.h"

#include <curl/curl.h>

#include <mutex>

namespace Support {

namespace {

std::once_flag curlInit;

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
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
    CURL* curl = curl_easy_init();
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
        curl_easy_cleanup(curl);
}

void ErrorReporter::Post(void* handle, const std::string& body) {
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    curl_slist* headers =
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop_);
    // The answer, and any failure, is ignored: a report is best effort.
    curl_easy_perform(curl);
    curl_slist_free_all(headers);
}

}  // namespace Support
