#include "Platform/Engine/Core/Object.h"

#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Core/Scheduler.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Object*>& pooled() {
    static auto* const objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

Object::~Object() {
    if (m_wasObserver) NotificationCenter::shared().stopObserving(*this);
    if (m_wasScheduled) {
        Scheduler::shared().unscheduleAll(*this);
        Scheduler::shared().stopAllActions(*this);
    }
}

void Object::release() const {
    if (--m_references > 0) return;
    // A Ref taken and dropped while the destructors run must not end the object a second time.
    m_references = 1;
    delete this;
}

void AutoreleasePool::adopt(const Object* object) {
    pooled().push_back(object);
}

void AutoreleasePool::keep(const Object* object) {
    object->retain();
    adopt(object);
}

void AutoreleasePool::drain() {
    // Destructors may add to the pool.
    while (!pooled().empty()) {
        for (const Object* object : std::exchange(pooled(), {})) object->release();
    }
}

} // namespace engine
