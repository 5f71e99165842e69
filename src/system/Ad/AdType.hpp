// The kinds of ad of the mediation adapter, as texts. (The results of a video
// and the kinds of interstitial are the facade's, beside AdManager.)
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

} // namespace tovemarsh
