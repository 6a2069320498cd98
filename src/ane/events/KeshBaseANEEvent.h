#pragma once

#include "ane/events/ANEEvent.h"
#include "rt/events/Event.h"

#include <string_view>

namespace rt::events {
class EventDispatcher;
}
namespace rt::trace {
class Trace;
}

namespace ane::events {

// The base-callback family of status messages ("kesh_base..." and "on_base_call_back..."): their
// keys, and the translator that turns one such message into one ANEEvent. The system never
// dispatches a KeshBaseANEEvent itself.
class KeshBaseANEEvent : public rt::events::Event {
public:
    static constexpr std::string_view CALLBACK_INITSDK_SUCCESS = "kesh_base_init_sdk_success";
    static constexpr std::string_view CALLBACK_INITSDK_FAIL = "kesh_base_init_sdk_fail";
    static constexpr std::string_view CALLBACK_SDK_LOGIN_SUCCESS = "kesh_base_sdk_login_success";
    static constexpr std::string_view CALLBACK_SDK_LOGIN_FAIL = "kesh_base_sdk_login_fail";
    static constexpr std::string_view CALLBACK_SDK_LOGOUT_SUCCESS = "kesh_base_sdk_logout_success";
    static constexpr std::string_view CALLBACK_SDK_SHARE_SUCCESS = "kesh_base_sdk_share_success";
    static constexpr std::string_view CALLBACK_SDK_SHARE_FAIL = "kesh_base_sdk_share_fail";
    static constexpr std::string_view CALLBACK_SDK_PAY_SUCCESS = "kesh_base_sdk_pay_success";
    static constexpr std::string_view CALLBACK_SDK_PAY_FAIL = "kesh_base_sdk_pay_fail";
    static constexpr std::string_view CALLBACK_SDK_INITPAY_SUCCESS = "kesh_base_sdk_init_pay_success";
    static constexpr std::string_view CALLBACK_SDK_INITPAY_FAIL = "kesh_base_sdk_init_pay_fail";
    static constexpr std::string_view CALLBACK_SDK_EXIT_SUCCESS = "kesh_base_sdk_exit_success";
    static constexpr std::string_view CALLBACK_GET_PUSH_TOKEN_SUCCESS = "kesh_base_get_push_token_success";
    static constexpr std::string_view CALLBACK_COPY_FILE_2_PATH_STATE = "kesh_base_copy_file_2_path_state";
    static constexpr std::string_view CALLBACK_SDK_APP_NOT_INSTALLED = "kesh_base_sdk_app_not_installed";
    static constexpr std::string_view CALLBACK_SDK_IM_SDK_EVENT = "kesh_base_call_im_sdk_event";
    static constexpr std::string_view CALLBACK_REWARD_VIDEO_EVENT = "kesh_base_reward_video_event";
    static constexpr std::string_view CALLBACK_DISPLAY_SIZE_CHANGED = "kesh_base_display_size_changed";
    static constexpr std::string_view CALLBACK_CALL_KESH_MODULE_VIEW = "kesh_base_call_module_callback";
    static constexpr std::string_view CALLBACK_GET_MEDIA_FILES_SUCCESS = "kesh_base_get_media_files_success";
    static constexpr std::string_view CALLBACK_GET_MEDIA_FILES_FAIL = "kesh_base_get_media_files_fail";
    static constexpr std::string_view CALLBACK_MUSICPLAYERSTATE = "kesh_base_music_player_state";
    static constexpr std::string_view CALLBACK_SDK_GYROSCOPE_CHANGE = "kesh_base_sdk_gyroscope_change";
    static constexpr std::string_view ON_BASE_CALL_BACK_WEB_SEND_DATA = "on_base_call_back_new_web_send_data";

    // Joins the parts of a signed purchase in the pay-success data.
    static constexpr std::string_view SIGNED_SEPARATOR = "{||}";

    explicit KeshBaseANEEvent(std::string_view type, ANEEvent::Data payload = {});

    ANEEvent::Data data;

    // Translates one base message and dispatches at most one ANEEvent on eventDispatcher; a
    // message that cannot be read dispatches nothing. The key and the value (secrets masked)
    // are written to the trace.
    static void hanlderMessage(std::string_view event, rt::events::EventDispatcher& eventDispatcher,
                               rt::trace::Trace& trace);
    // True when needle stands at the very start of haystack; the empty needle always does.
    static bool startsWith(std::string_view haystack, std::string_view needle);
};

}  // namespace ane::events
