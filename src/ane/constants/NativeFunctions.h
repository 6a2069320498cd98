/*
 * Gives each native function name a compile-time constant, so that callers share one spelling. The
 * struct has no state and no methods, and its static constexpr members are implicitly inline, so
 * no source file has to define them. The text, not the constant's name, reaches the native side,
 * and several texts cannot be worked out from the name. The compiler catches a slip in a
 * constant's name but not one in its text, so copy texts with care.
 */
#pragma once

#include <string_view>

namespace ane::constants {

// The channel SDK's native function names, sent exactly as written (mixed case included).
// SDKExtension inherits them, so the game reads them as SDKExtension::FN_<NAME>.
struct NativeFunctions {
    // Account, log-in and SDK lifecycle.
    static constexpr std::string_view FN_INIT = "init";
    static constexpr std::string_view FN_LOGIN = "login";
    // The same text as ANEEvent::LOGOUT, but this one is a function called on the native side and
    // that one an event type reported to the game.
    static constexpr std::string_view FN_LOGOUT = "logout";
    static constexpr std::string_view FN_LOGOUT_THIRD = "logout_third";
    // ANEEvent::SWITCH_ACCOUNT also has this text, again as an event type, not a function.
    static constexpr std::string_view FN_SWITCH_ACCOUNT = "switch_account";
    static constexpr std::string_view FN_HAS_LOGIN = "has_login";
    static constexpr std::string_view FN_APPLE_SUPPORT_LOGIN = "apple_support_login";
    static constexpr std::string_view FN_SHOW_CENTER = "show_center";
    static constexpr std::string_view FN_GET_SDK_INFO = "get_sdk_info";
    static constexpr std::string_view FN_GET_SIGN_CHANNEL = "get_sign_channel";
    static constexpr std::string_view FN_ANTI_ADDICTION = "anti_addiction";
    static constexpr std::string_view FN_EXIT = "exit";
    static constexpr std::string_view FN_SET_DATA = "set_data";
    static constexpr std::string_view FN_INVOKE = "invoke";
    static constexpr std::string_view FN_TEST = "test";

    // Payment and store.
    static constexpr std::string_view FN_PAY = "pay";
    static constexpr std::string_view FN_MOLPOINT_PAY = "molpoint_pay";
    // Written without underscores, unlike its neighbours; "init_paycenter" would be a different
    // name.
    static constexpr std::string_view FN_INIT_PAYCENTER = "initPayCenter";
    static constexpr std::string_view FN_CHECK_PAY = "check_pay";
    // END_ORDER is two words in the constant but one, "endorder", in the text.
    static constexpr std::string_view FN_PAY_END_ORDER = "pay_endorder";
    // Constant and text share this spelling; the constant could be renamed freely, the text could
    // not.
    static constexpr std::string_view FN_TRANSACTION_SUBMITED = "transaction_submited";
    // The text has "iosOrder", which the constant's name lacks, so search for the text itself when
    // following a call.
    static constexpr std::string_view FN_FILISH_TYANSATION_ID = "filish_iosOrder_trans_id";
    static constexpr std::string_view FN_FETCH_IOS_ORDERS_INFO = "fetch_ios_orders_info";
    static constexpr std::string_view FN_GET_RECEIPT = "get_receipt";
    static constexpr std::string_view FN_GET_PRODUCTS = "get_products";
    static constexpr std::string_view FN_GET_PRODUCT_INFO = "get_product_info";
    // The one text here that itself begins with "fn_"; the prefix is part of the name sent.
    static constexpr std::string_view FN_CONSUME_PRODUCT = "fn_consume_product";
    static constexpr std::string_view FN_GP_SERVICE = "gp_service";
    static constexpr std::string_view FN_NAVER_PAYMENT = "naver_payment";
    // Capitals start the last three words only, so lower-casing the text would change the name.
    static constexpr std::string_view FN_FETCH_APPLE_PAY_COUNTRY = "fetch_Apple_Pay_Country";
    static constexpr std::string_view FN_GET_CURRENCY = "get_currency";

    // Sharing, social and customer service.
    static constexpr std::string_view FN_SHARE = "share";
    static constexpr std::string_view FN_GET_FACEBOOK_DATA = "get_facebook_data";
    static constexpr std::string_view FN_INVITE_FACEBOOK_FRIEND = "invite_facebook_friend";
    static constexpr std::string_view FN_SHOW_NAVERCAFE = "show_navercafe";
    static constexpr std::string_view FN_HIDE_NAVERCAFE = "hide_navercafe";
    static constexpr std::string_view FN_SHOT_SCREEN_COMPLETE = "shot_screen_complete";
    static constexpr std::string_view FN_SEND_MAIL = "send_mail";
    // The text starts with a capital A and ends in "inApp".
    static constexpr std::string_view FN_APPLE_EVALUATE_INAPP = "Apple_evaluate_inApp";
    static constexpr std::string_view FN_SHOW_HELPSHIFT = "show_helpshift";
    static constexpr std::string_view FN_CUSTOMER_SERVICE = "customer_service";
    // ChatAPI sends through its own constant with the same text, so a change here does not reach
    // it; keep the two equal.
    static constexpr std::string_view FN_CHAT = "chat";

    // Push and notifications.
    static constexpr std::string_view FN_ADD_NOTIFICATION = "add_notification";
    static constexpr std::string_view FN_REMOVE_NOTIFICATION = "remove_notification";
    static constexpr std::string_view FN_CLEAR_NOTIFICATION = "clear_notification";
    // This pair is named with "fetch" and "setting", not "get" and "set" like the pairs further
    // down.
    static constexpr std::string_view FN_FETCH_NOTICE_POPEDOM = "fetch_notice_popedom";
    static constexpr std::string_view FN_SETTING_NOTICE_POPEDOM = "setting_notice_popedom";
    static constexpr std::string_view FN_GET_DEVICETOKEN = "get_devicetoken";

    // Device and system.
    static constexpr std::string_view FN_GET_IDFA = "get_idfa";
    // The constant has a D that its text, "get_macaddress", does not.
    static constexpr std::string_view FN_GET_MACDADDRESS = "get_macaddress";
    static constexpr std::string_view FN_GET_DEVICENAME = "get_devicename";
    static constexpr std::string_view FN_GET_DEVICEVERSION = "get_deviceversion";
    static constexpr std::string_view FN_GET_KEYCHAIN_UUID = "get_keychain_uuid";
    static constexpr std::string_view FN_GET_COUNTRYCODE = "get_countrycode";
    static constexpr std::string_view FN_GET_REGION = "get_region";
    static constexpr std::string_view FN_GET_IMEI = "get_imei";
    // "get_system_info" and "fetch_system_info" are two separate names, so one constant cannot
    // replace the other.
    static constexpr std::string_view FN_GET_SYSTEM_INFO = "get_system_info";
    static constexpr std::string_view FN_FETCH_SYSTEM_INFO = "fetch_system_info";
    static constexpr std::string_view FN_ANDROID_IS_USE_64_ABI = "android_is_use_64_abi";
    static constexpr std::string_view FN_GET_WRITE_EXTERNAL_STORAGE_PERMISSION = "get_write_external_storage_permission";
    static constexpr std::string_view FN_ANDROID_REQUEST_PERMISSIONS = "android_request_permissions";
    // Two get and set pairs follow whose names differ only by "ad"; a getter belongs with the
    // setter of the same ending.
    static constexpr std::string_view FN_GET_ISACTIVED = "get_isactived";
    static constexpr std::string_view FN_SET_ISACTIVED = "set_isactived";
    static constexpr std::string_view FN_GET_ISADACTIVED = "get_isadactived";
    static constexpr std::string_view FN_SET_ISADACTIVED = "set_isadactived";
    // The constant is in mixed case and C++ names are case-sensitive, so FN_VIBRATION does not
    // compile. The text is all lower case.
    static constexpr std::string_view FN_Vibration = "vibration";
    // This constant has no FN_ prefix, so a search for that prefix misses it, and its SATE stands
    // against "state" in the text.
    static constexpr std::string_view CHANGE_GYROSCOPE_SATE = "change_gyroscope_state";
    static constexpr std::string_view FN_FIX_ORIENTATION = "fix_orientation";
    // The next two texts differ only by "android_"; check which one a caller means before merging
    // or swapping them.
    static constexpr std::string_view FN_KILL_SELF = "kill_self";
    static constexpr std::string_view FN_KILL_ANDROID_SELF = "kill_android_self";
    static constexpr std::string_view FN_INIT_SOUND_MANAGER = "init_sound_manager";
    static constexpr std::string_view FN_FLASH_PLAY_SOUND = "flash_play_sound";
    // The text is "call_update", not "update", and stays distinct from "do_update" below.
    static constexpr std::string_view FN_UPDATE = "call_update";
    static constexpr std::string_view FN_DOUPDATE = "do_update";

    // Analytics and logs.
    static constexpr std::string_view FN_LOG = "log";
    static constexpr std::string_view FN_LOG_CONFIG = "log_config";
    static constexpr std::string_view FN_SUBMIT_LOGS = "submit_logs";
    static constexpr std::string_view FN_INIT_UMENG_ANALYTICS = "init_umeng_analytics";
    // The general-sounding constant stands for the text "umeng_game_analytics"; the Talking Data
    // functions have constants of their own below.
    static constexpr std::string_view FN_ANALYTICS = "umeng_game_analytics";
    static constexpr std::string_view FN_ANALYTICS_TALKING_DATA = "analytics_talking_data";
    // "talkingdata" is one word here but two in the text above.
    static constexpr std::string_view FN_IOS_TALKINGDATA_TRACE = "ios_talkingdata_trace";
    static constexpr std::string_view FN_ADJUST_TRACE = "adjust_trace";
    // The capitals in "AdjustAttribution" are part of the text, though the rest of it is lower
    // case.
    static constexpr std::string_view FN_GET_ADJUSTATTRIBUTION = "get_AdjustAttribution";
    // This text and the next differ only in their last word, "adlogin" against "adregist".
    static constexpr std::string_view FN_SEND_STATISTIC_ADLOGIN = "send_statistic_adlogin";
    static constexpr std::string_view FN_SEND_STATISTIC_ADREGIST = "send_statistic_adregist";
    static constexpr std::string_view FN_TRACE_START_PAY = "trace_start_pay";
    static constexpr std::string_view FN_TRACE_FINISH_PAY = "trace_finish_pay";

    // Web view, video and media.
    static constexpr std::string_view FN_OPEN_WEB = "open_web";
    static constexpr std::string_view FN_CLOSE_WEB = "close_web";
    static constexpr std::string_view FN_PLAY_CUSTOM_VIDEO = "play_custom_video";
    static constexpr std::string_view FN_MOVIE_CONTINUE = "movie_continue";
    static constexpr std::string_view FN_CHOOSE_IMAGE_OR_VIDEO = "choose_image_or_video";
    static constexpr std::string_view FN_SHOW_ADS = "show_ads";
};

}  // namespace ane::constants
