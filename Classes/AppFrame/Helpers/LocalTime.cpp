/*
 * Converts with localtime_r, which fills the struct it is given instead of one shared by all
 * callers.
 */
#include "Classes/AppFrame/Helpers/LocalTime.h"

#include <fmt/format.h>

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string timeOfDayText(const std::tm& time) {
    return fmt::format("{}:{:02}", time.tm_hour, time.tm_min);
}
