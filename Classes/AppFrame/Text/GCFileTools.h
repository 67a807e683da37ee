// Reads a whole file and hands out its non-empty lines.
#pragma once

#include <cstddef>
#include <string>

class GCFileTools {
public:
    GCFileTools() = default;
    GCFileTools(const std::string& path, bool external);

    // Finds the file as the engine finds an asset; false when it is missing or empty.
    bool OpenFile(const std::string& path);
    // Takes the path as the system does; false only when the file cannot be opened.
    bool OpenFileExternal(const std::string& path);
    // The same for a file at an absolute path that holds no more than `mostBytes`, read through `engine::Files`. A
    // longer one is read no further and yields no line.
    bool OpenFileExternal(const std::string& path, std::size_t mostBytes);
    bool IsFileOpen() const { return !m_strContent.empty(); }

    // False at the end of the file. A byte-order mark before the first line is dropped.
    bool GetLine(std::string& line);

private:
    void startReading(std::string content);
    std::string takeRawLine();

    std::string m_strContent;
    std::size_t m_uPosition = 0;
    bool m_bFirstLineDone = false;
};
