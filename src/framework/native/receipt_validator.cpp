/*
 * Checks purchase receipts with a server and grants the product once one is confirmed.
 * RequestValidateReceipt posts the first receipt that is due, and the reply passes through
 * ReadTokenVerdict to Settle, which grants, removes or counts a failure. The list holds what is
 * still unsettled; `mIsProcessReceipt` is set when a request goes out and cleared in Settled.
 */
#include "framework/native/receipt_validator.h"

#include "engine/core/data.h"
#include "framework/core/config.h"
#include "framework/core/game_helper.h"
#include "framework/native/my_app.h"
#include "framework/ui/dialog_toast.h"

namespace game {

namespace {

constexpr int kMaxAttempts = 10;
constexpr float kIdleSeconds = 1.5f;
constexpr float kBusySeconds = 2.5f;

struct Retry {
    int afterSeconds;
    int belowAttempts;
};
constexpr Retry kRetries[] = {{5, 3}, {10, 6}, {20, kMaxAttempts}};

// Verdicts; those from -1 down to `kLastRetriable` ask for another attempt.
constexpr int kValid = 1;
constexpr int kInvalid = 0;
constexpr int kLastRetriable = -3;

// The wait grows with the failures: 5 s below 3 attempts, 10 s below 6 and 20 s below 10. With a
// count of 4 the first rule no longer applies, so the receipt is due after 10 s.
bool IsDue(const ModelReceipt& receipt) {
    const int64_t waited = GameHelper::systemCurrentSecond() - receipt.mPreTime;
    return std::ranges::any_of(kRetries, [&](const Retry& retry) {
        return waited >= retry.afterSeconds && receipt.mCount < retry.belowAttempts;
    });
}

void ToastMessage(const Data& verdict) {
    if (!verdict["msg"].Text().empty()) DialogToast::Ins->ShowToast(verdict["msg"].Text());
}

}  // namespace

void ReceiptValidator::RequestValidateReceipt() {
    const auto due = std::ranges::find_if(mListReceipt, IsDue);
    if (due == mListReceipt.end()) return;
    // A copy, because the list can change before the reply arrives; the callbacks find the entry
    // again by its transaction id.
    const ModelReceipt receipt = *due;
    const Ref self = this;
    const auto failed = [self, receipt] {
        if (self) self->CountFailure(receipt.mTransId, receipt.mReceiver);
    };
    const auto answered = [self, receipt](const std::string& reply) {
        if (self) self->ReadTokenVerdict(receipt, reply);
    };
    mIsProcessReceipt = true;
    // The arguments fill the address by position, so their order must match the placeholders in
    // API_TOKEN.
    const std::string url = fmt::format(fmt::runtime(Config::API_TOKEN), Config::GAMEID, Config::GAMEID,
                                        receipt.mReceiver, receipt.mSku);
    MyApp::Instance()->PostData(url, receipt.mToken, {}, failed, answered);
}

void ReceiptValidator::ReadTokenVerdict(const ModelReceipt& receipt, const std::string& reply) {
    const auto verdict = Data::TryJson(reply);
    if (!verdict) return CountFailure(receipt.mTransId, receipt.mReceiver);
    const int status = (*verdict)["status"].Int();
    // A verdict that asks for another attempt shows its message only the first time, so the
    // retries do not repeat the toast.
    if (receipt.mCount == 0 || status == kValid || status == kInvalid) ToastMessage(*verdict);
    Settle(receipt, status, (*verdict)["receiver"].Int());
}

void ReceiptValidator::onLoadDataValidateReceipt(const ModelReceipt& receipt, const std::string& reply) {
    const auto verdict = Data::TryJson(reply);
    if (!verdict) return CountFailure(receipt.mTransId, receipt.mReceiver);
    ToastMessage(*verdict);
    Settle(receipt, (*verdict)["status"].Int(), receipt.mReceiver);
}

void ReceiptValidator::Settle(const ModelReceipt& receipt, int status, int receiver) {
    // Copied first, so that the id stays valid even if `receipt` refers to the element that is
    // about to be erased.
    const std::string transId = receipt.mTransId;
    if (status == kValid) MyApp::Instance()->OnPurchaseSucces(receipt.mSku);
    if (status == kValid || status == kInvalid) {
        Remove(transId);
    } else if (status < 0 && status >= kLastRetriable) {
        CountFailure(transId, receiver);
    }
}

void ReceiptValidator::CountFailure(const std::string& transId, int receiver) {
    const auto receipt = std::ranges::find(mListReceipt, transId, &ModelReceipt::mTransId);
    if (receipt == mListReceipt.end()) return;
    // The next attempt is addressed to this receiver, which the server's verdict may have changed.
    receipt->mReceiver = receiver;
    receipt->mPreTime = GameHelper::systemCurrentSecond();
    // The tenth failure drops the receipt without a grant. The iterator is invalid after the erase
    // and must not be used below.
    if (++receipt->mCount == kMaxAttempts) mListReceipt.erase(receipt);
    Settled();
}

void ReceiptValidator::Remove(const std::string& transId) {
    mListReceipt.RemoveIf([&](const ModelReceipt& receipt) { return receipt.mTransId == transId; });
    Settled();
}

void ReceiptValidator::Settled() {
    mIsProcessReceipt = false;
    // The pause is 2.5 s while receipts remain and 1.5 s once the list is empty.
    mTimeIAP = mListReceipt.empty() ? kIdleSeconds : kBusySeconds;
    if (mListReceipt.empty()) mIsRunUdIAP = false;
}

}  // namespace game
