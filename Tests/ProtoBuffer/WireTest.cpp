// The wire rules that the client relies on, pinned with literal bytes.

#include "ClientGameServer/Tarrow.pb.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Tarnwick/VorinPay.pb.h"
#include "packet.pb.h"

#include <gmock/gmock.h>

#include <string>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// User 7, nickname "A", no picture, gender 1, 100 chips, no experience: the required fields and no more.
const std::string kUser = "\x08\x07"
                          "\x12\x01\x41"
                          "\x1a\x00"
                          "\x20\x01"
                          "\x28\x64"
                          "\x30\x00"s;

// True only if the bytes are well formed and each required field is there.
template <typename Message>
bool parses(const std::string& bytes) {
    return Message().ParseFromString(bytes);
}

// A field that has been set is written even if it is zero, hence 08 00. The command 20019 is 51 +
// 28 * 128 + 1 * 16384, seven bits to a byte with the lowest first, and the high bit marks that
// more follow: b3 9c 01.
TEST(Wire, HeartbeatCarriesItsZeroVersionAndNoBody) {
    PB::Packet heartbeat;
    heartbeat.set_version(0);
    heartbeat.set_command(20019);
    EXPECT_EQ(heartbeat.SerializeAsString(), "\x08\x00\x10\xb3\x9c\x01"s);
}

// The key of field 100 with a length is 100 * 8 + 2 = 802, which takes two bytes, a2 06. Five
// bytes of bet follow, in which the score 200 is 72 + 1 * 128, or c8 01.
TEST(Wire, BetTravelsInFieldOneHundredOfTheLogicEnvelope) {
    Tarrow::TarrowClientAddScore bet;
    bet.set_seatid(2);
    bet.set_score(200);
    GameServer::GameServerLogicData envelope;
    envelope.set_cmd(Tarrow::CMD_CLIENT_ADD_SCORE);
    envelope.set_serialized(bet.SerializeAsString());
    EXPECT_EQ(envelope.SerializeAsString(), "\x08\x01"
                                            "\xa2\x06\x05"
                                            "\x08\x02\x10\xc8\x01"s);
}

TEST(Wire, MissingRequiredFieldFailsTheParseAtAnyDepth) {
    EXPECT_TRUE(parses<PB::Packet>("\x08\x00\x10\x01"s));
    EXPECT_FALSE(parses<PB::Packet>("\x08\x00"s));

    // A game stop with one seat's result, with and without its ScoreLeft.
    EXPECT_TRUE(parses<Tarrow::TarrowServerGameStop>("\x12\x06\x08\x01\x10\x02\x18\x03"s));
    // The inner length goes down from 6 to 4 with the field, so the parse fails for the missing
    // field and not for a length that does not fit.
    EXPECT_FALSE(parses<Tarrow::TarrowServerGameStop>("\x12\x04\x08\x01\x10\x02"s));
}

TEST(Wire, IncompleteMessageIsWrittenPartiallyAndRefusedByTheReader) {
    PB::Packet packet;
    packet.set_command(20019);
    ASSERT_FALSE(packet.IsInitialized());
    // Partial writing skips the check for required fields. The bytes are well formed, but the
    // version's 08 is not among them, and that is why the reader refuses them.
    const std::string bytes = packet.SerializePartialAsString();
    EXPECT_EQ(bytes, "\x10\xb3\x9c\x01"s);
    EXPECT_FALSE(parses<PB::Packet>(bytes));
}

// The key fa 01 is 250 = 31 * 8 + 2, so the reader knows to skip two bytes. The key 18 is field 3
// as an integer, which does not match the body's type and is skipped likewise. The command comes
// last, to show that the reader finds its place again.
TEST(Wire, UnknownFieldsAreSkipped) {
    PB::Packet packet;
    ASSERT_TRUE(packet.ParseFromString("\x08\x00"
                                       "\xfa\x01\x02\xff\xff" // field 31
                                       "\x18\x05"             // the body's number, but as an integer
                                       "\x10\x09"s));
    EXPECT_EQ(packet.command(), 9U);
    EXPECT_FALSE(packet.has_serialized());
}

// The user still parses, because neither field is required. The optional field reads as absent,
// and the list loses just the unknown 7 and keeps the order of the others.
TEST(Wire, ForeignEnumerationValueIsDropped) {
    GameServer::BasicUserInfo user;
    ASSERT_TRUE(user.ParseFromString(kUser + "\x38\x05"                     // VIP level 5
                                             "\x50\x01\x50\x07\x50\x03"s)); // identities 1, 7, 3
    EXPECT_FALSE(user.has_viplevel());
    EXPECT_THAT(user.identity(), ElementsAre(1, 3));
}

// The two differ in one byte: 83 02 is 3 + 2 * 128 = 259, and 84 02 is 260. A value that the
// enumeration lacks is dropped as above, but here that leaves a required field missing, and the
// whole message fails.
TEST(Wire, ForeignGameTypeFailsWhereItIsARequiredEnumeration) {
    const std::string type259 = "\x08\x83\x02\x10\x00"s;
    const std::string type260 = "\x08\x84\x02\x10\x00"s;
    EXPECT_TRUE(parses<GameServer::GameInfo>(type259));
    EXPECT_FALSE(parses<GameServer::GameInfo>(type260));
    EXPECT_TRUE(parses<GameServer::NewGameInfo>(type260));
}

// The key 12 is field 2 with a length, holding three cards in one run. Written again, each card
// has its own key 10, so 7 bytes become 8 and a message that is read and passed on need not keep
// its bytes.
TEST(Wire, ListsAreReadPackedButWrittenUnpacked) {
    Tarrow::TarrowServerLookCard look;
    ASSERT_TRUE(look.ParseFromString("\x08\x01\x12\x03\x01\x1d\x32"s));
    EXPECT_THAT(look.privatecard(), ElementsAre(0x01, 0x1d, 0x32));
    EXPECT_EQ(look.SerializeAsString(), "\x08\x01\x10\x01\x10\x1d\x10\x32"s);
}

TEST(Wire, AbsentFieldsReadAsTheirDefaultsAndStayAbsent) {
    GameServer::BasicUserInfo user;
    ASSERT_TRUE(user.ParseFromString(kUser));
    // Reading a default does not set the field, so the user is written back byte for byte. A
    // caller who has to tell an absent index from a real -1 must ask has_avatarindex().
    EXPECT_EQ(user.avatarindex(), -1);
    EXPECT_EQ(user.SerializeAsString(), kUser);

    EXPECT_TRUE(Tarrow::TarrowEnterGameResponseCell().available());
    EXPECT_EQ(MiddleLayerServer::PaySuccessNotify().type(), 1);

    // An enumeration whose values start at 1 defaults to 1, which is not written until it is set.
    GameServer::ExchangeProduct product;
    EXPECT_EQ(product.productstatus(), GameServer::EnumExchangeProductStatus(1));
    EXPECT_EQ(product.SerializePartialAsString(), "");
    EXPECT_EQ(ACKProductConn().count(), 1);
    EXPECT_EQ(ACKVorinPayTrack4User().nexttime(), 180);
}

} // namespace
