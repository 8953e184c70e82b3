#pragma once

// What lies behind a panel: nothing, a mask that swallows taps, or one whose tap also closes the panel.
enum class PanelMaskMode { None, Block, ClickDisappear };
