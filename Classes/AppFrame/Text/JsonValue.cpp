#include "Classes/AppFrame/Text/JsonValue.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>

struct JsonValue::Document {
    Json::Value root;
    bool sound = false;
};

namespace {

// The parser throws when it meets very deep nesting, so such a text never reaches it.
constexpr int kMaxNesting = 100;

constexpr double kInt64Limit = 0x1p63;

std::size_t quotedLength(std::string_view text) {
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
}

// How much of the text to pass over at once: a whole string or comment, whose brackets do not count, or one byte.
std::size_t stepLength(std::string_view text) {
    if (text.starts_with('"')) return quotedLength(text);
    if (text.starts_with("//")) return text.find_first_of("\r\n");
    if (text.starts_with("/*")) return std::min(text.find("*/", 2), text.size()) + 2;
    return 1;
}

bool nestsTooDeeply(std::string_view text) {
    for (int depth = 0; !text.empty(); text.remove_prefix(std::min(stepLength(text), text.size()))) {
        if (text.starts_with('[') || text.starts_with('{')) ++depth;
        if (text.starts_with(']') || text.starts_with('}')) depth = std::max(depth - 1, 0);
        if (depth > kMaxNesting) return true;
    }
    return false;
}

} // namespace

JsonValue::JsonValue(std::shared_ptr<Document> document, const Json::Value& value)
    : m_pDocument(std::move(document)), m_pValue(&value) {}

JsonValue JsonValue::parse(std::string_view text) {
    const auto document = std::make_shared<Document>();
    constexpr bool keepComments = false;
    document->sound = !nestsTooDeeply(text) && Json::Reader().parse(std::string(text), document->root, keepComments);
    return {document, document->sound ? document->root : Json::Value::nullSingleton()};
}

bool JsonValue::isSound() const {
    return m_pDocument->sound;
}

bool JsonValue::isNull() const {
    return m_pValue->isNull();
}

bool JsonValue::isNumber() const {
    return m_pValue->isNumeric();
}

bool JsonValue::isString() const {
    return m_pValue->isString();
}

bool JsonValue::isArray() const {
    return m_pValue->isArray();
}

bool JsonValue::isObject() const {
    return m_pValue->isObject();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const Json::Value* member = expect(isObject()) ? m_pValue->find(key.data(), key.data() + key.size()) : nullptr;
    return {m_pDocument, member ? *member : Json::Value::nullSingleton()};
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> items;
    if (!expect(isArray())) return items;
    for (const Json::Value& item : *m_pValue) items.push_back({m_pDocument, item});
    return items;
}

int JsonValue::asInt() const {
    return expect(m_pValue->isConvertibleTo(Json::intValue)) ? m_pValue->asInt() : 0;
}

std::int64_t JsonValue::asInt64() const {
    const bool fits = m_pValue->isInt64() || (isNumber() && std::abs(m_pValue->asDouble()) < kInt64Limit);
    return expect(fits || m_pValue->isBool()) ? m_pValue->asInt64() : 0;
}

double JsonValue::asDouble() const {
    return expect(isNumber() || m_pValue->isBool()) ? m_pValue->asDouble() : 0;
}

std::string JsonValue::asString() const {
    return expect(!isArray() && !isObject()) ? m_pValue->asString() : std::string();
}

bool JsonValue::expect(bool hasShape) const {
    if (!hasShape && !isNull()) m_pDocument->sound = false;
    return hasShape;
}
