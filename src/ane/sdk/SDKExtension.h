#pragma once

#include "ane/constants/NativeFunctions.h"
#include "ane/sdk/Fallback.h"
#include "rt/events/EventDispatcher.h"
#include "rt/native/NativeContext.h"
#include "rt/native/NativeValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
namespace native {
class StatusEvent;
}
namespace trace {
class Trace;
}
}  // namespace rt
namespace ane::chat {
class ChatAPI;
}
namespace ane::umeng {
class GameAnalytics;
}

namespace ane::sdk {

// The bridge to the channel SDK extension. The first object constructed on a runtime opens the
// extension and hears its status messages; every object calls through the one class-wide context,
// kept in the runtime's class-wide state. The game listens on the first object for ANEEvents.
class SDKExtension : public rt::events::EventDispatcher, public constants::NativeFunctions {
public:
    using Text = std::optional<std::string>;
    using Args = std::vector<rt::native::NativeValue>;

    static constexpr std::string_view EXTENSION_ID = "air.ane.sdk";
    static constexpr std::string_view KESH_TRACE_TAG = "KeshTrace";

    explicit SDKExtension(rt::Runtime& runtime);
    ~SDKExtension() override;

    bool hasExtension() const;
    // The runtime the bridge was made on; it holds the class-wide members.
    rt::Runtime& runtime() const { return runtime_; }

    // Built over the class-wide context by the first bridge (also without a context); none on
    // every later bridge.
    std::shared_ptr<umeng::GameAnalytics> gameAnalytics;
    std::shared_ptr<chat::ChatAPI> chatAPI;
    // The data object shared with the native side; raises rt::NativeError without a context.
    const rt::native::NativeValue& asData() const;

    // The native log; "callLog failed" without a context; a failing call reaches the caller.
    Text log(std::string_view tag, std::string_view msg, std::int32_t level = 4);
    // To the trace, then to the native log under KESH_TRACE_TAG at level 4.
    void keshTrace(std::string_view str);

    using Buffer = rt::native::NativeValue::Buffer;
    using Texts = std::optional<std::vector<std::string>>;
    using OptionalText = std::optional<std::string>;

    // Account, log-in and SDK lifecycle.
    Text initSDK(std::string_view umAppKey, bool isDisplayVideo, bool isMute);
    Text login(std::string_view channelInfo = "QQ");
    Text logout();
    Text logoutThird();
    bool switchAccount();
    bool hasSDKLogin();
    bool isSupportAppleLogin();
    Text showcenter();
    Text getSDKInfo(std::string_view type = "LOGIN");
    Text getSignChannel();
    bool antiAddiction();
    bool exit();
    Text setData(std::string_view data);
    Text invoke();

    // Payment and store.
    Text pay(std::string_view orderSercial, std::int32_t index, std::int32_t orderType, std::string_view data = "");
    Text iosPay(Args args);  // one to three values, passed through
    Text multArgspay(Args args);
    Text initPayCenter(std::string_view payInfo);
    Text checkPay(std::string_view orderSercial);
    Text payEnd(std::string_view trans);
    Text submitIosPaymentTransaction();
    void filishIosProductById(std::string_view proid);
    Text fetchIosOrderInfo();
    Buffer getIosPayReceipt();  // the fresh buffer the native side filled; null without a context
    Text getPayProducts();
    Text getProductInfo();
    Text consumeProducts(OptionalText data = std::nullopt);
    Text gpService(std::string_view purchaseToken);
    Text naverPayment(std::string_view paymentSeq = "");
    void fetchApplePayCountry();
    Text getCurrency();

    // Sharing, social and customer service.
    Text share(std::int32_t snsID, std::string_view title, std::string_view content, std::string_view imageUrl,
               std::string_view appurl = "", OptionalText activityLink = std::nullopt,
               OptionalText activityLinkIconUrl = std::nullopt, OptionalText smallImageUrl = std::nullopt);
    Text getFacebookUserToken();
    Text inviteFacebookFriend();
    Text showNaverCafe();
    Text hideNaverCafe();
    Text shotScreenComplete(std::string_view url);
    Text SendMail(const Texts& receiverAddress = std::nullopt, const Texts& ccAddress = std::nullopt,
                  std::string_view subject = "", std::string_view content = "");
    void appleEvaluateInApp();
    Text showHelpShift();
    Text showCustomerService();

    // Push and notifications.
    Text addNotification(std::string_view msgs, std::string_view times);
    void fetchDeviceNoticePopedom();
    void showDeviceNoticePopedomSetting();

    // Device and system.
    Text getIDFA(bool notUseDataeyeDeviceID = true);
    Text getMacAddress();
    Text getDeviceName();
    Text getDeviceVersion();
    Text getKeychainUUID();
    Text getCountryCode();
    Text getRegion();
    Text getIMEI();
    Text getSystemInfo();
    Text fetchSystemInfo();
    bool isUseAndroid64ABI();
    Text getWriteExternalStoragePermission();
    Text requestAndroidPermissions(std::string_view data = "");
    bool getIsActived();
    Text setIsActived(bool isActived);
    bool getIsAdActived();
    Text setIsAdActived(bool isActived);
    Text Vibration(std::int32_t duration = 1000);
    Text changeGyroscpeState(bool state = false);
    Text fixOrientationBug();
    Text killSelf();
    void KillJavaSelf();
    Text initSoundManager();
    Text flashWillPlaySound();
    Text callUpdate(std::string_view data);
    void doUpdate(std::string_view data = "");

    // Analytics and logs (and log, above).
    Text logConfig(std::string_view config);
    Text SubmitLogs(std::string_view logMsg, std::int32_t level, std::string_view checkUrl = "");
    Text initUmengAnalytics();
    Text talkingDataFn(Args args);
    void iosTalkingDataTrace(std::string_view json);
    void adjustTrace(std::string_view json);
    Text getAdjustAttribution();
    Text sendStatisticAdLogin(std::string_view userName);
    Text sendStatisticAdRegist(std::string_view userName);
    Text traceStartPay(std::string_view sum);
    Text traceFinishPay(std::string_view sum);

    // Web view, video and media.
    void openWeb(std::string_view url, bool allowCloseWhenBack, std::string_view tag = "", bool showSideBar = false);
    void closeWeb();
    Text PlayVideo(std::string_view videoName, std::int32_t time = 0, bool isFullPath = false);
    Text movieContinue(bool state = true);
    Text chooseImageOrVideo(std::int32_t type = -1);
    Text showAds(OptionalText data = std::nullopt);

protected:
    using Context = std::shared_ptr<rt::native::NativeContext>;

    // Class-wide, one per runtime. The first bridge constructed; cleared when it is destroyed,
    // so a later bridge takes its place on the same context.
    SDKExtension* instance() const { return classWide_.instance; }
    // Class-wide, one per runtime. None until the first construction tried to open the
    // extension; then the context, or a null context for good when opening failed.
    const std::optional<Context>& extContext() const { return classWide_.extContext; }

    // Turns one status message into at most one ANEEvent dispatched on this object.
    virtual void sdkExtStatusHandler(const rt::native::StatusEvent& event);
    // Where the status handler hands what it does not dispatch itself: base messages (with this
    // object to dispatch on) and chat payloads. The base-callback translator and chatAPI plug
    // in here (SDKExtensionRoutes.cpp).
    virtual void routeBaseMessage(const std::string& message);
    virtual void routeChatPayload(const std::optional<std::string>& payload);

    rt::trace::Trace& trace();

    // The wrapper pattern: one native call, its answer read by kind, its fallbacks without a
    // context and on a failing call (see Fallback).
    Text callText(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    // A result equal to true: Boolean true, the number 1 or the text "1".
    bool callIsTrue(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    // Only the text "true".
    bool callTextTrue(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    // True when the call returned without failing.
    bool callReturned(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    // The result is not read.
    void callIgnoring(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    // The plain call: the result, or rt::NativeError (also when no context exists).
    rt::native::NativeValue callNative(std::string_view function, Args args);

private:
    struct Outcome {
        std::optional<rt::native::NativeValue> result;  // set when the call returned
        Fallback fallback;                               // the answer otherwise
    };
    struct ClassWide {
        SDKExtension* instance = nullptr;
        std::optional<Context> extContext;
    };

    Outcome attempt(std::string_view function, Args args, Fallback noContext, Fallback onFailure);
    rt::native::NativeContext* context() const;
    void open();

    rt::Runtime& runtime_;
    ClassWide& classWide_;
    std::optional<rt::events::ListenerId> statusListener_;
};

}  // namespace ane::sdk
