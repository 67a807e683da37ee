// The date and the time of day in the device's time zone.
#pragma once

#include "Platform/Engine/Core/Clock.h"

#include <ctime>
#include <string>

std::tm localTime(std::time_t time = engine::Clock::unixTime());

// "9:05": only the minutes are padded.
std::string timeOfDayText(const std::tm& time);
