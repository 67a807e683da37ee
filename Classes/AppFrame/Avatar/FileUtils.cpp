#include "Classes/AppFrame/Avatar/FileUtils.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <string_view>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// The last letter of the closing chunk's type, and that chunk's checksum.
constexpr std::string_view kPngEnding = "D\xAE\x42\x60\x82";

} // namespace

bool FileUtils::IsCompletedImage(const std::string& path) {
    // A cached picture is a web reply written whole: a longer file was never one, and reads as empty.
    const std::string content = engine::Files::shared().read(path, engine::HttpClient::kLargestBody).value_or("");
    if (!content.starts_with(kPngSignature)) return false;

    const std::size_t ending = content.rfind(kPngEnding);
    return ending != std::string::npos && ending + kPngEnding.size() > content.size() / 2;
}
