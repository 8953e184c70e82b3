/*
 * Closes the descriptor when its scope ends, on every return or throw; a negative number counts as
 * nothing open.
 */
#pragma once

#include <unistd.h>

// Owns an open file or socket.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};
