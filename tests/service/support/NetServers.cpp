// The HTTP client's loopback servers, built into this executable too (as the client's benchmark
// does): the launcher requests are tested against the same servers as the client itself.
#include "rt/net/support/ClosedPort.cpp"
#include "rt/net/support/LoopbackServer.cpp"
#include "rt/net/support/RawHttpServer.cpp"
