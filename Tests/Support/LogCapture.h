// Keeps the engine's log for a test to look into, and prints it if the test fails.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::string text() const;
    testing::AssertionResult contains(std::string_view part) const;

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};
