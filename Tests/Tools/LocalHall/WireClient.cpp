/*
 * Talks to the hall over real sockets and carries the fixture that the hall's tests share. A new
 * client asks the dispatch port for a game server and connects to that one. From then on send
 * calls catchUp, which moves what the hall has sent into the inbox, where tests look at it with
 * numbers or remove it with take. HallTest creates the hall on first use and moves its time on in
 * small steps until a condition holds.
 */
#include "Tests/Tools/LocalHall/WireClient.h"

#include "Classes/Network/Packet.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/Network/Transport/Framing.h"

#include "ClientLoginServer/clientloginserver.pb.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace localhall {
namespace {

using namespace GameServer;
using namespace Tarrow;

constexpr Millis kStep = 250ms;
constexpr Millis kPatience = 10min;
// Real time, unlike the two above: after 60 s of silence recv gives up, so a hall that doesn't
// answer can't block a test for good.
constexpr timeval kReadPatience{.tv_sec = 60};

// The hall answers in order, so the answer to a search for this user comes after everything sent before.
constexpr UserId kMarkerUser = 7;

// The messages name their seat fields differently, so the setter is passed in.
template <class Request>
std::string withSeat(void (Request::*setSeat)(std::int32_t), Seat seat, Request request = {}) {
    (request.*setSeat)(seat);
    return request.SerializeAsString();
}

std::pair<EnumTarrowLogicMsg, std::string> encode(Action action, Seat seat) {
    TarrowClientAddScore bet;
    bet.set_score(action.amount);
    TarrowClientAcceptSideShow acceptance;
    acceptance.set_seataccepted(0);
    TarrowClientDenySideShow denial;
    denial.set_seatdenied(0);

    switch (action.move) {
    case Move::Bet: return {CMD_CLIENT_ADD_SCORE, withSeat(&TarrowClientAddScore::set_seatid, seat, bet)};
    case Move::Look: return {CMD_CLIENT_LOOK_CARD, withSeat(&TarrowClientLookCard::set_seatid, seat)};
    case Move::Show: return {CMD_CLIENT_SHOW, withSeat(&TarrowClientShow::set_seatshow, seat)};
    case Move::AskSideShow:
        return {CMD_CLIENT_SIDE_SHOW_REQUEST, withSeat(&TarrowClientSideShowRequest::set_seatsideshow, seat)};
    case Move::AcceptSideShow:
        return {CMD_CLIENT_ACCEPT_SIDE_SHOW, withSeat(&TarrowClientAcceptSideShow::set_seataccept, seat, acceptance)};
    case Move::DenySideShow:
        return {CMD_CLIENT_DENY_SIDE_SHOW, withSeat(&TarrowClientDenySideShow::set_seatdeny, seat, denial)};
    // Pack ends up here, as does any move without a case above.
    default: return {CMD_CLIENT_GIVE_UP, withSeat(&TarrowClientGiveUp::set_seatid, seat)};
    }
}

} // namespace

WireClient::WireClient(std::uint16_t dispatchPort) {
    connectTo(dispatchPort);
    PB::ClientLoginServerRequestGameServer request;
    request.set_type(1);
    request.set_username("");
    request.set_password("");
    request.set_device(2);
    request.set_uuid("xxx");
    request.set_mac("phone");
    request.set_ver("1.0");
    // The key covers the mac and the uuid set above, so changing either means changing it here
    // too. The login's secure key does the same with its macaddress and deviceid.
    request.set_key(seededHashText("phone" + buildSettings().serverListKey + "xxx"));
    send(Command::GameServerListRequest, request);
    connectTo(take<PB::ClientLoginServerResponseGameServer>(Command::GameServerListResponse).gameserverport().at(0));
}

WireClient::~WireClient() {
    close(m_socket);
}

void WireClient::connectTo(std::uint32_t port) {
    close(std::exchange(m_socket, socket(AF_INET, SOCK_STREAM, 0)));
    const int yes = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &kReadPatience, sizeof kReadPatience);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

LoginRequest WireClient::loginRequest(const std::string& account) {
    LoginRequest request;
    request.set_logintype(LOGIN_TYPE_REGISTER_NEW_USER);
    request.set_gametype(GAME_TYPE_NONE);
    request.set_account(account);
    request.set_password("secret");
    request.set_nickname(account);
    request.set_gender(GENDER_1);
    request.set_devicetype(DEVICE_TYPE_0);
    request.set_deviceid("device");
    request.set_macaddress("phone");
    request.set_securekey(seededHashText("phone" + buildSettings().loginKey + "device"));
    request.set_channel("");
    request.set_version(510);
    return request;
}

LoginResponse WireClient::logIn(const LoginRequest& request) {
    send(Command::LoginRequest, request);
    auto response = take<LoginResponse>(Command::LoginResponse);
    id = response.basicuserinfo().userid();
    // With id set, catchUp now uses its marker. The user's data comes along with a successful
    // login and is taken here to keep it out of the test's way.
    if (id != 0) take<GameServerQueryUserInfoResponse>(Command::QueryUserInfoResponse);
    return response;
}

GameServerQuickStartResponse WireClient::quickStart(EnumGameType type, Chips baseScore) {
    // Old messages have to go, or the check that the answer comes first would meet one of them.
    // What follows the answer stays in the inbox.
    inbox.clear();
    GameServerQuickStartRequest request;
    request.set_gametype(type);
    request.set_basescore(baseScore);
    send(Command::QuickStartRequest, request);
    EXPECT_EQ(numbers().at(0), numberOf(Command::QuickStartResponse));

    auto response = take<GameServerQuickStartResponse>(Command::QuickStartResponse);
    for (const TableUserInfo& sitter : response.tableinfo().tableuserinfo())
        if (sitter.basicinfo().userid() == id) seat = sitter.seatid();
    return response;
}

void WireClient::leaveTable() {
    GameServerLeaveTableRequest request;
    request.set_userid(id);
    request.set_tableid(0);
    send(Command::LeaveTableRequest, request);
}

void WireClient::play(Action action) {
    const auto [number, body] = encode(action, seat);
    GameServerLogicData envelope;
    envelope.set_cmd(number);
    envelope.set_serialized(body);
    send(Command::LogicData, envelope);
}

void WireClient::send(Command command, const Message& message) {
    // Partial serializing doesn't insist on required fields, so a test can send a request that
    // isn't filled in completely.
    send(command, message.SerializePartialAsString());
}

void WireClient::send(Command command, const std::string& body) {
    write(command, body);
    catchUp();
}

void WireClient::write(Command command, const std::string& body) const {
    PB::Packet packet = makePacket(command);
    packet.set_serialized(body);
    std::string length(kPacketFrame.headerSize, '\0');
    // The length counts the packet alone: one of 20 bytes goes out as the header and then those
    // 20.
    writeWord(length.data(), static_cast<std::uint32_t>(packet.ByteSizeLong()));
    sendBytes(length + packet.SerializeAsString());
}

// Without MSG_NOSIGNAL, writing to a connection that the hall has closed would raise SIGPIPE and
// end the whole test program.
void WireClient::sendBytes(std::string_view bytes) const {
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<WireClient::Received> WireClient::read() const {
    std::string bytes(kPacketFrame.headerSize, '\0');
    // A short count means that the connection was closed, failed or stayed silent too long.
    if (recv(m_socket, bytes.data(), bytes.size(), MSG_WAITALL) != std::ssize(bytes)) return std::nullopt;
    bytes.resize(readWord(bytes.data()));
    if (recv(m_socket, bytes.data(), bytes.size(), MSG_WAITALL) != std::ssize(bytes)) return std::nullopt;

    const auto packet = Received{0, bytes}.as<PB::Packet>();
    const Received received{static_cast<int>(packet.command()), packet.serialized()};
    if (commandOf(packet) != Command::LogicData) return received;
    // Game messages travel inside an envelope. They get their inner number here, so callers can
    // compare all numbers alike.
    const auto envelope = received.as<GameServerLogicData>();
    return Received{envelope.cmd(), envelope.serialized()};
}

void WireClient::catchUp() {
    // Before the login no marker is sent. One message is awaited, and only while the inbox is
    // empty, so looking twice doesn't wait for a second answer.
    if (id == 0) {
        if (inbox.empty())
            if (const auto received = read()) inbox.push_back(*received);
        return;
    }

    GameServerSearchUserRequest marker;
    marker.set_userid(kMarkerUser);
    write(Command::SearchUserRequest, marker.SerializeAsString());
    // read waits for data, so something has to mark the end: the marker's answer does, and it is
    // kept out of the inbox. A closed connection ends the loop too.
    while (const auto received = read()) {
        if (received->number == static_cast<int>(Command::SearchUserResponse) &&
            received->as<GameServerSearchUserResponse>().userid() == kMarkerUser)
            return;
        inbox.push_back(*received);
    }
}

bool WireClient::waitForClose() {
    while (read()) {
    }
    // read also gives up after a timeout, so the end has to be confirmed: 0 means that the hall
    // closed the connection, while an open but silent one gives -1 with another errno.
    char byte = 0;
    return recv(m_socket, &byte, 1, MSG_DONTWAIT) == 0 || errno == ECONNRESET;
}

std::vector<int> WireClient::numbers() {
    catchUp();
    std::vector<int> numbers;
    for (const Received& received : inbox) numbers.push_back(received.number);
    return numbers;
}

// Drops the messages before the one asked for, so a test that needs them has to look first. If
// there is none, the test is marked as failed and goes on with an empty body.
WireClient::Received WireClient::takeThrough(int number) {
    if (!has(number)) {
        ADD_FAILURE() << "No " << number << " among " << testing::PrintToString(numbers());
        return {number, ""};
    }
    while (inbox.front().number != number) inbox.pop_front();
    Received found = inbox.front();
    inbox.pop_front();
    return found;
}

HallTest::HallTest() {
    setenv("TZ", "UTC", 1);
    // Keeps the web and mail requests to this machine away from any proxy set in the environment.
    setenv("no_proxy", "*", 1);
    tzset();
}

LocalHall& HallTest::hall() {
    return m_hall ? *m_hall : m_hall.emplace(options);
}

WireClient& HallTest::loggedIn(const std::string& account) {
    // Tests hold on to this reference while they add more clients, so m_clients has to leave its
    // elements in place.
    WireClient& client = m_clients.emplace_back(hall());
    EXPECT_EQ(client.logIn(account).result(), LOGIN_RESULT_SUCCESS);
    return client;
}

Millis HallTest::waitUntil(const std::function<bool()>& condition) {
    Millis waited{};
    // The condition is checked before each step: one that holds at once gives 0, one that holds at
    // the fourth check gives 750 ms. It may also act, as it is called once per step.
    for (; !condition() && waited < kPatience; waited += kStep) hall().advance(kStep);
    EXPECT_LT(waited, kPatience) << "It never happened.";
    return waited;
}

} // namespace localhall
