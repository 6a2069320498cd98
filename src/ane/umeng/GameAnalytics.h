#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt::native {
class NativeContext;
}

namespace ane::umeng {

// Payment and level records for the Umeng game analytics, sent to the native function
// "umeng_game_analytics" as one JSON text each. A record that cannot be sent (no context, a
// failing call, anything else) is dropped without a word: analytics never disturb the game.
class GameAnalytics {
public:
    using Text = std::optional<std::string>;  // none is written as JSON null

    static constexpr std::int32_t ANALYTICS_TYPE_PAY = 1;
    static constexpr std::int32_t ANALYTICS_TYPE_LEVEL = 2;

    explicit GameAnalytics(std::shared_ptr<rt::native::NativeContext> context);

    void pay(std::int32_t gem);
    void startLevel(const Text& levelName);
    void finishLevel(const Text& levelName);
    void failLevel(const Text& levelName);

private:
    void level(const char* step, const Text& levelName);
    void record(const nlohmann::json& object);

    std::shared_ptr<rt::native::NativeContext> context;
};

}  // namespace ane::umeng
