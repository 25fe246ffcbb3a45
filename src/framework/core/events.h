#pragma once

#include <any>
#include <variant>

#include "framework/core/singleton.h"

// How screens learn that the profile has changed. A listener reads the new values from the profile itself.
namespace game {

NAMED_ENUM(EventKey, OnApplicationPause, OnApplicationResume, OnFusedGear, OnUpdateBag, OnChangeMap,
           OnUpdateFragHero, OnResChanged, OnGetTimeServer, OnGetPoint, OnCheckNoti, LOAD_VIEW);

// The event bus. A listener is a method of an object, taking nothing or the dispatched `std::any`; it is held
// once per key, however often it is added, and dies with its object.
//
//     EventDispatcher::Instance()->AddListener(EventKey::OnResChanged, this, &PopupTopBotBar::UpdateRes);
class EventDispatcher : public SingletonX<EventDispatcher> {
public:
    // An `EventKey` and the integer of the same value are one channel.
    struct Key {
        Key(EventKey key) : id(ToInt(key)) {}
        Key(int key) : id(key) {}
        Key(const char* key) : id(key) {}

        std::variant<int, std::string> id;
    };

    void Awake() override { RegisterAlive(); }

    // With `showDebugLog`, says so when nobody has ever listened to the key.
    void Dispatch(const Key& key, const std::any& value = {}, bool showDebugLog = false);

    template <class Owner, class Method>
    void AddListener(const Key& key, Owner* owner, Method method) {
        Add(key, IdentityOf(owner, method), [owner, method]([[maybe_unused]] const std::any& value) {
            if constexpr (std::invocable<Method, Owner*>) {
                (owner->*method)();
            } else {
                (owner->*method)(value);
            }
        });
    }

    template <class Method>
    void RemoveListener(const Key& key, const Object* owner, Method method) {
        Remove(key, IdentityOf(owner, method));
    }

    // Drops every listener of the key, whoever added it.
    void RemoveListener(const Key& key);

private:
    struct Identity {
        Ref<const Object> owner;
        // The bytes of the member pointer: pointers of different classes have no other common form.
        std::string method;

        bool operator==(const Identity&) const = default;
    };
    struct Registry;

    template <class Method>
    static Identity IdentityOf(const Object* owner, Method method) {
        return {owner, std::string(reinterpret_cast<const char*>(&method), sizeof method)};
    }

    void Add(const Key& key, const Identity& identity, std::function<void(const std::any&)> listener);
    void Remove(const Key& key, const Identity& identity);
};

// Raised when a notice badge of the home screens may have to change. Listen with `Add(this, ...)`.
namespace GM_GlobalEvent {
inline Callbacks<> OnCheckDailyWeeklyAchi;
inline Callbacks<> OnCheckGrowth;
inline Callbacks<> OnDailyChallenge;
inline Callbacks<> OnChallenge;
inline Callbacks<> On7login;
inline Callbacks<> On30login;
inline Callbacks<> OnEvolve;
inline Callbacks<> On7goal;
inline Callbacks<> OnPatrol;
inline Callbacks<> OnDailyQuest;
inline Callbacks<> OnWeeklyQuest;
inline Callbacks<> OnAchievement;
inline Callbacks<> OnBlacksmith;
inline Callbacks<> OnHeroes;
inline Callbacks<> OnOpenChallengeScreen;
}  // namespace GM_GlobalEvent

}  // namespace game
