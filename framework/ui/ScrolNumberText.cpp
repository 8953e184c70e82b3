/*
 * Rolls the displayed number to a target with a repeating timer. ScrolToNumber fixes the step and
 * the interval; on each tick Step moves the number, writes the text and, once past the target,
 * ends the roll and calls the completion handler. m_CurrentNum carries over to the next roll.
 */
#include "framework/ui/ScrolNumberText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"

REGISTER_COMPONENT(ScrolNumberText, BaseComponent, ShowTime, AddTimes)

void ScrolNumberText::OnCreate() {
    if (!FindLabel()) Console::Error("ScrolNumberText needs a Label on its node: " + GetNode()->Path());
}

ScrolNumberText& ScrolNumberText::ScrolToNumber(double target, std::string prefix, std::string format) {
    m_ScrollTimer.Kill();
    // An equal target starts no timer, so the completion handler isn't called.
    if (target == m_CurrentNum) return *this;

    m_TargetNum = target;
    const int steps = std::max(AddTimes, 1);
    // Rounding up keeps the steps whole: 0 to 18 in 30 steps gives 0.6, so 1. Going from 18 to 0
    // gives -0.6, which rounds to zero and would never arrive, so it becomes -1.
    double step = std::ceil((target - m_CurrentNum) / steps);
    if (step == 0) step = target > m_CurrentNum ? 1 : -1;
    m_ScrollTimer =
        StartTimer([this, step, prefix = std::move(prefix), format = std::move(format)] { Step(step, prefix, format); },
                   ShowTime / static_cast<float>(steps));
    return *this;
}

ScrolNumberText& ScrolNumberText::ScrolToNumber(double from, double to, std::string prefix, std::string format) {
    m_CurrentNum = from;
    SetText(FormatArg(from).ToString());
    return ScrolToNumber(to, std::move(prefix), std::move(format));
}

ScrolNumberText& ScrolNumberText::ScrolToNumber(double from, double to, float showTime, std::string prefix,
                                                std::string format) {
    ShowTime = showTime;
    return ScrolToNumber(from, to, std::move(prefix), std::move(format));
}

void ScrolNumberText::Step(double step, const std::string& prefix, const std::string& format) {
    m_CurrentNum += step;
    // Reaching the target exactly doesn't count as passing it: 0 to 18 by 1 shows 18 on tick 18
    // and finishes on tick 19.
    const bool passed = step > 0 ? m_CurrentNum > m_TargetNum : m_CurrentNum < m_TargetNum;
    if (passed) m_CurrentNum = m_TargetNum;
    SetText(prefix + FormatArg(m_CurrentNum).ToString(format));
    if (!passed) return;
    // Killed before the call, since the handler may start a new roll, whose timer would otherwise
    // be stopped here.
    m_ScrollTimer.Kill();
    m_OnCompleteCallBack();
}

ScrolNumberText& ScrolNumberText::OnComplete(Handler<> handler) {
    m_OnCompleteCallBack = std::move(handler);
    return *this;
}

void ScrolNumberText::SetText(std::string text) {
    if (FindLabel()) m_ScrollText->text = std::move(text);
}

// On demand, because an owner may set the text while the node is still hidden.
bool ScrolNumberText::FindLabel() {
    if (!m_ScrollText) m_ScrollText = GetNode()->Find<Label>();
    return m_ScrollText != nullptr;
}

void ScrolNumberText::TestChange() {
    constexpr double kSampleTarget = 18;
    ScrolToNumber(0, kSampleTarget, "", "f2");
}
