#include "launcher/ServerTable.h"

#include <array>
#include <string>

namespace host::launcher {

namespace {

// serverId  name            addr          port   areaId
constexpr std::array kRows = {
    ServerRow{"S01", "Touchline 1", "127.0.0.1", 9101, 1},
    ServerRow{"S02", "Touchline 2", "127.0.0.1", 9102, 1},
    ServerRow{"S03", "Derby Day",   "127.0.0.1", 9103, 2},
};

// areaId  name
constexpr std::array<std::pair<std::int32_t, std::string_view>, 2> kAreas = {{
    {1, "League"},
    {2, "Cup"},
}};

}  // namespace

std::span<const ServerRow> ServerTable::rows() { return kRows; }

com::proto::GameServerRes ServerTable::reply() {
    com::proto::GameServerRes res;
    res.setRet(0);
    for (const ServerRow& row : kRows) {
        com::proto::GamerServerPB server;
        server.setServerId(std::string(row.serverId));
        server.setName(std::string(row.name));
        server.setAddr(std::string(row.addr));
        server.setPort(row.port);
        server.setAreaId(row.areaId);
        res.servers.push_back(std::move(server));

        com::proto::ServerInfoPB info;
        info.setServerId(std::string(row.serverId));
        info.setName(std::string(row.name));
        res.serverInfos.push_back(std::move(info));
    }
    for (const auto& [areaId, name] : kAreas) {
        com::proto::AreaInfoPB area;
        area.setAreaId(areaId);
        area.setName(std::string(name));
        res.areaInfos.push_back(std::move(area));
    }
    return res;
}

}  // namespace host::launcher
