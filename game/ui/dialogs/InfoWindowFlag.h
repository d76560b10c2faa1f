#pragma once
// InfoWindowFlag: whether no information window is open. The HUD, the map
// and the application's update hold their input while one is. Each window
// holds a flag of its own and marks itself open from its Show until it has
// faded out; the process-wide answer counts them, so one window fading out
// while the other opens leaves the answer right.

namespace Corvanta {

class InfoWindowFlag {
public:
  InfoWindowFlag() = default;
  InfoWindowFlag(const InfoWindowFlag&) = delete;
  InfoWindowFlag& operator=(const InfoWindowFlag&) = delete;
  ~InfoWindowFlag() { SetOpen(false); }

  static bool NoInfoWindowOpen() { return OpenCount == 0; }

  void SetOpen(bool open) {
    if (open == IsOpen) return;
    IsOpen = open;
    OpenCount += open ? 1 : -1;
  }
  bool IsSet() const { return IsOpen; }

private:
  bool IsOpen = false;
  static inline int OpenCount = 0;
};

}  // namespace Corvanta
