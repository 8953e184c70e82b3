#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"

void Application::OpenUrl(std::string_view url) {
    Console::Info(fmt::format("Opening {}", url));
    const bool webPage = url.starts_with("https://") || url.starts_with("http://");
    if (!webPage || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) Console::Warning(SDL_GetError());
}
