#pragma once

#include "rt/events/Event.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace ane::events {

// The one event by which the bridge reports to the game. It neither bubbles nor can be cancelled.
class ANEEvent : public rt::events::Event {
public:
    // A typed object the event can carry instead of a JSON value (the received chat message).
    // It renders itself as JSON for tools that print events.
    class DataObject {
    public:
        virtual ~DataObject() = default;
        virtual nlohmann::json toJson() const = 0;
    };

    // What `data` holds: none, a text or a parsed JSON value (all in `value`, none being null),
    // or a typed object (in `object`, with `value` null).
    struct Data {
        nlohmann::json value;
        std::shared_ptr<const DataObject> object;

        Data() = default;
        Data(std::string text) : value(std::move(text)) {}
        static Data parsed(nlohmann::json json);
        static Data of(std::shared_ptr<const DataObject> object);

        bool isNone() const { return value.is_null() && !object; }
        // The text, when the data is one.
        const std::string* text() const { return value.get_ptr<const std::string*>(); }
        template <class T>
        std::shared_ptr<const T> objectAs() const {
            return std::dynamic_pointer_cast<const T>(object);
        }
        nlohmann::json toJson() const { return object ? object->toJson() : value; }
    };

    static constexpr std::string_view INIT_COMPLETE = "init_complete";
    static constexpr std::string_view LOGIN_SUCCESS = "login_success";
    static constexpr std::string_view LOGIN_FAIL = "login_fail";
    static constexpr std::string_view USERCENTERCLOSED = "usercenterclosed";
    static constexpr std::string_view LOGOUT = "logout";
    static constexpr std::string_view EXIT_GAME = "exit_game";
    static constexpr std::string_view SWITCH_ACCOUNT = "switch_account";
    static constexpr std::string_view PAY_SUCCESS = "pay_success";
    static constexpr std::string_view PAY_CANCEL = "pay_cancel";
    static constexpr std::string_view PAY_DEFERRED = "pay_deferred";
    static constexpr std::string_view PAY_FAIL = "pay_fail";
    static constexpr std::string_view PAY_SHOP_INIT_SUCCESS = "pay_shop_init_success";
    static constexpr std::string_view PAY_SHOP_INIT_FAIL = "pay_shop_init_fail";
    static constexpr std::string_view PAY_ASYN_SMS_SENT = "pay_asyn_sms_sent";
    static constexpr std::string_view PAY_REQUEST_SUBMITTED = "pay_request_submitted";
    static constexpr std::string_view PAY_RETURN = "pay_return";
    static constexpr std::string_view START_ANTI_ADDICTION = "start_anti_addiction";
    static constexpr std::string_view SHARE_SUCCESS = "share_success";
    static constexpr std::string_view DEVICE_SOUND_CLOSE = "device_sound_close";
    static constexpr std::string_view DEVICE_SOUND_OPEN = "device_sound_open";
    static constexpr std::string_view SHARE_CANCEL = "share_cancel";
    static constexpr std::string_view SHOW_EXIT_WINDOW = "show_exit_window";
    static constexpr std::string_view UPDATE_COMPLETE = "update_complete";
    static constexpr std::string_view UPDATE_STEP_EVENT = "update_step_event";
    static constexpr std::string_view GET_DEVICEID_SUCCESS = "get_deviceid_success";
    static constexpr std::string_view CHAT_EVENT = "chat_event";
    static constexpr std::string_view ON_GET_FACEBOOK_DATA = "on_get_facebook_data";
    static constexpr std::string_view SHOT_SCREEN = "shot_screen";
    static constexpr std::string_view ADS_COMPLETE = "ads_complete";
    static constexpr std::string_view ON_CUSTOM_VIDEO_FINISH = "on_custom_video_finish";
    static constexpr std::string_view ON_GET_PRODUCT_INFO = "on_get_product_info";
    static constexpr std::string_view ON_GET_NOTICE_POPEDOM = "on_get_notice_popedom";
    static constexpr std::string_view ON_GYROSCOPE_CHANGE = "on_gyroscpe_change";  // sic: the SDK's text
    static constexpr std::string_view ON_GET_FILE_PATH = "on_get_file_path";
    static constexpr std::string_view ON_WEB_OPENED = "on_web_opened";
    static constexpr std::string_view ON_WEB_CLOSED = "on_web_closed";
    static constexpr std::string_view VERSION_INFO = "version_info";
    static constexpr std::string_view ON_WEB_SEND_DATA = "on_web_send_data";

    explicit ANEEvent(std::string_view type, Data payload = {});

    Data data;
};

}  // namespace ane::events
