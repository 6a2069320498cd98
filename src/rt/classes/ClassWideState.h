#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace rt::classes {

// What the layer's classes share class-wide (what would be their static members), held by one
// runtime: a fresh runtime starts with every member empty, as a fresh process would. A class
// defines a slot type with its members; a slot is value-initialised on first use and goes with
// the state, the slots in the reverse order of their first use.
//
// A class that is given its runtime reaches the runtime's own state. Static operations, which
// are given none, reach the state of the newest runtime that still lives (newest()): a runtime
// made while another lives takes them over until it ends. All of it lives on the one thread.
class ClassWideState {
public:
    ClassWideState();
    ~ClassWideState();
    ClassWideState(const ClassWideState&) = delete;
    ClassWideState& operator=(const ClassWideState&) = delete;

    template <class Slot>
    Slot& slot() {
        const std::type_index key(typeid(Slot));
        for (auto& [type, entry] : slots_)
            if (type == key) return static_cast<Held<Slot>&>(*entry).value;
        auto held = std::make_unique<Held<Slot>>();
        Slot& value = held->value;
        slots_.emplace_back(key, std::move(held));
        return value;
    }

    // The state of the newest runtime that still lives; null when none does.
    static ClassWideState* newest() { return newest_; }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <class Slot>
    struct Held final : Entry {
        Slot value{};
    };

    // A handful of slots: a search by type beats hashing type names.
    std::vector<std::pair<std::type_index, std::unique_ptr<Entry>>> slots_;
    // The next older live state, so that the newest can be found again when one ends.
    ClassWideState* older_;

    static inline ClassWideState* newest_ = nullptr;
};

}  // namespace rt::classes
