#pragma once

#include <string_view>

// The playing time of an MP3 file, counted from its frame headers because the mixer decodes only while a device is
// open. 0 when the bytes are no MP3.
float Mp3Seconds(std::string_view bytes);
