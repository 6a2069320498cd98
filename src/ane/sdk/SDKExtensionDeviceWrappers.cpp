#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/Sends.h"
#include "rt/trace/Trace.h"

#include <exception>
#include <string>

// Device, analytics and media wrappers: one native call each, with the values it sends, its
// answer without a context and its answer on a failing call.

namespace ane::sdk {

using namespace answer;
using namespace send;
using S = SDKExtension;
using Text = S::Text;

// clang-format off
// wrapper                                            answers         native name                 sends                     without context                       failing call
Text S::getIDFA(bool notUseDataeyeDeviceID) { return callText(    FN_GET_IDFA,                notUseDataeyeDeviceID ? Args{"1"} : Args{}, none,               none); }
Text S::getMacAddress()                     { return callText(    FN_GET_MACDADDRESS,         {},                       none,                                 none); }
Text S::getDeviceName()                     { return callText(    FN_GET_DEVICENAME,          {},                       none,                                 none); }
Text S::getDeviceVersion()                  { return callText(    FN_GET_DEVICEVERSION,       {},                       none,                                 none); }
Text S::getKeychainUUID()                   { return callText(    FN_GET_KEYCHAIN_UUID,       {},                       none,                                 none); }
Text S::getCountryCode()                    { return callText(    FN_GET_COUNTRYCODE,         {},                       none,                                 none); }
Text S::getRegion()                         { return callText(    FN_GET_REGION,              {},                       none,                                 none); }
Text S::getIMEI()                           { return callText(    FN_GET_IMEI,                {},                       say("getIMEI fail"),                  say("getIMEI fail")); }
Text S::getSystemInfo()                     { return callText(    FN_GET_SYSTEM_INFO,         {},                       say("getSystemInfo fail"),            say("getSystemInfo fail")); }
Text S::fetchSystemInfo()                   { return callText(    FN_FETCH_SYSTEM_INFO,       {},                       say("fetchSystemInfo failed"),        none); }
bool S::isUseAndroid64ABI()                 { return callIsTrue(  FN_ANDROID_IS_USE_64_ABI,   {},                       asFailingCall,                        no); }
Text S::getWriteExternalStoragePermission() { return callText(    FN_GET_WRITE_EXTERNAL_STORAGE_PERMISSION, {},         say("getWriteExternalStoragePermission failed"), say("getWriteExternalStoragePermission failed")); }
Text S::requestAndroidPermissions(std::string_view data)
                                            { return callText(    FN_ANDROID_REQUEST_PERMISSIONS, {data},               say("call requestAndroidPermissions failed"), raised); }
bool S::getIsActived()                      { return callIsTrue(  FN_GET_ISACTIVED,           {},                       asFailingCall,                        yes); }
Text S::setIsActived(bool isActived)        { return callText(    FN_SET_ISACTIVED,           {isActived},              none,                                 raised); }
bool S::getIsAdActived()                    { return callIsTrue(  FN_GET_ISADACTIVED,         {},                       asFailingCall,                        yes); }
Text S::setIsAdActived(bool isActived)      { return callText(    FN_SET_ISADACTIVED,         {isActived},              none,                                 raised); }
Text S::Vibration(std::int32_t duration)    { return callText(    FN_Vibration,               {duration},               none,                                 raised); }
Text S::changeGyroscpeState(bool state)     { return callText(    CHANGE_GYROSCOPE_SATE,      {boolText(state)},        none,                                 none); }
Text S::fixOrientationBug()                 { return callText(    FN_FIX_ORIENTATION,         {},                       none,                                 raised); }
Text S::killSelf()                          { return callText(    FN_KILL_SELF,               {},                       none,                                 raised); }
void S::KillJavaSelf()                      { return callIgnoring(FN_KILL_ANDROID_SELF,       {},                       none,                                 ignored); }
Text S::initSoundManager()                  { return callText(    FN_INIT_SOUND_MANAGER,      {},                       say("call initSoundManager failed"),  say("no function initSoundManager")); }
Text S::callUpdate(std::string_view data)   { return callText(    FN_UPDATE,                  {data},                   say("callUpdate failed"),             raised); }
void S::doUpdate(std::string_view data)     { return callIgnoring(FN_DOUPDATE,                {data},                   none,                                 raised); }

Text S::logConfig(std::string_view config)  { return callText(    FN_LOG_CONFIG,              {config},                 say("logConfig failed"),              raised); }
Text S::SubmitLogs(std::string_view logMsg, std::int32_t level, std::string_view checkUrl)
                                            { return callText(    FN_SUBMIT_LOGS,             {logMsg, level, checkUrl}, say("call SubmitLogs failed"),       say("no SubmitLogs function")); }
Text S::initUmengAnalytics()                { return callText(    FN_INIT_UMENG_ANALYTICS,    {},                       say("initUmengAnalytics failed"),     raised); }
Text S::talkingDataFn(Args args)            { return callText(    FN_ANALYTICS_TALKING_DATA,  std::move(args),          say("talkingDataFn failed"),          say("talkingDataFn failed")); }
void S::iosTalkingDataTrace(std::string_view json)
                                            { return callIgnoring(FN_IOS_TALKINGDATA_TRACE,   {json},                   none,                                 ignored); }
void S::adjustTrace(std::string_view json)  { return callIgnoring(FN_ADJUST_TRACE,            {json},                   none,                                 ignored); }
Text S::getAdjustAttribution()              { return callText(    FN_GET_ADJUSTATTRIBUTION,   {},                       none,                                 none); }
Text S::sendStatisticAdLogin(std::string_view userName)
                                            { return callText(    FN_SEND_STATISTIC_ADLOGIN,  {userName},               say("call sendStatisticAdLogin failed"), raised); }
Text S::sendStatisticAdRegist(std::string_view userName)
                                            { return callText(    FN_SEND_STATISTIC_ADREGIST, {userName},               say("call sendStatisticAdRegist failed"), raised); }
Text S::traceStartPay(std::string_view sum) { return callText(    FN_TRACE_START_PAY,         {sum},                    say("traceStartPay failed"),          say("traceStartPay failed")); }
Text S::traceFinishPay(std::string_view sum){ return callText(    FN_TRACE_FINISH_PAY,        {sum},                    say("traceFinishPay failed"),         say("traceFinishPay failed")); }

Text S::PlayVideo(std::string_view videoName, std::int32_t time, bool isFullPath)
                                            { return callText(    FN_PLAY_CUSTOM_VIDEO,       {videoName, time, boolText(isFullPath)}, say("call PlayVideo failed"), say("no PlayVideo function")); }
Text S::movieContinue(bool state)           { return callText(    FN_MOVIE_CONTINUE,          {boolText(state)},        asFailingCall,                        none); }
Text S::chooseImageOrVideo(std::int32_t type)
                                            { return callText(    FN_CHOOSE_IMAGE_OR_VIDEO,   {type},                   say("call choose_image_or_video failed"), say("no function choose_image_or_video")); }
Text S::showAds(OptionalText data)          { return callText(    FN_SHOW_ADS,                {textOrNone(data)},       say("showAds fail"),                  say("showAds fail")); }
// clang-format on

// The wrappers with a step of their own besides the call.

Text S::flashWillPlaySound() {
    if (!hasExtension()) return std::nullopt;
    try {
        return callText(FN_FLASH_PLAY_SOUND, {}, none, raised);
    } catch (const std::exception& error) {
        const std::string line = std::string("flashWillPlaySound error") + error.what();
        log(line, line);  // a failure of this log call reaches the caller
        return std::nullopt;
    }
}

void S::openWeb(std::string_view url, bool allowCloseWhenBack, std::string_view tag, bool showSideBar) {
    trace().write("openWeb:" + std::string(url));
    if (!hasExtension()) return;
    try {
        trace().write("openWeb2");
        callNative(FN_OPEN_WEB, {url, allowCloseWhenBack, tag, showSideBar});
    } catch (const std::exception& error) {
        trace().write(std::string("openWeb error:") + error.what());
    }
}

void S::closeWeb() {
    trace().write("closeWeb");
    callIgnoring(FN_CLOSE_WEB, {}, none, ignored);
}

}  // namespace ane::sdk
