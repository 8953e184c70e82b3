#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Corvane {

// A command is first shown to the scene's listeners, and then executed.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Excute() = 0;
};

class INotify {
public:
    virtual void OnNotify(ICommand& command) = 0;

protected:
    ~INotify() = default;
};

class ICommandOperation {
public:
    // Handles it at once, and then whatever is queued.
    virtual void SendCmd(ICommand& command) = 0;
    // Queues it until the next SendCmd or DispatchCmd.
    virtual void PostCmd(std::shared_ptr<ICommand> command) = 0;
    virtual void DispatchCmd() = 0;

protected:
    ~ICommandOperation() = default;
};

class IChainOperation {
public:
    // Sets up named chains of listeners. They are notified in this order, before the plain observers.
    virtual void InitChainPoints(const std::vector<std::string>& names) = 0;

protected:
    ~IChainOperation() = default;
};

}  // namespace Corvane
