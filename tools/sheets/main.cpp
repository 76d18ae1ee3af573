// durnhold-sheets: the developers' spreadsheet tool (see SheetsTool.h).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "tools/sheets/SheetsTool.h"

int main(int argc, char** argv)
{
    engine::Logger::AddSink(std::make_shared<engine::StderrSink>());
    // The default credential file lives in the game's data folder, never in the checkout.
    engine::DataFolder::Configure("");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return durnhold::sheets::RunSheetsTool(args, std::cin, std::cout);
}
