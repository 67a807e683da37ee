// The real `tarrow` program, without a display, taking its script from the test one command at a time.
#pragma once

#include "Tests/Support/Basic/ChildProcess.h"

#include <json/value.h>

#include <functional>

class ScriptedProgram {
public:
    // Unless `options` say otherwise, no server answers.
    explicit ScriptedProgram(const std::string& dataFolder, const std::vector<std::string>& options = {});

    // The answer, whatever it is.
    Json::Value ask(const std::string& command);
    // The same, but anything but success fails the test.
    Json::Value run(const std::string& command);

    // A `name` is the topmost label that says exactly this, or picture whose name ends so. A wait that runs out fails
    // the test, and a test that has failed waits no more.
    bool sees(const std::string& name);
    void waitFor(const std::string& name);
    void waitUntilGone(const std::string& name);
    // The condition is given the nodes of a dump.
    bool waitUntil(const std::string& what, const std::function<bool(const Json::Value&)>& condition);
    // Waits until it is there and at rest.
    void tap(const std::string& name);

    // Ends the script, and returns the exit status.
    int finish();

    ChildProcess process;
};
