#include "Hosts/Desktop/Activity/Browser.h"

#include "Platform/Engine/Services/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace desktop {

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
    }
    return false;
}

void openInBrowser(const std::string& address) {
    if (!isWebAddress(address)) {
        engine::log("Not opened: the page has no http or https address");
        return;
    }

    // Standard input and output belong to the script.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);

    if (error != 0) {
        engine::log("Cannot open {}: {}: {}", address, program, std::strerror(error));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace desktop
