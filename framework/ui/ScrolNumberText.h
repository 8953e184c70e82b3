#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

class Label;

// Counts the number in its node's label towards a new value in small steps. `format` is a number format of
// TextFormat.h, such as "f0".
class ScrolNumberText : public BaseComponent {
public:
    // A roll takes about this many seconds and steps.
    float ShowTime = 1;
    int AddTimes = 30;

    // From the value shown; a roll under way is given up.
    ScrolNumberText& ScrolToNumber(double target, std::string prefix, std::string format);
    ScrolNumberText& ScrolToNumber(double from, double to, std::string prefix, std::string format);
    // The time is kept for later rolls.
    ScrolNumberText& ScrolToNumber(double from, double to, float showTime, std::string prefix, std::string format);

    // Told at the end of this roll and of every later one.
    ScrolNumberText& OnComplete(Handler<> handler);
    ScrolNumberText& RemoveComplete() { return OnComplete(nullptr); }

    // Sets where the next roll starts, without showing it.
    void SetBaseM_CurrentNum(double value) { m_CurrentNum = value; }
    void SetText(std::string text);
    // A sample roll, for trying out a label.
    void TestChange();

private:
    void OnCreate() override;
    bool FindLabel();
    void Step(double step, const std::string& prefix, const std::string& format);

    Ref<Label> m_ScrollText;
    double m_TargetNum = 0;
    double m_CurrentNum = 0;
    TimerHandle m_ScrollTimer;
    Handler<> m_OnCompleteCallBack;
};
