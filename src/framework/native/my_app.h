#pragma once

#include "engine/io/native.h"
#include "framework/core/singleton.h"
#include "framework/game.h"

namespace engine {
struct HttpRequest;
}

namespace game {

// One entry of the store's price list. The price is shown as the store wrote it.
struct IAPModel {
    std::string productId;
    std::string price;
};

// The application object and the game's side of the native bridge: start-up, consent, remote data, daily
// notifications and the store. It lives for the whole run, so it outlives most of those it calls back.
class MyApp : public SingletonX<MyApp>, public MessageListener {
public:
    using LoadStartCB = Action;
    using LoadFailCB = Action;
    using LoadSuccessCB = std::function<void(const std::string& body)>;
    // Gets the product id once it has been granted, or an empty text after a failure or a cancel.
    using PurchaseCB = std::function<void(const std::string& productId)>;

    // 0 once the consent step has run; no ad is shown before.
    int mOpenAtt = -1;
    // The safe-area insets in pixels: left, top, right, bottom.
    std::array<float, 4> mPadding{};
    bool mIsRemoveAds = false;
    // The player has accepted the privacy policy.
    bool isPolicy = false;
    // Daily notifications have been asked for: on every start but the first.
    bool mIsRqNotify = false;
    // Fires after each grant, whichever screen asked: for views that show what is owned.
    Callbacks<const std::string&> onProductGranted;

    void Awake() override;
    void Start() override;
    void OnMessage(std::string_view method, const std::string& text) override;

    // Any callback may be empty. There is no retry; the time-out is 15 s.
    void LoadData(std::string url, LoadStartCB stCB, LoadFailCB failCB, LoadSuccessCB succCB);
    void PostData(std::string url, std::string text, LoadStartCB startCB, LoadFailCB failCB,
                  LoadSuccessCB successCB);

    // What a product gives, registered once at start-up. A payment can arrive long after its screen has gone,
    // so `grant` changes and saves the profile without reading any screen. It runs once for each payment.
    void SetGrant(std::string productId, Action grant);
    // Fills the price list and calls back, also after a failure; at once when it is filled already. A later
    // request replaces a callback that still waits. `isReset` lets the next failure show a toast.
    void RequestInfoIAP(const Object* owner, Action cbFn, bool isReset);
    bool HasPriceList() const { return !mListIapModel_.empty(); }
    // Empty when unknown.
    std::string GetPriceFromProduct(std::string_view productId) const;
    // Covers the screen until the store answers. The callback only updates `owner`, and dies with it.
    void RequestPurchase(const std::string& productId, const Object* owner = nullptr,
                         PurchaseCB cbPurchase = {});
    // Forgets every open purchase.
    void ResetPurchase();
    // Grants a paid product. Ignored when no purchase is open.
    void OnPurchaseSucces(const std::string& productId);

    // The consent step. This platform has no tracking prompt, so it only lets the ads initialise.
    void OpenTrackATT();
    void RequestATT() { OpenTrackATT(); }
    // Always "authorised".
    static int GetStatusATT() { return 3; }
    // The same a moment later, if the policy has been accepted.
    void ActionATT();

    // Let the phone's side watch the store and pick its ad networks; neither answers.
    static void registIAP();
    static void getIdxShowAds();

    void RequestDeviceNotify();
    // One notification at 20:00 for each weekday; anew after a reboot of the device.
    static void CreateDailyNotify();
    static void DailyNotify(int hour, int minute, int week, int index);
    static bool GetRootDevice();
    // Gives a desktop window its remembered height, at 9:16.
    static void SetSizeStandalone();

private:
    // What has happened to one product in this run.
    struct Orders {
        int requests = 0;
        // Asked for and not paid since: a later purchase must not make the game deaf to it.
        bool isOpen = false;
        List<std::string> paidTokens;
    };

    Routine Fetch(HttpRequest request, LoadStartCB started, LoadFailCB failed, LoadSuccessCB succeeded);
    void nativeOnGetFull(const std::string& text);
    void onGetFull(int maxVer, int time);

    void nativeOnGetInfoInapp(const std::string& text);
    void OnGetInfoInApp(int status, const std::string& entries);
    void nativeOnResultProduct(const std::string& text);
    void OnResultProduct(int status, const std::string& productId, const std::string& token);
    bool IsExpected(const std::string& productId) const;
    Routine PretendPurchase(std::string productId);

    List<IAPModel> mListIapModel_;
    Callbacks<> mCbIAPInfo_;
    bool mIsFirstGetInfo_ = false;

    std::map<std::string, Action> grants_;
    Callbacks<const std::string&> mCbPurchase_;
    // From a request to the next success; a failure leaves it set, because a payment may still follow.
    bool awaitsPayment_ = false;
    std::map<std::string, Orders> orders_;
};

}  // namespace game
