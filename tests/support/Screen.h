#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Looks at the screen and works it as a player does. A node is given by the end of its path ("SetPanel/closeBtn");
// levels between the names may be left out, and "row[2]" is the third visible sibling named "row". Of several matches
// the one drawn last is meant, and of several siblings, so a bare "row" is the last "row", which DescribeScreen alone
// prints without its index. What cannot be done throws std::runtime_error, saying why.
namespace test {

// Null when no such node is visible.
Ref<Node> FindVisible(std::string_view path);
// In drawing order. Here a bare name stands for every one of its namesakes.
std::vector<Ref<Node>> AllVisible(std::string_view path);
Ref<Node> Visible(std::string_view path);
// Runs frames until it is visible; gives up after 120 s of game time.
Ref<Node> WaitFor(std::string_view path);

// The text of the node's label, or of the labels below it joined by blanks, without tags.
std::string TextOf(std::string_view path);
std::string TextOf(const Node& node);

// Whether a tap would reach it.
bool CanTap(const Ref<Node>& node);
// Through the real hit test, scrolling it into view first. Each runs a few frames. False when the tap was lost: when
// something came over the point between press and release, so that the release fell on another target, as it would
// under a finger.
bool Tap(std::string_view path);
bool Tap(const Ref<Node>& node);
bool TapAt(Vec2 position);
void Drag(std::string_view from, std::string_view to);
void DragBetween(Vec2 from, Vec2 to);
void PressKey(std::string_view key);
void TypeText(std::string_view text);

// A line for each visible node: path, rectangle, text, and whether it takes a tap.
std::string DescribeScreen();
// The path by which DescribeScreen names it, which names no other node.
std::string PathOf(const Node& node);

}  // namespace test
