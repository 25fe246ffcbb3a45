#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <queue>
#include <stdexcept>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/text.h"

namespace engine {

namespace {

// Hands out records from large blocks, in turn, and the lowest freed one first: the parts of an object, and
// objects made one after another, such as a pool's, get neighbouring records. The game makes and drops its
// objects on one thread.
class LifeStore {
public:
    void* Take() {
        if (!freed_.empty()) {
            void* life = freed_.top();
            freed_.pop();
            return life;
        }
        if (used_ == kPerBlock) {
            blocks_.push_back(std::make_unique<Slot[]>(kPerBlock));
            used_ = 0;
        }
        return &blocks_.back()[used_++];
    }
    void Give(void* life) { freed_.push(static_cast<Slot*>(life)); }

private:
    struct Slot {
        alignas(Life) std::byte bytes[sizeof(Life)];
    };
    static constexpr size_t kPerBlock = 8192;

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    size_t used_ = kPerBlock;
    std::priority_queue<Slot*, std::vector<Slot*>, std::greater<>> freed_;
};

// Never destroyed: objects of static lifetime may end after it would have.
[[maybe_unused]] LifeStore& Store() {
    static auto* store = new LifeStore;
    return *store;
}

}  // namespace

// Under the address sanitizer each record is its own allocation, so that a record used after it was freed
// is caught rather than read as another object's.
void* Life::operator new(size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(size);
#else
    (void)size;
    return Store().Take();
#endif
}

void Life::operator delete(void* life) {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(life);
#else
    Store().Give(life);
#endif
}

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
