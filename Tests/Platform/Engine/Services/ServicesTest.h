// Gives the services an asset root and a writable folder of their own, and collects the log.
#pragma once

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Log.h"
#include "Tests/Support/Basic/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

// The folders belong to one test, while Files and the log sink are shared by the process, so the
// constructor points both at this test's own state.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        files.setAssetRoot(assets.path());
        files.setWritablePath(data.path());
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink holds `this`, so it is dropped here, while `logged` still exists.
    ~ServicesTest() override { engine::setLogSink({}); }

    // Mode 0600 passes; 0640 leaves a group bit after the mask and fails.
    static bool isOwnerOnly(const std::string& path) {
        using std::filesystem::perms;
        return (std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all)) == perms::none;
    }

    TemporaryFolder assets;
    TemporaryFolder data;
    engine::Files& files = engine::Files::shared();
    std::vector<std::string> logged;
};
