// The real `tarrow` program, without a display, taking its script from the test one command at a time.
#pragma once

#include "Tests/Support/Basic/ChildProcess.h"

#include <json/value.h>

class ScriptedProgram {
public:
    // Unless `options` say otherwise, no server answers.
    explicit ScriptedProgram(const std::string& dataFolder, const std::vector<std::string>& options = {});

    // The answer, whatever it is.
    Json::Value ask(const std::string& command);
    // The same, but anything but success fails the test.
    Json::Value run(const std::string& command);
    // Taps the topmost label that says exactly this, or picture whose name ends so.
    void tap(const std::string& name);
    // Ends the script, and returns the exit status.
    int finish();

    ChildProcess process;
};
