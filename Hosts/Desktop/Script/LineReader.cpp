#include "Hosts/Desktop/Script/LineReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace desktop {

std::unique_ptr<LineReader> LineReader::open(const std::string& path) {
    if (std::error_code error; std::filesystem::is_directory(path, error)) return nullptr;
    const int file = path == "-" ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return std::unique_ptr<LineReader>(file < 0 ? nullptr : new LineReader(file));
}

LineReader::~LineReader() {
    close(m_file);
}

std::optional<std::string> LineReader::next() {
    while (m_buffer.find('\n') == std::string::npos) {
        if (!readMore()) return std::nullopt;
    }
    std::string line = m_buffer.substr(0, m_buffer.find('\n'));
    m_buffer.erase(0, line.size() + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

bool LineReader::readMore() {
    pollfd waiting{.fd = m_file, .events = POLLIN};
    if (m_closed || poll(&waiting, 1, 0) <= 0) return false;

    std::array<char, 4096> bytes{};
    const ssize_t count = read(m_file, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (count > 0) {
        m_buffer.append(bytes.data(), static_cast<std::size_t>(count));
    } else {
        m_closed = true;
        if (!m_buffer.empty()) m_buffer += '\n';
    }
    return true;
}

} // namespace desktop
