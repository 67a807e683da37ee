#include "Tests/Classes/Network/NetworkTest.h"

#include "BuildSettings.h"
#include "Platform/Engine/Services/Md5.h"
#include "Tarnwick/VorinPay.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <atomic>

using testing::ElementsAre;

namespace {

using PaymentTest = NetworkTest;

std::string payFrame(const std::string& command, const std::string& body) {
    return command + static_cast<char>(body.size()) + std::string(3, '\0') + "rsvd" + body;
}

TEST_F(PaymentTest, WhatAPushShowsDependsOnItsTypeAndItsPayer) {
    constexpr const char* kMyInfo = NOTIFICATION_UPDATE_MYINFO;
    const struct {
        std::string push;
        Posts posts;
        int coupons;
        bool banner;
    } steps[] = {
        {wire({{1, kMe}, {2, 900}, {9, 7}, {10, 1}}), {kMyInfo, NOTIFICATION_PAYSUCCEEDED}, 7, true},
        {wire({{1, kMe}, {10, 1}}), {kMyInfo, NOTIFICATION_PAYSUCCEEDED}, 7, true},
        {wire({{1, kMe}, {9, 8}, {10, 2}}), {kMyInfo}, 7, false},
        {wire({{1, kMe}, {9, 8}}), {kMyInfo}, 7, true},
        {wire({{1, kRavi}, {2, 5}, {9, 8}, {10, 1}}), {}, 7, false},
    };

    logIn();
    NotificationLog posts{kMyInfo, NOTIFICATION_PAYSUCCEEDED};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        receive(60008, step.push);
        EXPECT_EQ(posts.take(), step.posts);
        EXPECT_EQ(me.m_iCoupon, step.coupons);
        player.wait(1.5);
        EXPECT_EQ(static_cast<bool>(player.sees("Payment Successful")), step.banner);
        player.wait(2.5);
    }
    EXPECT_EQ(me.m_llTotalScore, 900);
}

TEST_F(PaymentTest, ThePayOrderServerIsAskedAsSoonAsItIsConnected) {
    data.m_MyUserInfo.m_uUserID = 0x1'FFFF'FFFF;
    data.m_strPayType = "card";
    data.m_strPayInfo3 = "info";
    sender.ConnectTarnwick();
    ASSERT_THAT(hall.commands(), ElementsAre(static_cast<Command>(0x2001)));

    const std::string token = engine::md5Hex("-1" + buildSettings().payTokenFirst + buildSettings().payTokenSecond);
    const std::string versionOne("\x55\0\0\x80\x3F", 5);
    EXPECT_EQ(
        hall.requests()[0].body,
        wire({{1, "-1"}, {2, "-1"}, {3, 1001}, {4, "card"}, {5, ""}, {6, ""}, {7, "info"}, {8, token}, {9, "vorin"}}) +
            versionOne + wire({{11, "100"}}));

    // A request that finds the connection closed is lost, but opens it.
    auto request = hall.next<REQVorinPayConn>();
    request.set_paytype("lost");
    hall.cut(Server::PayOrder);
    sender.GetTarnwickOrderID(request);
    EXPECT_EQ(hall.next<REQVorinPayConn>().paytype(), "card");
    EXPECT_TRUE(hall.requests().empty());
}

TEST_F(PaymentTest, AnIncompletePayOrderIsNotSentAndIsLoggedOnce) {
    static std::atomic<int> complaints = 0;
    google::protobuf::SetLogHandler([](auto, auto, auto, auto&) { ++complaints; });
    sender.ConnectTarnwick();
    REQVorinPayConn request = hall.next<REQVorinPayConn>();
    request.clear_token();

    sender.GetTarnwickOrderID(request);
    hall.settle();
    EXPECT_TRUE(hall.requests().empty());
    EXPECT_TRUE(log.contains("Error! parse REQVorinPayConn"));
    EXPECT_EQ(complaints, 0) << "the line is the client's own, as for every other message that does not parse";
}

TEST_F(PaymentTest, OnlyAGrantedPayOrderIsAnnounced) {
    sender.ConnectTarnwick();
    NotificationLog posts{NOTIFICATION_GET_ORDERID_SCUCESS};
    const std::string answer("\x01\x20\0\x08", 4);
    const std::string other("\x02\x20\0\x08", 4);
    const std::string granted = wire({{1, 0}, {2, "order"}});
    const std::string bytes = payFrame(other, granted) + payFrame(answer, "\xFF") +
                              payFrame(answer, wire({{1, 1}, {2, ""}})) + payFrame(answer, granted);

    hall.sendBytes(bytes.substr(0, 7), Server::PayOrder);
    hall.sendBytes(bytes.substr(7), Server::PayOrder);
    EXPECT_EQ(posts.take(), Posts{Post(NOTIFICATION_GET_ORDERID_SCUCESS, "ACKVorinPayConn " + granted)});

    hall.sendBytes(answer + "\xFF\xFF\xFF\xFF" + "rsvd", Server::PayOrder);
    EXPECT_FALSE(hall.isConnected(Server::PayOrder));
}

} // namespace
