#pragma once

#include <any>

#include "screens/hero/guide/GuideStep.h"

class SelectMapLevelItem;
class SelectMapPanel;

// Has the player enter a passed map again.
class NoviceGuide10 : public GuideStep {
public:
    void ClickGuideBtn() override;
    // Opens the map selection; `closed` gets its result.
    void SetPanelCallBack(Handler<const std::any&> closed);

    Ref<SelectMapPanel> selectMapPanel;

private:
    void OnStart() override;

    void PointAtFirstMap();
    // Null when the panel is gone.
    Ref<SelectMapLevelItem> FirstMapInView() const;

    Ref<SelectMapLevelItem> firstMap;
};
