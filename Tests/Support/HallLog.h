// The log of a local hall under test. A message that the hall sends without a required field fails the test, since
// the client would drop it unread.
#pragma once

#include "Tools/LocalHall/Core/World.h"

#include <gtest/gtest.h>

inline std::function<void(const std::string&)> failingOnIncompleteMessages() {
    return [](const std::string& line) {
        if (line.starts_with(localhall::kIncompleteMessage)) ADD_FAILURE() << line;
    };
}
