#pragma once

class Component;

// What a component means to layout, drawing and hit tests.
enum class ComponentRole { None, Canvas, Group, Clip, Screenful, Layout, Graphic };

// Remembered by class: every drawn frame asks it of every component, and casts are slow.
ComponentRole RoleOf(const Component& component);
