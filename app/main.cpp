// Durnhold: parse the options, set up the data folder and the log, run the engine with the game.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"

int main(int argc, char** argv)
{
    // argv[0] is skipped, so the parser sees just the options.
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    std::string message;
    // A false result covers help as well as bad options: a message starting with "usage:" goes to
    // stdout with exit code 0, another one to stderr with 2.
    if (!engine::ParseOptions(args, options, message)) {
        const bool help = message.rfind("usage:", 0) == 0;
        std::fprintf(help ? stdout : stderr, "%s\n", message.c_str());
        return help ? 0 : 2;
    }

    engine::Logger::AddSink(std::make_shared<engine::StderrSink>());
    // If the folder can't be configured or the file can't be opened, the run goes on with stderr
    // as its sink.
    if (engine::DataFolder::Configure(options.dataDir)) {
        auto file = std::make_shared<engine::FileSink>((engine::DataFolder::Path() / "durnhold.log").string());
        if (file->IsOpen())
            engine::Logger::AddSink(file);
    }

    engine::Application app(options);
    durnhold::DurnholdGame game;
    const int code = app.Run(game);
    engine::Logger::ClearSinks();
    return code;
}
