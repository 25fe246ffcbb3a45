#pragma once

#include <string>

namespace device {

// The store's answer to a request for the prices of these product ids, which are joined by '-'.
std::string PriceReply(std::string_view productIds);

}  // namespace device
