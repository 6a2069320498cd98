#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/Sends.h"
#include "rt/bytes/ByteBuffer.h"
#include "rt/trace/Trace.h"

#include <exception>
#include <memory>
#include <string>

// Account, payment, social and push wrappers: one native call each, with the values it sends,
// its answer without a context and its answer on a failing call.

namespace ane::sdk {

using namespace answer;
using namespace send;
using S = SDKExtension;
using Text = S::Text;

// clang-format off
// wrapper                                            answers         native name                 sends                     without context                       failing call
Text S::initSDK(std::string_view umAppKey, bool isDisplayVideo, bool isMute)
                                            { return callText(    FN_INIT,                    {umAppKey, isDisplayVideo, isMute}, say("call SDK91Init failed"),    raised); }
Text S::login(std::string_view channelInfo) { return callText(    FN_LOGIN,                   {channelInfo},            say("call login failed"),             raised); }
Text S::logout()                            { return callText(    FN_LOGOUT,                  {},                       say("call logout failed"),            say("no function")); }
Text S::logoutThird()                       { return callText(    FN_LOGOUT_THIRD,            {},                       say("call logoutThird failed"),       say("no function")); }
bool S::switchAccount()                     { return callReturned(FN_SWITCH_ACCOUNT,          {},                       yes,                                  no); }
bool S::hasSDKLogin()                       { return callIsTrue(  FN_HAS_LOGIN,               {},                       asFailingCall,                        no); }
bool S::isSupportAppleLogin()               { return callTextTrue(FN_APPLE_SUPPORT_LOGIN,     {},                       no,                                   no); }
Text S::showcenter()                        { return callText(    FN_SHOW_CENTER,             {},                       asFailingCall,                        say("no function show_center")); }
Text S::getSDKInfo(std::string_view type)   { return callText(    FN_GET_SDK_INFO,            {type},                   say("getSDKInfo failed"),             raised); }
bool S::antiAddiction()                     { return callReturned(FN_ANTI_ADDICTION,          {},                       no,                                   no); }
bool S::exit()                              { return callReturned(FN_EXIT,                    {},                       no,                                   no); }
Text S::invoke()                            { return callText(    FN_INVOKE,                  {},                       say("invoke failed"),                 say("invoke failed")); }

Text S::pay(std::string_view orderSercial, std::int32_t index, std::int32_t orderType, std::string_view data)
                                            { return callText(    FN_PAY,                     {orderSercial, index, orderType, data}, say("call pay failed"), raised); }
Text S::multArgspay(Args args)              { return callText(    FN_MOLPOINT_PAY,            std::move(args),          say("call multArgspay failed"),       raised); }
Text S::initPayCenter(std::string_view info){ return callText(    FN_INIT_PAYCENTER,          {info},                   say("call init paycenter failed"),    say("call init paycenter failed")); }
Text S::checkPay(std::string_view serial)   { return callText(    FN_CHECK_PAY,               {serial},                 say("call checkPay failed"),          raised); }
Text S::payEnd(std::string_view trans)      { return callText(    FN_PAY_END_ORDER,           {trans},                  say("payEnd failed"),                 say("payEnd failed")); }
Text S::submitIosPaymentTransaction()       { return callText(    FN_TRANSACTION_SUBMITED,    {},                       say("call submitTransaction failed"), raised); }
void S::filishIosProductById(std::string_view proid)
                                            { return callIgnoring(FN_FILISH_TYANSATION_ID,    {proid},                  none,                                 raised); }
Text S::fetchIosOrderInfo()                 { return callText(    FN_FETCH_IOS_ORDERS_INFO,   {},                       none,                                 raised); }
Text S::getPayProducts()                    { return callText(    FN_GET_PRODUCTS,            {},                       none,                                 none); }
Text S::getProductInfo()                    { return callText(    FN_GET_PRODUCT_INFO,        {},                       say("getProductInfo failed"),         say("getProductInfo failed")); }
Text S::consumeProducts(OptionalText data)  { return callText(    FN_CONSUME_PRODUCT,         {textOrNone(data)},       say("consumeProducts fail"),          say("consumeProducts fail")); }
Text S::gpService(std::string_view token)   { return callText(    FN_GP_SERVICE,              unlessEmpty(token),       say("gpService failed"),              say("gpService failed")); }
Text S::naverPayment(std::string_view seq)  { return callText(    FN_NAVER_PAYMENT,           unlessEmpty(seq),         say("naverPayment failed"),           say("naverPayment failed")); }
void S::fetchApplePayCountry()              { return callIgnoring(FN_FETCH_APPLE_PAY_COUNTRY, {},                       none,                                 ignored); }
Text S::getCurrency()                       { return callText(    FN_GET_CURRENCY,            {},                       none,                                 none); }

Text S::getFacebookUserToken()              { return callText(    FN_GET_FACEBOOK_DATA,       {},                       say("getFacebookUserToken failed"),   say("getFacebookUserToken failed")); }
Text S::inviteFacebookFriend()              { return callText(    FN_INVITE_FACEBOOK_FRIEND,  {},                       say("getFacebookUserToken failed"),   say("getFacebookUserToken failed")); }
Text S::showNaverCafe()                     { return callText(    FN_SHOW_NAVERCAFE,          {},                       say("showNaverCafe failed"),          none); }
Text S::hideNaverCafe()                     { return callText(    FN_HIDE_NAVERCAFE,          {},                       say("hideNaverCafe failed"),          none); }
Text S::shotScreenComplete(std::string_view url)
                                            { return callText(    FN_SHOT_SCREEN_COMPLETE,    {url},                    say("shotScreenComplete fail"),       say("shotScreenComplete fail")); }
Text S::SendMail(const Texts& receiverAddress, const Texts& ccAddress, std::string_view subject, std::string_view content)
                                            { return callText(    FN_SEND_MAIL,               {joined(receiverAddress), joined(ccAddress), subject, content}, say("call SendMail failed"), say("no SendMail function")); }
void S::appleEvaluateInApp()                { return callIgnoring(FN_APPLE_EVALUATE_INAPP,    {},                       none,                                 ignored); }
Text S::showHelpShift()                     { return callText(    FN_SHOW_HELPSHIFT,          {},                       asFailingCall,                        say("no function show_helpshift")); }
Text S::showCustomerService()               { return callText(    FN_CUSTOMER_SERVICE,        {},                       say("showCustomerService failed"),    say("showCustomerService failed")); }

Text S::addNotification(std::string_view msgs, std::string_view times)
                                            { return callText(    FN_ADD_NOTIFICATION,        {msgs, times},            say("call push failed"),              raised); }
void S::fetchDeviceNoticePopedom()          { return callIgnoring(FN_FETCH_NOTICE_POPEDOM,    {},                       none,                                 ignored); }
void S::showDeviceNoticePopedomSetting()    { return callIgnoring(FN_SETTING_NOTICE_POPEDOM,  {},                       none,                                 ignored); }
// clang-format on

// The wrappers with a step of their own besides the call.

Text S::setData(std::string_view data) {
    callIgnoring(FN_SET_DATA, {data}, none, ignored);
    return std::string();  // whatever the native side does
}

Text S::getSignChannel() {
    if (!hasExtension()) return "unknown";
    try {
        return callText(FN_GET_SIGN_CHANNEL, {}, none, raised);
    } catch (const std::exception& error) {
        trace().write(std::string("getSignChannel error:") + error.what());
        return "unknown";
    }
}

Text S::iosPay(Args args) {
    if (!hasExtension()) {
        trace().write("extContext is empty");
        return "call ios pay failed";
    }
    if (args.empty()) {
        trace().write("iospay id is empty");
        return "call ios pay failed";
    }
    if (args.size() > 3) return "call ios pay failed";
    return callText(FN_PAY, std::move(args), none, raised);
}

S::Buffer S::getIosPayReceipt() {
    if (!hasExtension()) return nullptr;
    trace().write("getIosPayReceipt");
    auto receipt = std::make_shared<rt::bytes::ByteBuffer>();
    callNative(FN_GET_RECEIPT, {receipt});
    trace().write("receit sended back..." + std::to_string(receipt->length()));
    return receipt;
}

Text S::share(std::int32_t snsID, std::string_view title, std::string_view content, std::string_view imageUrl,
              std::string_view appurl, OptionalText activityLink, OptionalText activityLinkIconUrl,
              OptionalText smallImageUrl) {
    if (!hasExtension()) return "call UmengShare failed";
    trace().write("share " + std::to_string(snsID) + " " + std::string(content) + " " + std::string(title) + " " +
                  std::string(imageUrl) + " " + std::string(appurl));
    // The native side takes the content before the title.
    return callText(FN_SHARE,
                    {snsID, content, title, imageUrl, appurl, textOrNone(activityLink),
                     textOrNone(activityLinkIconUrl), textOrNone(smallImageUrl)},
                    none, raised);
}

}  // namespace ane::sdk
