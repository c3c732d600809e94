#pragma once
// The screen's shape as the screens need it: whether it is a tall phone with a notch, and how far
// the top bars must move down to stay clear of what hides the top edge.
namespace ScreenTools {

// Height over width above 2: a tall screen with a notch (a safe answer of false for no size).
bool IsLiuHaiPing(int width, int height);
// The running game's screen.
bool IsLiuHaiPing();

// Canvas units the top bars move down by: 90 on a tall screen, or the part of the top edge the
// platform reports hidden (a notched phone's browser), whichever is more.
float TopInset(int width, int height, int safeAreaTopPixels, float pixelsPerUnit);
float TopInset();

constexpr float kTallScreenInset = 90;

}  // namespace ScreenTools
