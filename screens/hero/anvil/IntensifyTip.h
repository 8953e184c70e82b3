#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

class Image;

// Marks of success or failure that flip up and float away. Their images are pooled.
class IntensifyTip : public Component {
public:
    void SetShowTip(bool succeeded);
    Ref<Image> GetNewImage(bool succeeded);
    void RecyleImage(const Ref<Image>& image);
    // Takes every mark away at once.
    void DisenableAll();

    Template imageTemplate;
    Sprite succSprite;
    Sprite failSprite;
    // The hidden parent of idle images, and the parent of shown ones.
    Ref<Node> imageTransform;
    Ref<Node> showParent;
    float rotateTime = 0.5f;
    float upTime = 1;
    float moveH = 200;

protected:
    void OnHide() override { DisenableAll(); }

private:
    std::deque<Ref<Image>> imageQueue;
    std::vector<Sequence> sequences;
};
