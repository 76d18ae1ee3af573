#pragma once
// The service-account sign-in of the spreadsheet tool: the credential file is read once, its key signs a
// short-lived assertion that the token endpoint exchanges for an access token. Key, assertion and token stay
// in memory only: they are never logged, printed or written anywhere.
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

namespace durnhold::sheets {

class GoogleAuth {
public:
    static constexpr const char* Scope = "https://www.googleapis.com/auth/spreadsheets";
    static constexpr const char* DefaultTokenUri = "https://oauth2.googleapis.com/token";
    // The credential file below the data folder when nothing else names one.
    static constexpr const char* CredentialsFolder = "Credentials";
    static constexpr const char* DefaultCredentialsName = "service-account.json";

    // The credential path: the given one, else $DURNHOLD_SHEETS_CREDENTIALS, else <data folder>/Credentials/...
    static std::filesystem::path ResolveCredentialsPath(const std::string& given);

    explicit GoogleAuth(std::filesystem::path credentialsPath);
    ~GoogleAuth();
    GoogleAuth(const GoogleAuth&) = delete;
    GoogleAuth& operator=(const GoogleAuth&) = delete;

    // "Bearer <token>", signing in on first use and again shortly before the token runs out. Throws on a
    // missing or bad credential file and on a refused exchange (the message names the file or the HTTP status,
    // never the key or the token).
    std::string AuthorizationHeader();
    const std::string& ClientEmail();

private:
    void ReadCredential();
    std::string SignedAssertion() const;

    std::filesystem::path m_Path;
    bool m_Read = false;
    std::string m_ClientEmail;
    std::string m_PrivateKeyPem;
    std::string m_TokenUri;
    std::string m_Token;
    std::chrono::steady_clock::time_point m_Expires{};
    std::mutex m_Mutex; // the sheet test and the sheet add sign in from a worker thread
};

} // namespace durnhold::sheets
