// Tells a whole PNG file from one that was cut short.
#pragma once

#include <string>

class FileUtils {
public:
    // Stray bytes after the closing chunk are tolerated, as long as that chunk ends in the file's second half.
    static bool IsCompletedImage(const std::string& path);
};
