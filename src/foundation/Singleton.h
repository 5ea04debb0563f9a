#pragma once
#include "engine/core/Engine.h"

#include <memory>
#include <mutex>

namespace mb {

// A plain class with one instance per run, made on first use: the data manager, the balance
// values, the level factors. A constructor that fails stores nothing, so the next use tries again.
// An engine reset deletes it, so that one process can start the game twice.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(padlock);
        if (!instance) {
            instance = std::make_unique<T>();
            static const bool resetHooked = (Engine::OnReset([] { Delete(); }), true);
            (void)resetHooked;
        }
        return *instance;
    }
    static void Delete() { instance.reset(); }
    static bool IsNull() { return instance == nullptr; }

private:
    static inline std::unique_ptr<T> instance;
    static inline std::mutex padlock;
};

} // namespace mb
