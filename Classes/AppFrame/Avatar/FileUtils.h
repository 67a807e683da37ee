// Tells a whole PNG file from one that was cut short.
#pragma once

#include <string>

class FileUtils {
public:
    // Stray bytes after the closing chunk are tolerated, as long as that chunk ends in the file's second half. A file
    // longer than any web reply is not complete, and is not read through.
    static bool IsCompletedImage(const std::string& path);
};
