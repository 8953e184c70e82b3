#include "framework/core/BaseComponent.h"

#include "engine/scene/Registration.h"
#include "framework/core/BaseObject.h"
#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {
namespace {

// Listens to the scene's commands on behalf of a component.
class ICmdAdaptor : public INotify {};

class CmdAdaptor final : public SceneObject, public ICmdAdaptor {
public:
    CmdAdaptor(Ref<BaseComponent> component, std::string chainPoint)
        : SceneObject(std::move(chainPoint)), component(std::move(component)) {}

    void OnNotify(ICommand& command) override {
        if (component) component->OnNotify(command);
    }

private:
    Ref<BaseComponent> component;
};

}  // namespace

BaseComponent::~BaseComponent() = default;

void BaseComponent::SetNotify(std::string chainPoint) {
    if (cmdAdaptor) throw QuillonFrameworkException();
    cmdAdaptor = BaseObject::Make<CmdAdaptor>(this, std::move(chainPoint)).Shared();
}

void BaseComponent::ReleaseNotify() {
    if (cmdAdaptor) cmdAdaptor->Destroy();
    cmdAdaptor.reset();
}

void BaseComponent::OnDestroy() {
    ReleaseNotify();
    ReleaseActivities();
}

}  // namespace Corvane

REGISTER_COMPONENT(BaseComponent, Component)
