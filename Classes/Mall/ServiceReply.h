// Reading the JSON reply of a payment or product service into the record that its handler needs. The record comes
// back only when the reply parsed and every read found the shape that it asked for, so a handler never holds a value
// from a reply of the wrong shape, and never has to remember to ask afterwards.
//
//     const std::optional<Grant> grant = readReply(body, [](const JsonValue& reply) {
//         return Grant{reply["status"].asInt(), reply["message"].asString()};
//     });
//     if (!grant) return;
#pragma once

#include "Classes/AppFrame/Text/JsonValue.h"

#include <optional>
#include <string_view>
#include <type_traits>

// `read` is given the reply's root and reads all that the handler will use; only what it reads counts.
template <class Read>
auto readReply(std::string_view body, Read read) -> std::optional<std::invoke_result_t<Read, const JsonValue&>> {
    const JsonValue reply = JsonValue::parse(body);
    auto record = read(reply);
    if (!reply.isSound()) return std::nullopt;
    return record;
}
