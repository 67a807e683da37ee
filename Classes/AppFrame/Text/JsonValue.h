// Checked reading of JSON that comes from outside. Nothing here throws: a value of the wrong shape reads as 0 or
// empty. A reply is read with readReply into the record that its handler needs, and the record comes back only when
// the text parsed and every read of it found the shape that it asked for, so a handler never holds a value from a
// reply of the wrong shape:
//
//     const std::optional<Grant> grant = readReply(body, [](const JsonValue& reply) {
//         return Grant{reply["status"].asInt(), reply["message"].asString()};
//     });
//     if (!grant) return;
//
// A single value for which 0 or empty is as good as a wrong shape may be read straight from parse().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Json {
class Value;
}

class JsonValue;

// A reader may return an optional of its own, to refuse a reply of the right shape: its refusal is the reply's.
template <class Record>
struct ReadRecord {
    using type = std::optional<Record>;
};
template <class Record>
struct ReadRecord<std::optional<Record>> {
    using type = std::optional<Record>;
};
template <class Read>
using ReplyRecord = typename ReadRecord<std::invoke_result_t<Read, const JsonValue&>>::type;

class JsonValue {
public:
    // Comments are allowed. A text that does not parse gives a null value, which readReply refuses.
    static JsonValue parse(std::string_view text);

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // A missing member is null, and null passes for every shape: no members, no items, 0, the empty text.
    JsonValue operator[](std::string_view key) const;
    std::vector<JsonValue> items() const;

    // From a number that fits (a fraction is cut) or a boolean.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    // From a text, a number or a boolean.
    std::string asString() const;

    // `read` is given the reply's root and reads all that the handler will use; only what it reads counts.
    template <class Read>
    friend ReplyRecord<Read> readReply(std::string_view body, Read read);

private:
    struct Document;

    JsonValue(std::shared_ptr<Document> document, const Json::Value& value);
    // Whether the document parsed and every read so far, through any of its values, found the shape it asked for.
    bool isSound() const;
    bool expect(bool hasShape) const;

    std::shared_ptr<Document> m_pDocument;
    const Json::Value* m_pValue;
};

template <class Read>
ReplyRecord<Read> readReply(std::string_view body, Read read) {
    const JsonValue reply = JsonValue::parse(body);
    auto record = read(reply);
    if (!reply.isSound()) return std::nullopt;
    return record;
}
