// The morvessa executable: parses the command line and runs the game (see CommandLine.h).
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv)
{
    const App::ParseOutcome parsed = App::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return App::Run(*parsed.options);
}
