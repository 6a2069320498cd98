#pragma once

#include "com/proto/GameServerRes.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace host::launcher {

// One game server the embedded launcher service lists.
struct ServerRow {
    std::string_view serverId;
    std::string_view name;
    std::string_view addr;
    std::int32_t port;
    std::int32_t areaId;
};

// The embedded service's small table of game servers, and the server-list reply built from it.
class ServerTable {
public:
    static std::span<const ServerRow> rows();
    // ret 0, one `servers` entry per row in table order, and the areas and server infos they name.
    static com::proto::GameServerRes reply();
};

}  // namespace host::launcher
