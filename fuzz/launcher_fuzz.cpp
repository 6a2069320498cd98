// mergeFrom of GameServerRes on arbitrary bytes: it either raises a DecodeError or gives a
// message whose encoding reads back to the same message and the same bytes; libprotobuf,
// reading that canonical encoding, must give the same bytes back too.
#include "com/proto/GameServerRes.h"
#include "rt/pb/DecodeError.h"

#include <oracle/launcher.pb.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    com::proto::GameServerRes first;
    try {
        first.mergeFrom(std::span<const std::uint8_t>(data, size));
    } catch (const rt::pb::DecodeError&) {
        return 0;
    }
    std::vector<std::uint8_t> once;
    first.writeTo(once);
    com::proto::GameServerRes second;
    second.mergeFrom(once);
    if (!(second == first)) std::abort();
    std::vector<std::uint8_t> twice;
    second.writeTo(twice);
    if (twice != once) std::abort();

    // libprotobuf refuses some retained tags we keep (field number 0, numbers past its range);
    // where it accepts the bytes, both must agree on them.
    oracle::launcher::GameServerRes reference;
    if (reference.ParseFromArray(once.data(), static_cast<int>(once.size()))) {
        const std::string back = reference.SerializeAsString();
        if (back != std::string(once.begin(), once.end())) std::abort();
    }
    return 0;
}
