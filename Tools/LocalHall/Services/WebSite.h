// The hall's web services, apart from HTTP itself: rankings, catalogues, the switch, avatars, orders and payments.
#pragma once

#include "Tools/LocalHall/Core/World.h"

namespace localhall {

struct PageRequest {
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string body; // Of an upload, the file.

    // Empty when the query lacks the key.
    std::string operator[](const std::string& key) const;
};

struct Page {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
};

class WebSite {
public:
    explicit WebSite(World& world) : m_world(world) {}

    Page get(const PageRequest& request);
    Page post(const PageRequest& request);

private:
    struct Order {
        std::string id;
        UserId user;
        int rupees;
    };

    Page rankings(const PageRequest& request);
    Page uploadAvatar(const PageRequest& request);
    Page grantOrder(const PageRequest& request);
    Page reportStorePurchase(const PageRequest& request);
    Page settle(const std::string& userId, const std::string& rupees, const std::string& orderId);

    World& m_world;
    std::map<std::string, std::string> m_pictures; // By path.
    std::vector<Order> m_openOrders;
    int m_lastOrder = 0;
};

} // namespace localhall
