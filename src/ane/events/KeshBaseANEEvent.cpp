#include "ane/events/KeshBaseANEEvent.h"

#include "ane/sdk/SecretMask.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/events/EventDispatcher.h"
#include "rt/json/BoundedJson.h"
#include "rt/trace/Trace.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ane::events {
namespace {

using nlohmann::json;
using Data = ANEEvent::Data;
using K = KeshBaseANEEvent;

enum class Translation { Login, Plain, PaySuccess, TextValue };

struct BaseRoute {
    std::string_view key;   // tested as a substring of the message's key
    std::string_view type;  // the event dispatched
    Translation translation;
};

// Tested in this order; the first key contained decides. Any other base key is its own type.
constexpr BaseRoute kRoutes[] = {
    {K::CALLBACK_SDK_LOGIN_SUCCESS,      ANEEvent::LOGIN_SUCCESS,    Translation::Login},
    {K::CALLBACK_SDK_LOGIN_FAIL,         ANEEvent::LOGIN_FAIL,       Translation::Plain},
    {K::CALLBACK_SDK_LOGOUT_SUCCESS,     ANEEvent::LOGOUT,           Translation::Plain},
    {K::CALLBACK_SDK_SHARE_SUCCESS,      ANEEvent::SHARE_SUCCESS,    Translation::Plain},
    {K::CALLBACK_SDK_SHARE_FAIL,         ANEEvent::SHARE_CANCEL,     Translation::Plain},
    {K::CALLBACK_SDK_PAY_SUCCESS,        ANEEvent::PAY_SUCCESS,      Translation::PaySuccess},
    {K::CALLBACK_SDK_PAY_FAIL,           ANEEvent::PAY_FAIL,         Translation::TextValue},
    {K::ON_BASE_CALL_BACK_WEB_SEND_DATA, ANEEvent::ON_WEB_SEND_DATA, Translation::TextValue},
};

using Value = std::optional<std::string_view>;

// Bounded, so that the copies and dumps below cannot run out of stack.
std::optional<json> parseJson(Value value) {
    if (!value) return std::nullopt;
    auto parsed = rt::json::parse(*value);
    if (!parsed) return std::nullopt;
    return std::move(parsed.value);
}

// A member read as text: a text as it is, any other value as its JSON, none when missing or null.
std::optional<std::string> memberText(const json& object, std::string_view name) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

std::optional<Data> loginData(Value value) {
    if (!value || value->empty()) return std::nullopt;
    auto login = parseJson(value);
    if (!login || !login->is_object()) return std::nullopt;
    const auto channel = memberText(*login, "sdkChannelName");
    if (!channel) return std::nullopt;
    std::optional<std::string> session;
    if (channel->find("FACEBOOK") != std::string::npos) {
        (*login)["userID"] = "FacebookUser";
        session = memberText(*login, "access_token");
    } else if (channel->find("GOOGLE") != std::string::npos) {
        (*login)["userID"] = "GoogleUser";
        session = memberText(*login, "token");
    }
    // Other channels carry no session the game may use: it becomes none whatever came.
    (*login)["sessionID"] = session ? json(*session) : json(nullptr);
    return Data::parsed(std::move(*login));
}

std::optional<Data> paySuccessData(Value value) {
    const auto payment = parseJson(value);
    if (!payment || !payment->is_object()) return std::nullopt;
    const auto orders = payment->find("orderList");
    if (orders == payment->end() || !orders->is_array() || orders->empty()) return std::nullopt;
    const json& order = orders->front();
    if (order.is_null()) return std::nullopt;
    const auto orderId = memberText(order, "orderId");
    if (!order.is_object() || !order.contains("extraInfo")) return orderId ? Data(*orderId) : Data();
    const json& extraInfo = order.at("extraInfo");
    if (extraInfo.is_null()) return std::nullopt;
    if (!extraInfo.is_object() || !extraInfo.contains("signedData")) return Data::parsed(order);
    const std::string sep(K::SIGNED_SEPARATOR);
    return Data(extraInfo.at("signedData").dump() + sep + memberText(extraInfo, "signature").value_or("null") + sep +
                orderId.value_or("null"));
}

Data textValue(Value value) { return value && !value->empty() ? Data(std::string(*value)) : Data(); }

}  // namespace

KeshBaseANEEvent::KeshBaseANEEvent(std::string_view type, ANEEvent::Data payload)
    : rt::events::Event(type, false, false), data(std::move(payload)) {}

bool KeshBaseANEEvent::startsWith(std::string_view haystack, std::string_view needle) {
    return haystack.starts_with(needle);
}

void KeshBaseANEEvent::hanlderMessage(std::string_view event, rt::events::EventDispatcher& eventDispatcher,
                                      rt::trace::Trace& trace) {
    const std::string_view key = sdk::StatusMessage::key(event);
    const Value value = sdk::StatusMessage::payload(event);
    trace.write("收到事件KEY：" + sdk::SecretMask::key(key));
    trace.write("收到事件VALUE:" + sdk::SecretMask::value(key, value.value_or("")));

    const BaseRoute* route = nullptr;
    for (const auto& candidate : kRoutes) {
        if (key.find(candidate.key) != std::string_view::npos) {
            route = &candidate;
            break;
        }
    }
    if (!route) {
        ANEEvent passed(key);
        eventDispatcher.dispatchEvent(passed);
        return;
    }
    std::optional<Data> data;
    switch (route->translation) {
        case Translation::Login:
            data = loginData(value);
            break;
        case Translation::Plain:
            data = Data();
            break;
        case Translation::PaySuccess:
            data = paySuccessData(value);
            break;
        case Translation::TextValue:
            data = textValue(value);
            break;
    }
    if (!data) return;
    ANEEvent translated(route->type, std::move(*data));
    eventDispatcher.dispatchEvent(translated);
}

}  // namespace ane::events
