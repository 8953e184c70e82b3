#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

// A screen for trying the SDK by hand (the scene "TavikDemo"): a log in the top quarter, and below it a button for
// each operation. Dragging scrolls either part.
class TavikDemo : public Component {
public:
    static constexpr std::size_t maxLogsCount = 30;
    // The screen is shown only while this is set.
    static inline bool onFront = true;

    Ref<Node> screen;
    Ref<ScrollView> logView;
    Ref<Label> logText;
    Ref<ScrollView> btnView;
    Template row;

protected:
    void OnStart() override;

private:
    struct Command {
        const char* caption;
        const char* note;
        Action run;
    };

    void OnFrame() override;
    // Brings the screen up to date.
    void OnDebugGui();
    std::vector<Command> Commands();
    void AddButton(const Command& command, int y);
    void StartSdk();
    // How far the two areas have been dragged from their top left.
    Vec2& btnScrollPosition() { return btnView->content->anchoredPosition; }
    Vec2& logScrollPosition() { return logView->content->anchoredPosition; }
    void AddLog(std::string entry) { logs.push_back(std::move(entry)); }
    // An action that adds the entry, if the screen is still there by then.
    Action Logging(std::string entry);

    // Oldest first.
    std::deque<std::string> logs;
    int screenWidth = 0;
    int screenHeight = 0;
    int buttonWith = 300;
    int buttonHeight = 80;
    int totalScrollHeight = 1000;
};
