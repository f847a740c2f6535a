/*
 * Sends HTTP requests through one curl multi handle, so that several can run at once. Send creates
 * a Transfer, which owns the curl handle and the memory that curl points into. Poll moves the
 * transfers on, turns finished ones into responses, then takes each out of the map and runs its
 * callback. Nothing advances between polls, and even a request refused at the start reports only
 * through Poll. Dropping a Transfer, by Abort or along with the client, cancels it without a
 * callback.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/common/HttpStatus.h"
#include "platform/common/Links.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

namespace Platform {
namespace {

// 64 MiB, or 67,108,864 bytes. Receive fails the transfer rather than go past it.
constexpr std::size_t LargestAnswer = 64 << 20;
constexpr long MostRedirects = 5;
constexpr std::int64_t MicrosecondsBetweenNetworkChecks = 1'000'000;

CURLM* StartCurl()
{
    // Writing to a connection that the server has closed must be an error, and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    // Static, so that curl's global set-up runs once however many clients are made.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw std::runtime_error("Cannot start the HTTP client");
    return multi;
}

bool IsLoopback(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // curl's own parser finds the host, so the answer fits the address that curl will connect to.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    in_addr address{};
    const bool loopback = strcasecmp(host, "localhost") == 0 || host == std::string_view("[::1]") ||
        (inet_pton(AF_INET, host, &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
    curl_free(host);
    return loopback;
}

bool HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // Unknown, so let the request try.
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address, and then ifa_addr is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

// Why the request may not be sent, or null.
const char* FaultOf(const HttpRequest& request)
{
    const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    if (!IsWebLink(request.url))
        return "Only http and https addresses are allowed";
    // A line break would end the header early and turn the rest into another one.
    if (breaksLine(request.method) || std::ranges::any_of(request.headers, [&](const auto& header) {
            return breaksLine(header.first + header.second);
        }))
        return "A header holds a line break";
    return nullptr;
}

} // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::function<void(HttpResponse)> callback)
        : onDone(std::move(callback)), _multi(multi), _request(std::move(request))
    {
        const char* fault = _easy ? FaultOf(_request) : "Out of memory";
        if (!fault) {
            SetUpConnection();
            SetUpMessage();
            if (const CURLMcode added = curl_multi_add_handle(_multi, _easy); added != CURLM_OK)
                fault = curl_multi_strerror(added);
        }
        // A fault is stored as the response, and Poll hands it over like any other result.
        if (fault)
            response = HttpResponse{.error = fault};
    }

    // curl holds pointers to this object and its buffers, so it must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The easy handle leaves the multi handle before it is freed, and the header list goes
        // last because curl only borrows it. For a transfer that was never added, the removal just
        // returns an error.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headerLines);
    }

    static Transfer& Of(CURL* easy)
    {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    void Finish(CURLcode result)
    {
        if (result != CURLE_OK) {
            // curl may fail without filling _error; the general text for the code is used then.
            response = HttpResponse{.error = _error[0] ? _error : curl_easy_strerror(result)};
            return;
        }
        // CURLE_OK means only that an answer arrived: a 404 comes this way too, and
        // ResponseWithStatus makes it a protocol error.
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpHeaders headers;
        // The -1 picks the last answer of a redirect chain. A header sent twice gives two entries.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
            headers.emplace_back(header->name, header->value);
        response = ResponseWithStatus(int(status), std::move(_body), std::move(headers));
    }

    std::function<void(HttpResponse)> onDone;
    std::optional<HttpResponse> response; // Set once it has ended.

private:
    void SetUpConnection()
    {
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L); // Or dropping a transfer would wait for its name look-up.
        // Rounded up, since curl takes 0 as no limit: 0.0004 seconds becomes 1 ms and not 0.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long(std::ceil(_request.timeoutSeconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // An empty proxy overrides one set in the environment, which would look for a loopback
        // address on its own machine.
        if (IsLoopback(_request.url))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    }

    void SetUpMessage()
    {
        // Only GET follows redirects. For other methods a 302 is the final answer, and counts as a
        // success, being below 400.
        if (_request.method == "GET") {
            curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
        } else {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
            // The explicit size lets the body hold null bytes. curl does not copy the body, so
            // _request must live as long as the handle.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        // Without the empty Expect, a large body would wait for the server's leave to be sent.
        _headerLines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : _request.headers)
            _headerLines = curl_slist_append(_headerLines, (name + ": " + value).c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerLines);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target)
    {
        auto& transfer = *static_cast<Transfer*>(target);
        std::string& body = transfer._body;
        if (body.size() + size > LargestAnswer)
            return CURL_WRITEFUNC_ERROR;

        // Growing step by step would copy a large answer over and over on the main thread.
        curl_off_t announced = 0;
        // Reserved at the first chunk. The length is only the server's word, so a claimed 10 GB
        // still reserves no more than LargestAnswer; -1 means unknown.
        if (body.empty() &&
            curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > 0)
            body.reserve(std::min(std::size_t(announced), LargestAnswer));
        body.append(data, size);
        return size;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    HttpRequest _request;
    curl_slist* _headerLines = nullptr;
    std::string _body;
    char _error[CURL_ERROR_SIZE] = "";
};

CurlHttp::CurlHttp(const std::string& serverUrl)
    : _multi(StartCurl()), _serverIsLocal(serverUrl.empty() || IsLoopback(serverUrl))
{
}

CurlHttp::~CurlHttp()
{
    // A callback may own something that aborts a request as it goes, and must not find the map half destroyed.
    std::exchange(_transfers, {}).clear();
    // Comes last, since each Transfer takes its handle out of _multi as it goes.
    curl_multi_cleanup(_multi);
}

HttpRequestId CurlHttp::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    const auto id = HttpRequestId(++_lastId);
    _transfers.emplace(id, std::make_unique<Transfer>(_multi, std::move(request), std::move(onDone)));
    return id;
}

void CurlHttp::Abort(HttpRequestId request)
{
    // The extracted node keeps the transfer alive until the map is whole again, so what the
    // callback owns may call Abort as it is destroyed. An unknown id does nothing.
    const auto dropped = _transfers.extract(request);
}

void CurlHttp::Poll()
{
    if (_transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
        Transfer::Of(message->easy_handle).Finish(message->data.result);

    // The callbacks run after curl is done, since they may send and abort.
    std::vector<HttpRequestId> ended;
    // Ids are collected first, as a callback may change the map while it is being walked.
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->response)
            ended.push_back(id);
    }
    for (const HttpRequestId id : ended) {
        // Taken out before the call, so a callback that aborts its own request changes nothing. A
        // request that an earlier callback aborted is gone by now and is skipped.
        if (const auto entry = _transfers.extract(id))
            entry.mapped()->onDone(std::move(*entry.mapped()->response));
    }
}

bool CurlHttp::IsReachable()
{
    if (_serverIsLocal)
        return true;
    // The interfaces are listed at most once a second; calls in between get the last answer.
    if (const std::int64_t now = _clock.MonotonicMicroseconds(); now >= _nextNetworkCheck) {
        _hasNetwork = HasNetwork();
        _nextNetworkCheck = now + MicrosecondsBetweenNetworkChecks;
    }
    return _hasNetwork;
}

} // namespace Platform
