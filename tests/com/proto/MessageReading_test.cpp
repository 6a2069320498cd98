/*
 * Runs a table of hex inputs through the decoder and checks both the error and what the message
 * holds afterwards. Each case creates a message by name, merges the input, keeps the text of a
 * DecodeError if one is thrown, and then writes the message out again. Because the writing happens
 * after a failure as well, the table also fixes which values survive an error. A change to the
 * reading order or to the moment a value is stored can therefore break a case whose error text is
 * still right.
 */
#include "com/proto/LauncherMessages.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_hex::bytes;
using testing_hex::hex;

// Reads `input` into a fresh `message`, then writes what the message holds: that shows the
// decoded values, and what stayed after an error, byte for byte.
struct ReadCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Looked up by createMessage(); an unknown name fails the case before anything is read.
    const char* message;
    const char* input;
    // Compared in full, so wording, punctuation and numbers are all fixed by the table.
    const char* error;  // "" when the read succeeds
    // This need not equal `input` on success: packed lists come back plain, lengths take their
    // shortest form, and undefined fields move behind the defined ones.
    const char* holds;  // the message written back afterwards
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, ValuesOrErrorAndWhatStays) {
    const ReadCase& c = GetParam();
    auto message = com::proto::createMessage(c.message);
    ASSERT_TRUE(message) << c.message;
    std::string error;
    try {
        // Only DecodeError is caught; an exception of another type fails the test instead of being
        // compared.
        message->mergeFrom(bytes(c.input));
    } catch (const rt::pb::DecodeError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    std::vector<std::uint8_t> out;
    // Runs after an error too, so a message left half read must still be writable.
    message->writeTo(out);
    EXPECT_EQ(hex(out), c.holds);
}

// After an error, a list element that failed is dropped, while a singular nested message stays
// with what it had read. Thus a second port in 12 04 28 02 28 04 removes that whole server, but
// the same fault under tag 22 keeps the first port. Packed values read before the error stay as
// well. In 22 02 28 AC 02 the block claims two bytes, yet the port is read in full as 150 (AC 02
// is 300 in zigzag) before the overrun is noticed, so it is written back with length 3. A defined
// field is read by its own type whatever wire type its tag carries; wire types 3, 4 and 7 are
// errors only on undefined fields.
const ReadCase kReadCases[] = {
    {"EmptyInputLeavesAnEmptyMessage", "GameServerRes", "", "", ""},
    {"IntegersAreZigZag", "ActivationRes", "08 03", "", "08 03"},
    {"UndefinedFieldIsKeptAndWrittenLast", "DeviceRecordRes", "08 02 12 01 78 1A 01 61", "", "08 02 1A 01 61 12 01 78"},
    {"RetainedTagsKeepTheirOrder", "ActivationRes", "50 01 5D 01 02 03 04 50 03 08 02", "", "08 02 50 01 5D 01 02 03 04 50 03"},
    {"Retained64BitVarint", "ActivationRes", "50 FF FF FF FF FF FF FF FF FF 01", "", "50 FF FF FF FF FF FF FF FF FF 01"},
    {"DefinedTextReadAsTextWhateverItsWireType", "GameServerReq", "08 03 61 62 63", "", "0A 03 61 62 63"},
    {"TextLengthInALongerFormIsWrittenShortest", "GameServerReq", "0A 83 80 00 61 62 63 20 02", "", "0A 03 61 62 63 20 02"},
    {"BlockLengthInALongerFormIsWrittenShortest", "GameServerRes", "12 82 00 28 02 C2 01 81 00 07", "", "12 02 28 02 C2 01 01 07"},
    {"DefinedIntegerReadAsVarintWhateverItsWireType", "ActivationRes", "0B 02", "", "08 02"},
    {"DefinedNestedReadAsBlockWhateverItsWireType", "GameServerRes", "40 02 08 02", "", "42 02 08 02"},
    {"ServersInTwoRunsKeepTheirOrder", "GameServerRes", "12 02 28 02 08 00 12 02 28 04", "", "08 00 12 02 28 02 12 02 28 04"},
    {"PackedThenPlainPayTypeMakeOneList", "GameServerRes", "82 01 02 02 04 80 01 06", "", "80 01 02 80 01 04 80 01 06"},
    {"PackedLoadPictureIsWrittenPlain", "GameServerRes", "62 03 02 04 06", "", "60 02 60 04 60 06"},
    {"EmptyPackedRunAddsNothing", "GameServerRes", "62 00", "", ""},
    {"NestedMessageKeepsItsOwnUndefinedFields", "GameServerRes", "12 04 50 07 28 02", "", "12 04 28 02 50 07"},
    {"ModuleInfosGainOneTextEach", "GameServerRes", "42 06 2A 01 61 2A 01 62", "", "42 06 2A 01 61 2A 01 62"},
    {"LargeServerBlockLength", "GameServerRes",
     "12 81 01 1A 7F 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78",
     "",
     "12 81 01 1A 7F 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 "
     "78 78 78 78 78 78"},

    {"RetTwiceInActivationRes", "ActivationRes", "08 02 08 04", "Bad data format: ActivationRes.ret cannot be set twice.", "08 02"},
    {"RetTwiceInDeviceRecordRes", "DeviceRecordRes", "08 02 1A 00 08 02", "Bad data format: DeviceRecordRes.ret cannot be set twice.",
     "08 02 1A 00"},
    {"ChannelInfoTwice", "GameServerReq", "1A 01 61 1A 01 62", "Bad data format: GameServerReq.channelInfo cannot be set twice.",
     "1A 01 61"},
    {"RetTwiceInGameServerRes", "GameServerRes", "08 00 08 00", "Bad data format: GameServerRes.ret cannot be set twice.", "08 00"},
    {"CopyRightTwiceIsNotMerged", "GameServerRes", "42 02 08 02 42 02 10 02",
     "Bad data format: GameServerRes.copyRight cannot be set twice.", "42 02 08 02"},
    {"ImgServerTwice", "GameServerRes", "22 00 22 00", "Bad data format: GameServerRes.imgServer cannot be set twice.", "22 00"},
    {"PortTwiceInAListElementDropsTheElement", "GameServerRes", "12 02 28 02 12 04 28 02 28 04",
     "Bad data format: GamerServerPB.port cannot be set twice.", "12 02 28 02"},
    {"PortTwiceInTheImageServerLeavesItPartlyFilled", "GameServerRes", "08 02 22 06 1A 01 61 28 02 28 04",
     "Bad data format: GamerServerPB.port cannot be set twice.", "08 02 22 05 1A 01 61 28 02"},
    {"TextTwiceInCopyRightListOfTextsIsFine", "CopyRightPB", "2A 00 2A 00", "", "2A 00 2A 00"},
    {"WireType3Undefined", "ActivationRes", "13", "Invalid wire type: 3", ""},
    {"WireType4Undefined", "ActivationRes", "08 02 14", "Invalid wire type: 4", "08 02"},
    {"WireType7Undefined", "GameServerReq", "3F", "Invalid wire type: 7", ""},
    {"DefinedFieldIgnoresAnInvalidWireType", "GameServerReq", "1F 00", "", "1A 00"},
    {"ServerLongerThanTheInput", "GameServerRes", "12 05 28 02", "Invalid message length: 5", ""},
    {"ImageServerLongerThanTheInputStaysAssigned", "GameServerRes", "22 05 28 02", "Invalid message length: 5", "22 00"},
    {"PackedRunLongerThanTheInput", "GameServerRes", "82 01 05 02", "Invalid message length: 5", ""},
    {"ServerValueRunsPastItsBlock", "GameServerRes", "12 02 28 AC 02", "Invalid nested message", ""},
    {"ImageServerValueRunsPastItsBlock", "GameServerRes", "22 02 28 AC 02", "Invalid nested message", "22 03 28 AC 02"},
    {"ServerTextRunsPastItsBlock", "GameServerRes", "12 03 1A 02 61 62", "Invalid nested message", ""},
    {"PackedValueRunsPastItsRun", "GameServerRes", "82 01 01 AC 02", "Invalid packed repeated data", "80 01 AC 02"},
    {"InputEndsAfterATag", "ActivationRes", "08", "End of file was encountered.", ""},
    {"InputEndsInsideATag", "GameServerRes", "82", "End of file was encountered.", ""},
    {"TextCutShort", "GameServerReq", "0A 05 61", "End of file was encountered.", ""},
    {"RetainedBlockCutShort", "ActivationRes", "08 02 52 05 01", "End of file was encountered.", "08 02"},
    {"RetainedFixedCutShort", "ActivationRes", "51 01 02", "End of file was encountered.", ""},
    {"ListElementsBeforeTheCutStay", "GameServerRes", "12 02 28 02 12", "End of file was encountered.", "12 02 28 02"},
    {"PackedValuesBeforeTheCutStay", "GameServerRes", "62 02 02 84", "End of file was encountered.", "60 02"},
    {"ServerCutInsideTheInput", "GameServerRes", "12 04 28", "Invalid message length: 4", ""},
    {"OverlongVarint", "ActivationRes", "08 FF FF FF FF FF FF FF FF FF FF 01", "Invalid varint: longer than 10 bytes", ""},
};

// Naming the tests after the cases, instead of by index, lets one be selected or found in a report
// by its name, and keeps that name stable when rows are added.
INSTANTIATE_TEST_SUITE_P(LauncherMessages, Reading, ::testing::ValuesIn(kReadCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
