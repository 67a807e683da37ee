// Opens web pages in the user's browser.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// An http or https address with a host, and without blanks or control characters.
bool isWebAddress(std::string_view address);

// Addresses come from servers, so nothing but a web address is passed on, and never through a shell.
void openInBrowser(const std::string& address);

} // namespace desktop
