/*
 * Forwards calls by name to the static methods of `className` through Native. Call drops the
 * answer, while the Ask methods turn it into a plain value.
 */
#include "framework/native/phone.h"

#include "framework/core/config.h"

namespace game {

void PhoneService::Call(std::string_view method, const std::vector<NativeValue>& arguments) const {
    if (!Config::BUILD_VIDEO) Native::Call(className, method, arguments);
}

bool PhoneService::AskBool(std::string_view method, const std::vector<NativeValue>& arguments) const {
    // An answer of any other type compares unequal to true and so reads as false.
    return Native::Call(className, method, arguments) == NativeValue(true);
}

int PhoneService::AskInt(std::string_view method) const {
    const NativeValue answer = Native::Call(className, method);
    return std::holds_alternative<int>(answer) ? std::get<int>(answer) : 0;
}

}  // namespace game
