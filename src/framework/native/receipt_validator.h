#pragma once

#include "framework/game.h"

namespace game {

// A payment that waits for the receipt server's verdict.
struct ModelReceipt {
    std::string mSku;
    std::string mToken;
    std::string mTransId;
    // Failed attempts, and the device seconds of the last one.
    int mCount = 0;
    int64_t mPreTime = 0;
    int mReceiver = 0;
};

// Has a server check purchase tokens, ten times at most and ever more patiently. The store does without it
// for as long as `Config::API_TOKEN` names no server.
class ReceiptValidator : public Object {
public:
    List<ModelReceipt> mListReceipt;
    // A verdict is awaited.
    bool mIsProcessReceipt = false;
    // Receipts wait, and the seconds until the next is tried: longer while some remain.
    bool mIsRunUdIAP = false;
    float mTimeIAP = 1.5f;

    // Sends the first receipt that is due, if any.
    void RequestValidateReceipt();
    // Reads a verdict of `Config::API_RECEIPT`, which names no receiver and whose message is always shown.
    void onLoadDataValidateReceipt(const ModelReceipt& receipt, const std::string& reply);

private:
    void ReadTokenVerdict(const ModelReceipt& receipt, const std::string& reply);
    void Settle(const ModelReceipt& receipt, int status, int receiver);
    void CountFailure(const std::string& transId, int receiver);
    void Remove(const std::string& transId);
    void Settled();
};

}  // namespace game
