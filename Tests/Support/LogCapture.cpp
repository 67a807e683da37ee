/*
 * Collects the engine's log lines in one buffer for as long as the object lives, under a lock, so
 * that a line may arrive on one thread while a test reads on another.
 */
#include "Tests/Support/LogCapture.h"

#include "Platform/Engine/Services/Log.h"

#include <cstdlib>

LogCapture::LogCapture() {
    // A crash would take the captured lines with it, so TARROW_LOG shows them as they come.
    engine::setLogSink([this, echo = std::getenv("TARROW_LOG") != nullptr](std::string_view line) {
        if (echo) fmt::print(stderr, "{}\n", line);
        const std::lock_guard lock(m_mutex);
        m_text.append(line).push_back('\n');
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it has to be replaced before the buffer goes.
    engine::setLogSink({});
    if (testing::Test::HasFailure() && !m_text.empty()) fmt::print("The client's log:\n{}", m_text);
}

std::string LogCapture::text() const {
    const std::lock_guard lock(m_mutex);
    return m_text;
}

testing::AssertionResult LogCapture::contains(std::string_view part) const {
    const bool found = text().find(part) != std::string::npos;
    return testing::AssertionResult(found) << '"' << part << "\" is " << (found ? "" : "not ") << "in the log";
}
