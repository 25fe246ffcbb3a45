#pragma once

#include "framework/game.h"

// Analytics and error reports, which the phone's side forwards. Parameters travel unescaped, as
// "key1=value1-key2=value2".
namespace game::GameHelper {

void LogFirEventWithParams(const std::string& evtName, const std::string& text);
void LogFirEventNotParam(const std::string& evtName);
void LogFirEventWithParam(const std::string& evtName, const std::string& prName, const std::string& prValue);
void LogFirEventLevelStart(const std::string& text);
void LogFirEventLevelEnd(const std::string& text, bool isSuccess);
void SetFirUserProperty(const std::string& prName, const std::string& prValue);
// A non-fatal error.
void LogError(const std::string& strKey, const std::string& strValue);

// An event with these keys, each with the value at its index.
void LogContent(const std::string& evtName, const List<std::string>& strKeys,
                const List<std::string>& strVls);

// Every gain or spending of a resource: which, in what feature, for what, where in that feature, and
// "increase" or "decrease".
//     LogResource("dunmarrow_gold", "Shop", "gold_pack_newbie", "tab_starter_pack", "increase", 10000);
void LogResource(const std::string& type, const std::string& loc, const std::string& pack,
                 const std::string& pos, const std::string& dir, int value);

}  // namespace game::GameHelper
