// Lets a test's clock stand still while sockets, web requests and servers are at work.
#pragma once

// Returns once every other thread of the process sleeps. Loopback delivers at once, so by then all that was sent has
// been received and answered, however slow the machine. Gives up after some seconds on a thread that never rests.
void waitForOtherThreads();
