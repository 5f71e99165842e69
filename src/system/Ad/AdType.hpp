// The texts of the ad code: the kinds of ad of the mediation adapter, the
// results of a video ad and the kinds of interstitial. All of them travel as
// plain texts (the facade's callbacks get a result text), so they are named
// text constants rather than enums.
#pragma once

namespace tovemarsh {

// The kinds of ad of the mediation adapter. The adapter records the kind of
// the video that plays with the last two.
struct AdType {
    static constexpr const char* FOOTER = "footer";
    static constexpr const char* RECTANGLE = "mrec";
    static constexpr const char* INTER_AD = "inter_ad";
    static constexpr const char* INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr const char* REWORDED_VIDEO = "rewarded_video";
};

// How a video ad ended, as its requester is told.
struct VideoAdResult {
    static constexpr const char* FINISHED = "finished";
    static constexpr const char* CANCELED = "canceled";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* TIMEOUT = "timeout";
};

// The kinds of interstitial, handed to the start and end callbacks.
struct InterAdType {
    static constexpr const char* HOUCHI = "Houchi";
    static constexpr const char* CHUDAN = "Chudan";
    static constexpr const char* SCENE_CHANGE = "SceneChange";
    static constexpr const char* ANY = "Any";
};

} // namespace tovemarsh
