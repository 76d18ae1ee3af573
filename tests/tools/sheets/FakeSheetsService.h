/*
 * Runs a small HTTP server on its own thread, which takes one connection at a time and reads one
 * request from it. Each complete request is recorded first and then routed: the token path
 * verifies a signed assertion and gives out a fixed token, and the other paths need that token
 * before they touch the in-memory sheets. TestKey supplies both sides of the signature, the PEM
 * text for the client that signs and the key the server verifies with. The test thread reads the
 * recorded requests under a mutex and the counters as atomics.
 */
#pragma once
// A stand-in for the spreadsheet service and its token endpoint, listening on 127.0.0.1 on a free port for the
// length of one test: it checks the sign-in assertion against the public half of a key made for the test, hands
// out a token, answers the sheet requests from a small in-memory spreadsheet and records every request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace sheetstest {

struct RecordedRequest {
    std::string method, target, authorization, body;
};

// Each object makes a fresh RSA key pair, so no private key has to be stored with the tests. The
// client under test signs with the PEM text, and Verify checks the result with the same key.
class TestKey {
public:
    TestKey()
    {
        std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(ctx.get());
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 2048);
        EVP_PKEY* made = nullptr;
        EVP_PKEY_keygen(ctx.get(), &made);
        key.reset(made);
        std::unique_ptr<BIO, void (*)(BIO*)> bio(BIO_new(BIO_s_mem()), [](BIO* b) { BIO_free(b); });
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        // BIO_get_mem_data only points into the BIO's own buffer, so the text is copied out before
        // the BIO is freed at the end of the constructor.
        pem.assign(data, static_cast<size_t>(size));
    }
    // Checks an RSA signature over SHA-256 of the signing input. The signature is expected as raw
    // bytes, already out of base64url. A malformed one gives false just like a wrong one, since
    // only a result of 1 counts.
    bool Verify(const std::string& signingInput, const std::string& signature) const
    {
        std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        return EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
               EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                                reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size()) == 1;
    }
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{nullptr, EVP_PKEY_free};
    std::string pem;
};

// Decodes the unpadded URL alphabet, with '-' and '_' for 62 and 63. Decoding stops at the first
// character outside it, such as '=', and keeps what came before.
inline std::string FromBase64Url(const std::string& text)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '-') return 62;
        if (c == '_') return 63;
        return -1;
    };
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0)
            break;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        // A byte is taken as soon as 8 bits are waiting, and leftover bits at the end are dropped.
        // "TWE" gives 19, 22, 4: after 12 bits the top 8 are 77 'M', after the next 6 they are 97
        // 'a', and 2 bits remain unused.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

// Undoes form and URL encoding: "My+Sheet%21A1" becomes "My Sheet!A1". A '%' with fewer than two
// characters after it is copied as it stands.
inline std::string Decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

class FakeSheetsService {
public:
    static constexpr const char* Token = "ya29.test-token-Zq81";

    // The key is kept by reference and must outlive the service. The serving thread starts last,
    // once the port is known and the socket listens, so a client can connect as soon as the
    // constructor returns.
    explicit FakeSheetsService(const TestKey& key, std::string spreadsheetId) : m_Key(key), m_Id(std::move(spreadsheetId))
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back for Url(). Tests
        // running side by side therefore do not compete for a fixed number.
        address.sin_port = 0;
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        ::listen(m_Socket, 8);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~FakeSheetsService()
    {
        // The flag is set before the socket is shut down. On Linux the shutdown makes a blocked
        // accept fail, so Serve returns; without it the join below could wait forever.
        m_Stop = true;
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        m_Thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    // Returns a copy made under the lock, because the serving thread may append to the list while
    // the test looks at it.
    std::vector<RecordedRequest> Requests()
    {
        std::lock_guard lock(m_Mutex);
        return m_Requests;
    }
    int TokenExchanges() const { return m_TokenExchanges; }
    int BadAssertions() const { return m_BadAssertions; }

    // The spreadsheet: sheet title -> values of its one range.
    std::map<std::string, nlohmann::json> sheets;
    // Looked at only after the token path and the bearer check, so sign-in still works while the
    // sheet requests fail.
    int failStatus = 0; // answer every sheet request with this status when set

private:
    void Serve()
    {
        while (!m_Stop) {
            const int client = ::accept(m_Socket, nullptr, nullptr);
            if (client < 0)
                return;
            Handle(client);
            ::close(client);
        }
    }
    // Reads one request, split at the blank line into head and body. Returns false when the peer
    // closes or the read fails before all of it has arrived; Handle then neither records nor
    // answers it.
    static bool ReadRequest(int client, std::string& head, std::string& body)
    {
        std::string data;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            data.append(buffer, static_cast<size_t>(n));
        }
        head = data.substr(0, headEnd);
        // The reads that found the blank line may already have brought part of the body, so the
        // body starts with those bytes and the loop below fetches only the rest.
        body = data.substr(headEnd + 4);
        size_t length = 0;
        const std::string lower = [&] {
            std::string l = head;
            for (char& c : l)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return l;
        }();
        // Lower-casing keeps every character in its place, so a position found in the lowered copy
        // also fits head. Without this header the length stays 0 and no more is read.
        if (const size_t at = lower.find("content-length:"); at != std::string::npos)
            length = std::stoul(head.substr(at + 15));
        while (body.size() < length) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            body.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
    // Finds a header whatever its case in the request; name itself must be given in lower case.
    // The search starts after the first line break, which skips the request line. The first match
    // wins, and an absent header gives an empty string.
    static std::string Header(const std::string& head, const std::string& name)
    {
        size_t at = 0;
        while ((at = head.find("\r\n", at)) != std::string::npos) {
            at += 2;
            const size_t colon = head.find(':', at);
            if (colon == std::string::npos)
                break;
            std::string key = head.substr(at, colon - at);
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (key == name) {
                const size_t end = head.find("\r\n", colon);
                // The head was cut before the blank line, so the last header has no line break
                // after it and its value runs to the end.
                std::string value = head.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
                return value.substr(value.find_first_not_of(' '));
            }
        }
        return {};
    }
    // The length and "Connection: close" tell the client that this answer ends the exchange, as
    // Serve closes the socket after each request. MSG_NOSIGNAL turns a write to a client that has
    // gone into an error instead of a SIGPIPE that would end the test program.
    static void Answer(int client, int status, const std::string& body)
    {
        const std::string text = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }
    void Handle(int client)
    {
        std::string head, body;
        if (!ReadRequest(client, head, body))
            return;
        const std::string line = head.substr(0, head.find("\r\n"));
        const size_t space = line.find(' ');
        // The target lies between the first and the last space of the request line. For "POST
        // /token HTTP/1.1" these are at 4 and 11, so 6 characters from position 5 give "/token".
        RecordedRequest request{line.substr(0, space), line.substr(space + 1, line.rfind(' ') - space - 1),
                                Header(head, "authorization"), body};
        {
            std::lock_guard lock(m_Mutex);
            // Recorded before any check, so a test also sees the requests that are turned down
            // below.
            m_Requests.push_back(request);
        }
        if (request.target == "/token") {
            const size_t at = body.find("assertion=");
            const std::string assertion = at == std::string::npos ? std::string() : Decode(body.substr(at + 10));
            // The last dot parts the signed text, header and payload, from the signature. Only the
            // grant type and the signature decide here; the claims in the payload are not
            // examined, so a test that cares about them reads them from the recorded body.
            const size_t lastDot = assertion.rfind('.');
            if (body.find("grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer") == std::string::npos ||
                lastDot == std::string::npos || !m_Key.Verify(assertion.substr(0, lastDot), FromBase64Url(assertion.substr(lastDot + 1)))) {
                ++m_BadAssertions;
                Answer(client, 400, R"({"error":"invalid_grant"})");
                return;
            }
            ++m_TokenExchanges;
            Answer(client, 200, nlohmann::json{{"access_token", Token}, {"expires_in", 3599}, {"token_type", "Bearer"}}.dump());
            return;
        }
        if (request.authorization != std::string("Bearer ") + Token) {
            Answer(client, 401, R"({"error":{"code":401,"message":"Request had invalid authentication credentials."}})");
            return;
        }
        if (failStatus) {
            Answer(client, failStatus, R"({"error":{"code":500,"message":"Backend error"}})");
            return;
        }
        const std::string base = "/v4/spreadsheets/" + m_Id;
        if (request.method == "GET" && request.target == base + "?includeGridData=false") {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [title, values] : sheets)
                list.push_back({{"properties", {{"title", title}}}});
            Answer(client, 200, nlohmann::json{{"spreadsheetId", m_Id}, {"sheets", list}}.dump());
            return;
        }
        if (request.method == "POST" && request.target == base + ":batchUpdate") {
            const auto update = nlohmann::json::parse(body);
            // Only the first entry of the batch is read, and it is taken to be an addSheet. The
            // new sheet starts as an empty array, and a title already present loses its values.
            sheets[update["requests"][0]["addSheet"]["properties"]["title"].get<std::string>()] = nlohmann::json::array();
            Answer(client, 200, R"({"replies":[{}]})");
            return;
        }
        const std::string values = base + "/values/";
        if (request.target.rfind(values, 0) == 0) {
            std::string range = request.target.substr(values.size());
            range = range.substr(0, range.find('?'));
            // The sheet title is what stands before '!' in the decoded range; a range without '!'
            // is taken as a title in full.
            const std::string sheet = Decode(range).substr(0, Decode(range).find('!'));
            if (request.method == "GET") {
                nlohmann::json answer = {{"range", Decode(range)}, {"majorDimension", "ROWS"}};
                // An unknown or empty sheet is still answered with 200, but without the "values"
                // key, so the client has to cope with its absence.
                if (auto it = sheets.find(sheet); it != sheets.end() && !it->second.empty())
                    answer["values"] = it->second;
                Answer(client, 200, answer.dump());
                return;
            }
            if (request.method == "PUT") {
                // The body's values replace everything the sheet held, whatever cells the range
                // names, and a title not yet in the map is added.
                sheets[sheet] = nlohmann::json::parse(body)["values"];
                Answer(client, 200, nlohmann::json{{"updatedRange", Decode(range)}}.dump());
                return;
            }
        }
        Answer(client, 404, R"({"error":{"code":404,"message":"Not found"}})");
    }

    const TestKey& m_Key;
    std::string m_Id;
    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<RecordedRequest> m_Requests;
    std::atomic<int> m_TokenExchanges{0}, m_BadAssertions{0};
};

} // namespace sheetstest
