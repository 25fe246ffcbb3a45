#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/names.h"
#include "engine/core/text.h"

namespace engine {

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

}  // namespace engine
