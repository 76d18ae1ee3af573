#pragma once
// The spreadsheet tool's one way onto the network: a blocking HTTP request through libcurl. HTTPS anywhere,
// plain HTTP only to this machine (a local test server); redirects are never followed, so a bearer token is
// never sent to a host it was not meant for. Nothing of a request or its answer is logged here.
#include <string>
#include <utility>
#include <vector>

namespace durnhold::sheets {

struct HttpResponse {
    long status = 0;
    std::string body;
    bool Ok() const { return status >= 200 && status < 300; }
};

class HttpClient {
public:
    // Throws std::invalid_argument for a URL the tool must not call (another scheme, plain HTTP to a remote
    // host); std::runtime_error when the request could not be made at all.
    static HttpResponse Send(const std::string& method, const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body);
    // The rule Send applies before it connects.
    static void CheckUrl(const std::string& url);
    // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~).
    static std::string Encode(const std::string& text);
};

} // namespace durnhold::sheets
