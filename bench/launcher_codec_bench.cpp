// Decoding and encoding a realistic server-list reply: our generated classes against
// libprotobuf's (fresh and reused message) and a protozero scan of the same bytes.
#include "com/proto/GameServerRes.h"

#include <benchmark/benchmark.h>
#include <oracle/launcher.pb.h>
#include <protozero/pbf_reader.hpp>

#include <string>
#include <vector>

namespace {

using com::proto::GameServerRes;

// 400 servers, 40 version entries, 60 areas and names, the switches and a few lists.
const std::vector<std::uint8_t>& replyBytes() {
    // The lambda runs once, on the first call, and every benchmark here then works on the same
    // bytes. Each one calls this before its timed loop, so building the reply is not measured.
    static const std::vector<std::uint8_t> bytes = [] {
        GameServerRes res;
        res.setRet(0);
        for (int i = 0; i < 400; ++i) {
            com::proto::GamerServerPB server;
            server.setOperation("add");
            // Ids run from S1000 to S1399, so each has the same length.
            server.setServerId("S" + std::to_string(1000 + i));
            server.setName("Server " + std::to_string(i) + " - Champions");
            server.setAddr("game" + std::to_string(i % 50) + ".launcher.example.com");
            server.setPort(8000 + i % 100);
            server.setProperty(i % 4);
            server.setDesc(i % 7 == 0 ? "new" : "");
            // Ten servers share an area: 0 to 9 are in area 0, 390 to 399 in area 39. Areas 40 to
            // 59 of the list below have no server.
            server.setAreaId(i / 10);
            res.servers.push_back(std::move(server));
        }
        for (int i = 0; i < 40; ++i) {
            com::proto::VersionInfoPB version;
            version.setOperation("patch");
            version.setMinVersion(100000 + i);
            version.setMaxVersion(100100 + i);
            version.setAddr("https://cdn.example.com/patch/" + std::to_string(i));
            version.setTargetMd5("0123456789abcdef0123456789abcdef");
            version.setHotVersion(i);
            version.setChangeInfo("Fixes and balance changes for season " + std::to_string(i));
            res.version.push_back(std::move(version));
        }
        for (int i = 0; i < 60; ++i) {
            com::proto::AreaInfoPB area;
            area.setAreaId(i);
            area.setName("Area " + std::to_string(i));
            res.areaInfos.push_back(std::move(area));
            com::proto::ServerInfoPB info;
            // S1000 to S1059, the ids of the first 60 servers again.
            info.setServerId("S" + std::to_string(1000 + i));
            info.setName("Name " + std::to_string(i));
            res.serverInfos.push_back(std::move(info));
        }
        com::proto::CopyRightPB rights;
        rights.setOpen(1);
        rights.setPayOpen(1);
        rights.moduleInfos = {"shop", "mail", "chat", "league"};
        res.setCopyRight(rights);
        for (int i = 0; i < 8; ++i) {
            res.loadPicture.push_back(i);
            res.payType.push_back(i * 3);
        }
        res.setCustomerIp("cs.example.com");
        std::vector<std::uint8_t> out;
        res.writeTo(out);
        return out;
    }();
    return bytes;
}

// Call it after the timed loop, when the iteration count is final. The encoders use the same size,
// as they write back a message decoded from these bytes.
void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(replyBytes().size()));
}

void BM_DecodeOurs(benchmark::State& state) {
    const auto& bytes = replyBytes();
    for (auto _ : state) {
        // Constructed and destroyed on each pass, so allocating and freeing count in the time; the
        // like-for-like rival is the fresh libprotobuf message, not the reused one.
        GameServerRes res;
        res.mergeFrom(bytes);
        benchmark::DoNotOptimize(res);
    }
    setBytes(state);
}
BENCHMARK(BM_DecodeOurs);

void BM_DecodeLibprotobufFresh(benchmark::State& state) {
    const auto& bytes = replyBytes();
    for (auto _ : state) {
        oracle::launcher::GameServerRes res;
        res.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(res);
    }
    setBytes(state);
}
BENCHMARK(BM_DecodeLibprotobufFresh);

void BM_DecodeLibprotobufReused(benchmark::State& state) {
    const auto& bytes = replyBytes();
    // Lives across passes: ParseFromArray clears it first, and a cleared message keeps storage
    // that the next parse can fill again, so later passes allocate far less.
    oracle::launcher::GameServerRes res;
    for (auto _ : state) {
        res.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(res);
    }
    setBytes(state);
}
BENCHMARK(BM_DecodeLibprotobufReused);

// A scan that touches every value without building anything: the floor for a decoder.
std::uint64_t scan(protozero::pbf_reader message, bool top) {
    std::uint64_t sum = 0;
    // protozero needs each field read or skipped before the next call of next(), so each case
    // below must consume its value exactly once.
    while (message.next()) {
        switch (message.wire_type()) {
        case protozero::pbf_wire_type::varint: sum += message.get_uint64(); break;
        case protozero::pbf_wire_type::length_delimited: {
            // The view points into the caller's buffer; nothing is copied.
            const protozero::data_view view = message.get_view();
            // The reply's lists of messages; the entries below them hold only values.
            const bool nested = top && (message.tag() == 2 || message.tag() == 3 || message.tag() == 9 || message.tag() == 18);
            // An entry is scanned with top false, because the same field numbers inside it belong
            // to its own values and must not be opened as messages. Other fields add only their
            // length: the 14 bytes of "cs.example.com" add 14.
            sum += nested ? scan(protozero::pbf_reader(view), false) : view.size();
            break;
        }
        default: message.skip();
        }
    }
    return sum;
}

void BM_DecodeProtozeroScan(benchmark::State& state) {
    const auto& bytes = replyBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scan(protozero::pbf_reader(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true));
    }
    setBytes(state);
}
BENCHMARK(BM_DecodeProtozeroScan);

void BM_EncodeOurs(benchmark::State& state) {
    GameServerRes res;
    // Decoded once, outside the loop, so that only the encoding is timed.
    res.mergeFrom(replyBytes());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // clear() keeps the capacity, so after the first pass the buffer already has room for the
        // whole reply.
        out.clear();
        res.writeTo(out);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
}
BENCHMARK(BM_EncodeOurs);

void BM_EncodeLibprotobuf(benchmark::State& state) {
    oracle::launcher::GameServerRes res;
    res.ParseFromArray(replyBytes().data(), static_cast<int>(replyBytes().size()));
    std::string out;
    for (auto _ : state) {
        // SerializeToString replaces the contents anyway; the string stays outside the loop so
        // that its storage can be reused, as in BM_EncodeOurs.
        out.clear();
        res.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
}
BENCHMARK(BM_EncodeLibprotobuf);

}  // namespace

BENCHMARK_MAIN();
