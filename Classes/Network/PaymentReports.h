// Tells the payment service of a purchase that the host has completed, and tells the player when that fails.
// Both block the caller until the service has answered, for at most 100 seconds. Neither follows a redirect.
#pragma once

#include <cstdint>
#include <string>

// The user id that the last login left in the settings, by which the payment service knows the buyer; 0 without one.
uint64_t storedUserID();

// Takes the carrier's result as a JSON object; anything else is not reported.
void reportCarrierBilling(const std::string& billing);

// Takes the store's record of the purchase, and passes it on unread.
void reportStorePurchase(const std::string& purchase);
