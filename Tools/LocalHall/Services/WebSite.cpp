/*
 * Answers requests by comparing the path with fixed strings and returning a Page, mostly of JSON.
 * A purchase takes two requests: grantOrder checks the signature and puts an order in
 * m_openOrders, and settle later finds that order, adds the chips and removes it. settle is
 * reached from the client's own report and from the store's callback, so both share one way of
 * paying. Uploaded avatars stay in m_pictures, from which get serves them under the address that
 * was written into the user.
 */
#include "Tools/LocalHall/Services/WebSite.h"

#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Platform/Engine/Services/Md5.h"

#include "BuildSettings.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>
#include <charconv>

namespace localhall {
namespace {

constexpr std::size_t kRankedPlayers = 20;
constexpr int kOrderGranted = 1;
constexpr int kOrderRefused = 4;
// The order of these keys is part of the signature, because grantOrder joins their values in this
// sequence before hashing.
constexpr const char* kSignedKeys[] = {"deviceid",  "userid",  "gamecode", "gameid", "paytype", "producttype",
                                       "productid", "channel", "carrier",  "mobile", "money"};

// Prices in rupees with the chips they buy. grantOrder refuses a price that is not a key here, and
// settle relies on that when it looks the price up again.
const std::map<int, Chips> kChipsForRupees{{60, 48'500},   {120, 100'000},     {300, 280'000},
                                           {600, 650'000}, {1'200, 1'300'000}, {4'200, 5'200'000}};

constexpr char kTalkTimePage[] = R"(<!doctype html>
<meta charset="utf-8">
<title>Talk time</title>
<body style="background: #3a0f24; color: #f7e3b0; font-family: sans-serif; text-align: center; padding: 15vh 1em">
<h1>Talk time</h1>
<p>In a real hall, this is where coupons are exchanged for talk time.</p>
<p>This one runs on your own computer, and has none to give.</p>
)";

constexpr char kStorePage[] = R"(<!doctype html>
<meta charset="utf-8">
<title>Tarrow</title>
<body style="background: #3a0f24; color: #f7e3b0; font-family: sans-serif; text-align: center; padding: 15vh 1em">
<h1>Tarrow</h1>
<p>In a real hall, this is the application's page in the store, with its newest edition.</p>
<p>This hall offers an update only to show how the game offers one.</p>
)";

// 0 for anything but a whole number that fits.
template <class Number>
Number toNumber(const std::string& text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters leave end short of the text, so "12a" gives 0 and not 12. A number too
    // large for the type leaves number untouched, and so does empty text; both give 0.
    return end == text.data() + text.size() ? number : 0;
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value value;
    // Assignment by key means that a repeated key keeps its last value.
    for (const auto& [key, member] : members) value[key] = member;
    return value;
}

Page json(const Json::Value& value) {
    return {value.toStyledString()};
}

Page result(bool succeeded) {
    return json(object({{"result", succeeded ? 1 : 0}}));
}

Page notFound() {
    return {"Not found", "text/plain", 404};
}

Page giftCatalogue() {
    Json::Value list;
    for (const BuiltInGift& gift : kBuiltInGifts)
        list.append(object(
            {{"giftid", gift.id}, {"price", gift.price}, {"validday", gift.validDays}, {"discount", gift.discount}}));
    return json(list);
}

Page expressionCatalogue() {
    Json::Value list;
    for (const BuiltInExpression& expression : kBuiltInExpressions)
        list.append(object({{"id", expression.id}, {"price", expression.price}}));
    return json(list);
}

// The client's tabs "Pot", "Charged", "Income" and "Wins".
std::optional<std::int64_t> rankValue(const User& user, int type) {
    switch (type) {
    case 1: return user.chips;
    case 2: return user.rupeesSpent;
    case 3: return user.income;
    case 4: return user.wins;
    // A type that is missing from the request arrives here as 0, and rankings then answers with
    // result 0 since nobody has a value.
    default: return std::nullopt;
    }
}

} // namespace

std::string PageRequest::operator[](const std::string& key) const {
    // When a key is repeated in the query, the standard library does not say which of its values
    // find returns.
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

Page WebSite::get(const PageRequest& request) {
    const std::string& path = request.path;
    if (path == "/api/yindurank") return rankings(request);
    if (path == "/api/check") return {"0", "text/plain"};
    if (path == "/ylgift/newgift") return giftCatalogue();
    if (path == "/ylgift/animation") return expressionCatalogue();
    if (path == "/ynhf/start") return {kTalkTimePage, "text/html"};
    if (path == "/store") return {kStorePage, "text/html"};
    if (path == "/getorderid") return grantOrder(request);
    if (path == "/pay/zidizeclient") return settle(request["userid"], request["price"], request["bookNo"]);
    // The test with contains comes first because the index operator of a map would add an empty
    // picture for an unknown path.
    if (m_pictures.contains(path)) return {m_pictures[path], "image/png"};
    return notFound();
}

Page WebSite::post(const PageRequest& request) {
    if (request.path == "/ports/facenew/upload") return uploadAvatar(request);
    if (request.path == "/payment/googleplay/callback") return reportStorePurchase(request);
    return notFound();
}

Page WebSite::rankings(const PageRequest& request) {
    const int type = toNumber<int>(request["type"]);
    // Sorted from the highest value down. A multimap is needed since users with equal values must
    // both keep a row.
    std::multimap<std::int64_t, const User*, std::greater<>> ranked;
    for (const auto& [id, user] : m_world.users())
        if (const auto value = rankValue(user, type)) ranked.emplace(*value, &user);
    // Empty for an unknown type as well as for a hall without users.
    if (ranked.empty()) return result(false);

    Json::Value rows;
    for (const auto& [value, user] : ranked) {
        if (rows.size() == kRankedPlayers) break;
        rows.append(object({{"userid", std::to_string(user->id)},
                            {"nickname", user->nick},
                            {"avatarurl", user->avatarUrl},
                            {"rankvalue", std::to_string(value)},
                            {"ranktype", std::to_string(type)}}));
    }
    return json(object({{"result", 1}, {"msg", "ok"}, {"data", rows}}));
}

Page WebSite::uploadAvatar(const PageRequest& request) {
    User* user = m_world.findUser(toNumber<UserId>(request["a"]));
    // The user must exist and be a person, the file must have content, and the tag must match the
    // one in the build settings.
    if (!user || user->computer || request.body.empty() || request["t"] != buildSettings().avatarUploadTag)
        return result(false);

    // Clients keep pictures by their address for good, also from one run of the hall to the next.
    user->avatarUrl = fmt::format("avatars/{}-{}.png", m_pictures.size() + 1, engine::md5Hex(request.body));
    // The key has the leading slash that a request's path has, while avatarUrl goes without it.
    // Pictures are not removed, so the size of the map keeps rising, and sending the same file
    // twice gives two addresses: avatars/1-… and then avatars/2-….
    m_pictures["/" + user->avatarUrl] = request.body;
    return result(true);
}

Page WebSite::grantOrder(const PageRequest& request) {
    std::string signedText;
    // A key that the query lacks adds nothing to the text, so its absence does not itself refuse
    // the order.
    for (const char* key : kSignedKeys) signedText += request[key];
    const bool genuine = request["sign"] == engine::md5Hex(signedText + buildSettings().orderSigningKey);
    const User* user = m_world.findUser(toNumber<UserId>(request["userid"]));
    const int rupees = toNumber<int>(request["money"]);
    // Refuses before anything is stored, so an open order has a user who was found and a price
    // from the table. settle counts on both.
    if (!genuine || !user || !kChipsForRupees.contains(rupees)) return json(object({{"status", kOrderRefused}}));

    // The counter rises before it is formatted, which makes the first order "local-000001".
    m_openOrders.push_back({fmt::format("local-{:06}", ++m_lastOrder), user->id, rupees});
    return json(object({{"status", kOrderGranted}, {"limit", 0}, {"message", m_openOrders.back().id}}));
}

// The store's receipt does not name the hall's order, so the user and the price must find it.
Page WebSite::reportStorePurchase(const PageRequest& request) {
    const JsonValue receipt = JsonValue::parse(request.body);
    // The receipt gives a user and a fee but no order id, so settle goes by the price.
    return settle(receipt["userid"].asString(), receipt["fee"].asString(), "");
}

// Pays out one order that was granted, and so the same report never pays twice.
Page WebSite::settle(const std::string& userId, const std::string& rupees, const std::string& orderId) {
    // The user has to match, and then either the id or the price is enough. Orders are appended as
    // they are granted, so the oldest one that fits is taken: with 60 and 120 open, a report of
    // 120 without an id picks the second.
    const auto order = std::find_if(m_openOrders.begin(), m_openOrders.end(), [&](const Order& open) {
        return open.user == toNumber<UserId>(userId) && (open.id == orderId || open.rupees == toNumber<int>(rupees));
    });
    if (order == m_openOrders.end()) return result(false);

    User& user = *m_world.findUser(order->user);
    // An order of 60 rupees adds 48,500 chips. The lookup cannot miss, because grantOrder let the
    // price in.
    user.chips += kChipsForRupees.at(order->rupees);
    user.rupeesSpent += order->rupees;
    m_world.log(fmt::format("User {} has bought chips for {} rupees of play money", user.id, order->rupees));
    // Erasing makes the iterator invalid, so this follows its last use. The notice below needs
    // just the user.
    m_openOrders.erase(order);

    MiddleLayerServer::PaySuccessNotify notice;
    notice.set_userid(user.id);
    // The new total, not the amount bought.
    notice.set_newscore(user.chips);
    user.send(Command::PaySuccessNotify, notice);
    return result(true);
}

} // namespace localhall
