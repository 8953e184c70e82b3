#pragma once

#include <string>

#include "framework/core/EventLoop.h"
#include "framework/core/UpdateController.h"

namespace Corvane {

struct SceneObjectDetail {
    std::string type;
    std::string desc;
};

// Lists a scene's stepped objects and event handlers, to find those that should have gone.
class MemoryDetector {
public:
    MemoryDetector(const UpdateController& objects, const EventLoop& loop) : objects(objects), loop(loop) {}

    // Writes CR LF lines in GB2312. A compiled method has no name, so a handler's is given by its signature. Throws
    // std::system_error when the file cannot be written.
    void MemoryReport(const std::string& filePath) const;
    static SceneObjectDetail GetSceneObjectDetail(const BaseObject& object);

private:
    std::string ObjectPart() const;
    std::string EventPart() const;

    const UpdateController& objects;
    const EventLoop& loop;
};

}  // namespace Corvane
