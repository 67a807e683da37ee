// Reference counting: the base class, the smart pointer, and the pool that holds new objects until the frame ends.
// Counts are not atomic: objects belong to the GL thread.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

// An object starts with one reference, its creator's. `make` hands that to the pool; an object on the stack, or a
// singleton made with `new`, simply keeps it. Its timers and observations end with it.
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int referenceCount() const { return m_references; }

private:
    template <class>
    friend class Ref;
    friend class AutoreleasePool;
    friend class NotificationCenter;
    friend class Scheduler;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 1;
    // Spare the many objects that never used the scheduler or the notification centre a search when they end.
    bool m_wasScheduled = false;
    bool m_wasObserver = false;
};

// Shares ownership of an Object. Converts to and from a plain pointer; T may be incomplete wherever none is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (m_counted) m_counted->retain();
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;
};

class AutoreleasePool {
public:
    // Takes over the creator's reference of a new object.
    static void adopt(const Object* object);
    // Keeps an object alive until the frame ends.
    static void keep(const Object* object);
    static void drain();
};

// A new object that lives until the end of the frame, or for as long as a Ref or a parent holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    AutoreleasePool::adopt(object);
    return object;
}

// The body of a `create` factory: a new T on which `init(args...)` succeeded, else null.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
