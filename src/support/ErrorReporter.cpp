#include "support/ErrorReporter.h"

#include <curl/curl.h>

#include <cctype>
#include <optional>

#include "platform/SharedLibrary.h"

namespace Support {

namespace {

// libcurl, opened by the first reporter that starts: a run that reports nowhere (the default)
// never loads it, nor the dozens of libraries it needs, which would cost every start several
// milliseconds. When it cannot be loaded the reporter has no handles and drops its lines.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
    bool bound = false;
};

// Loaded and set up once, by the first reporter made (on the thread that makes it): the
// global set-up is not thread-safe.
const Curl& Api() {
    static const Curl api = [] {
        Curl c;
        Engine::SharedLibrary lib("libcurl.so.4");
#define QUADRIX_BIND(name) lib.Bind(c.name, "curl_" #name)
        c.bound =
            QUADRIX_BIND(global_init) && QUADRIX_BIND(easy_init) && QUADRIX_BIND(easy_cleanup) &&
            QUADRIX_BIND(easy_reset) && QUADRIX_BIND(easy_setopt) && QUADRIX_BIND(multi_init) &&
            QUADRIX_BIND(multi_cleanup) && QUADRIX_BIND(multi_add_handle) &&
            QUADRIX_BIND(multi_remove_handle) && QUADRIX_BIND(multi_perform) &&
            QUADRIX_BIND(multi_poll) && QUADRIX_BIND(slist_append) &&
            QUADRIX_BIND(slist_free_all) && lib.Bind(c.url, "curl_url") && QUADRIX_BIND(url_set) &&
            QUADRIX_BIND(url_get) && QUADRIX_BIND(url_cleanup) && QUADRIX_BIND(free);
#undef QUADRIX_BIND
        if (c.bound)
            c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return api;
}

size_t IgnoreAnswer(char*, size_t size, size_t count, void*) {
    return size * count;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// One part of a parsed address as curl reads it; nullopt when it has none.
std::optional<std::string> Part(const Curl& api, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (api.url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string out(text);
    api.free(text);
    return out;
}

}  // namespace

std::optional<ErrorReporter::Address> ErrorReporter::ParseUrl(std::string_view url) {
    for (char c : url) {
        // No blanks, controls or back slashes, which parsers read differently.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f' || c == '\\')
            return std::nullopt;
    }
    Address out;
    std::string_view rest;
    if (StartsWith(url, "https://")) {
        out.scheme = "https";
        rest = url.substr(8);
    } else if (StartsWith(url, "http://")) {
        out.scheme = "http";
        rest = url.substr(7);
    } else {
        return std::nullopt;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User info ("name:password@") would put the real host after the "@".
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    if (StartsWith(authority, "[")) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after[0] != ':')
            return std::nullopt;
        hasPort = !after.empty();
        port = hasPort ? after.substr(1) : after;
        for (char c : host.substr(1, host.size() - 2)) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
                return std::nullopt;
        }
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        hasPort = colon != std::string_view::npos;
        port = hasPort ? authority.substr(colon + 1) : std::string_view();
        for (char c : host) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
                return std::nullopt;
        }
    }
    if (host.empty() || host == "[]" || (hasPort && (port.empty() || port.size() > 5)))
        return std::nullopt;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    out.host = std::string(host);
    return out;
}

bool ErrorReporter::IsAcceptedUrl(std::string_view url) {
    const std::optional<Address> address = ParseUrl(url);
    if (!address)
        return false;
    // Plain http only to a collector on this machine.
    return address->scheme == "https" || IsLoopbackHost(address->host);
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
    const Curl& api = Api();
    if (api.bound) {
        // The address goes to curl as curl itself parsed it, and only when curl finds the
        // same scheme and host and no user info: no two readings of one address.
        const std::optional<Address> address = ParseUrl(settings_.url);
        CURLU* parsed = api.url();
        const bool same =
            parsed != nullptr &&
            api.url_set(parsed, CURLUPART_URL, settings_.url.c_str(), 0) == CURLUE_OK &&
            Part(api, parsed, CURLUPART_SCHEME) == address->scheme &&
            Part(api, parsed, CURLUPART_HOST) == address->host &&
            !Part(api, parsed, CURLUPART_USER) && !Part(api, parsed, CURLUPART_PASSWORD);
        if (!same) {
            if (parsed != nullptr)
                api.url_cleanup(parsed);
            return;
        }
        url_ = parsed;
    }
    curl_ = api.bound ? api.easy_init() : nullptr;
    multi_ = api.bound ? api.multi_init() : nullptr;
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
        Api().multi_cleanup(static_cast<CURLM*>(multi_));
    if (curl_ != nullptr)
        Api().easy_cleanup(static_cast<CURL*>(curl_));
    if (url_ != nullptr)
        Api().url_cleanup(static_cast<CURLU*>(url_));
}

void ErrorReporter::Queue(std::string_view contextInfo, std::string_view line) {
    if (queue_)
        queue_->Push(BuildBody(fields_, contextInfo, line));
}

void ErrorReporter::Post(const std::string& body) {
    const Curl& api = Api();
    CURL* curl = static_cast<CURL*>(curl_);
    CURLM* multi = static_cast<CURLM*>(multi_);
    api.easy_reset(curl);
    curl_slist* headers =
        api.slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    api.easy_setopt(curl, CURLOPT_CURLU, static_cast<CURLU*>(url_));
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    api.easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    api.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // Giving up on a post must not wait for a name lookup that hangs.
    api.easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
#endif
    api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings_.timeoutMs);
    api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings_.timeoutMs);
    api.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    api.easy_setopt(curl, CURLOPT_POST, 1L);
    api.easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    api.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
    // The answer, and any failure, is ignored: a report is best effort. The transfer runs in
    // short waits so that stopping the reporter (the app quitting) never waits for an
    // unreachable or silent endpoint.
    api.multi_add_handle(multi, curl);
    int running = 1;
    while (running > 0 && !queue_->Stopping()) {
        if (api.multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running > 0 && api.multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK)
            break;
    }
    api.multi_remove_handle(multi, curl);
    api.slist_free_all(headers);
}

}  // namespace Support
