// The named values of a request to a payment service. They are signed as they are, and escaped only for sending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RequestField {
    std::string_view key;
    std::string value;
};
using RequestFields = std::vector<RequestField>;

// "?key=value&...", with every value percent-encoded.
std::string queryOf(const RequestFields& fields);

// A value for a posted form. The services take blanks, slashes and the like as they stand, so only what would end the
// value or be decoded into something else is escaped.
std::string formValue(std::string_view text);

// The MD5 digest of the values in their order, followed by the key.
std::string signatureOf(const RequestFields& fields, std::string_view key);

// My user id in decimal, which nearly every request carries.
std::string myUserIDText();
