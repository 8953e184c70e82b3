#include "framework/core/ClownController.h"

namespace Corvane {
namespace {

Ref<ClownController> current;

}  // namespace

ClownController* ClownController::Instance() {
    return current.Get();
}

void ClownController::SetInstance(Ref<ClownController> controller) {
    current = std::move(controller);
}

void ClownController::Remove(const IClown& clown) {
    std::erase_if(clownList, [&clown](const ObjectPtr<IClown>& entry) { return entry.Get() == &clown; });
}

void ClownController::Update() {
    std::erase(clownList, nullptr);
    for (const auto& clown : std::vector(clownList)) {
        clown->InnerRun();
        if (clown->IsCompleted()) clown->Destroy();
    }
}

}  // namespace Corvane
