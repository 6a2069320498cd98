#pragma once

#include "ane/events/ANEEvent.h"
#include "ane/events/KeshBaseANEEvent.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ane::sdk {

// What the event of a plain status key carries.
enum class StatusData { None, Payload, ParsedJson, ChatPayload };

struct StatusKey {
    std::string_view type;
    StatusData data;
};

// Tested in this order, each as a substring of the whole message: the first found decides, so
// a payload holding an earlier key wins over the message's own key.
using E = events::ANEEvent;
inline constexpr StatusKey kStatusKeys[] = {
    {E::INIT_COMPLETE,          StatusData::None},
    {E::LOGIN_SUCCESS,          StatusData::ParsedJson},
    {E::LOGIN_FAIL,             StatusData::None},
    {E::USERCENTERCLOSED,       StatusData::None},
    {E::LOGOUT,                 StatusData::None},
    {E::EXIT_GAME,              StatusData::None},
    {E::SWITCH_ACCOUNT,         StatusData::None},
    {E::PAY_SUCCESS,            StatusData::Payload},
    {E::PAY_CANCEL,             StatusData::Payload},
    {E::PAY_DEFERRED,           StatusData::None},
    {E::PAY_FAIL,               StatusData::Payload},
    {E::PAY_SHOP_INIT_SUCCESS,  StatusData::None},
    {E::PAY_SHOP_INIT_FAIL,     StatusData::None},
    {E::PAY_ASYN_SMS_SENT,      StatusData::Payload},
    {E::PAY_REQUEST_SUBMITTED,  StatusData::Payload},
    {E::PAY_RETURN,             StatusData::None},
    {E::START_ANTI_ADDICTION,   StatusData::Payload},
    {E::SHARE_SUCCESS,          StatusData::None},
    {E::DEVICE_SOUND_CLOSE,     StatusData::None},
    {E::DEVICE_SOUND_OPEN,      StatusData::None},
    {E::SHARE_CANCEL,           StatusData::None},
    {E::SHOW_EXIT_WINDOW,       StatusData::None},
    {E::UPDATE_COMPLETE,        StatusData::Payload},
    {E::UPDATE_STEP_EVENT,      StatusData::Payload},
    {E::GET_DEVICEID_SUCCESS,   StatusData::Payload},
    {E::CHAT_EVENT,             StatusData::ChatPayload},
    {E::ON_GET_FACEBOOK_DATA,   StatusData::Payload},
    {E::SHOT_SCREEN,            StatusData::None},
    {E::ADS_COMPLETE,           StatusData::None},
    {E::ON_CUSTOM_VIDEO_FINISH, StatusData::None},
    {E::ON_GET_PRODUCT_INFO,    StatusData::None},
    {E::ON_GET_NOTICE_POPEDOM,  StatusData::Payload},
    {E::ON_GYROSCOPE_CHANGE,    StatusData::Payload},
    {E::ON_GET_FILE_PATH,       StatusData::Payload},
    {E::ON_WEB_OPENED,          StatusData::None},
    {E::ON_WEB_CLOSED,          StatusData::None},
};

// Base messages go whole to the base translator and never to the key table.
inline bool isBaseMessage(std::string_view text) {
    using events::KeshBaseANEEvent;
    return KeshBaseANEEvent::startsWith(text, "kesh_base") || KeshBaseANEEvent::startsWith(text, "on_base_call_back");
}

// The key that decides a plain message, or none.
inline const StatusKey* firstStatusKeyIn(std::string_view text) {
    const auto* found = std::find_if(std::begin(kStatusKeys), std::end(kStatusKeys),
                                     [text](const StatusKey& key) { return text.find(key.type) != text.npos; });
    return found == std::end(kStatusKeys) ? nullptr : found;
}

}  // namespace ane::sdk
