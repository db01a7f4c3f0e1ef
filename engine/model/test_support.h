// Helpers shared by the engine's tests.
#pragma once

#include <functional>
#include <string>

// The text an action throws, or "" when it throws nothing.
inline std::string ThrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const char* text) {
        return text;
    }
    return "";
}
