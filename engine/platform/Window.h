#pragma once

#include <string>

#include "engine/graphics/Renderer.h"

struct SDL_Window;
union SDL_Event;

// The desktop window: it shows the canvas, letterboxed, and passes the mouse, the keys and its own state on to Pointer,
// Keyboard and Application.
class Window {
public:
    // With a width of 0 it fits the display. Throws std::runtime_error with one clear line when there is no display.
    Window(const std::string& title, int width);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(Sprite icon);
    // Handles all that has happened, having waited up to that long for something to happen.
    void HandleEvents(int waitMilliseconds);
    bool Minimised() const { return minimised; }
    // Frames are due every `seconds`, or 0 for no cap.
    void PaceFrames(double seconds) { renderer.PaceFrames(seconds); }
    // Draws what changed, and sends only that to the screen.
    void Show(const DrawList& list);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void SetMinimised(bool value);
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* window = nullptr;
    Renderer renderer;
    // The frame, for a window whose pixels are not of 32 bits.
    Bitmap frame;
    // The screen lost what it showed, so all of it is sent again.
    bool exposed = true;
    Vec2 mouse;
    bool minimised = false;
};
