#pragma once
// The command line of durnhold-sheets:
//   durnhold-sheets get <range> | has <sheet> | add <sheet> | update <range>   (update reads JSON rows on stdin)
//   options: --spreadsheet ID (or $DURNHOLD_SHEETS_SPREADSHEET), --endpoint URL, --credentials FILE
//            (or $DURNHOLD_SHEETS_CREDENTIALS; default <data folder>/Credentials/service-account.json)
// Answers 0 on success and 1 on any failure, with the reason on the log.
#include <iosfwd>
#include <string>
#include <vector>

namespace durnhold::sheets {

int RunSheetsTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out);

} // namespace durnhold::sheets
