// The platform's own alert: a title, a message and an OK button, above every scene. It takes every touch until OK or
// the back key is pressed, and needs no pictures.
#pragma once

#include <string_view>

namespace engine {

void showMessageBox(std::string_view title, std::string_view message);

} // namespace engine
