/*
 * Holds typed values in a map under one mutex and mirrors them in a JSON file. The setters all go
 * through set(), which writes the whole map again when a value has changed; a save that fails
 * leaves a flag up, so that a later change or flush() tries again. reload() fills the map from the
 * file and also runs in the constructor. Helpers turn JSON into typed values and back.
 */
#include "Platform/Engine/Services/Settings.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Log.h"

#include <json/json.h>

#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Settings take a few kilobytes, so a file a thousand times longer is damaged.
constexpr std::size_t kMostFileBytes = std::size_t{4} * 1024 * 1024;

// Gives nothing unless the text is one object with nothing else after it. An empty text fails as
// well, which is how a file over the size limit comes to count as damaged.
std::optional<Json::Value> parseObject(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["allowSpecialFloats"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject()) return root;
    } catch (const Json::Exception&) {
        // Thrown for nesting beyond the reader's limit, which is damage like any other.
    }
    return std::nullopt;
}

std::optional<Settings::Value> valueOf(const Json::Value& json) {
    if (json.isBool()) return json.asBool();
    if (json.isString()) return json.asString();
    // JsonCpp's isInt() also accepts a real with a whole value, so the type is checked first: 3
    // becomes an int and 3.0 stays a double. 3000000000 does not fit an int and becomes a double.
    if (json.type() != Json::realValue && json.isInt()) return json.asInt();
    if (json.isNumeric()) return json.asDouble();
    return std::nullopt;
}

std::string textOf(const Settings::Values& values) {
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : values) {
        root[key] = std::visit([](const auto& typed) { return Json::Value(typed); }, value);
    }

    Json::StreamWriterBuilder builder;
    // Leaves the bytes of a text alone, valid UTF-8 or not.
    builder["emitUTF8"] = true;
    // Writes NaN and the infinities in the form that parseObject() is set to accept.
    builder["useSpecialFloats"] = true;
    return Json::writeString(builder, root) + '\n';
}

} // namespace

Settings& Settings::shared() {
    static auto& instance = *new Settings;
    return instance;
}

template <typename T>
T Settings::get(std::string_view key, T fallback) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    // The type must match exactly: a key that holds the int 3 gives getDouble() its fallback.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

void Settings::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Settings::set(std::string_view key, Value value) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    // The type counts too: true and 1 differ. An equal value returns here, so it does not retry an
    // earlier failed save either.
    if (found != m_values.end() && found->second == value) return;

    m_values.insert_or_assign(std::string(key), std::move(value));
    m_hasUnsavedChanges = true;
    saveChanges();
}

bool Settings::flush() {
    const std::lock_guard lock(m_mutex);
    return saveChanges();
}

// The caller holds the mutex, which is not recursive. Without a path the result is true only while
// there are no unsaved changes.
bool Settings::saveChanges() {
    if (!m_hasUnsavedChanges || m_path.empty()) return !m_hasUnsavedChanges;
    const std::string text = textOf(m_values);
    // A file that the next start would refuse loses every value, so a save that long fails and leaves the file as it
    // is, as a failed write does.
    if (text.size() > kMostFileBytes) {
        log("The settings are not saved: {} bytes are more than a start reads", text.size());
        return false;
    }
    m_hasUnsavedChanges = !Files::write(m_path, text);
    return !m_hasUnsavedChanges;
}

void Settings::reload() {
    const std::lock_guard lock(m_mutex);
    const std::string& folder = Files::shared().writablePath();
    m_path = folder.empty() ? "" : folder + kFileName;
    m_values.clear();
    m_hasUnsavedChanges = false;
    if (!m_path.empty()) Files::removeDeadTemporaries(m_path);

    const std::optional<std::string> text = Files::shared().read(m_path, kMostFileBytes);
    if (!text) return;
    const std::optional<Json::Value> root = parseObject(*text);
    // The damaged file stays as it is until the next saved change, which replaces it with the
    // values set since.
    if (!root) return log("The settings file {} is damaged; the defaults apply", m_path);

    for (const std::string& key : root->getMemberNames()) {
        if (std::optional<Value> value = valueOf((*root)[key])) m_values.emplace(key, std::move(*value));
    }
}

} // namespace engine
