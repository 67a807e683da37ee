// JSON without blanks or line breaks.
#pragma once

#include <json/writer.h>

#include <string>

namespace desktop {

inline std::string toJsonLine(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["precision"] = 2;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, value);
}

} // namespace desktop
