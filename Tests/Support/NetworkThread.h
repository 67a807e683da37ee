// Waits for the client's network thread, from the test's thread.
#pragma once

// Returns once the network thread has handled every post made before the call, and whatever its sockets had to report
// by then: a connection that came up or ended, bytes that had arrived.
void awaitNetworkThread();
