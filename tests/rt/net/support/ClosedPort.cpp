/*
 * Finds a free port by binding a socket to port 0, where the system picks the number, and closing
 * it without ever listening.
 */
#include "rt/net/support/ClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace net_testing {

int closedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // Closed before the check below, so the throwing path leaves no descriptor open.
    if (probe >= 0) ::close(probe);
    if (!bound) throw std::runtime_error("no loopback port could be found");
    return ntohs(address.sin_port);
}

}  // namespace net_testing
