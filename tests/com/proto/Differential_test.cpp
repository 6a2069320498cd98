// Our launcher classes against libprotobuf's, generated from the same launcher.proto.
#include "com/proto/GameServerRes.h"
#include "com/proto/LauncherMessages.h"
#include "rt/pb/MessageSchema.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>
#include <oracle/launcher.pb.h>

#include <random>
#include <string>

namespace {

namespace theirs = oracle::launcher;
using com::proto::GameServerRes;
using testing_hex::bytes;

// Field by field: presence, value, lists in order.
#define SAME_INT(o, t, acc, Acc, wire)               \
    EXPECT_EQ((o).has##Acc(), (t).has_##wire()) << #acc; \
    EXPECT_EQ((o).acc(), (t).wire()) << #acc
// Presence is compared first, and the text only when ours has one, because the accessor's result
// is dereferenced; a text present on one side alone is already reported by the first check.
// SAME_INT has no such guard, so it also holds both classes to the same value for an absent
// integer. The closing static_assert(true) takes the semicolon written after the macro. Both
// macros expand to several statements, so they need braces under an if.
#define SAME_TEXT(o, t, acc, Acc, wire)               \
    EXPECT_EQ((o).has##Acc(), (t).has_##wire()) << #acc; \
    if ((o).has##Acc()) {                                \
        EXPECT_EQ(*(o).acc(), (t).wire()) << #acc;      \
    }                                                   \
    static_assert(true)

// Each field is named twice because our accessors are camel case while libprotobuf keeps the
// proto's names, as in serverId and server_id. None of the same() overloads looks at retained
// undefined fields.
void same(const com::proto::GamerServerPB& o, const theirs::GamerServerPB& t) {
    SAME_TEXT(o, t, operation, Operation, operation);
    SAME_TEXT(o, t, serverId, ServerId, server_id);
    SAME_TEXT(o, t, name, Name, name);
    SAME_TEXT(o, t, addr, Addr, addr);
    SAME_INT(o, t, port, Port, port);
    SAME_INT(o, t, property, Property, property);
    SAME_TEXT(o, t, desc, Desc, desc);
    SAME_TEXT(o, t, imgServer, ImgServer, img_server);
    SAME_INT(o, t, areaId, AreaId, area_id);
}

void same(const com::proto::VersionInfoPB& o, const theirs::VersionInfoPB& t) {
    SAME_TEXT(o, t, operation, Operation, operation);
    SAME_TEXT(o, t, context, Context, context);
    SAME_INT(o, t, minVersion, MinVersion, min_version);
    SAME_INT(o, t, maxVersion, MaxVersion, max_version);
    SAME_TEXT(o, t, addr, Addr, addr);
    SAME_TEXT(o, t, targetMd5, TargetMd5, target_md5);
    SAME_INT(o, t, hotVersion, HotVersion, hot_version);
    SAME_TEXT(o, t, patchUrl, PatchUrl, patch_url);
    SAME_TEXT(o, t, changeInfo, ChangeInfo, change_info);
}

void same(const com::proto::AreaInfoPB& o, const theirs::AreaInfoPB& t) {
    SAME_INT(o, t, areaId, AreaId, area_id);
    SAME_TEXT(o, t, name, Name, name);
}

void same(const com::proto::ShareLinkPB& o, const theirs::ShareLinkPB& t) {
    SAME_TEXT(o, t, shareChannel, ShareChannel, share_channel);
    SAME_INT(o, t, control, Control, control);
}

void same(const com::proto::ServerInfoPB& o, const theirs::ServerInfoPB& t) {
    SAME_TEXT(o, t, serverId, ServerId, server_id);
    SAME_TEXT(o, t, name, Name, name);
}

// The call to same() depends on the element types, and argument-dependent lookup does not search
// this unnamed namespace. The element overloads are therefore found only when declared above this
// template; one added below it would not be seen.
template <typename Ours, typename Theirs>
void sameList(const std::vector<Ours>& o, const google::protobuf::RepeatedPtrField<Theirs>& t) {
    // A failed ASSERT returns from this function only, which is enough to keep the loop from
    // indexing past the end of the other list.
    ASSERT_EQ(o.size(), static_cast<std::size_t>(t.size()));
    for (std::size_t i = 0; i < o.size(); ++i) same(o[i], t[static_cast<int>(i)]);
}

// Presence of a nested message is asserted rather than expected, so a mismatch there ends the
// comparison of this reply, while a scalar mismatch lets it go on. The caller keeps running in
// both cases and has to ask for failures itself.
void same(const GameServerRes& o, const theirs::GameServerRes& t) {
    SAME_INT(o, t, ret, Ret, ret);
    sameList(o.servers, t.servers());
    sameList(o.version, t.version());
    ASSERT_EQ(o.hasImgServer(), t.has_img_server());
    if (o.hasImgServer()) same(*o.imgServer(), t.img_server());
    SAME_TEXT(o, t, controlLog, ControlLog, control_log);
    SAME_INT(o, t, open, Open, open);
    sameList(o.imgServers, t.img_servers());
    ASSERT_EQ(o.hasCopyRight(), t.has_copy_right());
    if (o.hasCopyRight()) {
        const auto& oc = *o.copyRight();
        const auto& tc = t.copy_right();
        SAME_INT(oc, tc, open, Open, open);
        SAME_INT(oc, tc, payOpen, PayOpen, pay_open);
        SAME_INT(oc, tc, shareOpen, ShareOpen, share_open);
        SAME_INT(oc, tc, fifproOpen, FifproOpen, fifpro_open);
        // Copying libprotobuf's repeated field into a vector lets one comparison cover count,
        // order and content.
        EXPECT_EQ(oc.moduleInfos, std::vector<std::string>(tc.module_infos().begin(), tc.module_infos().end()));
        SAME_INT(oc, tc, codeSwitch, CodeSwitch, code_switch);
    }
    sameList(o.areaInfos, t.area_infos());
    SAME_INT(o, t, style, Style, style);
    sameList(o.share, t.share());
    EXPECT_EQ(o.loadPicture, std::vector<std::int32_t>(t.load_picture().begin(), t.load_picture().end()));
    SAME_INT(o, t, guideOpen, GuideOpen, guide_open);
    ASSERT_EQ(o.hasAccountController(), t.has_account_controller());
    if (o.hasAccountController()) {
        SAME_INT(*o.accountController(), t.account_controller(), version, Version, version);
        SAME_INT(*o.accountController(), t.account_controller(), show, Show, show);
        SAME_TEXT(*o.accountController(), t.account_controller(), notification, Notification, notification);
    }
    SAME_INT(o, t, areaRecommend, AreaRecommend, area_recommend);
    EXPECT_EQ(o.payType, std::vector<std::int32_t>(t.pay_type().begin(), t.pay_type().end()));
    ASSERT_EQ(o.hasThridSwitch(), t.has_thrid_switch());
    if (o.hasThridSwitch()) {
        SAME_INT(*o.thridSwitch(), t.thrid_switch(), thridBind, ThridBind, thrid_bind);
        SAME_INT(*o.thridSwitch(), t.thrid_switch(), customerService, CustomerService, customer_service);
    }
    sameList(o.serverInfos, t.server_infos());
    SAME_INT(o, t, guideRdOpen, GuideRdOpen, guide_rd_open);
    SAME_INT(o, t, bindOpen, BindOpen, bind_open);
    SAME_INT(o, t, customerOpen, CustomerOpen, customer_open);
    SAME_TEXT(o, t, customerIp, CustomerIp, customer_ip);
}

// Random replies filled through libprotobuf's reflection: each field present or not, lists of 0 to 3.
class Filler {
public:
    // The same seed gives the same reply again with the same standard library. The engine's
    // sequence is fixed by the C++ standard, but that of the distributions is not, so a seed may
    // mean another reply elsewhere.
    explicit Filler(unsigned seed) : random_(seed) {}

    // Nested messages go through this same function, so presence is drawn anew at each level and a
    // message can be present yet empty.
    void fill(google::protobuf::Message& message) {
        const auto* descriptor = message.GetDescriptor();
        const auto* reflection = message.GetReflection();
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const auto* field = descriptor->field(i);
            // One count serves both kinds of field: pick(4) gives a list 0 to 3 elements, and
            // pick(2) makes a singular field absent (0) or set once (1).
            const int count = field->is_repeated() ? pick(4) : pick(2);
            for (int n = 0; n < count; ++n) {
                switch (field->cpp_type()) {
                case google::protobuf::FieldDescriptor::CPPTYPE_INT32: {
                    const std::int32_t value = integer();
                    // Reflection treats Add on a singular field, or Set on a repeated one, as a
                    // fatal usage error, so the choice must follow is_repeated().
                    field->is_repeated() ? reflection->AddInt32(&message, field, value) : reflection->SetInt32(&message, field, value);
                    break;
                }
                case google::protobuf::FieldDescriptor::CPPTYPE_STRING: {
                    const std::string value = text();
                    field->is_repeated() ? reflection->AddString(&message, field, value) : reflection->SetString(&message, field, value);
                    break;
                }
                // Whatever is neither a 32-bit integer nor a string is taken for a message here. A
                // field of another scalar type in the proto would need its own case first, since
                // reflection cannot return a message for it.
                default:
                    fill(field->is_repeated() ? *reflection->AddMessage(&message, field) : *reflection->MutableMessage(&message, field));
                }
            }
        }
    }

private:
    // The distribution includes both ends, hence below - 1; `below` must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    // One draw in three comes from the edges, which a uniform draw over the whole range would
    // practically never hit. In zigzag form INT32_MIN becomes 4294967295, the largest 32-bit
    // value, and takes five varint bytes.
    std::int32_t integer() {
        const std::int32_t edges[] = {0, 1, -1, 1000005, INT32_MAX, INT32_MIN};
        if (pick(3) == 0) return edges[pick(6)];
        return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random_);
    }
    // One text in three may have up to 199 letters, the others up to 11. Lengths above 127 need a
    // two-byte length prefix, and length 0 gives a text that is present but empty.
    std::string text() {
        std::string out(static_cast<std::size_t>(pick(3) == 0 ? pick(200) : pick(12)), 'a');
        for (char& c : out) c = static_cast<char>('a' + pick(26));
        return out;
    }
    std::mt19937 random_;
};

TEST(Differential, RandomRepliesDecodeAlikeAndOurEncodingIsTheirs) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        theirs::GameServerRes reference;
        Filler(seed).fill(reference);
        // These bytes are both the input for our decoder and the expected output of our encoder.
        const std::string wire = reference.SerializeAsString();
        const std::vector<std::uint8_t> input(wire.begin(), wire.end());

        // A fresh message for each seed is necessary: reading a singular field into a message that
        // already took it from the same input would be refused as set twice only within one read,
        // but here leftovers would also spoil the comparison of lists.
        GameServerRes ours;
        ours.mergeFrom(input);
        same(ours, reference);
        // The ASSERTs inside same() only leave that helper, so the test asks for failures here and
        // stops before encoding a reply already known to differ.
        if (HasFailure()) FAIL() << "seed " << seed;

        std::vector<std::uint8_t> encoded;
        ours.writeTo(encoded);
        // Both write in field-number order and never pack proto2 lists, so the bytes agree.
        EXPECT_EQ(std::string(encoded.begin(), encoded.end()), wire) << "seed " << seed;
        // Reading our bytes back with libprotobuf checks them by value too, so when the byte
        // comparison fails, this one can name the field.
        theirs::GameServerRes back;
        ASSERT_TRUE(back.ParseFromArray(encoded.data(), static_cast<int>(encoded.size())));
        same(ours, back);
    }
}

// These are forms that libprotobuf's own serializer does not produce from the random replies, such
// as packed runs of these lists, runs split by other fields and undefined fields.
TEST(Differential, HandWrittenInputsDecodeAlike) {
    // In the third input, 82 01 is field 16 with wire type 2: its run holds 02 04, and the plain
    // 80 01 06 adds another, giving pay types 1, 2, 3. In the varint wider than 32 bits, FF FF FF
    // FF 1F carries 33 one-bits; the low 32 are kept, and undoing zigzag yields INT32_MIN.
    const char* inputs[] = {
        "",
        "08 01",
        "82 01 02 02 04 80 01 06 62 01 08 60 03",       // packed and plain lists mixed
        "12 02 28 02 08 00 12 02 28 04",                // servers in two runs
        "12 04 50 07 28 02 C0 07 01 BA 01 02 0A 0B",       // undefined fields, nested and top level
        "42 07 2A 01 61 2A 00 30 01",                   // texts in a copy-right list
        "08 FF FF FF FF 1F",                            // varint wider than 32 bits
        "8A 01 04 08 01 10 02 92 01 02 0A 00",
    };
    for (const char* hex : inputs) {
        const auto input = bytes(hex);
        theirs::GameServerRes reference;
        ASSERT_TRUE(reference.ParseFromArray(input.data(), static_cast<int>(input.size()))) << hex;
        GameServerRes ours;
        ours.mergeFrom(input);
        same(ours, reference);
        std::vector<std::uint8_t> encoded;
        ours.writeTo(encoded);
        theirs::GameServerRes back;
        ASSERT_TRUE(back.ParseFromArray(encoded.data(), static_cast<int>(encoded.size())));
        // The input itself cannot be the expected output, since packed lists are written back
        // plain. Serializing both messages with libprotobuf removes such differences and also
        // brings in the undefined fields, which same() does not compare.
        EXPECT_EQ(back.SerializeAsString(), reference.SerializeAsString()) << hex;
    }
}

// The generated schema tables against libprotobuf's own reading of launcher.proto.
TEST(Differential, SchemaTablesMatchTheProtoFile) {
    const auto* file = theirs::GameServerRes::descriptor()->file();
    // Equal counts, together with every lookup by name below succeeding, leave no room for an
    // extra message on our side. The field count further down does the same for fields.
    ASSERT_EQ(com::proto::messageNames().size(), static_cast<std::size_t>(file->message_type_count()));
    for (int i = 0; i < file->message_type_count(); ++i) {
        const auto* reference = file->message_type(i);
        const auto message = com::proto::createMessage(reference->name());
        ASSERT_TRUE(message) << reference->name();
        const rt::pb::MessageSchema& schema = message->schema();
        EXPECT_EQ(message->className(), reference->name());
        ASSERT_EQ(schema.fields.size(), static_cast<std::size_t>(reference->field_count()));
        for (int f = 0; f < reference->field_count(); ++f) {
            const auto* field = reference->field(f);
            const auto* ours = schema.byNumber(static_cast<std::uint64_t>(field->number()));
            // Asserted because the checks that follow dereference the result.
            ASSERT_NE(ours, nullptr) << field->full_name();
            EXPECT_EQ(ours->wireName, field->name());
            // libprotobuf derives this name from the proto's, for example serverId from server_id,
            // so our accessor names must follow the same rule.
            EXPECT_EQ(ours->accessor, field->camelcase_name());
            EXPECT_EQ(ours->repeated, field->is_repeated());
            if (ours->kind == rt::pb::FieldKind::Message) {
                EXPECT_EQ(ours->messageType->name, field->message_type()->name());
            }
        }
    }
}

}  // namespace
