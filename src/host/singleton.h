#pragma once

#include "utility/log.h"

namespace kivrel {

/// Base of a class `T` of which one object exists at a time. Making a second one ends the process.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The object, from the start of its construction to the end of its destruction; otherwise none.
    static T* instance() { return static_cast<T*>(object); }

protected:
    Singleton() {
        if (object != nullptr) gluck(u"Singleton::Singleton()", u"Singleton is already instantiated");
        object = this;
    }

    ~Singleton() { object = nullptr; }

private:
    static inline Singleton* object = nullptr;
};

} // namespace kivrel
