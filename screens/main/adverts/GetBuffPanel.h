#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/GameEnums.h"

class Button;
class Image;
class Label;

// Adds fifteen minutes to the bonus whose GameTimeType is its parameter: free the first time, and after that for an
// advert or for diamonds.
class GetBuffPanel : public UIPanelComponent {
public:
    static constexpr int costDiamond = 300;
    static constexpr int adBuffTime = 900;
    static constexpr std::array titles{"Get 15 minutes \n of double coins?", "Get 15 minutes \n of 25% HP?",
                                       "Get 15 minutes \n of 25% ATK?", "Get 15 minutes \n of double speed?"};

    void Init(const std::any& param) override;

    Ref<Label> titleText;
    Ref<Image> iconImage;
    Ref<Button> adBtn;
    Ref<Button> diamondBtn;
    Ref<Button> freeBtn;
    Ref<Button> closeBtn;
    Ref<Label> costText;
    // By bonus.
    std::vector<Sprite> iconImageList;

private:
    void OnCreate() override;
    void CheckHadFree();
    void ShowButtons(bool free);
    void ClickFreeBtn();
    void ClickAdBtn();
    void ClickDiamondBtn();
    void ClickCloseBtn() { Close(); }
    // Grants the time, and closes the panel if it is still there.
    static void GetNewBuffTime(GameTimeType type, const Ref<GetBuffPanel>& panel);

    GameTimeType type = GameTimeType::none;
};
