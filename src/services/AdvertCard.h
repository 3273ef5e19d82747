#pragma once

#include "services/AdvertClient.h"

namespace tibba {

/// The screen on which the embedded provider shows interstitials and videos. It can be closed at any time; a video
/// earns its reward by playing to the end.
class AdvertCard : public Component {
public:
    enum class Kind { Still, Video };

    static constexpr int VIDEO_SECONDS = 5;

    Ref<GameObject> panel;
    Ref<Button> closeButton;
    /// Shown for videos only. It holds the two below.
    Ref<GameObject> videoStrip;
    Ref<Slider> progressBar;
    Ref<Text> statusText;
    /// Shown once there is nothing more to wait for.
    Ref<Button> continueButton;

    /// Raises the advert's events from here on.
    void Open(FullScreenAd& advert, Kind kind, bool muted);
    void Close();
    bool IsOpen() const { return panel->IsActive(); }

protected:
    void Start() override;

private:
    void LateUpdate() override;
    Routine PlayVideo(bool muted);

    Ref<FullScreenAd> m_advert;
    std::uint64_t m_openedInFrame = 0;
};

}  // namespace tibba
