#pragma once

#include <memory>
#include <string>

#include "framework/core/ActivityOwner.h"
#include "framework/core/Command.h"
#include "framework/core/ObjectPtr.h"

namespace Corvane {

template <class T>
struct LinkNode;

// The frame step of a plain object.
class IUpdate {
public:
    virtual void Update() = 0;

protected:
    ~IUpdate() = default;
};

// How a plain object ends, and how it joins and leaves the frame step and the scene's commands.
class IBaseObject {
public:
    // Does nothing for an object that is destroyed or is being destroyed.
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;

    // True once the update controller has admitted it.
    virtual bool IsUpdateMode() const = 0;
    // Throws unless it is an IUpdate.
    virtual void SetUpdate() = 0;
    virtual void ReleaseUpdate() = 0;

    // Empty for a plain observer.
    virtual const std::string& ChainPoint() const = 0;
    // Does nothing if it is listening already. Throws unless it is an INotify.
    virtual void SetNotify(std::string chainPoint) = 0;
    virtual void ReleaseNotify() = 0;
    virtual void ChangeChainPoint(std::string chainPoint) = 0;

protected:
    ~IBaseObject() = default;
};

// The base of the framework's objects that are not components. One that is an IUpdate is stepped from the frame after
// it is made, and one that is an INotify is shown the scene's commands. Destroy ends all that it started (see
// ActivityOwner).
class BaseObject : public Tracked,
                   public IBaseObject,
                   public ActivityOwner,
                   public std::enable_shared_from_this<BaseObject> {
public:
    // The way to make one: only a finished object can be registered.
    template <class T, class... Args>
    static ObjectPtr<T> Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<BaseObject&>(*object).Register();
        return object;
    }

    void Destroy() override;
    static void Destroy(BaseObject* object);
    bool IsDestroyed() const final { return m_destroyed; }

    // A destroyed object counts as null, and a live one equals only itself.
    static bool CompareBase(const BaseObject* a, const BaseObject* b);
    bool Equals(const BaseObject* other) const { return CompareBase(this, other); }

    bool IsUpdateMode() const final { return m_innerUpdateIndex != kNoSlot; }
    void SetUpdate() final;
    void ReleaseUpdate() final { RemoveFromUpdate(); }

    const std::string& ChainPoint() const final { return m_chainpoint; }
    void SetNotify(std::string chainPoint = {}) final;
    void ReleaseNotify() final { RemoveFromNotify(); }
    void ChangeChainPoint(std::string chainPoint) final;

    static constexpr int kNoSlot = -1;

protected:
    explicit BaseObject(std::string chainPoint = {}) : m_chainpoint(std::move(chainPoint)) {}

    virtual void OnDestroy() {}

    // A holder of this object, as its own class.
    template <class T>
    ObjectPtr<T> Held(T* self) {
        return std::shared_ptr<T>(shared_from_this(), self);
    }

private:
    friend class ChainContainer;
    friend class ChainController;
    friend class ObserverContainer;
    friend class UpdateContainer;
    friend class UpdateController;

    virtual void OnMade() {}
    virtual void AddToUpdate() = 0;
    virtual void RemoveFromUpdate() = 0;
    virtual void AddToNotify() = 0;
    virtual void RemoveFromNotify() = 0;

    const Tracked& Self() const final { return *this; }
    void Register();

    IUpdate* updatable = nullptr;
    bool destroying = false;
    bool m_destroyed = false;
    bool awaitingAdmission = false;
    int m_innerUpdateIndex = kNoSlot;
    int m_innerObserverIndex = kNoSlot;
    std::string m_chainpoint;
    std::weak_ptr<LinkNode<BaseObject>> m_node;
};

// Marks an object that ends with its scene.
class ISceneObject {};

// An object of the current scene, which steps it and keeps it until either of them is destroyed.
class SceneObject : public BaseObject, public ISceneObject {
protected:
    using BaseObject::BaseObject;

private:
    void OnMade() final;
    void AddToUpdate() final;
    void RemoveFromUpdate() final;
    void AddToNotify() final;
    void RemoveFromNotify() final;
};

// An object that GameManager steps, across scene changes. It takes no commands.
class GlobalObject : public BaseObject {
private:
    void AddToUpdate() final;
    void RemoveFromUpdate() final;
    void AddToNotify() final {}
    void RemoveFromNotify() final {}
};

}  // namespace Corvane

using Corvane::BaseObject;
using Corvane::GlobalObject;
using Corvane::IUpdate;
using Corvane::SceneObject;
