#include "tools/sheets/GoogleAuth.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "tools/sheets/HttpClient.h"

namespace durnhold::sheets {
namespace {
std::string Base64Url(const unsigned char* data, size_t size)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    if (size - i == 1) {
        const unsigned v = data[i] << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
    } else if (size - i == 2) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
    }
    return out;
}
std::string Base64Url(const std::string& text) { return Base64Url(reinterpret_cast<const unsigned char*>(text.data()), text.size()); }

// Wipes a secret before its memory goes back.
void Wipe(std::string& secret)
{
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}
} // namespace

std::filesystem::path GoogleAuth::ResolveCredentialsPath(const std::string& given)
{
    if (!given.empty())
        return given;
    if (const char* env = std::getenv("DURNHOLD_SHEETS_CREDENTIALS"); env && *env)
        return env;
    return engine::DataFolder::Path() / CredentialsFolder / DefaultCredentialsName;
}

GoogleAuth::GoogleAuth(std::filesystem::path credentialsPath) : m_Path(std::move(credentialsPath)) {}

GoogleAuth::~GoogleAuth()
{
    Wipe(m_PrivateKeyPem);
    Wipe(m_Token);
}

void GoogleAuth::ReadCredential()
{
    if (m_Read)
        return;
    std::ifstream in(m_Path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the credential file " + m_Path.string());
    nlohmann::json credential;
    try {
        credential = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception&) {
        // The parser's message may quote the file's text, which holds the key: name the file only.
        throw std::runtime_error("the credential file " + m_Path.string() + " is not JSON");
    }
    auto text = [&](const char* field) -> std::string {
        const auto it = credential.find(field);
        return it != credential.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    m_ClientEmail = text("client_email");
    m_PrivateKeyPem = text("private_key");
    m_TokenUri = text("token_uri");
    credential = nullptr;
    if (m_TokenUri.empty())
        m_TokenUri = DefaultTokenUri;
    if (m_ClientEmail.empty() || m_PrivateKeyPem.empty())
        throw std::runtime_error("the credential file " + m_Path.string() + " lacks \"client_email\" or \"private_key\"");
    HttpClient::CheckUrl(m_TokenUri);
    m_Read = true;
}

const std::string& GoogleAuth::ClientEmail()
{
    std::lock_guard lock(m_Mutex);
    ReadCredential();
    return m_ClientEmail;
}

std::string GoogleAuth::SignedAssertion() const
{
    const long long now = static_cast<long long>(std::time(nullptr));
    const nlohmann::json header = {{"alg", "RS256"}, {"typ", "JWT"}};
    const nlohmann::json claims = {{"iss", m_ClientEmail}, {"scope", Scope}, {"aud", m_TokenUri}, {"iat", now}, {"exp", now + 3600}};
    const std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(claims.dump());

    std::unique_ptr<BIO, void (*)(BIO*)> bio(BIO_new_mem_buf(m_PrivateKeyPem.data(), static_cast<int>(m_PrivateKeyPem.size())),
                                             [](BIO* b) { BIO_free(b); });
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                                                       EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("the private key of the credential file " + m_Path.string() + " cannot be read");
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(signingInput.data()),
                       signingInput.size()) != 1)
        throw std::runtime_error("signing the sign-in assertion failed");
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size()) != 1)
        throw std::runtime_error("signing the sign-in assertion failed");
    signature.resize(length);
    return signingInput + "." + Base64Url(signature);
}

std::string GoogleAuth::AuthorizationHeader()
{
    std::lock_guard lock(m_Mutex);
    ReadCredential();
    if (m_Token.empty() || std::chrono::steady_clock::now() + std::chrono::seconds(60) >= m_Expires) {
        std::string assertion = SignedAssertion();
        std::string body = "grant_type=" + HttpClient::Encode("urn:ietf:params:oauth:grant-type:jwt-bearer") +
                           "&assertion=" + HttpClient::Encode(assertion);
        Wipe(assertion);
        const HttpResponse response =
            HttpClient::Send("POST", m_TokenUri, {{"Content-Type", "application/x-www-form-urlencoded"}}, body);
        Wipe(body);
        if (!response.Ok())
            throw std::runtime_error("the token endpoint refused the sign-in: HTTP " + std::to_string(response.status));
        const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
        if (!answer.is_object() || !answer.contains("access_token") || !answer["access_token"].is_string())
            throw std::runtime_error("the token endpoint gave no access token");
        Wipe(m_Token);
        m_Token = answer["access_token"].get<std::string>();
        const long long seconds = answer.contains("expires_in") && answer["expires_in"].is_number_integer()
                                      ? answer["expires_in"].get<long long>()
                                      : 3600;
        m_Expires = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }
    return "Bearer " + m_Token;
}

} // namespace durnhold::sheets
