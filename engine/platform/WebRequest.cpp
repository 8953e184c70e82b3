/*
 * Runs web requests through libcurl without blocking the frame. Sending only registers a transfer
 * with one shared multi handle; Poll, called each frame, moves all of them on and marks the
 * finished ones as done. The state, body and error live in a heap object whose address libcurl
 * holds, so a request can be moved while it is under way. Destroying it abandons the transfer.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 32;

// Send counts up and Detach down, so Poll can return at once when nothing is under way.
int transfersUnderWay = 0;

// It is never released: requests held by static objects may end after everything else.
CURLM* Multi() {
    static CURLM* const multi = curl_multi_init();
    return multi;
}

std::string Escape(const std::string& text) {
    // libcurl allocates the escaped text, so it has to be released with curl_free.
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("a text is too long for a URL");
    return escaped.get();
}

// libcurl always passes 1 as the second argument, so `count` is the number of bytes. Returning any
// other number would abort the transfer.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

std::string WebForm::Encode() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += Escape(name) + '=' + Escape(value);
    }
    return text;
}

struct WebRequest::Transfer {
    enum class State { Prepared, UnderWay, Done };

    // The handle must leave the multi handle before it is cleaned up, and the header list is freed
    // last because the handle still refers to it.
    ~Transfer() {
        if (state == State::UnderWay) Detach();
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Detach() {
        curl_multi_remove_handle(Multi(), easy);
        --transfersUnderWay;
        state = State::Done;
    }

    void Finish(CURLcode result) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        Detach();
        // A failed transfer is reported first, even if a status had arrived. Otherwise a 404
        // counts as an error although the transfer itself went well; a file URL has status 0 and
        // passes.
        if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            error = "HTTP status " + std::to_string(status);
        }
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    State state = State::Prepared;
    long status = 0;
    std::string body;
    std::string error;
};

WebRequest::WebRequest(const std::string& url) : transfer(std::make_unique<Transfer>()) {
    CURL* easy = transfer->easy;
    if (!easy) throw std::runtime_error("cannot create a web request");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Files can be asked for directly, but a redirect from a server cannot lead to one.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, a time-out waits for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    // Lets Poll find its way back from a finished handle to this object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url) {
    return WebRequest(url);
}

// The form encoding is the library's default content type.
WebRequest WebRequest::Post(const std::string& url, const WebForm& form) {
    return Post(url, form.Encode());
}

WebRequest WebRequest::Post(const std::string& url, const std::string& body) {
    WebRequest request(url);
    // The size must be set before the body is copied: libcurl then takes exactly that many bytes,
    // where it would otherwise stop at the first zero byte.
    curl_easy_setopt(request.transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(request.transfer->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return request;
}

std::string WebRequest::FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) url += c == '/' ? "/" : Escape({c});
    return url;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    // A line break would end the header early and turn the rest of the value into further headers.
    if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a header holds a line break");
    // libcurl keeps the pointer and does not copy the list, so the list has to live as long as the
    // handle.
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
}

void WebRequest::SetTimeout(float seconds) {
    // 1.5 seconds become 1500 ms. Zero means no limit to libcurl, and so does anything that rounds
    // to 0 ms.
    curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT_MS, std::lround(seconds * 1000));
}

WaitUntil WebRequest::Send() {
    if (transfer->state != Transfer::State::Prepared) throw std::logic_error("a web request is sent only once");
    if (curl_multi_add_handle(Multi(), transfer->easy) != CURLM_OK)
        throw std::runtime_error("cannot send a web request");
    // Set only after the handle was accepted, so the destructor never detaches one that was not
    // added.
    transfer->state = Transfer::State::UnderWay;
    ++transfersUnderWay;
    // The wait holds a plain pointer to the transfer, so the request must be kept alive for as
    // long as something waits on it.
    return WaitUntil([sent = transfer.get()] { return sent->state == Transfer::State::Done; });
}

bool WebRequest::Done() const {
    // Also true after a failure; Succeeded tells the two apart.
    return transfer->state == Transfer::State::Done;
}

bool WebRequest::Succeeded() const {
    return Done() && transfer->error.empty();
}

int WebRequest::Status() const {
    return static_cast<int>(transfer->status);
}

const std::string& WebRequest::Body() const {
    return transfer->body;
}

const std::string& WebRequest::Error() const {
    return transfer->error;
}

void WebRequest::Poll() {
    if (transfersUnderWay == 0) return;
    int remaining = 0;
    curl_multi_perform(Multi(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // Finish removes the handle, after which the message is no longer valid, so the result is
        // passed by value and nothing is read from the message afterwards.
        static_cast<Transfer*>(finished)->Finish(message->data.result);
    }
}
