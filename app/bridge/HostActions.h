#pragma once

#include <string>

// The host side of the action protocol: the three methods the game calls with an action
// code and a "|"-joined text parameter. A host answers callback-style actions later through
// TQUtils::cppcallback with the same tag, from any thread.
class HostActions {
public:
    virtual ~HostActions() = default;

    virtual void actionVoid(int action, const std::string& parameter) = 0;
    virtual void actionVoidCallback(int action, int tag, const std::string& parameter) = 0;
    virtual std::string actionRetString(int action, const std::string& parameter) = 0;

    // The host the game talks to; null (the default) behaves like a host without the methods.
    static void setCurrent(HostActions* host);
    static HostActions* current();
};
