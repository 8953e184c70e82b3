/*
 * Runs the desktop side through SDL: it opens the window, turns events into input and application
 * state, and puts the drawn frame on the window's surface. HandleEvents takes events from SDL's
 * queue and passes them to Handle, which converts mouse positions with ToCanvas and leaves window
 * changes to HandleWindowChange. Show has the renderer draw and sends on just the areas that it
 * reports, unless `exposed` asks for the whole surface. The two sides meet in `exposed` and
 * renderer.Invalidate(), so an event handled before Show already counts in that call.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"

namespace {

// Of the display's free height; the rest is left for the title bar.
constexpr float kHeightShare = 0.93f;
constexpr int kFallbackWidth = 450;
constexpr int kLeastWidth = 180;

// The width follows from the height: with 1000 free rows the canvas may take 930 of them, and its
// proportions give the width. The canvas's own width and the display's are upper limits.
int WidthThatFits() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kFallbackWidth;
    const float byHeight = static_cast<float>(room.h) * kHeightShare * kCanvasSize.x / kCanvasSize.y;
    // The lower limit is applied last, so it wins even on a display narrower than that.
    return std::max(kLeastWidth, std::min(room.w, static_cast<int>(std::min(byHeight, kCanvasSize.x))));
}

// The driver hints must be set before the subsystem starts, because SDL picks its driver then. The
// acceleration hint has to wait until the driver is known, but must still come before the first
// window surface is made.
void StartVideo() {
    // Otherwise SDL catches SIGINT and SIGTERM and turns them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click on the canvas.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game stays open for hours beside other work.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks an X11 window manager to switch compositing off for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
    }
    // X11 takes pixels through shared memory; going through OpenGL would load a whole driver just to copy them.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// SDL names the Enter key of the number pad differently, so it is mapped to Return and both keys
// arrive under one name.
std::string KeyName(SDL_Keycode key) {
    return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
}

}  // namespace

// StartVideo has to come first, as WidthThatFits asks SDL about the display. A negative width is
// treated like 0.
Window::Window(const std::string& title, int width) {
    StartVideo();
    if (width <= 0) width = WidthThatFits();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, HeightFor(width),
                              SDL_WINDOW_RESIZABLE);
    // Asking for the surface now makes a failure show up here and not in the first frame. The
    // destructor does not run when a constructor throws, so video is shut down here, after the
    // error text has been copied out of SDL's own buffer.
    if (!window || !SDL_GetWindowSurface(window)) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(window, kLeastWidth, HeightFor(kLeastWidth));
}

Window::~Window() {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(Sprite icon) {
    // A null icon and a picture that fails to load both end in a null surface, which
    // SDL_FreeSurface accepts. SDL keeps its own copy of an icon, so the surface can go at once.
    SDL_Surface* picture = icon ? IMG_Load(icon.Info()->file.c_str()) : nullptr;
    if (picture) SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

void Window::HandleEvents(int waitMilliseconds) {
    SDL_Event event;
    // Only the first call waits; the polls after it take what is already queued. Events left
    // behind by the break stay in SDL's queue for the next call.
    for (int got = SDL_WaitEventTimeout(&event, waitMilliseconds); got; got = SDL_PollEvent(&event)) {
        Console::Guarded([&] { Handle(event); });
        // A frame must see a press before its release, or it would take the press for one on what the tap has opened.
        if (event.type == SDL_MOUSEBUTTONDOWN) break;
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_MOUSEMOTION:
            mouse = ToCanvas(event.motion.x, event.motion.y);
            Pointer::Move(mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Press(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Release(ToCanvas(event.button.x, event.button.y));
            break;
        // The wheel acts at the position of the last motion event, which is why `mouse` is kept.
        case SDL_MOUSEWHEEL: Pointer::Wheel(mouse, event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            // A held key repeats for editing only.
            if (!event.key.repeat || InputField::Focused()) Keyboard::Press(KeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
        default: break;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        // SDL makes a new surface, which may well be at the old one's address.
        case SDL_WINDOWEVENT_SIZE_CHANGED: renderer.Invalidate(); break;
        // The surface still holds the right pixels, so it is sent again without being redrawn.
        case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        // Several of these may arrive for one change; SetMinimised ignores the repeats.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            exposed = true;
            SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
        default: break;
    }
}

// The early return keeps the audio device and the pause state from being switched again when the
// state is already right.
void Window::SetMinimised(bool value) {
    if (minimised == value) return;
    minimised = value;
    // An open device keeps mixing silence.
    value ? AudioDevice::Close() : AudioDevice::Open();
    Application::SetPaused(value);
}

Vec2 Window::ToCanvas(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Adding a half aims at the middle of the pixel: pixel 0 covers 0 to 1, so its middle is 0.5.
    // The mapping is built from the present window size on each call, so it stays right after a
    // resize.
    return CanvasToPixels(width, height).Inverse()({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void Window::Show(const DrawList& list) {
    // The surface is fetched anew for each frame, since SDL replaces it after a resize and an old
    // pointer would dangle.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        renderer.Invalidate();
        return;
    }
    const Uint32 format = surface->format->format;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel and differ only in
    // the use of the top byte, so the renderer can draw straight into the surface.
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (direct) {
        frame = {};
    } else if (frame.width != surface->w || frame.height != surface->h) {
        frame = Bitmap(surface->w, surface->h);
    }
    // SDL gives the pitch in bytes and the view takes it in pixels. Rows may be padded: a pitch of
    // 1856 bytes is 464 pixels, even if only 450 are visible.
    const PixelView target =
        direct ? PixelView{static_cast<Pixel*>(surface->pixels), surface->w, surface->h, surface->pitch / 4}
               : frame.View();
    const std::vector<PixelArea>& drawn = renderer.Draw(list, target);

    std::vector<SDL_Rect> rects;
    for (const PixelArea& area : drawn) {
        rects.push_back({area.left, area.top, area.Width(), area.Height()});
        if (direct) continue;
        // The byte at which the area starts: for top 10 and left 20 on a 16-bit surface with a
        // pitch of 900, that is 10 * 900 + 20 * 2 = 9040.
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(area.top) * surface->pitch +
                                      static_cast<std::ptrdiff_t>(area.left) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, frame.Row(area.top) + area.left,
                          frame.width * 4, format, static_cast<Uint8*>(surface->pixels) + offset, surface->pitch);
    }
    int failed = 0;
    // The flag is cleared before sending and set again below if sending fails, so a lost frame is
    // sent whole next time.
    if (std::exchange(exposed, false)) {
        failed = SDL_UpdateWindowSurface(window);
    } else if (!rects.empty()) {
        failed = SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }
    // The surface may have been lost on the way; the next frame starts again from nothing.
    if (failed != 0) {
        renderer.Invalidate();
        exposed = true;
    }
}
