#include "sim/ChannelSdk.h"

#include "rt/bytes/ByteBuffer.h"
#include "rt/errors/NativeError.h"
#include "rt/native/NativeContext.h"
#include "rt/native/NativeExtensions.h"
#include "sim/ChannelSdkBackend.h"

#include <algorithm>

namespace host::sim {
namespace {

using rt::native::NativeValue;

// How a function answers: a text, Boolean true, the text "true", nothing, a filled receipt
// buffer, or a line of the device log.
enum class Kind { Text, Yes, TextTrue, Nothing, Receipt, Log };

struct Reply {
    std::string_view function;
    Kind kind;
    std::string_view text;  // the answer of a Text reply
    std::string_view then;  // a status message posted after the call; "%1" is the first argument
};

// function                                   answer          text                                      then posts
constexpr Reply kReplies[] = {
    {"init",                                  Kind::Text,     "init ok",                                "init_complete"},
    {"login",                                 Kind::Text,     "login started",                          R"(login_success{|}{"userID":"sim-1001","token":"sim-token-5e1f"})"},
    {"logout",                                Kind::Text,     "logout ok",                              "logout"},
    {"logout_third",                          Kind::Text,     "ok",                                     ""},
    {"switch_account",                        Kind::Nothing,  "",                                       "switch_account"},
    {"has_login",                             Kind::Yes,      "",                                       ""},
    {"apple_support_login",                   Kind::TextTrue, "",                                       ""},
    {"show_center",                           Kind::Text,     "ok",                                     "usercenterclosed"},
    {"get_sdk_info",                          Kind::Text,     R"({"channel":"sim"})",                   ""},
    {"get_sign_channel",                      Kind::Text,     "sim_channel",                            ""},
    {"anti_addiction",                        Kind::Nothing,  "",                                       "start_anti_addiction{|}adult"},
    {"exit",                                  Kind::Nothing,  "",                                       "show_exit_window"},
    {"set_data",                              Kind::Text,     "ok",                                     ""},
    {"invoke",                                Kind::Text,     "ok",                                     ""},
    {"test",                                  Kind::Text,     "ok",                                     ""},
    {"pay",                                   Kind::Text,     "pay started",                            "pay_success{|}%1"},
    {"molpoint_pay",                          Kind::Text,     "pay started",                            "pay_request_submitted{|}%1"},
    {"initPayCenter",                         Kind::Text,     "ok",                                     "pay_shop_init_success"},
    {"check_pay",                             Kind::Text,     "paid",                                   ""},
    {"pay_endorder",                          Kind::Text,     "ok",                                     ""},
    {"transaction_submited",                  Kind::Text,     "ok",                                     ""},
    {"filish_iosOrder_trans_id",              Kind::Nothing,  "",                                       ""},
    {"fetch_ios_orders_info",                 Kind::Text,     "[]",                                     ""},
    {"get_receipt",                           Kind::Receipt,  "",                                       ""},
    {"get_products",                          Kind::Text,     R"([{"id":"gem_60","price":"6.00"}])",    ""},
    {"get_product_info",                      Kind::Text,     R"({"id":"gem_60"})",                     "on_get_product_info"},
    {"fn_consume_product",                    Kind::Text,     "ok",                                     ""},
    {"gp_service",                            Kind::Text,     "ok",                                     ""},
    {"naver_payment",                         Kind::Text,     "ok",                                     ""},
    {"fetch_Apple_Pay_Country",               Kind::Nothing,  "",                                       ""},
    {"get_currency",                          Kind::Text,     "CNY",                                    ""},
    {"share",                                 Kind::Text,     "ok",                                     "share_success"},
    {"get_facebook_data",                     Kind::Text,     "ok",                                     R"(on_get_facebook_data{|}{"id":"fb-1"})"},
    {"invite_facebook_friend",                Kind::Text,     "ok",                                     ""},
    {"show_navercafe",                        Kind::Text,     "ok",                                     ""},
    {"hide_navercafe",                        Kind::Text,     "ok",                                     ""},
    {"shot_screen_complete",                  Kind::Text,     "ok",                                     "shot_screen"},
    {"send_mail",                             Kind::Text,     "ok",                                     ""},
    {"Apple_evaluate_inApp",                  Kind::Nothing,  "",                                       ""},
    {"show_helpshift",                        Kind::Text,     "ok",                                     ""},
    {"customer_service",                      Kind::Text,     "ok",                                     ""},
    {"chat",                                  Kind::Nothing,  "",                                       ""},
    {"add_notification",                      Kind::Text,     "ok",                                     ""},
    {"remove_notification",                   Kind::Nothing,  "",                                       ""},
    {"clear_notification",                    Kind::Nothing,  "",                                       ""},
    {"fetch_notice_popedom",                  Kind::Nothing,  "",                                       "on_get_notice_popedom{|}1"},
    {"setting_notice_popedom",                Kind::Nothing,  "",                                       ""},
    {"get_devicetoken",                       Kind::Text,     "sim-device-token",                       ""},
    {"get_idfa",                              Kind::Text,     "00000000-0000-0000-0000-000000000000",   ""},
    {"get_macaddress",                        Kind::Text,     "02:00:00:00:00:00",                      ""},
    {"get_devicename",                        Kind::Text,     "Simulated Phone",                        ""},
    {"get_deviceversion",                     Kind::Text,     "13",                                     ""},
    {"get_keychain_uuid",                     Kind::Text,     "5f0c8a4e-0000-4000-8000-000000000001",   ""},
    {"get_countrycode",                       Kind::Text,     "CN",                                     ""},
    {"get_region",                            Kind::Text,     "zh-cn",                                  ""},
    {"get_imei",                              Kind::Text,     "000000000000000",                        ""},
    {"get_system_info",                       Kind::Text,     R"({"os":"sim","memory":4096})",          ""},
    {"fetch_system_info",                     Kind::Text,     R"({"os":"sim","memory":4096})",          ""},
    {"android_is_use_64_abi",                 Kind::Yes,      "",                                       ""},
    {"get_write_external_storage_permission", Kind::Text,     "granted",                                ""},
    {"android_request_permissions",           Kind::Text,     "granted",                                ""},
    {"get_isactived",                         Kind::Yes,      "",                                       ""},
    {"set_isactived",                         Kind::Text,     "ok",                                     ""},
    {"get_isadactived",                       Kind::Yes,      "",                                       ""},
    {"set_isadactived",                       Kind::Text,     "ok",                                     ""},
    {"vibration",                             Kind::Text,     "ok",                                     ""},
    {"change_gyroscope_state",                Kind::Text,     "ok",                                     "on_gyroscpe_change{|}%1"},
    {"fix_orientation",                       Kind::Text,     "ok",                                     ""},
    {"kill_self",                             Kind::Text,     "ok",                                     ""},
    {"kill_android_self",                     Kind::Nothing,  "",                                       ""},
    {"init_sound_manager",                    Kind::Text,     "ok",                                     ""},
    {"flash_play_sound",                      Kind::Text,     "ok",                                     ""},
    {"call_update",                           Kind::Text,     "ok",                                     "update_complete{|}%1"},
    {"do_update",                             Kind::Nothing,  "",                                       "update_step_event{|}100"},
    {"log",                                   Kind::Log,      "ok",                                     ""},
    {"log_config",                            Kind::Text,     "ok",                                     ""},
    {"submit_logs",                           Kind::Text,     "ok",                                     ""},
    {"init_umeng_analytics",                  Kind::Text,     "ok",                                     ""},
    {"umeng_game_analytics",                  Kind::Nothing,  "",                                       ""},
    {"analytics_talking_data",                Kind::Text,     "ok",                                     ""},
    {"ios_talkingdata_trace",                 Kind::Nothing,  "",                                       ""},
    {"adjust_trace",                          Kind::Nothing,  "",                                       ""},
    {"get_AdjustAttribution",                 Kind::Text,     "organic",                                ""},
    {"send_statistic_adlogin",                Kind::Text,     "ok",                                     ""},
    {"send_statistic_adregist",               Kind::Text,     "ok",                                     ""},
    {"trace_start_pay",                       Kind::Text,     "ok",                                     ""},
    {"trace_finish_pay",                      Kind::Text,     "ok",                                     ""},
    {"open_web",                              Kind::Nothing,  "",                                       "on_web_opened"},
    {"close_web",                             Kind::Nothing,  "",                                       "on_web_closed"},
    {"play_custom_video",                     Kind::Text,     "ok",                                     "on_custom_video_finish"},
    {"movie_continue",                        Kind::Text,     "ok",                                     ""},
    {"choose_image_or_video",                 Kind::Text,     "ok",                                     "on_get_file_path{|}/sim/media/1.jpg"},
    {"show_ads",                              Kind::Text,     "ok",                                     "ads_complete"},
};

std::string argumentText(std::span<const NativeValue> args) {
    if (args.empty()) return {};
    if (auto text = args[0].asText()) return *text;
    return args[0].describe();
}

std::string expand(std::string_view message, std::span<const NativeValue> args) {
    std::string out(message);
    if (auto at = out.find("%1"); at != std::string::npos) out.replace(at, 2, argumentText(args));
    return out;
}

}  // namespace

std::shared_ptr<ChannelSdk> ChannelSdk::install(rt::native::NativeExtensions& natives) {
    auto sdk = std::make_shared<ChannelSdk>();
    natives.registerProvider(std::string(ID), [sdk](std::string_view) -> std::unique_ptr<rt::native::NativeBackend> {
        return std::make_unique<ChannelSdkBackend>(sdk);
    });
    return sdk;
}

void ChannelSdk::attached(rt::native::NativeContext& context) { context_ = context.weak_from_this(); }

void ChannelSdk::post(std::string message) {
    if (auto opened = context_.lock()) opened->postStatus("sdk", std::move(message));
}

NativeValue ChannelSdk::call(std::string_view function, std::span<const NativeValue> args) {
    const auto* reply = std::find_if(std::begin(kReplies), std::end(kReplies),
                                     [function](const Reply& r) { return r.function == function; });
    if (reply == std::end(kReplies)) throw rt::NativeError("no native function \"" + std::string(function) + "\"");
    NativeValue answer;
    switch (reply->kind) {
        case Kind::Text:
            answer = NativeValue(reply->text);
            break;
        case Kind::Yes:
            answer = NativeValue(true);
            break;
        case Kind::TextTrue:
            answer = NativeValue("true");
            break;
        case Kind::Nothing:
            break;
        case Kind::Receipt: {
            auto buffer = args.empty() ? nullptr : args[0].asBuffer();
            if (!buffer) throw rt::NativeError("get_receipt needs a byte buffer to fill");
            buffer->writeUTFBytes("sim-receipt-0001");
            break;
        }
        case Kind::Log: {
            const auto tag = args.size() > 0 ? args[0].asText() : std::nullopt;
            const auto msg = args.size() > 1 ? args[1].asText() : std::nullopt;
            const auto level = args.size() > 2 ? args[2].asInt() : std::nullopt;
            if (!tag || !msg || !level) throw rt::NativeError("log needs a tag, a message and a level");
            deviceLog_.push_back(*tag + "/" + std::to_string(*level) + " " + *msg);
            answer = NativeValue(reply->text);
            break;
        }
    }
    if (!reply->then.empty()) post(expand(reply->then, args));
    return answer;
}

}  // namespace host::sim
