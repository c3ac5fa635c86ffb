#include "support/ErrorReporter.h"

#include <curl/curl.h>

#include <mutex>

namespace Support {

namespace {

std::once_flag curlInit;

size_t IgnoreAnswer(char*, size_t size, size_t count, void*) {
    return size * count;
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
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
    // Without libcurl handles the lines are still taken off the queue, and dropped.
    queue_ = std::make_unique<ReportQueue>(settings_.capacity, [this](const std::string& body) {
        if (curl_ != nullptr && multi_ != nullptr)
            Post(body);
    });
}

ErrorReporter::~ErrorReporter() {
    // Joined before the pointer goes: a post in flight still reads the stop flag.
    if (queue_)
        queue_->Stop();
    queue_.reset();
    if (multi_ != nullptr)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (curl_ != nullptr)
        curl_easy_cleanup(static_cast<CURL*>(curl_));
}

void ErrorReporter::Queue(std::string_view contextInfo, std::string_view line) {
    if (queue_)
        queue_->Push(BuildBody(fields_, contextInfo, line));
}

void ErrorReporter::Post(const std::string& body) {
    CURL* curl = static_cast<CURL*>(curl_);
    CURLM* multi = static_cast<CURLM*>(multi_);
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
#if LIBCURL_VERSION_NUM >= 0x075700
    // Giving up on a post must not wait for a name lookup that hangs.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
    // The answer, and any failure, is ignored: a report is best effort. The transfer runs in
    // short waits so that stopping the reporter (the app quitting) never waits for an
    // unreachable or silent endpoint.
    curl_multi_add_handle(multi, curl);
    int running = 1;
    while (running > 0 && !queue_->Stopping()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running > 0 && curl_multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK)
            break;
    }
    curl_multi_remove_handle(multi, curl);
    curl_slist_free_all(headers);
}

}  // namespace Support
