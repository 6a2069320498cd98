#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt::native {
class NativeContext;
}

namespace ane::chat {

// The SDK's chat service over the channel SDK's native context: sends go to the native function
// "chat" as one JSON text each; received messages become "chat_event" ANEEvents carrying a
// ChatVO, dispatched on that context. Sends catch nothing: without a context, or when the native
// call fails, the error reaches the caller.
class ChatAPI {
public:
    using Text = std::optional<std::string>;  // none is written as JSON null

    explicit ChatAPI(std::shared_ptr<rt::native::NativeContext> context);

    void chatUserLogin(const Text& account, const Text& groupID, const Text& roomID);
    void sendPrivateChat(const Text& receiverID, const Text& content);
    void sendGroupChat(const Text& receiverID, const Text& content);
    void sendRoomChat(const Text& receiverID, const Text& content);

    // A received chat payload; one that is missing, not JSON or no object dispatches nothing.
    void onReceiveData(const Text& json);

private:
    static constexpr std::int32_t CHAT_TYPE_PRIVATE = 1;
    static constexpr std::int32_t CHAT_TYPE_GROUP = 2;
    static constexpr std::int32_t CHAT_TYPE_ROOM = 3;
    static constexpr std::int32_t CHAT_TYPE_LOGIN = 80;

    void sendMessage(std::int32_t type, const Text& receiverID, const Text& content);

    std::shared_ptr<rt::native::NativeContext> context;
};

}  // namespace ane::chat
