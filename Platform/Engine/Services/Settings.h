// The settings store: typed values by key, kept in one file of the writable folder. Safe from any thread.
// Every change is saved at once; without a writable folder the values live in memory only.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr char kFileName[] = "settings.json";

    // Reads the file on first use, so the writable folder must be set by then. What saves that died left is cleared.
    static Settings& shared();

    // A key that is absent, or holds another type, gives the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    // Tries again to save changes that could not be saved. True when the file holds them all. Values that would make
    // the file longer than a start reads are not saved: the file keeps what it held.
    bool flush();
    // Forgets what is in memory and reads the file of the present writable folder, as a new start does.
    void reload();

private:
    Settings() { reload(); }

    template <typename T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    bool saveChanges();

    mutable std::mutex m_mutex;
    std::string m_path;
    Values m_values;
    bool m_hasUnsavedChanges = false;
};

} // namespace engine
