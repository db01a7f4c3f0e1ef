// Helpers shared by the engine's tests.
#pragma once

#include <functional>
#include <streambuf>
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


// A stream buffer that never ends: zero bytes without a line end, as a device
// or a pipe may give them.
class CEndlessZeros : public std::streambuf {
protected:
    int_type underflow() override
    {
        setg(m_zeros, m_zeros, m_zeros + sizeof m_zeros);
        return traits_type::to_int_type(m_zeros[0]);
    }

private:
    char m_zeros[4096] = {};
};
