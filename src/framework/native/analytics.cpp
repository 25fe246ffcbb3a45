/*
 * Forwards analytics events, user properties and error reports to the phone's side through
 * FILE_GAME_HELPER, so nothing is sent in the video build. LogResource builds on LogContent, which
 * joins its pairs into one text and hands it to LogFirEventWithParams. No function here reads an
 * answer.
 */
#include "framework/native/analytics.h"

#include "framework/native/phone.h"

namespace game::GameHelper {

void LogFirEventWithParams(const std::string& evtName, const std::string& text) {
    FILE_GAME_HELPER.Call("logFirEventWithParams", {evtName, text});
}

void LogFirEventNotParam(const std::string& evtName) {
    FILE_GAME_HELPER.Call("logFirEventNotParam", {evtName});
}

void LogFirEventWithParam(const std::string& evtName, const std::string& prName, const std::string& prValue) {
    FILE_GAME_HELPER.Call("logFirEventWithParam", {evtName, prName, prValue});
}

void LogFirEventLevelStart(const std::string& text) {
    FILE_GAME_HELPER.Call("logFirEventLevelStart", {text});
}

void LogFirEventLevelEnd(const std::string& text, bool isSuccess) {
    FILE_GAME_HELPER.Call("logFirEventLevelEnd", {text, isSuccess});
}

void SetFirUserProperty(const std::string& prName, const std::string& prValue) {
    FILE_GAME_HELPER.Call("setFirUserProperty", {prName, prValue});
}

void LogError(const std::string& strKey, const std::string& strValue) {
    FILE_GAME_HELPER.Call("logError", {strKey, strValue});
}

void LogContent(const std::string& evtName, const List<std::string>& strKeys,
                const List<std::string>& strVls) {
    List<std::string> pairs;
    // `strKeys` sets the number of pairs, so `strVls` must be at least as long. Keys {"a", "b"}
    // with values {"1", "2"} give "a=1-b=2".
    for (int i = 0; i < strKeys.Count(); ++i) {
        pairs.push_back(strKeys[i] + "=" + strVls[i]);
    }
    LogFirEventWithParams(evtName, Join(pairs, "-"));
}

void LogResource(const std::string& type, const std::string& loc, const std::string& pack,
                 const std::string& pos, const std::string& dir, int value) {
    // Keys and values are matched by position alone: a new key needs its value at the same place
    // in the second list.
    LogContent("dunmarrow_resouces_change",
               {"dunmarrow_resources_type", "dunmarrow_location", "dunmarrow_package", "dunmarrow_position",
                "dunmarrow_increase_decrease", "dunmarrow_value"},
               {type, loc, pack, pos, dir, std::to_string(value)});
}

}  // namespace game::GameHelper
