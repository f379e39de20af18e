#pragma once

#include "engine/ui/PointerRouter.h"
#include "engine/ui/text/Typesetter.h"

/// The interface's share of an engine: the glyphs in use, and what each pointer is doing.
class InterfaceSystem {
public:
    explicit InterfaceSystem(const Content& content);
    ~InterfaceSystem();

    static InterfaceSystem& Current();

    void SendPointerEvents() { pointers.Update(); }
    void LayOut();

    Typesetter typesetter;

private:
    PointerRouter pointers;
};

void RegisterInterfaceTypes();
