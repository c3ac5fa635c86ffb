#pragma once

namespace Tessera {

/// The first two steps of every button handler: ask the input gate (accepted at most once per
/// 0.25 s, after which touches are blocked for 0.25 s) and play the press feedback.
class ButtonPress {
public:
    static constexpr float kGateSeconds = 0.25f;
    /// True when the press may act; the feedback has then been played.
    static bool Accept();
    /// The gate alone (no feedback), for the few buttons that play none.
    static bool GateOnly();
    /// The additional block some buttons ask for after the gate.
    static void BlockTouch(float seconds);
    /// The press feedback alone (sound and light vibration, each by its switch).
    static void Feedback();
};

}  // namespace Tessera
