// MyApp's store: the price list and purchases.

#include "framework/core/config.h"
#include "framework/core/text_utils.h"
#include "framework/native/my_app.h"
#include "framework/native/phone.h"
#include "framework/native/popup_s_loading.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"

namespace game {

namespace {

struct Product {
    std::string_view id;
    std::string_view videoBuildPrice;
};

// In the order in which the store is asked.
constexpr Product kProducts[] = {
    {Config::IAP_START, "2,99$"},    {Config::IAP_CHAPTER1, "1,99$"},   {Config::IAP_CHAPTER2, "3,99$"},
    {Config::IAP_RUBY1, "0.99$"},    {Config::IAP_RUBY2, "4.99$"},      {Config::IAP_RUBY3, "9.99$"},
    {Config::IAP_RUBY4, "19.99$"},   {Config::IAP_RUBY5, "49.99$"},     {Config::IAP_RUBY6, "99.99$"},
    {Config::IAP_PIGGY1, "0.99$"},   {Config::IAP_PIGGY2, "1.99$"},     {Config::IAP_PIGGY3, "3.99$"},
    {Config::IAP_PIGGY4, "5.99$"},   {Config::IAP_PIGGY5, "8.99$"},     {Config::IAP_PIGGY6, "17.99$"},
    {Config::IAP_GROWTH1, "6.99$"},  {Config::IAP_GROWTH2, "19.99$"},   {Config::IAP_CHAPTER3, "5.99$"},
    {Config::IAP_CHAPTER4, "9.99$"}, {Config::IAP_CHAPTER5, "19, 99$"},
};

// The statuses of the store's answers.
constexpr int kCancelled = 0;
constexpr int kNoData = -1;
constexpr int kNotSupported = -2;
constexpr int kNeedsRestart = -4;

constexpr float kVideoBuildPurchaseSeconds = 2;

// Any status without a case of its own, such as -3, gets the general text SHOP_ERR_INFO4.
TextKey ErrorText(int status) {
    switch (status) {
        case kNoData: return TextUtils::SHOP_ERR_INFO2;
        case kNotSupported: return TextUtils::SHOP_ERR_INFO1;
        case kNeedsRestart: return TextUtils::SHOP_ERR_INFO3;
        default: return TextUtils::SHOP_ERR_INFO4;
    }
}

void ToastError(int status) {
    if (DialogToast::Ins) DialogToast::Ins->ShowToast(ErrorText(status));
}

// Another popup may have opened above it in the meantime.
void HideWaitPopup() {
    if (const auto popups = PopupUI::Instance()) popups->Remove<PopupSLoading>();
}

}  // namespace

void MyApp::RequestInfoIAP(const Object* owner, Action cbFn, bool isReset) {
    // The video build never reaches the store, so the list is filled from the table and the
    // callback runs at once.
    if (Config::BUILD_VIDEO && mListIapModel_.empty()) {
        for (const Product& product : kProducts) {
            mListIapModel_.push_back({std::string(product.id), std::string(product.videoBuildPrice)});
        }
    }
    if (!mListIapModel_.empty()) {
        if (cbFn) cbFn();
        return;
    }
    // The flag stays set until a failure uses it up; a later request without `isReset` does not
    // clear it.
    if (isReset) mIsFirstGetInfo_ = true;
    mCbIAPInfo_.Set(owner, std::move(cbFn));
    List<std::string> ids;
    for (const Product& product : kProducts) {
        ids.emplace_back(product.id);
    }
    // Product ids must contain neither "-" nor "=", because the store's answer is split at both.
    FILE_GAME_HELPER.Call("requestInfoIAP", {Join(ids, "-")});
}

std::string MyApp::GetPriceFromProduct(std::string_view productId) const {
    const auto found = std::ranges::find(mListIapModel_, productId, &IAPModel::productId);
    return found == mListIapModel_.end() ? "" : found->price;
}

// "status;id=price-id=price"
void MyApp::nativeOnGetInfoInapp(const std::string& text) {
    const auto parts = Split(text, ";");
    // "1;a=0.99$-b=1.99$" gives status 1 and two entries. A text without a ";" or with a status
    // that is no number is handled as kNoData.
    const auto status = parts.Count() >= 2 ? ParseInt(parts[0]) : std::nullopt;
    const std::string entries = status ? parts[1] : "";
    Dispatch([app = Ref(this), status, entries] { app->OnGetInfoInApp(status.value_or(kNoData), entries); });
}

void MyApp::OnGetInfoInApp(int status, const std::string& entries) {
    if (status == kNoData || status == kNotSupported) {
        if (std::exchange(mIsFirstGetInfo_, false)) ToastError(status);
    } else {
        // Any status other than the two above replaces the whole list, and an entry without a "="
        // is left out.
        mListIapModel_.clear();
        for (const std::string& entry : Split(entries, "-")) {
            const auto pair = Split(entry, "=");
            if (pair.Count() >= 2) mListIapModel_.push_back({pair[0], pair[1]});
        }
    }
    // Taken out first, so that the callback can ask again.
    std::exchange(mCbIAPInfo_, {})();
}

void MyApp::SetGrant(std::string productId, Action grant) {
    grants_[std::move(productId)] = std::move(grant);
}

// Opens the order before the store is called, so that its answer finds the product expected. A new
// request replaces the callback of the one before, but the earlier product stays open and can
// still be granted.
void MyApp::RequestPurchase(const std::string& productId, const Object* owner, PurchaseCB cbPurchase) {
    PopupUI::Instance()->Show<PopupSLoading>();
    mCbPurchase_.Set(owner, std::move(cbPurchase));
    awaitsPayment_ = true;
    Orders& orders = orders_[productId];
    ++orders.requests;
    orders.isOpen = true;
    // In the video build the call below is skipped, and this routine gives the only answer.
    if (Config::BUILD_VIDEO) StartRoutine(PretendPurchase(productId));
    FILE_GAME_HELPER.Call("purchaseProduct", {productId});
}

// Request counts and paid tokens are kept, so a payment that was already granted is still
// recognised afterwards. Until the next request, each reported payment is ignored.
void MyApp::ResetPurchase() {
    mCbPurchase_.Clear();
    awaitsPayment_ = false;
    for (auto& [productId, orders] : orders_) {
        orders.isOpen = false;
    }
}

Routine MyApp::PretendPurchase(std::string productId) {
    co_await Seconds(kVideoBuildPurchaseSeconds);
    HideWaitPopup();
    OnPurchaseSucces(productId);
}

// "status=;=product id=;=token=;=transaction id"
void MyApp::nativeOnResultProduct(const std::string& text) {
    auto fields = Split(text, "=;=");
    // The fields must be counted before the resize, which would make every text look complete. A
    // text with fewer than four fields reads as cancelled, and the resize then makes the indexes
    // below valid.
    const auto status = fields.Count() >= 4 ? ParseInt(fields[0]) : std::nullopt;
    fields.resize(4);
    HideWaitPopup();
    Dispatch([app = Ref(this), status, fields] {
        app->OnResultProduct(status.value_or(kCancelled), fields[1], fields[2]);
    });
}

void MyApp::OnResultProduct(int status, const std::string& productId, const std::string& token) {
    if (status < 0) ToastError(status);
    if (status <= 0 || productId.empty() || token.empty()) {
        // The callback is told but not taken out, and the order stays open: if the payment still
        // arrives, the same callback gets the product id. A cancel has status 0 and shows no
        // toast.
        mCbPurchase_("");
        return;
    }
    if (!IsExpected(productId)) return;
    // The store may report one payment again, even while the next purchase is open, and even with a garbled
    // token: so a product that is not open needs a request still unpaid. An earlier run may have left one.
    Orders& orders = orders_[productId];
    // After one request and one payment, the counts are 1 and 1, so another report is dropped even
    // with a new token. A product with no request in this run has 0 payments against a minimum of
    // 1, so one payment left from an earlier run passes while a purchase is awaited.
    const bool isPaidUp = !orders.isOpen && orders.paidTokens.Count() >= std::max(orders.requests, 1);
    if (isPaidUp || orders.paidTokens.Contains(token)) return;
    // Recorded before the grant, so that the same token cannot grant twice.
    orders.paidTokens.push_back(token);
    OnPurchaseSucces(productId);
}

// While a request awaits its payment, any product is accepted, which lets in a payment left from
// an earlier run. Otherwise the product itself must still be open.
bool MyApp::IsExpected(const std::string& productId) const {
    const auto found = orders_.find(productId);
    return awaitsPayment_ || (found != orders_.end() && found->second.isOpen);
}

// Closes the order and takes the callback out before any outside code runs, so a grant or a
// callback can start a new purchase without its state being wiped here. The grant comes first, so
// that the views and the callback find the profile already changed.
void MyApp::OnPurchaseSucces(const std::string& productId) {
    if (!IsExpected(productId)) return;
    awaitsPayment_ = false;
    orders_[productId].isOpen = false;
    const auto notify = std::exchange(mCbPurchase_, {});
    const auto grant = grants_.find(productId);
    if (grant == grants_.end()) {
        Log::Warning("[MyApp] Nothing to grant for the product {}", productId);
        notify("");
        return;
    }
    grant->second();
    onProductGranted(productId);
    notify(productId);
}

}  // namespace game
