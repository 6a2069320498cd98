#pragma once

#include "ane/events/ANEEvent.h"
#include "rt/events/EventDispatcher.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// What a listener of the game hears: the type and data of each ANEEvent, in order.
struct SeenEvent {
    std::string type;
    nlohmann::json data;
};

// Listens on a dispatcher for the given types and records every ANEEvent, checking on the way
// that it is plain (neither bubbling nor cancelable).
class EventRecorder {
public:
    template <class Types>
    void listen(rt::events::EventDispatcher& dispatcher, const Types& types) {
        for (const auto& type : types) {
            dispatcher.addEventListener(type, [this](rt::events::Event& event) {
                const auto& ane = dynamic_cast<const ane::events::ANEEvent&>(event);
                EXPECT_FALSE(ane.bubbles());
                EXPECT_FALSE(ane.cancelable());
                seen.push_back({ane.type(), ane.data.value});
            });
        }
    }

    std::vector<SeenEvent> seen;
};

// One event of that type and data, or none at all when type is none.
inline void expectEventOrNone(const std::vector<SeenEvent>& seen, const std::optional<std::string>& type,
                              const nlohmann::json& data) {
    if (!type) {
        EXPECT_TRUE(seen.empty()) << seen.front().type;
        return;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, *type);
    EXPECT_EQ(seen[0].data, data);
}

}  // namespace testing_support
