#include "tools/sheets/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace durnhold::sheets {
namespace {
size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The host of "scheme://host[:port]/...", without brackets for an IPv6 literal.
std::string HostOf(const std::string& url, size_t afterScheme)
{
    size_t end = url.find_first_of("/?#", afterScheme);
    std::string authority = url.substr(afterScheme, end == std::string::npos ? std::string::npos : end - afterScheme);
    if (authority.find('@') != std::string::npos)
        throw std::invalid_argument("URLs with user information are not accepted");
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return close == std::string::npos ? authority : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
} // namespace

void HttpClient::CheckUrl(const std::string& url)
{
    const std::string lower = Lower(url);
    if (lower.rfind("https://", 0) == 0) {
        if (HostOf(lower, 8).empty())
            throw std::invalid_argument("URL without a host: " + url);
        return;
    }
    if (lower.rfind("http://", 0) == 0) {
        const std::string host = HostOf(lower, 7);
        if (host == "127.0.0.1" || host == "localhost" || host == "::1")
            return;
        throw std::invalid_argument("plain http is allowed only to this machine (127.0.0.1, localhost, ::1): " + url);
    }
    throw std::invalid_argument("only https URLs are accepted: " + url);
}

std::string HttpClient::Encode(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

HttpResponse HttpClient::Send(const std::string& method, const std::string& url,
                              const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body)
{
    CheckUrl(url);
    static CurlGlobal global;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("could not start an HTTP request");
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(list, curl_slist_free_all);
    HttpResponse response;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    // No proxy from the environment: the token must go to the host named here and nowhere else.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    if (method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("HTTP request failed: ") + curl_easy_strerror(result));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace durnhold::sheets
