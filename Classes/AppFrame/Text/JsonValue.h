// Checked reading of JSON that comes from outside. Nothing here throws: a value of the wrong shape reads as 0 or
// empty and spoils the whole document, so read what you need first and ask isSound() once before using any of it.
//
//     const JsonValue reply = JsonValue::parse(body);
//     const int result = reply["result"].asInt();
//     for (const JsonValue& row : reply["data"].items()) names.push_back(row["nickname"].asString());
//     if (!reply.isSound()) return;
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

class JsonValue {
public:
    // Comments are allowed. A text that does not parse gives a null value that is not sound.
    static JsonValue parse(std::string_view text);

    // Whether the document parsed and every read so far, through any of its values, found the shape it asked for.
    bool isSound() const;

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

private:
    struct Document;

    JsonValue(std::shared_ptr<Document> document, const Json::Value& value);
    bool expect(bool hasShape) const;

    std::shared_ptr<Document> m_pDocument;
    const Json::Value* m_pValue;
};
