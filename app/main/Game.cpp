/*
 * Starts the game from the command line; the work sits in the callback, so --help or a bad option
 * ends the program before any folder is opened.
 */
#include "app/CommandLine.h"
#include "app/Play.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet", "An idle role-playing game. It keeps its data in $XDG_DATA_HOME/brasklet.");
    Options options;
    options.Declare(commandLine);
    return commandLine.Run(argc, argv, [&] {
        Resources::Locate();
        Application::OpenDataFolder(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir);
        Play(options);
        return 0;
    });
}
