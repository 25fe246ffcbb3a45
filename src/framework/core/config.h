#pragma once

// The constants of this build.
namespace game::Config {

// A build for recording videos: nothing reaches the phone's side, and purchases and ads succeed by
// themselves. It is set in config.cpp, so that the same objects link into either build.
extern const bool BUILD_VIDEO;
// Compared with the version that the phone's side announces.
inline constexpr int VS_CURR = 106;
inline constexpr int MAX_CHAPTER = 5;
// The step of some enemies' speed pulse.
inline constexpr float MOVE1_MULTI = 1;
inline constexpr float MOVE1_UPSPEED[] = {2, 4};
inline constexpr auto PLATFORM = "ANDROID";

// The device answers for the hosts under .invalid. The second time service is asked when the first fails.
inline constexpr auto API_TIME = "https://time.dunmarrow.invalid/api/timezone/Asia/Bangkok.json";
inline constexpr auto API_TIME1 =
    "https://time2.dunmarrow.invalid/api/Time/current/zone?timeZone=Europe/London";
inline constexpr auto LINK_POLICY = "https://documents.dunmarrow.invalid/tamberlow-privacy-policy";
inline constexpr auto LINK_TERMS = "https://documents.dunmarrow.invalid/tamberlow-terms-of-service";
// The app's page in the store; it has none yet.
inline constexpr auto LINK_APP = "";

// Receipt validation, which has no server yet. In API_TOKEN {0} and {1} are GAMEID, {2} the receiver and {3}
// the product.
inline constexpr auto API_RECEIPT = "";
inline constexpr auto API_TOKEN = "";
inline constexpr auto GAMEID = "341";

// Preferences
inline constexpr auto KEY_SAVE_RQ_CHL = "key_save_rq_chl_x";
inline constexpr auto KEY_MAX_VER_FB = "key_max_ver_fb_";
inline constexpr auto KEY_POLICY = "key_policy_x";
inline constexpr auto KEY_REMOVE_ADS = "key_remove_ads_x";
inline constexpr auto KEY_VIBRATION = "key_vibration_x";
inline constexpr auto KEY_VISIBLE_BANNER = "key_set_visible_banner_x";
inline constexpr auto KEY_INVISIBLE_BANNER = "key_set_invisible_banner_x";

// Store products, spelt as the store has them: "dunmarrel" for rubies, "dunmarel" for the rest.
inline constexpr auto IAP_START = "com.starterpack.newbie";
inline constexpr auto IAP_CHAPTER1 = "com.pack.chapter.1";
inline constexpr auto IAP_CHAPTER2 = "com.pack.chapter.2";
inline constexpr auto IAP_CHAPTER3 = "com.pack.chapter.3";
inline constexpr auto IAP_CHAPTER4 = "com.pack.chapter.4";
inline constexpr auto IAP_CHAPTER5 = "com.pack.chapter.5";
inline constexpr auto IAP_RUBY1 = "com.dunmarrel.ruby1";
inline constexpr auto IAP_RUBY2 = "com.dunmarrel.ruby5";
inline constexpr auto IAP_RUBY3 = "com.dunmarrel.ruby10";
inline constexpr auto IAP_RUBY4 = "com.dunmarrel.ruby20";
inline constexpr auto IAP_RUBY5 = "com.dunmarrel.ruby50";
inline constexpr auto IAP_RUBY6 = "com.dunmarrel.ruby100";
inline constexpr auto IAP_PIGGY1 = "com.dunmarel.piggybank.1";
inline constexpr auto IAP_PIGGY2 = "com.dunmarel.piggybank.2";
inline constexpr auto IAP_PIGGY3 = "com.dunmarel.piggybank.3";
inline constexpr auto IAP_PIGGY4 = "com.dunmarel.piggybank.4";
inline constexpr auto IAP_PIGGY5 = "com.dunmarel.piggybank.5";
inline constexpr auto IAP_PIGGY6 = "com.dunmarel.piggybank.6";
inline constexpr auto IAP_GROWTH1 = "com.dunmarel.minigrowth";
inline constexpr auto IAP_GROWTH2 = "com.dunmarel.biggrowth";

}  // namespace game::Config
