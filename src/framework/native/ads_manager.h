#pragma once

#include <optional>

#include "engine/io/native.h"
#include "framework/core/singleton.h"
#include "framework/game.h"

namespace game {

// Gets an ad's state, the network that reported it, and the placement code that the caller gave.
using DelegateShowAdsCb = std::function<void(int state, int type, int typeInGame)>;

// Rewarded videos, interstitials and banners. It asks the ad networks in rotation, and lives for the whole
// run; a callback dies with its owner.
class AdsManager : public SingletonX<AdsManager>, public MessageListener {
public:
    // Networks. The first is asked when no other has an ad.
    static constexpr int ADS_ADMODE_C = 0;
    static constexpr int ADS_FB_C = 1;
    static constexpr int ADS_VUNGLE_C = 3;
    static constexpr int ADS_IRON_C = 4;

    // States. A video ends with COM (watched to the end) or NOT_COM, an interstitial with DID_DIS.
    static constexpr int ADS_S_LOADFAIL_C = 0;
    static constexpr int ADS_S_LOAD_OK_C = 1;
    static constexpr int ADS_S_WILL_SHOW_C = 2;
    static constexpr int ADS_S_DID_CLICK_C = 3;
    static constexpr int ADS_S_NOT_COM_C = 4;
    static constexpr int ADS_S_COM_C = 5;
    static constexpr int ADS_S_WILL_DIS_C = 6;
    static constexpr int ADS_S_DID_DIS_C = 7;
    static constexpr int ADS_S_START_FAIL_C = 8;

    static constexpr int kNoPlacement = -1;
    static constexpr int kDefaultInterval = 60;
    static constexpr std::string_view kIntervalKey = "timeshowfull";

    // The least seconds between two interstitials.
    int64_t mDelTimeAds = kDefaultInterval;
    // Passed to each network as it starts.
    bool mIsRqChl = false;

    void Awake() override;
    void OnMessage(std::string_view method, const std::string& text) override;

    // Reads the order of the networks and starts them; the consent step calls it.
    void initAdsManager();
    // The order of the networks, such as "3,4,1".
    void setStepShowGift(const std::string& slist, bool isSave);
    void setStepShowFull(const std::string& slist, bool isSave);

    // What most screens want: `reward` runs once the video has been watched to the end, and a toast tells the
    // player when there is no video or when it was closed early. Answers whether one is showing.
    bool WatchVideo(const Object* owner, Action reward, int typeInGame = kNoPlacement);
    // How a receiver takes a video's result: `reward` once it was watched to the end, the toast when it was
    // closed early, nothing on any other state. With `wanted`, a video of another placement grants nothing.
    static void TakeVideoResult(int state, int typeInGame, const Action& reward,
                                std::optional<int> wanted = std::nullopt);
    // False when there is no video; the callback is then never called. Otherwise it gets every state up to
    // the last, unless a later video replaces it.
    bool ShowGift(const Object* owner, DelegateShowAdsCb callback, int typeInGame = kNoPlacement);
    // The same for an interstitial. `isRequest` skips the least interval.
    bool ShowFull(const Object* owner, DelegateShowAdsCb callback, bool isRequest, int typeInGame);

    // A state that the phone's side reported, as its messages give it.
    void onShowGift(int state, int network) { OnState(videos_, state, network); }
    void onShowFull(int state, int network) { OnState(interstitials_, state, network); }

    void requestBanner(int gravity);
    void ShowBanner();
    void HideBanner();
    bool IsShowingBanner() const;
    int GetHeightBanner() const;
    bool GetRqBanner() const { return mRqShowBanner_; }

private:
    // How videos and interstitials differ.
    struct Format {
        std::string_view showMethod;
        std::string_view preloadMethod;
        std::string_view orderKey;
        std::string_view attemptEvent;
        // The player may have paid to be rid of these.
        bool removable;
        int watchedState;
        int abortedState;
    };
    static const Format kVideo;
    static const Format kInterstitial;

    // One format's rotation, and who waits for its ad.
    struct Channel {
        const Format& format;
        List<int> order;
        int next = 0;
        Callbacks<int, int, int> callback;
        int placement = kNoPlacement;
    };

    void SetOrder(Channel& channel, const std::string& list, bool save) const;
    static void Preload(const Channel& channel, int network);
    static bool Show(Channel& channel, const Object* owner, DelegateShowAdsCb callback, int placement);
    void ReadState(Channel& channel, const std::string& text);
    void OnState(Channel& channel, int state, int network);

    Channel videos_{kVideo};
    Channel interstitials_{kInterstitial};
    // Device seconds.
    int64_t mPreTimeAds_ = 0;
    int64_t mPreTimeRqBn_ = 0;
    bool mRqShowBanner_ = false;
};

}  // namespace game
