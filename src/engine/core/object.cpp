#include "engine/core/object.h"

#include "engine/core/callbacks.h"
#include "engine/core/names.h"
#include "engine/core/text.h"

namespace engine {

template class Callbacks<>;

Object::~Object() {
    life_->alive = false;
    if (--life_->holders == 0) delete life_;
}

const std::string& Object::ClassName() const {
    return TypeName(typeid(*this));
}

void ThrowUnsetHandle(const std::type_info& pointerType) {
    throw std::logic_error("Use of an unset handle to " + Replace(TypeName(pointerType), "*", ""));
}

void ThrowOutOfRange(long index, long count) {
    throw std::out_of_range(fmt::format("Index {} is out of range in a list of {}", index, count));
}

Token Token::Next() {
    static uint64_t last = 0;
    return {++last};
}

}  // namespace engine
