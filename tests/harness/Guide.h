#pragma once

#include <string>

// Follows the novice guide as a player does, by looking at its hand.
namespace test {

// A step lies over the screen, though a pop-up may cover it in turn.
bool GuideIsShown();
// How many steps lie over the screen.
int StepsShown();
// Taps once at the hand's fingertip, after waiting for a dialog to pop in. False when no step is shown, or when a
// pop-up covers it and must be dealt with first.
bool FollowGuideHand();
// Follows the hand until it is gone or covered, and gives the number of taps.
int FollowGuide();
// Empty while the guide leaves the player a way on: no step is shown, or one step is, whose hand lies in view over
// its button, or under a pop-up that came over the guide. Otherwise it says what holds him.
std::string HowTheGuideStrands();

}  // namespace test
