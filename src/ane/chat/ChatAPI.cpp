/*
 * Turns chat calls into JSON commands for the native side, and received JSON into events. The
 * private, group and room sends differ only in the type number they pass to sendMessage, while
 * log-in has its own keys. Both directions use the one shared context.
 */
#include "ane/chat/ChatAPI.h"

#include "ane/chat/ChatVO.h"
#include "ane/chat/JsonCommand.h"
#include "ane/events/ANEEvent.h"
#include "rt/json/BoundedJson.h"
#include "rt/native/NativeContext.h"

namespace ane::chat {
namespace {
constexpr std::string_view kChat = "chat";
}

ChatAPI::ChatAPI(std::shared_ptr<rt::native::NativeContext> nativeContext)
    : context(std::move(nativeContext)) {}

void ChatAPI::chatUserLogin(const Text& account, const Text& groupID, const Text& roomID) {
    JsonCommand::send(context.get(), kChat,
                      {{"type", CHAT_TYPE_LOGIN},
                       {"account", JsonCommand::text(account)},
                       {"groupID", JsonCommand::text(groupID)},
                       {"roomID", JsonCommand::text(roomID)}});
}

void ChatAPI::sendMessage(std::int32_t type, const Text& receiverID, const Text& content) {
    JsonCommand::send(context.get(), kChat,
                      {{"type", type}, {"content", JsonCommand::text(content)}, {"receiverID", JsonCommand::text(receiverID)}});
}

void ChatAPI::sendPrivateChat(const Text& receiverID, const Text& content) {
    sendMessage(CHAT_TYPE_PRIVATE, receiverID, content);
}

void ChatAPI::sendGroupChat(const Text& receiverID, const Text& content) {
    sendMessage(CHAT_TYPE_GROUP, receiverID, content);
}

void ChatAPI::sendRoomChat(const Text& receiverID, const Text& content) {
    sendMessage(CHAT_TYPE_ROOM, receiverID, content);
}

void ChatAPI::onReceiveData(const Text& json) {
    // Unlike the sends, receiving without a context is silently ignored.
    if (!json || !context) return;
    const auto message = rt::json::parse(*json);
    if (!message || !message.value.is_object()) return;
    // The event lives only for this call, but its message is shared, so a listener that keeps the
    // pointer can read it afterwards.
    events::ANEEvent event(events::ANEEvent::CHAT_EVENT,
                           events::ANEEvent::Data::of(std::make_shared<const ChatVO>(ChatVO::fromJson(message.value))));
    context->dispatchEvent(event);
}

}  // namespace ane::chat
