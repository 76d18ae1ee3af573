#include "tools/sheets/GoogleSheets.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "tools/sheets/GoogleAuth.h"
#include "tools/sheets/HttpClient.h"

namespace durnhold::sheets {

GoogleSheets::GoogleSheets(GoogleAuth& auth, std::string spreadsheetId, std::string endpoint)
    : m_Auth(auth), m_SpreadsheetId(std::move(spreadsheetId)), m_Endpoint(std::move(endpoint))
{
    while (!m_Endpoint.empty() && m_Endpoint.back() == '/')
        m_Endpoint.pop_back();
    if (m_SpreadsheetId.empty())
        throw std::invalid_argument("no spreadsheet id");
    HttpClient::CheckUrl(m_Endpoint + "/");
}

GoogleSheets::~GoogleSheets()
{
    // A worker still running would call into a dead object: wait for all, dropping their callbacks.
    for (Pending& pending : m_Pending)
        if (pending.result.valid())
            pending.result.wait();
}

std::string GoogleSheets::SpreadsheetUrl() const { return m_Endpoint + "/v4/spreadsheets/" + HttpClient::Encode(m_SpreadsheetId); }

nlohmann::json GoogleSheets::Request(const std::string& method, const std::string& url, const std::string& body, const char* what)
{
    std::vector<std::pair<std::string, std::string>> headers{{"Authorization", m_Auth.AuthorizationHeader()}};
    if (!body.empty())
        headers.emplace_back("Content-Type", "application/json");
    const HttpResponse response = HttpClient::Send(method, url, headers, body);
    if (!response.Ok()) {
        std::string reason;
        const nlohmann::json error = nlohmann::json::parse(response.body, nullptr, false);
        if (error.is_object() && error.contains("error") && error["error"].is_object() && error["error"].contains("message") &&
            error["error"]["message"].is_string())
            reason = ": " + error["error"]["message"].get<std::string>();
        throw std::runtime_error(std::string(what) + " failed: HTTP " + std::to_string(response.status) + reason);
    }
    nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    if (answer.is_discarded())
        throw std::runtime_error(std::string(what) + " gave an answer that is not JSON");
    return answer;
}

std::optional<GoogleSheets::Rows> GoogleSheets::GetSheetRange(const std::string& sheetNameAndRange)
{
    const nlohmann::json answer = Request("GET", SpreadsheetUrl() + "/values/" + HttpClient::Encode(sheetNameAndRange), {}, "values get");
    Rows rows;
    if (answer.contains("values") && answer["values"].is_array())
        for (const auto& row : answer["values"]) {
            std::vector<nlohmann::json> cells;
            if (row.is_array())
                for (const auto& cell : row)
                    cells.push_back(cell);
            rows.push_back(std::move(cells));
        }
    if (rows.empty()) {
        engine::Logger::Info("No data found.");
        return std::nullopt;
    }
    return rows;
}

void GoogleSheets::Start(std::string what, std::function<std::function<void()>()> work)
{
    m_Pending.push_back({std::async(std::launch::async, std::move(work)), std::move(what)});
}

void GoogleSheets::HasSheet(const std::string& sheetName, std::function<void(bool)> onFinish)
{
    const std::string url = SpreadsheetUrl() + "?includeGridData=false";
    Start("HasSheet", [this, url, sheetName, onFinish = std::move(onFinish)]() -> std::function<void()> {
        const nlohmann::json answer = Request("GET", url, {}, "spreadsheet get");
        bool found = false;
        if (answer.contains("sheets") && answer["sheets"].is_array())
            for (const auto& sheet : answer["sheets"])
                if (sheet.is_object() && sheet.contains("properties") && sheet["properties"].is_object() &&
                    sheet["properties"].value("title", std::string()) == sheetName)
                    found = true;
        return [onFinish, found] {
            if (onFinish)
                onFinish(found);
        };
    });
}

void GoogleSheets::AddSheet(const std::string& sheetName, std::function<void()> onSuccess)
{
    HasSheet(sheetName, [this, sheetName, onSuccess = std::move(onSuccess)](bool exists) {
        if (exists) {
            if (onSuccess)
                onSuccess();
            return;
        }
        const nlohmann::json body = {{"requests", {{{"addSheet", {{"properties", {{"title", sheetName}}}}}}}}};
        const std::string url = SpreadsheetUrl() + ":batchUpdate";
        Start("AddSheet", [this, url, text = body.dump(), onSuccess]() -> std::function<void()> {
            Request("POST", url, text, "batch update");
            return [onSuccess] {
                if (onSuccess)
                    onSuccess();
            };
        });
    });
}

void GoogleSheets::UpdateSheet(const std::string& sheetNameAndRange, const Rows& data)
{
    const nlohmann::json body = {{"range", sheetNameAndRange}, {"majorDimension", "ROWS"}, {"values", data}};
    Request("PUT", SpreadsheetUrl() + "/values/" + HttpClient::Encode(sheetNameAndRange) + "?valueInputOption=RAW", body.dump(),
            "values update");
    engine::Logger::Info("Sheet updated successfully");
}

bool GoogleSheets::RunPending()
{
    bool allOk = true;
    // A continuation may start more work: take from the front until none is left.
    while (!m_Pending.empty()) {
        Pending pending = std::move(m_Pending.front());
        m_Pending.erase(m_Pending.begin());
        try {
            std::function<void()> next = pending.result.get();
            next();
        } catch (const std::exception& e) {
            engine::Logger::Error("Unhandled error in " + pending.what + ": " + e.what());
            allOk = false;
        }
    }
    return allOk;
}

} // namespace durnhold::sheets
