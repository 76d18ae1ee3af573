#pragma once
// The one spreadsheet the developers keep designer data in: read a range, test for a sheet, add a sheet, and
// overwrite a range. Reads and writes of ranges block; the sheet test and the sheet add run their requests on
// a worker thread and call back on the thread that runs RunPending (the tool's main thread). A failure inside
// them ends that operation without its callback and is logged.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace durnhold::sheets {

class GoogleAuth;

class GoogleSheets {
public:
    using Rows = std::vector<std::vector<nlohmann::json>>;
    static constexpr const char* DefaultEndpoint = "https://sheets.googleapis.com";

    GoogleSheets(GoogleAuth& auth, std::string spreadsheetId, std::string endpoint = DefaultEndpoint);
    ~GoogleSheets();

    // The rows of "Sheet!A1:C9", or none (after "No data found.") when the range holds no row. Throws on a
    // failed request.
    std::optional<Rows> GetSheetRange(const std::string& sheetNameAndRange);
    // onFinish(true) when a sheet has exactly this title (case counts).
    void HasSheet(const std::string& sheetName, std::function<void(bool)> onFinish);
    // Adds the sheet unless it exists; onSuccess either way once done.
    void AddSheet(const std::string& sheetName, std::function<void()> onSuccess);
    // Overwrites the range with these rows, stored as given (RAW). Throws on a failed request; logs
    // "Sheet updated successfully" only after the service accepted it.
    void UpdateSheet(const std::string& sheetNameAndRange, const Rows& data);

    // Runs the callbacks of finished operations, waiting until none is pending. False when one of them failed.
    bool RunPending();

private:
    struct Pending {
        std::future<std::function<void()>> result; // the continuation to run on the main thread
        std::string what;
    };
    nlohmann::json Request(const std::string& method, const std::string& url, const std::string& body, const char* what);
    std::string SpreadsheetUrl() const;
    void Start(std::string what, std::function<std::function<void()>()> work);

    GoogleAuth& m_Auth;
    std::string m_SpreadsheetId;
    std::string m_Endpoint;
    std::vector<Pending> m_Pending;
};

} // namespace durnhold::sheets
