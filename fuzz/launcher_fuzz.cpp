// mergeFrom of GameServerRes on arbitrary bytes: it either raises a DecodeError or gives a
// message whose encoding reads back to the same message and the same bytes; libprotobuf,
// reading that canonical encoding, must give the same bytes back too. What the message holds
// stays within a small multiple of the input, and a copy changed does not change the original.
#include "com/proto/GameServerRes.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/MessageSchema.h"
#include "rt/pb/Reader.h"
#include "rt/pb/WireType.h"

#include <google/protobuf/stubs/logging.h>
#include <oracle/launcher.pb.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

// libprotobuf reads tags as 32 bits and field numbers from 1 to 2^29 - 1; we keep any tag.
// True when every retained tag of this canonical encoding lies where both agree.
bool tagsBothKeep(const rt::pb::MessageSchema& schema, rt::pb::Reader& in, const std::uint8_t* limit) {
    std::string ignored;
    while (in.position() < limit) {
        const std::uint64_t tag = in.readVarint();
        const auto* field = schema.byNumber(rt::pb::fieldNumberOf(tag));
        if (field == nullptr) {
            const std::uint64_t number = rt::pb::fieldNumberOf(tag);
            if (number == 0 || number >= (std::uint64_t{1} << 29)) return false;
            in.retain(tag, ignored);
        } else if (field->kind == rt::pb::FieldKind::Message) {
            const std::uint8_t* end = in.beginBlock();
            if (!tagsBothKeep(*field->messageType, in, end)) return false;
        } else {
            in.retain(tag, ignored);
        }
    }
    return true;
}

}  // namespace

// Texts are bytes to us; libprotobuf's warnings about ill-formed UTF-8 would drown the output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    com::proto::GameServerRes first;
    try {
        first.mergeFrom(std::span<const std::uint8_t>(data, size));
    } catch (const rt::pb::DecodeError&) {
        return 0;
    }
    // A list element costs at most 24 bytes (48 while its vector has grown) for 2 bytes of input;
    // a text in a list 32 (64).
    if (first.spaceUsed() > 32 * size + 4096) std::abort();
    std::vector<std::uint8_t> once;
    first.writeTo(once);
    com::proto::GameServerRes changed = first;
    changed.setControlLog("changed");
    if (!changed.servers.empty()) changed.servers.front().setName("changed");
    std::vector<std::uint8_t> after;
    first.writeTo(after);
    if (after != once) std::abort();
    com::proto::GameServerRes second;
    second.mergeFrom(once);
    if (!(second == first)) std::abort();
    std::vector<std::uint8_t> twice;
    second.writeTo(twice);
    if (twice != once) std::abort();

    rt::pb::Reader scan(once);
    if (!tagsBothKeep(com::proto::GameServerRes::kSchema, scan, scan.end())) return 0;
    oracle::launcher::GameServerRes reference;
    if (!reference.ParseFromArray(once.data(), static_cast<int>(once.size()))) std::abort();
    if (reference.SerializeAsString() != std::string(once.begin(), once.end())) std::abort();
    return 0;
}
