#pragma once

namespace net_testing {

// A 127.0.0.1 port that nothing listens on (it was free a moment ago), for refused connections.
int closedPort();

}  // namespace net_testing
