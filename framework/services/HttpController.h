#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/motion/Routine.h"
#include "engine/platform/WebRequest.h"
#include "framework/services/utility/NestedMap.h"

class Bundle;

namespace Corvane {

// Web requests as routines, which send nothing until the caller starts them. An empty callback is skipped.
class IHttpController {
public:
    using TextCallback = std::function<void(const std::string&)>;
    // The map is null when the reply's "data" is not an object.
    using MapCallback = std::function<void(const NestedMap*)>;
    using TextureCallback = std::function<void(Sprite)>;
    using BundleCallback = std::function<void(std::shared_ptr<Bundle>)>;

    virtual ~IHttpController() = default;

    // These wait without limit, and only log a failure.
    virtual Routine GetText(std::string url, TextCallback callback) = 0;
    virtual Routine GetBinary(std::string url, TextCallback callback) = 0;
    virtual Routine GetTexture(std::string url, TextureCallback callback) = 0;
    virtual Routine GetAssetBundle(std::string url, BundleCallback callback) = 0;

    // A signed post to the game's API. The map form hands over the reply's "data".
    virtual Routine HttpPost(std::string requestPath, WebForm form, TextCallback success, TextCallback fail) = 0;
    virtual Routine HttpPost(std::string requestPath, WebForm form, MapCallback success, TextCallback fail) = 0;
    // The form as it is, to a full URL. The map form hands over the whole reply.
    virtual Routine Post(std::string url, WebForm form, TextCallback success, TextCallback fail) = 0;
    virtual Routine Post(std::string url, WebForm form, MapCallback success, TextCallback fail) = 0;
};

class HttpController final : public IHttpController {
public:
    static IHttpController& Instance();
    static bool CheckNetWork();

    Routine GetText(std::string url, TextCallback callback) override;
    Routine GetBinary(std::string url, TextCallback callback) override;
    Routine GetTexture(std::string url, TextureCallback callback) override;
    Routine GetAssetBundle(std::string url, BundleCallback callback) override;
    Routine HttpPost(std::string requestPath, WebForm form, TextCallback success, TextCallback fail) override;
    Routine HttpPost(std::string requestPath, WebForm form, MapCallback success, TextCallback fail) override;
    Routine Post(std::string url, WebForm form, TextCallback success, TextCallback fail) override;
    Routine Post(std::string url, WebForm form, MapCallback success, TextCallback fail) override;

private:
    static std::string GetSignature();
};

}  // namespace Corvane
