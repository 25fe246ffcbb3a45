/*
 * Shows rewarded videos, interstitials and banners through calls to the native side. Videos and
 * interstitials share one path: `Show` walks the channel's network order and stores the callback,
 * and the native answer comes back through `OnMessage`, `ReadState` and `OnState`. What differs
 * between the two lies in their `Format`. `initAdsManager` must run after the saved settings are
 * available, since it takes the video order and the interval from them.
 */
#include "framework/native/ads_manager.h"

#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "framework/core/config.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/native/analytics.h"
#include "framework/native/my_app.h"
#include "framework/native/phone.h"
#include "framework/ui/dialog_toast.h"

namespace game {

namespace {

constexpr std::string_view kDefaultVideoOrder = "4,4";
// Reported as the network when a purchase has removed the ad and none was asked.
constexpr int kNoNetwork = -1;
constexpr int kSecondsBetweenBannerRequests = 9;

bool HasConsent() {
    return MyApp::Instance()->mOpenAtt == 0;
}

bool AdsRemoved() {
    return MyApp::Instance()->mIsRemoveAds;
}

bool BannersAllowed() {
    return !Config::BUILD_VIDEO && !AdsRemoved();
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

// Finished and aborted are separate states here, so a reward can depend on watching to the end.
const AdsManager::Format AdsManager::kVideo{
    .showMethod = "showGiftWithType",
    .preloadMethod = "requestAdsGift",
    .orderKey = "idxshowgift",
    .attemptEvent = "reward_attempt",
    .removable = false,
    .watchedState = ADS_S_COM_C,
    .abortedState = ADS_S_NOT_COM_C,
};

// Closing is the only end that counts, so both states are the same. An unreadable answer therefore
// also counts as a closed ad and restarts the interval.
const AdsManager::Format AdsManager::kInterstitial{
    .showMethod = "showFullWithType",
    .preloadMethod = "requestAdsFull",
    .orderKey = "idxshowfull",
    .attemptEvent = "inter_attempt",
    .removable = true,
    .watchedState = ADS_S_DID_DIS_C,
    .abortedState = ADS_S_DID_DIS_C,
};

void AdsManager::Awake() {
    RegisterAlive();
}

void AdsManager::OnMessage(std::string_view method, const std::string& text) {
    if (method == "nativeOnShowGift") ReadState(videos_, text);
    if (method == "nativeOnShowFull") ReadState(interstitials_, text);
}

void AdsManager::initAdsManager() {
    if (!Config::BUILD_VIDEO) {
        // Set before the order is read below, because `SetOrder` passes it to every `initAds`
        // call.
        mIsRqChl = false;
        Prefs::SetInt(Config::KEY_SAVE_RQ_CHL, 1);
    }
    // Not saved again, as the list has just come from the preferences.
    setStepShowGift(Prefs::GetString(kVideo.orderKey, kDefaultVideoOrder), false);
    mDelTimeAds = Prefs::GetInt(kIntervalKey, kDefaultInterval);
    // Zero lies far in the past, so the interval does not hold back the first interstitial.
    mPreTimeAds_ = 0;
    videos_.next = 0;
    interstitials_.next = 0;
}

void AdsManager::setStepShowGift(const std::string& slist, bool isSave) {
    SetOrder(videos_, slist, isSave);
}

void AdsManager::setStepShowFull(const std::string& slist, bool isSave) {
    SetOrder(interstitials_, slist, isSave);
}

// Rebuilds the order and readies each entry: "4,4" initialises and preloads network 4 twice. An
// entry that is no number becomes `ADS_ADMODE_C`. `next` stays as it was, which is harmless after
// a shorter list because `Show` wraps it by the count.
void AdsManager::SetOrder(Channel& channel, const std::string& list, bool save) const {
    channel.order.clear();
    for (const std::string& entry : Split(list, ",")) {
        const int network = ParseInt(entry).value_or(ADS_ADMODE_C);
        channel.order.push_back(network);
        FILE_ADS_HELPER.Call("initAds", {network, mIsRqChl});
        Preload(channel, network);
    }
    if (save) Prefs::SetString(channel.format.orderKey, list);
}

void AdsManager::Preload(const Channel& channel, int network) {
    if (channel.format.removable && AdsRemoved()) return;
    FILE_ADS_HELPER.Call(channel.format.preloadMethod, {network});
}

bool AdsManager::WatchVideo(const Object* owner, Action reward, int typeInGame) {
    // The reward waits for the reported state; a true return from `WatchVideo` alone does not
    // grant it.
    const auto onState = [reward = std::move(reward)](int state, int, int typeInGame) {
        TakeVideoResult(state, typeInGame, reward);
    };
    const bool shown = ShowGift(owner, onState, typeInGame);
    if (!shown) DialogToast::Ins->ShowToast(TextUtils::ADS_NOADS);
    return shown;
}

void AdsManager::TakeVideoResult(int state, int typeInGame, const Action& reward, std::optional<int> wanted) {
    if (state == ADS_S_NOT_COM_C) DialogToast::Ins->ShowToast(TextUtils::ADS_FULLVIDEO);
    // With `wanted` set, a finished video pays only if it was started for that placement.
    if (state == ADS_S_COM_C && (!wanted || typeInGame == *wanted)) reward();
}

bool AdsManager::ShowGift(const Object* owner, DelegateShowAdsCb callback, int typeInGame) {
    // Such a build plays nothing and reports a finished video before returning.
    if (Config::BUILD_VIDEO) {
        if (callback) callback(ADS_S_COM_C, ADS_ADMODE_C, typeInGame);
        return true;
    }
    return Show(videos_, owner, std::move(callback), typeInGame);
}

bool AdsManager::ShowFull(const Object* owner, DelegateShowAdsCb callback, bool isRequest, int typeInGame) {
    if (Config::BUILD_VIDEO) return false;
    // No ad appears, yet the closed state is reported and true returned, so the caller can carry
    // on as after a real one.
    if (AdsRemoved()) {
        interstitials_.callback.Set(owner, std::move(callback));
        interstitials_.placement = typeInGame;
        onShowFull(ADS_S_DID_DIS_C, kNoNetwork);
        return true;
    }
    // `isRequest` skips the wait. With an interval of 60 and the last ad at 1000, a call at 1059
    // is refused and one at 1060 goes on.
    if (!isRequest && GameHelper::systemCurrentSecond() - mPreTimeAds_ < mDelTimeAds) {
        interstitials_.callback.Clear();
        return false;
    }
    return Show(interstitials_, owner, std::move(callback), typeInGame);
}

bool AdsManager::Show(Channel& channel, const Object* owner, DelegateShowAdsCb callback, int placement) {
    // Cleared first, so a failed attempt leaves no callback of an earlier ad behind.
    channel.callback.Clear();
    if (!HasConsent()) return false;

    const auto tryNetwork = [&](int network) {
        return FILE_ADS_HELPER.AskBool(channel.format.showMethod, {network});
    };
    const int count = channel.order.Count();
    bool shown = false;
    // Starts at `next` and wraps round: with three networks and `next` at 2, it tries 2, 0, 1 and
    // stops at the first that shows.
    for (int i = 0; i < count && !shown; ++i) {
        shown = tryNetwork(channel.order[(channel.next + i) % count]);
    }
    // The last resort, and the only try when the order is empty.
    if (!shown) shown = tryNetwork(ADS_ADMODE_C);
    if (count > 0) {
        // Moves one step from the old start, whichever network has shown, and preloads the one
        // that the next call will try first.
        channel.next = (channel.next + 1) % count;
        Preload(channel, channel.order[channel.next]);
    }
    if (shown) {
        channel.callback.Add(owner, std::move(callback));
        channel.placement = placement;
    }
    // Counts attempts, so it is logged for a failed one too.
    GameHelper::LogFirEventNotParam(std::string(channel.format.attemptEvent));
    return shown;
}

// "state-network"; what cannot be read earns no reward.
void AdsManager::ReadState(Channel& channel, const std::string& text) {
    auto parts = Split(text, "-");
    // Guarantees two parts to index. Empty ones fail to parse and take the fallbacks below; "5-4"
    // gives state 5 from network 4.
    if (parts.Count() < 2) parts = {"", ""};
    OnState(channel, ParseInt(parts[0]).value_or(channel.format.abortedState),
            ParseInt(parts[1]).value_or(ADS_ADMODE_C));
}

void AdsManager::OnState(Channel& channel, int state, int network) {
    // Both channels set this time, so a finished video also delays the next interstitial.
    if (state == channel.format.watchedState) mPreTimeAds_ = GameHelper::systemCurrentSecond();
    if (!channel.callback) return;
    Dispatch([self = Ref(this), &channel, state, network] {
        // `channel` is a member of the manager, so it may be touched only while the manager lives.
        if (!self) return;
        // Dropped before the call, so that the callback can start the next ad.
        const auto callback = channel.callback;
        // Other states leave the callback in place, as the final one is still to come.
        if (state == channel.format.watchedState || state == channel.format.abortedState)
            channel.callback.Clear();
        callback(state, network, channel.placement);
    });
}

void AdsManager::requestBanner(int gravity) {
    if (!BannersAllowed()) return;
    mPreTimeRqBn_ = GameHelper::systemCurrentSecond();
    FILE_ADS_HELPER.Call("requestBanner", {gravity});
}

void AdsManager::ShowBanner() {
    if (!BannersAllowed()) return;
    mRqShowBanner_ = true;
    if (FILE_ADS_HELPER.AskBool("showBanner") || !HasConsent()) return;
    // At least ten whole seconds must pass between requests, however often a screen asks for the
    // banner.
    if (GameHelper::systemCurrentSecond() - mPreTimeRqBn_ <= kSecondsBetweenBannerRequests) return;
    const float bottomInset = MyApp::Instance()->mPadding.back();
    requestBanner(static_cast<int>(std::ceil(bottomInset)));
}

void AdsManager::HideBanner() {
    mRqShowBanner_ = false;
    FILE_ADS_HELPER.Call("hideBanner");
}

bool AdsManager::IsShowingBanner() const {
    return FILE_ADS_HELPER.AskBool("isShowingBanner");
}

int AdsManager::GetHeightBanner() const {
    // Zero without asking the native side when banners are off, so layouts reserve no room.
    return BannersAllowed() ? FILE_ADS_HELPER.AskInt("getHeightBanner") : 0;
}

}  // namespace game
