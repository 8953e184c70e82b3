/*
 * Delivers commands to the listeners of a scene and then executes them. An object's chain point
 * decides whether it is kept in a named chain or among the observers. SendCmd handles its command
 * at once and then drains the queue, while PostCmd only queues and leaves the work to the next
 * dispatch.
 */
#include "framework/core/NotifyController.h"

#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {
namespace {

template <class Container>
void NotifyAll(const Container& listeners, ICommand& command) {
    // The cast throws for an object that is not an INotify; NotifyController::Add keeps those out.
    listeners.ForEach([&command](BaseObject& listener) { dynamic_cast<INotify&>(listener).OnNotify(command); });
}

}  // namespace

void ObserverContainer::Release(BaseObject& item) {
    // Keeps the object alive until its index is reset, in case the container drops the last
    // reference.
    const auto held = item.shared_from_this();
    Remove(item);
    item.m_innerObserverIndex = BaseObject::kNoSlot;
}

void ObserverController::ObserverNotify(ICommand& command) const {
    NotifyAll(observerContainer, command);
}

void ChainController::InitChainPoints(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto [chain, isNew] = chainDic.try_emplace(name);
        if (!isNew) throw QuillonFrameworkException("The chain point '" + name + "' is set up already");
        // A map never moves its elements, so this pointer stays valid as more chains are added.
        mainList.push_back(&chain->second);
    }
}

void ChainController::ChainNotify(ICommand& command) const {
    // By index, because a listener may set up further chains.
    for (std::size_t i = 0; i < mainList.size(); ++i) NotifyAll(*mainList[i], command);
}

void ChainController::Add(BaseObject& object) {
    const auto chain = chainDic.find(object.m_chainpoint);
    if (chain == chainDic.end()) return Log::Error("添加节点错误 : 没有找到Chain挂载点");
    chain->second.Add(object.shared_from_this());
}

void ChainController::Remove(BaseObject& object) {
    const auto chain = chainDic.find(object.m_chainpoint);
    if (chain == chainDic.end()) return Log::Error("删除节点错误 : 没有找到Chain挂载点");
    const auto held = object.shared_from_this();
    chain->second.Remove(object);
    // The lookup above needs the name, so it is cleared only once the object has left its chain.
    object.m_chainpoint.clear();
    object.m_node.reset();
}

void NotifyController::SendCmd(ICommand& command) {
    Handle(command);
    DispatchCmd();
}

void NotifyController::DispatchCmd() {
    // A listener or command that sends during a dispatch gets here; the outer loop goes on to
    // drain the queue.
    if (IsDispatching) return;
    IsDispatching = true;
    try {
        while (!cmdQue.empty()) {
            // Taken off the queue before it is handled, so a command that throws is not run again
            // and one posted meanwhile waits its turn.
            const std::shared_ptr<ICommand> command = std::move(cmdQue.front());
            cmdQue.pop_front();
            Handle(*command);
        }
    } catch (...) {
        // Without this reset, every later dispatch would return at once. Commands still queued
        // stay for the next one.
        IsDispatching = false;
        throw;
    }
    IsDispatching = false;
}

void NotifyController::Add(BaseObject& object) {
    if (dynamic_cast<INotify*>(&object)) PlaceOf(object).Add(object);
}

void NotifyController::Remove(BaseObject& object) {
    if (dynamic_cast<INotify*>(&object)) PlaceOf(object).Remove(object);
}

IBaseObjectContainer& NotifyController::PlaceOf(const BaseObject& object) {
    if (object.ChainPoint().empty()) return observerController;
    return chainController;
}

void NotifyController::Handle(ICommand& command) {
    chainController.ChainNotify(command);
    observerController.ObserverNotify(command);
    command.Excute();
}

}  // namespace Corvane
