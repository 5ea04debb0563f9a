#include "platform/DravellSdk.h"

#include "platform/InGameEvent.h"
#include "platform/SdkProvider.h"
#include "platform/ServiceFacades.h"

namespace mb::dravell {

bool DravellSdk::IsInitialized() {
    return SdkProvider::IsInitialized();
}
void DravellSdk::ShowDravellMenu(int location) {
    SdkHolder::dvsdk().ShowDravellMenu(location);
}
void DravellSdk::HideDravellMenu() {
    SdkHolder::dvsdk().HideDravellMenu();
}
void DravellSdk::ShowDravellAccessButton() {
    SdkHolder::dvsdk().ShowDravellAccessButton();
}
void DravellSdk::HideDravellAccessButton() {
    SdkHolder::dvsdk().HideDravellAccessButton();
}
void DravellSdk::SetLocale(const Locale& locale) {
    SdkHolder::dvsdk().SetLocale(locale);
}
void DravellSdk::LogHandledException(const std::exception* exception) {
    SdkHolder::dvsdk().LogHandledException(exception);
}
void DravellSdk::LeaveBreadcrumb(const std::string& message) {
    SdkHolder::dvsdk().LeaveBreadcrumb(message);
}
void DravellSdk::SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) {
    SdkHolder::dvsdk().SendCLEvent(clTypeName, eventDataJson);
}
void DravellSdk::LogInGameEvent(const InGameEvent& inGameEvent) {
    SdkHolder::dvsdk().SendCLEvent(inGameEvent.name, inGameEvent.ToJson());
}
std::string DravellSdk::GetSdkVersion() {
    return SdkHolder::dvsdk().GetNativeSdkVersion();
}
bool DravellSdk::IsFeatureSupported(Feature feature) {
    return SdkHolder::dvsdk().IsFeatureSupported(feature);
}

Stats DravellSdk::GetDravellStats() {
    return Stats();
}

} // namespace mb::dravell
