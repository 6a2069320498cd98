/*
 * Turns a payment or a level step into one JSON object and hands it to the native side; the public
 * calls all end in record(), which checks the context and swallows a failing send.
 */
#include "ane/umeng/GameAnalytics.h"

#include "ane/chat/JsonCommand.h"
#include "rt/native/NativeContext.h"

namespace ane::umeng {

using chat::JsonCommand;

GameAnalytics::GameAnalytics(std::shared_ptr<rt::native::NativeContext> nativeContext)
    : context(std::move(nativeContext)) {}

// A brace list made only of pairs that start with a string becomes a JSON object, not an array:
// pay(5) records type 1 and gem 5.
void GameAnalytics::pay(std::int32_t gem) { record({{"type", ANALYTICS_TYPE_PAY}, {"gem", gem}}); }

void GameAnalytics::startLevel(const Text& levelName) { level("start", levelName); }
void GameAnalytics::finishLevel(const Text& levelName) { level("finish", levelName); }
void GameAnalytics::failLevel(const Text& levelName) { level("fail", levelName); }

void GameAnalytics::level(const char* step, const Text& levelName) {
    record({{"type", ANALYTICS_TYPE_LEVEL}, {"step", step}, {"level", JsonCommand::text(levelName)}});
}

void GameAnalytics::record(const nlohmann::json& object) {
    if (!context) return;
    try {
        JsonCommand::send(context.get(), "umeng_game_analytics", object);
    } catch (...) {
        // Dropped on purpose: see the class comment.
    }
}

}  // namespace ane::umeng
