// durnhold-sheets against a stand-in service on 127.0.0.1: the signed sign-in, the four commands, the
// encoding of sheet names and ranges, the failures, and that neither key nor token ever reaches the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tests/support/TempDir.h"
#include "tests/tools/sheets/FakeSheetsService.h"
#include "tools/sheets/GoogleAuth.h"
#include "tools/sheets/GoogleSheets.h"
#include "tools/sheets/HttpClient.h"
#include "tools/sheets/SheetsTool.h"

using namespace durnhold::sheets;
using sheetstest::FakeSheetsService;

namespace {

constexpr const char* Spreadsheet = "1AbC-sheet_id";

class SheetsToolTest : public ::testing::Test {
protected:
    SheetsToolTest() : service(key, Spreadsheet)
    {
        credentials = dir.Path() / "account.json";
        std::ofstream(credentials) << nlohmann::json{{"type", "service_account"},
                                                     {"client_email", "tool@durnhold-dev.iam.example"},
                                                     {"private_key", key.pem},
                                                     {"token_uri", service.Url() + "/token"}}
                                          .dump();
    }
    int Run(std::vector<std::string> args, const std::string& stdinText = {})
    {
        args.insert(args.end(), {"--spreadsheet", Spreadsheet, "--endpoint", service.Url(), "--credentials", credentials.string()});
        std::istringstream in(stdinText);
        out.str({});
        return RunSheetsTool(args, in, out);
    }
    // Nothing secret in anything the tool wrote: the log lines and its standard output.
    void ExpectNoSecrets(const engine::CaptureSink& log)
    {
        const std::string keyBody = key.pem.substr(key.pem.find('\n') + 1, 40);
        for (const std::string& fragment : {std::string(FakeSheetsService::Token), keyBody, std::string("PRIVATE KEY"),
                                            std::string("assertion"), std::string("eyJ")}) {
            EXPECT_FALSE(log.Contains(fragment)) << fragment;
            EXPECT_EQ(out.str().find(fragment), std::string::npos) << fragment;
        }
    }

    testsupport::TempDir dir;
    sheetstest::TestKey key;
    FakeSheetsService service;
    std::filesystem::path credentials;
    std::ostringstream out;
};

TEST_F(SheetsToolTest, UpdateThenGetRoundTripsTheRowsAfterASignedSignIn)
{
    engine::ScopedCapture log;
    EXPECT_EQ(Run({"update", "Waves!A1:B2"}, R"([["Night", 1], ["Swarm", "12"]])"), 0);
    EXPECT_EQ(log->Count("Sheet updated successfully"), 1u);
    EXPECT_EQ(service.TokenExchanges(), 1);
    EXPECT_EQ(service.BadAssertions(), 0) << "the assertion is signed with the credential's key";
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].target, std::string("/v4/spreadsheets/") + Spreadsheet + "/values/Waves%21A1%3AB2?valueInputOption=RAW");
    const auto body = nlohmann::json::parse(requests[1].body);
    EXPECT_EQ(body["majorDimension"], "ROWS");
    EXPECT_EQ(body["values"], nlohmann::json::parse(R"([["Night", 1], ["Swarm", "12"]])")) << "stored as given";

    EXPECT_EQ(Run({"get", "Waves!A1:B2"}), 0);
    EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::parse(R"([["Night", 1], ["Swarm", "12"]])"));
    EXPECT_EQ(log->Count("No data found."), 0u);
    ExpectNoSecrets(*log);
}

TEST_F(SheetsToolTest, AnEmptyRangeSaysNoDataFound)
{
    service.sheets["Empty"] = nlohmann::json::array();
    engine::ScopedCapture log;
    EXPECT_EQ(Run({"get", "Empty!A1:C3"}), 0);
    EXPECT_EQ(log->Count("No data found."), 1u);
    EXPECT_EQ(out.str(), "");
}

TEST_F(SheetsToolTest, HasSheetMatchesTheTitleExactlyAndAddSheetLeavesAnExistingOneAlone)
{
    service.sheets["Balance"] = nlohmann::json::array({nlohmann::json::array({1})});
    engine::ScopedCapture log;
    struct Case {
        const char* name;
        const char* answer;
    } cases[] = {{"Balance", "true\n"}, {"balance", "false\n"}, {"BALANCE", "false\n"}, {"Balance ", "false\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run({"has", c.name}), 0);
        EXPECT_EQ(out.str(), c.answer);
    }

    const size_t before = service.Requests().size();
    EXPECT_EQ(Run({"add", "Balance"}), 0);
    auto requests = service.Requests();
    for (size_t i = before; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].target.find(":batchUpdate"), std::string::npos) << "an existing sheet is not added again";

    EXPECT_EQ(Run({"add", "Night waves"}), 0);
    requests = service.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().target, std::string("/v4/spreadsheets/") + Spreadsheet + ":batchUpdate");
    EXPECT_EQ(nlohmann::json::parse(requests.back().body)["requests"][0]["addSheet"]["properties"]["title"], "Night waves");
    EXPECT_EQ(Run({"has", "Night waves"}), 0);
    EXPECT_EQ(out.str(), "true\n");
    ExpectNoSecrets(*log);
}

TEST_F(SheetsToolTest, SheetNamesAndRangesArePercentEncoded)
{
    engine::ScopedCapture log;
    EXPECT_EQ(Run({"update", "a/b?c!A1"}, R"([["x"]])"), 0);
    EXPECT_EQ(service.Requests().back().target,
              std::string("/v4/spreadsheets/") + Spreadsheet + "/values/a%2Fb%3Fc%21A1?valueInputOption=RAW");
    EXPECT_EQ(HttpClient::Encode("a/b?c"), "a%2Fb%3Fc");
    EXPECT_EQ(HttpClient::Encode("Lager & Öl#1"), "Lager%20%26%20%C3%96l%231");
}

TEST_F(SheetsToolTest, FailuresExitWithOneAndNeverReportSuccess)
{
    engine::ScopedCapture log;
    service.failStatus = 500;
    EXPECT_EQ(Run({"update", "Waves!A1"}, R"([["x"]])"), 1);
    EXPECT_EQ(log->Count("Sheet updated successfully"), 0u) << "success only after a 2xx answer";
    EXPECT_TRUE(log->Contains("values update failed: HTTP 500"));
    EXPECT_EQ(Run({"has", "Waves"}), 1) << "a failed sheet test calls nobody back";
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(log->Contains("Unhandled error in HasSheet"));
    service.failStatus = 0;

    EXPECT_EQ(Run({"update", "Waves!A1"}, "not rows"), 1);
    EXPECT_EQ(Run({"frobnicate", "Waves"}), 1);
    EXPECT_EQ(Run({"get"}), 1);
    std::ofstream(credentials) << "{ \"private_key\": \"-----BEGIN PRIVATE KEY-----\\nMIIB";
    EXPECT_EQ(Run({"get", "Waves!A1"}), 1);
    EXPECT_TRUE(log->Contains("is not JSON"));
    EXPECT_FALSE(log->Contains("MIIB")) << "a broken credential file is named, not quoted";
    std::vector<std::string> missing{"get", "Waves!A1", "--spreadsheet", Spreadsheet, "--endpoint", service.Url(),
                                     "--credentials", (dir.Path() / "missing.json").string()};
    std::istringstream none;
    EXPECT_EQ(RunSheetsTool(missing, none, out), 1);
    EXPECT_TRUE(log->Contains("cannot read the credential file"));
    ExpectNoSecrets(*log);
}

TEST_F(SheetsToolTest, PlainHttpGoesOnlyToThisMachine)
{
    for (const char* url : {"http://127.0.0.1:9/x", "http://localhost/x", "https://sheets.googleapis.com/v4", "HTTPS://Example.org"})
        EXPECT_NO_THROW(HttpClient::CheckUrl(url)) << url;
    for (const char* url : {"http://sheets.googleapis.com/v4", "http://127.0.0.1.evil.example/x", "http://user@127.0.0.1/x",
                            "ftp://127.0.0.1/x", "file:///etc/passwd", "https://"})
        EXPECT_THROW(HttpClient::CheckUrl(url), std::invalid_argument) << url;
    engine::ScopedCapture log;
    std::vector<std::string> args{"get", "Waves!A1", "--spreadsheet", Spreadsheet, "--endpoint", "http://sheets.example.com",
                                  "--credentials", credentials.string()};
    std::istringstream in;
    EXPECT_EQ(RunSheetsTool(args, in, out), 1);
    EXPECT_TRUE(service.Requests().empty()) << "refused before any sign-in";
}

TEST_F(SheetsToolTest, TheCredentialPathComesFromTheOptionThenTheEnvironmentThenTheDataFolder)
{
    ::unsetenv("DURNHOLD_SHEETS_CREDENTIALS");
    EXPECT_EQ(GoogleAuth::ResolveCredentialsPath("/keys/a.json"), "/keys/a.json");
    EXPECT_EQ(GoogleAuth::ResolveCredentialsPath("").filename(), "service-account.json");
    EXPECT_EQ(GoogleAuth::ResolveCredentialsPath("").parent_path().filename(), "Credentials");
    ::setenv("DURNHOLD_SHEETS_CREDENTIALS", credentials.c_str(), 1);
    EXPECT_EQ(GoogleAuth::ResolveCredentialsPath(""), credentials);
    std::vector<std::string> args{"has", "Waves", "--spreadsheet", Spreadsheet, "--endpoint", service.Url()};
    std::istringstream in;
    EXPECT_EQ(RunSheetsTool(args, in, out), 0);
    EXPECT_EQ(out.str(), "false\n");
    ::unsetenv("DURNHOLD_SHEETS_CREDENTIALS");
}

} // namespace
