#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "rt/bytes/ByteBuffer.h"
#include "rt/errors/NativeError.h"
#include "sim/ChannelSdk.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ane::sdk::SDKExtension;
using rt::native::NativeValue;
using Call = testing_support::RecordingExtension::Call;
using Args = std::vector<NativeValue>;

// Answers, written alike for every kind: "\"text\"", "none", "true", "false", "nothing",
// "<buffer n>"; "raised" where the error reaches the caller.
std::string show(const SDKExtension::Text& text) { return text ? "\"" + *text + "\"" : "none"; }
std::string show(bool flag) { return flag ? "true" : "false"; }
std::string show(const SDKExtension::Buffer& buffer) {
    return buffer ? "<buffer " + std::to_string(buffer->length()) + ">" : "none";
}
std::string q(const char* text) { return "\"" + std::string(text) + "\""; }

#define ANSWER(expr) [](SDKExtension& s) { return show(s.expr); }
#define NOTHING(expr) [](SDKExtension& s) { s.expr; return std::string("nothing"); }

struct WrapperCase {
    std::string wrapper;
    std::function<std::string(SDKExtension&)> invoke;
    Call call;                   // the one native call it makes
    std::string onText;          // its answer when the native side answers the text "r1"
    std::string onNumber;        // ... the number 1
    std::string onBool;          // ... the Boolean true
    std::string withoutContext;  // its answer without a context (it calls nothing)
    std::string onFailure;       // its answer when the call fails, or "raised"
};

using Invoke = std::function<std::string(SDKExtension&)>;
WrapperCase text(std::string w, Invoke i, Call c, std::string none, std::string fail) {
    return {std::move(w), std::move(i), std::move(c), "\"r1\"", "none", "none", std::move(none), std::move(fail)};
}
WrapperCase equalsTrue(std::string w, Invoke i, Call c, std::string none, std::string fail) {
    return {std::move(w), std::move(i), std::move(c), "false", "true", "true", std::move(none), std::move(fail)};
}
WrapperCase returned(std::string w, Invoke i, Call c, std::string none, std::string fail) {
    return {std::move(w), std::move(i), std::move(c), "true", "true", "true", std::move(none), std::move(fail)};
}
WrapperCase nothing(std::string w, Invoke i, Call c, std::string fail) {
    return {std::move(w), std::move(i), std::move(c), "nothing", "nothing", "nothing", "nothing", std::move(fail)};
}

const auto empty = std::make_shared<rt::bytes::ByteBuffer>();

// clang-format off
const std::vector<WrapperCase> kWrappers = {
    // account, log-in and SDK lifecycle
    text("initSDK",        ANSWER(initSDK("k", true, false)), {"init", {"k", true, false}},          q("call SDK91Init failed"), "raised"),
    text("login",          ANSWER(login()),              {"login", {"QQ"}},                          q("call login failed"),     "raised"),
    text("login channel",  ANSWER(login("WX")),          {"login", {"WX"}},                          q("call login failed"),     "raised"),
    text("logout",         ANSWER(logout()),             {"logout", {}},                             q("call logout failed"),    q("no function")),
    text("logoutThird",    ANSWER(logoutThird()),        {"logout_third", {}},                       q("call logoutThird failed"), q("no function")),
    returned("switchAccount", ANSWER(switchAccount()),   {"switch_account", {}},                     "true",                     "false"),
    equalsTrue("hasSDKLogin", ANSWER(hasSDKLogin()),     {"has_login", {}},                          "false",                    "false"),
    {"isSupportAppleLogin", ANSWER(isSupportAppleLogin()), {"apple_support_login", {}}, "false", "false", "false",           "false",                    "false"},
    text("showcenter",     ANSWER(showcenter()),         {"show_center", {}},                        q("no function show_center"), q("no function show_center")),
    text("getSDKInfo",     ANSWER(getSDKInfo()),         {"get_sdk_info", {"LOGIN"}},                q("getSDKInfo failed"),     "raised"),
    text("getSignChannel", ANSWER(getSignChannel()),     {"get_sign_channel", {}},                   q("unknown"),               q("unknown")),
    returned("antiAddiction", ANSWER(antiAddiction()),   {"anti_addiction", {}},                     "false",                    "false"),
    returned("exit",       ANSWER(exit()),               {"exit", {}},                               "false",                    "false"),
    {"setData", ANSWER(setData("d")),                    {"set_data", {"d"}}, q(""), q(""), q(""),                               q(""),                      q("")},
    text("invoke",         ANSWER(invoke()),             {"invoke", {}},                             q("invoke failed"),         q("invoke failed")),
    // payment and store
    text("pay",            ANSWER(pay("o1", 2, 3)),      {"pay", {"o1", 2, 3, ""}},                  q("call pay failed"),       "raised"),
    text("pay with data",  ANSWER(pay("o1", 2, 3, "d")), {"pay", {"o1", 2, 3, "d"}},                 q("call pay failed"),       "raised"),
    text("iosPay",         ANSWER(iosPay({"p1", 2})),    {"pay", {"p1", 2}},                         q("call ios pay failed"),   "raised"),
    text("multArgspay",    ANSWER(multArgspay({"a", 1, true})), {"molpoint_pay", {"a", 1, true}},   q("call multArgspay failed"), "raised"),
    text("initPayCenter",  ANSWER(initPayCenter("i")),   {"initPayCenter", {"i"}},                   q("call init paycenter failed"), q("call init paycenter failed")),
    text("checkPay",       ANSWER(checkPay("o1")),       {"check_pay", {"o1"}},                      q("call checkPay failed"),  "raised"),
    text("payEnd",         ANSWER(payEnd("t")),          {"pay_endorder", {"t"}},                    q("payEnd failed"),         q("payEnd failed")),
    text("submitIosPaymentTransaction", ANSWER(submitIosPaymentTransaction()), {"transaction_submited", {}}, q("call submitTransaction failed"), "raised"),
    nothing("filishIosProductById", NOTHING(filishIosProductById("p")), {"filish_iosOrder_trans_id", {"p"}},                          "raised"),
    text("fetchIosOrderInfo", ANSWER(fetchIosOrderInfo()), {"fetch_ios_orders_info", {}},            "none",                     "raised"),
    {"getIosPayReceipt", ANSWER(getIosPayReceipt()),     {"get_receipt", {empty}}, "<buffer 0>", "<buffer 0>", "<buffer 0>",     "none",                     "raised"},
    text("getPayProducts", ANSWER(getPayProducts()),     {"get_products", {}},                       "none",                     "none"),
    text("getProductInfo", ANSWER(getProductInfo()),     {"get_product_info", {}},                   q("getProductInfo failed"), q("getProductInfo failed")),
    text("consumeProducts", ANSWER(consumeProducts()),   {"fn_consume_product", {NativeValue()}},    q("consumeProducts fail"),  q("consumeProducts fail")),
    text("consumeProducts data", ANSWER(consumeProducts("d")), {"fn_consume_product", {"d"}},        q("consumeProducts fail"),  q("consumeProducts fail")),
    text("gpService",      ANSWER(gpService("tk")),      {"gp_service", {"tk"}},                     q("gpService failed"),      q("gpService failed")),
    text("gpService empty", ANSWER(gpService("")),       {"gp_service", {}},                         q("gpService failed"),      q("gpService failed")),
    text("naverPayment",   ANSWER(naverPayment()),       {"naver_payment", {}},                      q("naverPayment failed"),   q("naverPayment failed")),
    text("naverPayment seq", ANSWER(naverPayment("s")),  {"naver_payment", {"s"}},                   q("naverPayment failed"),   q("naverPayment failed")),
    nothing("fetchApplePayCountry", NOTHING(fetchApplePayCountry()), {"fetch_Apple_Pay_Country", {}},                                "nothing"),
    text("getCurrency",    ANSWER(getCurrency()),        {"get_currency", {}},                       "none",                     "none"),
    // sharing, social and customer service
    text("share",          ANSWER(share(1, "T", "C", "i")), {"share", {1, "C", "T", "i", "", NativeValue(), NativeValue(), NativeValue()}}, q("call UmengShare failed"), "raised"),
    text("share in full",  ANSWER(share(1, "T", "C", "i", "a", "l", "li", "s")), {"share", {1, "C", "T", "i", "a", "l", "li", "s"}}, q("call UmengShare failed"), "raised"),
    text("getFacebookUserToken", ANSWER(getFacebookUserToken()), {"get_facebook_data", {}},          q("getFacebookUserToken failed"), q("getFacebookUserToken failed")),
    text("inviteFacebookFriend", ANSWER(inviteFacebookFriend()), {"invite_facebook_friend", {}},     q("getFacebookUserToken failed"), q("getFacebookUserToken failed")),
    text("showNaverCafe",  ANSWER(showNaverCafe()),      {"show_navercafe", {}},                     q("showNaverCafe failed"),  "none"),
    text("hideNaverCafe",  ANSWER(hideNaverCafe()),      {"hide_navercafe", {}},                     q("hideNaverCafe failed"),  "none"),
    text("shotScreenComplete", ANSWER(shotScreenComplete("u")), {"shot_screen_complete", {"u"}},     q("shotScreenComplete fail"), q("shotScreenComplete fail")),
    text("SendMail",       ANSWER(SendMail(std::vector<std::string>{"a", "b"})), {"send_mail", {"a,b", "", "", ""}}, q("call SendMail failed"), q("no SendMail function")),
    text("SendMail in full", ANSWER(SendMail(std::vector<std::string>{"a"}, std::vector<std::string>{"c", "d"}, "s", "m")), {"send_mail", {"a", "c,d", "s", "m"}}, q("call SendMail failed"), q("no SendMail function")),
    nothing("appleEvaluateInApp", NOTHING(appleEvaluateInApp()), {"Apple_evaluate_inApp", {}},                                         "nothing"),
    text("showHelpShift",  ANSWER(showHelpShift()),      {"show_helpshift", {}},                     q("no function show_helpshift"), q("no function show_helpshift")),
    text("showCustomerService", ANSWER(showCustomerService()), {"customer_service", {}},             q("showCustomerService failed"), q("showCustomerService failed")),
    // push and notifications
    text("addNotification", ANSWER(addNotification("m", "t")), {"add_notification", {"m", "t"}},     q("call push failed"),      "raised"),
    nothing("fetchDeviceNoticePopedom", NOTHING(fetchDeviceNoticePopedom()), {"fetch_notice_popedom", {}},                           "nothing"),
    nothing("showDeviceNoticePopedomSetting", NOTHING(showDeviceNoticePopedomSetting()), {"setting_notice_popedom", {}},              "nothing"),
    // device and system
    text("getIDFA",        ANSWER(getIDFA()),            {"get_idfa", {"1"}},                        "none",                     "none"),
    text("getIDFA false",  ANSWER(getIDFA(false)),       {"get_idfa", {}},                           "none",                     "none"),
    text("getMacAddress",  ANSWER(getMacAddress()),      {"get_macaddress", {}},                     "none",                     "none"),
    text("getDeviceName",  ANSWER(getDeviceName()),      {"get_devicename", {}},                     "none",                     "none"),
    text("getDeviceVersion", ANSWER(getDeviceVersion()), {"get_deviceversion", {}},                  "none",                     "none"),
    text("getKeychainUUID", ANSWER(getKeychainUUID()),   {"get_keychain_uuid", {}},                  "none",                     "none"),
    text("getCountryCode", ANSWER(getCountryCode()),     {"get_countrycode", {}},                    "none",                     "none"),
    text("getRegion",      ANSWER(getRegion()),          {"get_region", {}},                         "none",                     "none"),
    text("getIMEI",        ANSWER(getIMEI()),            {"get_imei", {}},                           q("getIMEI fail"),          q("getIMEI fail")),
    text("getSystemInfo",  ANSWER(getSystemInfo()),      {"get_system_info", {}},                    q("getSystemInfo fail"),    q("getSystemInfo fail")),
    text("fetchSystemInfo", ANSWER(fetchSystemInfo()),   {"fetch_system_info", {}},                  q("fetchSystemInfo failed"), "none"),
    equalsTrue("isUseAndroid64ABI", ANSWER(isUseAndroid64ABI()), {"android_is_use_64_abi", {}},      "false",                    "false"),
    text("getWriteExternalStoragePermission", ANSWER(getWriteExternalStoragePermission()), {"get_write_external_storage_permission", {}}, q("getWriteExternalStoragePermission failed"), q("getWriteExternalStoragePermission failed")),
    text("requestAndroidPermissions", ANSWER(requestAndroidPermissions()), {"android_request_permissions", {""}}, q("call requestAndroidPermissions failed"), "raised"),
    equalsTrue("getIsActived", ANSWER(getIsActived()),   {"get_isactived", {}},                      "true",                     "true"),
    text("setIsActived",   ANSWER(setIsActived(true)),   {"set_isactived", {true}},                  "none",                     "raised"),
    equalsTrue("getIsAdActived", ANSWER(getIsAdActived()), {"get_isadactived", {}},                  "true",                     "true"),
    text("setIsAdActived", ANSWER(setIsAdActived(false)), {"set_isadactived", {false}},              "none",                     "raised"),
    text("Vibration",      ANSWER(Vibration()),          {"vibration", {1000}},                      "none",                     "raised"),
    text("changeGyroscpeState", ANSWER(changeGyroscpeState()), {"change_gyroscope_state", {"false"}}, "none",                    "none"),
    text("changeGyroscpeState on", ANSWER(changeGyroscpeState(true)), {"change_gyroscope_state", {"true"}}, "none",              "none"),
    text("fixOrientationBug", ANSWER(fixOrientationBug()), {"fix_orientation", {}},                  "none",                     "raised"),
    text("killSelf",       ANSWER(killSelf()),           {"kill_self", {}},                          "none",                     "raised"),
    nothing("KillJavaSelf", NOTHING(KillJavaSelf()),     {"kill_android_self", {}},                                              "nothing"),
    text("initSoundManager", ANSWER(initSoundManager()), {"init_sound_manager", {}},                 q("call initSoundManager failed"), q("no function initSoundManager")),
    text("flashWillPlaySound", ANSWER(flashWillPlaySound()), {"flash_play_sound", {}},               "none",                     "none"),
    text("callUpdate",     ANSWER(callUpdate("d")),      {"call_update", {"d"}},                     q("callUpdate failed"),     "raised"),
    nothing("doUpdate",    NOTHING(doUpdate()),          {"do_update", {""}},                                                    "raised"),
    // analytics and logs
    text("log",            ANSWER(log("t", "m")),        {"log", {"t", "m", 4}},                     q("callLog failed"),        "raised"),
    text("logConfig",      ANSWER(logConfig("c")),       {"log_config", {"c"}},                      q("logConfig failed"),      "raised"),
    text("SubmitLogs",     ANSWER(SubmitLogs("m", 3)),   {"submit_logs", {"m", 3, ""}},              q("call SubmitLogs failed"), q("no SubmitLogs function")),
    text("initUmengAnalytics", ANSWER(initUmengAnalytics()), {"init_umeng_analytics", {}},           q("initUmengAnalytics failed"), "raised"),
    text("talkingDataFn",  ANSWER(talkingDataFn({"e", 2, false})), {"analytics_talking_data", {"e", 2, false}}, q("talkingDataFn failed"), q("talkingDataFn failed")),
    nothing("iosTalkingDataTrace", NOTHING(iosTalkingDataTrace("{}")), {"ios_talkingdata_trace", {"{}"}},                            "nothing"),
    nothing("adjustTrace", NOTHING(adjustTrace("{}")),   {"adjust_trace", {"{}"}},                                               "nothing"),
    text("getAdjustAttribution", ANSWER(getAdjustAttribution()), {"get_AdjustAttribution", {}},      "none",                     "none"),
    text("sendStatisticAdLogin", ANSWER(sendStatisticAdLogin("u")), {"send_statistic_adlogin", {"u"}}, q("call sendStatisticAdLogin failed"), "raised"),
    text("sendStatisticAdRegist", ANSWER(sendStatisticAdRegist("u")), {"send_statistic_adregist", {"u"}}, q("call sendStatisticAdRegist failed"), "raised"),
    text("traceStartPay",  ANSWER(traceStartPay("6")),   {"trace_start_pay", {"6"}},                 q("traceStartPay failed"),  q("traceStartPay failed")),
    text("traceFinishPay", ANSWER(traceFinishPay("6")),  {"trace_finish_pay", {"6"}},                q("traceFinishPay failed"), q("traceFinishPay failed")),
    // web view, video and media
    nothing("openWeb",     NOTHING(openWeb("u", true)),  {"open_web", {"u", true, "", false}},                                   "nothing"),
    nothing("closeWeb",    NOTHING(closeWeb()),          {"close_web", {}},                                                      "nothing"),
    text("PlayVideo",      ANSWER(PlayVideo("v")),       {"play_custom_video", {"v", 0, "false"}},   q("call PlayVideo failed"), q("no PlayVideo function")),
    text("movieContinue",  ANSWER(movieContinue()),      {"movie_continue", {"true"}},               "none",                     "none"),
    text("chooseImageOrVideo", ANSWER(chooseImageOrVideo()), {"choose_image_or_video", {-1}},        q("call choose_image_or_video failed"), q("no function choose_image_or_video")),
    text("showAds",        ANSWER(showAds()),            {"show_ads", {NativeValue()}},              q("showAds fail"),          q("showAds fail")),
};
// clang-format on

class WrapperTest : public testing_support::BridgeFixture {
protected:
    bool traced(const std::string& line) {
        return std::find(traceLines().begin(), traceLines().end(), line) != traceLines().end();
    }
};

TEST_F(WrapperTest, EachWrapperCallsAnswersAndFallsBackAsItsRowSays) {
    for (const auto& c : kWrappers) {
        SCOPED_TRACE(c.wrapper);
        const std::string& function = c.call.function;
        {
            freshRuntime();
            SDKExtension bridge(rt());
            native_.answer(function, "r1");
            EXPECT_EQ(c.invoke(bridge), c.onText);
            EXPECT_EQ(native_.calls(), std::vector<Call>{c.call});
            native_.answer(function, 1);
            EXPECT_EQ(c.invoke(bridge), c.onNumber);
            native_.answer(function, true);
            EXPECT_EQ(c.invoke(bridge), c.onBool);
            native_.fail(function);
            if (c.onFailure == "raised") {
                EXPECT_THROW(c.invoke(bridge), rt::NativeError);
            } else {
                EXPECT_EQ(c.invoke(bridge), c.onFailure);
            }
        }
        freshRuntime();
        native_.refuseToOpen();
        SDKExtension unopened(rt());
        EXPECT_EQ(c.invoke(unopened), c.withoutContext);
        EXPECT_TRUE(native_.calls().empty());
    }
}

TEST_F(WrapperTest, ResultsEqualToTrueAreTrueOneAndTheTextOne) {
    struct Result {
        NativeValue value;
        bool isTrue;
    };
    const Result results[] = {{true, true},     {1, true},        {1.0, true},     {"1", true},
                              {"true", false},  {false, false},   {0, false},      {2, false},
                              {"0", false},     {NativeValue(), false}};
    const std::pair<const char*, std::function<bool(SDKExtension&)>> wrappers[] = {
        {"has_login", [](SDKExtension& s) { return s.hasSDKLogin(); }},
        {"android_is_use_64_abi", [](SDKExtension& s) { return s.isUseAndroid64ABI(); }},
        {"get_isactived", [](SDKExtension& s) { return s.getIsActived(); }},
        {"get_isadactived", [](SDKExtension& s) { return s.getIsAdActived(); }},
    };
    SDKExtension bridge(rt());
    for (const auto& [function, wrapper] : wrappers) {
        for (const auto& r : results) {
            SCOPED_TRACE(std::string(function) + " answering " + r.value.describe());
            native_.answer(function, r.value);
            EXPECT_EQ(wrapper(bridge), r.isTrue);
        }
    }
}

TEST_F(WrapperTest, AppleLoginIsSupportedOnlyOnTheTextTrue) {
    SDKExtension bridge(rt());
    native_.answer("apple_support_login", "true");
    EXPECT_TRUE(bridge.isSupportAppleLogin());
    native_.answer("apple_support_login", "1");
    EXPECT_FALSE(bridge.isSupportAppleLogin());
}

TEST_F(WrapperTest, IosPayCallsOnlyWithOneToThreeValues) {
    SDKExtension bridge(rt());
    EXPECT_EQ(bridge.iosPay({}), "call ios pay failed");
    EXPECT_TRUE(traced("iospay id is empty"));
    EXPECT_EQ(bridge.iosPay({"a", "b", "c", "d"}), "call ios pay failed");
    EXPECT_TRUE(native_.calls().empty());
    bridge.iosPay({"a", 2, true});
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"pay", {"a", 2, true}}}));
}

TEST_F(WrapperTest, IosPayWithoutContextSaysSo) {
    native_.refuseToOpen();
    SDKExtension bridge(rt());
    EXPECT_EQ(bridge.iosPay({"a"}), "call ios pay failed");
    EXPECT_TRUE(traced("extContext is empty"));
}

TEST_F(WrapperTest, TheReceiptIsTheFreshBufferTheNativeSideFilled) {
    SDKExtension bridge(rt());
    NativeValue::Buffer handed;
    native_.answerWith("get_receipt", [&handed](std::span<const NativeValue> args) {
        handed = args[0].asBuffer();
        handed->writeUTFBytes("rcpt");
        return NativeValue();
    });
    const auto receipt = bridge.getIosPayReceipt();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt, handed);
    EXPECT_EQ(receipt->data(), (std::vector<std::uint8_t>{'r', 'c', 'p', 't'}));
    EXPECT_TRUE(traced("getIosPayReceipt"));
    EXPECT_TRUE(traced("receit sended back...4"));
    EXPECT_NE(bridge.getIosPayReceipt(), receipt);  // a fresh one each time
}

TEST_F(WrapperTest, WrappersWithTracesWriteThemInOrder) {
    SDKExtension bridge(rt());
    bridge.share(3, "T", "C", "img", "app");
    bridge.openWeb("http://u", false);
    bridge.closeWeb();
    native_.fail("open_web", "web broke");
    native_.fail("get_sign_channel", "sign broke");
    bridge.openWeb("http://v", true);
    bridge.getSignChannel();
    EXPECT_EQ(traceLines(), (std::vector<std::string>{"share 3 C T img app", "openWeb:http://u", "openWeb2", "closeWeb",
                                                      "openWeb:http://v", "openWeb2", "openWeb error:web broke",
                                                      "getSignChannel error:sign broke"}));
}

TEST_F(WrapperTest, OpenWebWithoutContextOnlyTracesTheUrl) {
    native_.refuseToOpen();
    SDKExtension bridge(rt());
    bridge.openWeb("http://u", true);
    EXPECT_EQ(traceLines().back(), "openWeb:http://u");
    EXPECT_FALSE(traced("openWeb2"));
}

TEST_F(WrapperTest, AFailingSoundCallIsLoggedAndAFailingLogThenReachesTheCaller) {
    SDKExtension bridge(rt());
    native_.fail("flash_play_sound", "no sound");
    EXPECT_EQ(bridge.flashWillPlaySound(), std::nullopt);
    const std::string line = "flashWillPlaySound errorno sound";
    EXPECT_EQ(native_.calls().back(), (Call{"log", {line, line, 4}}));
    native_.fail("log", "log broke");
    EXPECT_THROW(bridge.flashWillPlaySound(), rt::NativeError);
}

// The simulated phone SDK answers every wrapper, with a text where the wrapper wants one.
class SimulatedSdkTest : public testing_support::BridgeFixture {};

TEST_F(SimulatedSdkTest, AnswersEveryWrapperWithAValueOfTheRightKind) {
    auto sdk = host::sim::ChannelSdk::install(rt().natives());
    SDKExtension bridge(rt());
    for (const auto& c : kWrappers) {
        SCOPED_TRACE(c.wrapper);
        std::string answer;
        EXPECT_NO_THROW(answer = c.invoke(bridge));
        if (c.onText == "\"r1\"") {
            EXPECT_EQ(answer.front(), '"') << answer;
        }
        if (c.onNumber == "true") {
            EXPECT_EQ(answer, "true");
        }
    }
    EXPECT_TRUE(bridge.isSupportAppleLogin());
}

TEST_F(SimulatedSdkTest, PostsWhatAPhoneWouldAfterACall) {
    auto sdk = host::sim::ChannelSdk::install(rt().natives());
    SDKExtension bridge(rt());
    nlohmann::json login;
    bridge.addEventListener("login_success", [&login](rt::events::Event& e) {
        login = dynamic_cast<ane::events::ANEEvent&>(e).data.value;
    });
    std::string paid;
    bridge.addEventListener("pay_success", [&paid](rt::events::Event& e) {
        paid = *dynamic_cast<ane::events::ANEEvent&>(e).data.text();
    });
    bridge.login();
    bridge.pay("order-7", 1, 0);
    deliver();
    EXPECT_EQ(login.at("userID"), "sim-1001");
    EXPECT_EQ(paid, "order-7");
    EXPECT_THROW(sdk->call("no_such_function", {}), rt::NativeError);
}

}  // namespace
