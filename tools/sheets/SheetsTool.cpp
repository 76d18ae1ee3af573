#include "tools/sheets/SheetsTool.h"

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tools/sheets/GoogleAuth.h"
#include "tools/sheets/GoogleSheets.h"

namespace durnhold::sheets {
namespace {
constexpr const char* Usage =
    "usage: durnhold-sheets get <range> | has <sheet> | add <sheet> | update <range> "
    "[--spreadsheet ID] [--endpoint URL] [--credentials FILE]";

GoogleSheets::Rows ReadRows(std::istream& in)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array())
        throw std::invalid_argument("update reads a JSON array of rows on stdin");
    GoogleSheets::Rows data;
    for (const auto& row : rows) {
        if (!row.is_array())
            throw std::invalid_argument("each row on stdin is a JSON array of cells");
        data.emplace_back(row.begin(), row.end());
    }
    return data;
}
} // namespace

int RunSheetsTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out)
{
    std::vector<std::string> positional;
    std::string spreadsheet, endpoint = GoogleSheets::DefaultEndpoint, credentials;
    if (const char* env = std::getenv("DURNHOLD_SHEETS_SPREADSHEET"))
        spreadsheet = env;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        try {
            if (arg == "--spreadsheet")
                spreadsheet = value();
            else if (arg == "--endpoint")
                endpoint = value();
            else if (arg == "--credentials")
                credentials = value();
            else if (arg.rfind("--", 0) == 0)
                throw std::invalid_argument("unknown option " + arg);
            else
                positional.push_back(arg);
        } catch (const std::exception& e) {
            engine::Logger::Error(std::string(e.what()) + "\n" + Usage);
            return 1;
        }
    }
    if (positional.size() != 2) {
        engine::Logger::Error(Usage);
        return 1;
    }
    const std::string& command = positional[0];
    const std::string& target = positional[1];
    try {
        GoogleAuth auth(GoogleAuth::ResolveCredentialsPath(credentials));
        GoogleSheets sheets(auth, spreadsheet, endpoint);
        if (command == "get") {
            if (auto rows = sheets.GetSheetRange(target))
                out << nlohmann::json(*rows).dump() << "\n";
            return 0;
        }
        if (command == "has") {
            bool answered = false, has = false;
            sheets.HasSheet(target, [&](bool found) {
                answered = true;
                has = found;
            });
            if (!sheets.RunPending() || !answered)
                return 1;
            out << (has ? "true" : "false") << "\n";
            return 0;
        }
        if (command == "add") {
            bool done = false;
            sheets.AddSheet(target, [&] { done = true; });
            return sheets.RunPending() && done ? 0 : 1;
        }
        if (command == "update") {
            sheets.UpdateSheet(target, ReadRows(in));
            return 0;
        }
        engine::Logger::Error("unknown command " + command + "\n" + Usage);
        return 1;
    } catch (const std::exception& e) {
        engine::Logger::Error(e.what());
        return 1;
    }
}

} // namespace durnhold::sheets
