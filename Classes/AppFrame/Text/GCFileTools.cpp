#include "Classes/AppFrame/Text/GCFileTools.h"

#include "Platform/Engine/Services/Files.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

GCFileTools::GCFileTools(const std::string& path, bool external) {
    if (external) {
        OpenFileExternal(path);
    } else {
        OpenFile(path);
    }
}

bool GCFileTools::OpenFile(const std::string& path) {
    startReading(engine::Files::shared().read(path).value_or(""));
    return IsFileOpen();
}

bool GCFileTools::OpenFileExternal(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return false;

    std::ostringstream content;
    content << file.rdbuf();
    startReading(content.str());
    return true;
}

bool GCFileTools::OpenFileExternal(const std::string& path, std::size_t mostBytes) {
    std::optional<std::string> content = engine::Files::shared().read(path, mostBytes);
    if (!content) return false;
    startReading(std::move(*content));
    return true;
}

bool GCFileTools::GetLine(std::string& line) {
    while (m_uPosition < m_strContent.size()) {
        line = takeRawLine();
        if (line.empty()) continue;

        if (!m_bFirstLineDone && line.size() > kByteOrderMark.size() && line.starts_with(kByteOrderMark)) {
            line.erase(0, kByteOrderMark.size());
        }
        m_bFirstLineDone = true;
        return true;
    }
    return false;
}

void GCFileTools::startReading(std::string content) {
    m_strContent = std::move(content);
    m_uPosition = 0;
    m_bFirstLineDone = false;
}

std::string GCFileTools::takeRawLine() {
    const std::size_t end = std::min(m_strContent.find_first_of("\r\n", m_uPosition), m_strContent.size());
    const std::string line = m_strContent.substr(m_uPosition, end - m_uPosition);
    m_uPosition = end + 1;
    return line.substr(0, line.find('\0'));
}
