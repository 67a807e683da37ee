// Reads a script line by line without ever blocking, so that frames go on while its writer thinks.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace desktop {

class LineReader {
public:
    // "-" is standard input. Nothing when the file cannot be read.
    static std::unique_ptr<LineReader> open(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its end; nothing while no whole line has come.
    std::optional<std::string> next();
    bool isAtEnd() const { return m_closed && m_buffer.empty(); }
    // Becomes readable when there is more.
    int descriptor() const { return m_file; }

private:
    explicit LineReader(int file) : m_file(file) {}

    bool readMore();

    int m_file;
    std::string m_buffer;
    bool m_closed = false;
};

} // namespace desktop
