/*
 * Answers a price request from a fixed table: the request is split into ids, and each table row
 * whose id is among them adds an `id=price` entry after the leading `1;`.
 */
#include "device/store_prices.h"

#include "engine/core/text.h"

namespace device {
namespace {

struct Price {
    std::string_view productId;
    // The reply has no escapes: no '-', '=' or ';' here.
    std::string_view text;
};

constexpr Price kPrices[] = {
    {"com.starterpack.newbie", "$2.99"},   {"com.pack.chapter.1", "$1.99"},
    {"com.pack.chapter.2", "$3.99"},       {"com.pack.chapter.3", "$5.99"},
    {"com.pack.chapter.4", "$9.99"},       {"com.pack.chapter.5", "$19.99"},
    {"com.dunmarrel.ruby1", "$0.99"},      {"com.dunmarrel.ruby5", "$4.99"},
    {"com.dunmarrel.ruby10", "$9.99"},     {"com.dunmarrel.ruby20", "$19.99"},
    {"com.dunmarrel.ruby50", "$49.99"},    {"com.dunmarrel.ruby100", "$99.99"},
    {"com.dunmarel.piggybank.1", "$0.99"}, {"com.dunmarel.piggybank.2", "$1.99"},
    {"com.dunmarel.piggybank.3", "$3.99"}, {"com.dunmarel.piggybank.4", "$5.99"},
    {"com.dunmarel.piggybank.5", "$8.99"}, {"com.dunmarel.piggybank.6", "$17.99"},
    {"com.dunmarel.minigrowth", "$6.99"},  {"com.dunmarel.biggrowth", "$19.99"},
};

}  // namespace

std::string PriceReply(std::string_view productIds) {
    const auto wanted = engine::Split(productIds, "-");
    engine::List<std::string> entries;
    // Walking the table rather than the request gives the reply in table order, drops unknown ids
    // and lists a repeated id once. Asking for `com.pack.chapter.2-com.pack.chapter.1-x` yields
    // `1;com.pack.chapter.1=$1.99-com.pack.chapter.2=$3.99`; with no match the reply is just `1;`.
    for (const Price& price : kPrices) {
        if (wanted.Contains(price.productId))
            entries.push_back(fmt::format("{}={}", price.productId, price.text));
    }
    return "1;" + engine::Join(entries, "-");
}

}  // namespace device
