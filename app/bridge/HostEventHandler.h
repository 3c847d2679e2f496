#pragma once

#include "app/bridge/HostInbox.h"

// What a host call means to the game, decided in this order (main thread):
//   tag 15       the low-memory signal: textures no node uses are dropped;
//   action 56    "name,payload": notification `name` with the payload as a string object;
//   54 / 55 / 76 pause, resume or restore the audio;
//   otherwise    the answer goes to the pending target, if one waits; else it is dropped.
class HostEventHandler {
public:
    static void handle(const HostInbox::Event& event);
};
