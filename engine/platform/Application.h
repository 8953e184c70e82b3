#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

// The application as a whole: its folders, its frames and its life cycle.
namespace Application {

// Creates the data folder and locks it against a second game. Throws std::runtime_error with one clear line.
void OpenDataFolder(const std::string& folder);
const std::string& DataFolder();
// <data folder>/saves: the private data folder.
std::string SavesFolder();
// <data folder>/device: stored settings, device id and key.
std::string DeviceFolder();

bool DeveloperMode();
void SetDeveloperMode(bool on);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// One frame: pending OnStart steps, every OnFrame, routines, tweens, web requests, layouts, then destruction and a
// scene change. Drawing is apart from it.
void Frame(float realSeconds);

// These tell every running component.
void SetPaused(bool paused);
void SetFocused(bool focused);

// Asks the loop to end after this frame.
void Quit();
bool QuitRequested();
// Told at quit before any component's OnAppQuit, which is where saving happens.
Signal<>& BeforeQuit();
// Told after every component's OnAppQuit.
Signal<>& AfterQuit();
// BeforeQuit, OnAppQuit, AfterQuit, then every node is destroyed. Services outlive this.
void Shutdown();
// True from the start of Shutdown.
bool Quitting();

// Opens a web page in the desktop's browser. Programs without a window only log it.
void OpenUrl(std::string_view url);

}  // namespace Application
