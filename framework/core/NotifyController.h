#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/LinkContainer.h"
#include "framework/core/UpdateController.h"

namespace Corvane {

class ObserverContainer final : public IndexContainer<BaseObject> {
public:
    ObserverContainer() : IndexContainer("ObserverContainer", kInitialSlots) {}

    void Release(BaseObject& item);

private:
    void SetInnerIndex(BaseObject& item, int index) override { item.m_innerObserverIndex = index; }
    int GetInnerIndex(const BaseObject& item) const override { return item.m_innerObserverIndex; }
};

class ChainContainer final : public LinkContainer<BaseObject> {
private:
    void SetInnerLinkNode(BaseObject& item, const std::shared_ptr<Node>& node) override { item.m_node = node; }
    std::shared_ptr<Node> GetInnerLinkNode(const BaseObject& item) const override { return item.m_node.lock(); }
};

class IObserverController : public IBaseObjectContainer {
public:
    virtual void ObserverNotify(ICommand& command) const = 0;

protected:
    ~IObserverController() = default;
};

// The listeners without a chain point, notified in slot order.
class ObserverController final : public IObserverController {
public:
    void ObserverNotify(ICommand& command) const override;
    void Add(BaseObject& object) override { observerContainer.Add(object.shared_from_this()); }
    void Remove(BaseObject& object) override { observerContainer.Release(object); }

private:
    ObserverContainer observerContainer;
};

class IChainController : public IBaseObjectContainer, public IChainOperation {
public:
    virtual void ChainNotify(ICommand& command) const = 0;

protected:
    ~IChainController() = default;
};

// The named chains of listeners, notified in the order in which they were set up.
class ChainController final : public IChainController {
public:
    // Throws for a name that is taken.
    void InitChainPoints(const std::vector<std::string>& names) override;
    void ChainNotify(ICommand& command) const override;
    void Add(BaseObject& object) override;
    void Remove(BaseObject& object) override;

private:
    std::vector<ChainContainer*> mainList;
    std::map<std::string, ChainContainer> chainDic;
};

class INotifyController : public IBaseObjectContainer, public IChainOperation, public ICommandOperation {
protected:
    ~INotifyController() = default;
};

// A scene's commands: each is shown to the chains, then to the observers, and then executed.
class NotifyController final : public INotifyController {
public:
    void InitChainPoints(const std::vector<std::string>& names) override { chainController.InitChainPoints(names); }
    void SendCmd(ICommand& command) override;
    void PostCmd(std::shared_ptr<ICommand> command) override { cmdQue.push_back(std::move(command)); }
    void DispatchCmd() override;
    // Both pass over an object that is not an INotify.
    void Add(BaseObject& object) override;
    void Remove(BaseObject& object) override;

private:
    IBaseObjectContainer& PlaceOf(const BaseObject& object);
    void Handle(ICommand& command);

    ObserverController observerController;
    ChainController chainController;
    std::deque<std::shared_ptr<ICommand>> cmdQue;
    bool IsDispatching = false;
};

}  // namespace Corvane
