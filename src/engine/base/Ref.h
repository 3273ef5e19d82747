#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names one object for as long as it lives, and nothing ever after.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Base of everything a Ref can point at. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }

private:
    friend ObjectId;
    static inline constinit std::vector<std::uint32_t> s_generations;
    ObjectId m_id;
};

inline bool ObjectId::IsAlive() const {
    return generation != 0 && Object::s_generations[slot] == generation;
}

[[noreturn]] void ThrowEmptyRef();

/// A handle to a scene object or component that reads as none once its target is destroyed.
/// Following an empty one throws, which the frame loop logs and survives. T may be incomplete where a Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : m_target(&target), m_id(target.Id()) {}
    Ref(T* target) : m_target(target), m_id(target ? target->Id() : ObjectId{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_id.IsAlive()) ThrowEmptyRef();
        return m_target;
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

}  // namespace engine
