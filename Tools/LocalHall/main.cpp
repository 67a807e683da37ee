/*
 * Reads the command line, opens the hall and keeps it running until a signal ends it. The client's
 * options go to stdout and log lines to stderr, so that a script can read the one without the
 * other. Once the hall is open, the main thread waits for signals, and returning from that wait
 * destroys the hall.
 */
#include "Tools/LocalHall/LocalHall.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <random>

namespace {

// Parsing writes straight into the given options, so they must outlive it; an option left out
// keeps the value it had.
void declareOptions(CLI::App& app, localhall::HallOptions& options) {
    app.add_option("--seed", options.seed, "Repeats the deals of an earlier run (default: a new one)");
    app.add_option("--pace", options.pace, "Computer players think and arrive, and boots rise, this many times as fast")
        ->check(CLI::Range(0.1, 1000.0));
    app.add_option("--chips", options.startingChips, "What a new user starts with")
        ->check(CLI::Range(localhall::Chips{0}, localhall::Chips{1'000'000'000'000}));
    app.add_option("--offer-update", options.updateOffer, "Every login offers a new edition: optional or forced")
        ->transform(CLI::CheckedTransformer(std::map<std::string, localhall::UpdateOffer>{
            {"optional", localhall::UpdateOffer::Optional}, {"forced", localhall::UpdateOffer::Forced}}));
    app.add_option("--dispatch-port", options.dispatchPort, "Default: a free port");
    app.add_option("--web-port", options.webPort, "Default: a free port");
    app.add_option("--smtp-port", options.mailPort, "Default: a free port");
}

void serveUntilTold(const localhall::HallOptions& options) {
    // Blocked before the hall starts its threads, so that they inherit the mask and only this one hears the signals.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) sigaddset(&signals, signal);
    // sigwait needs these signals blocked: otherwise the default action would end the process
    // before the hall's destructor could run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    localhall::LocalHall hall(options);
    options.log(fmt::format("Open, with --seed {}. A second client joins with a --data-dir of its own and: {}",
                            options.seed, hall.clientOptions()));
    fmt::print("{}\n", hall.clientOptions());
    // Into a pipe stdout is fully buffered, and the wait below would keep the line from its
    // reader.
    std::fflush(stdout);

    // SIGUSR1 cuts the clients off, as a lost network would; any other of the signals ends the hall.
    for (int heard = 0; sigwait(&signals, &heard) == 0 && heard == SIGUSR1;) {
        hall.cutConnections();
        options.log("Every client's connection is cut. Users, tables and hands in play are kept.");
    }
}

} // namespace

int main(int argc, char** argv) try {
    localhall::HallOptions options;
    // Set before parsing, so that --seed replaces it and the log can name the seed in either case.
    options.seed = std::random_device()();
    options.log = [](const std::string& line) { std::fputs(fmt::format("tarrow-hall: {}\n", line).c_str(), stderr); };

    CLI::App app("The hall's servers on loopback, for playing and testing. Prints the client's options on one line, "
                 "and serves until it is interrupted. SIGUSR1 cuts every client's connection and keeps the rest.",
                 "tarrow-hall");
    declareOptions(app, options);
    // Returns from main itself on a bad option, and on --help, before a hall is opened.
    CLI11_PARSE(app, argc, argv);

    serveUntilTold(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarrow-hall: {}\n", error.what());
    return EXIT_FAILURE;
}
