// The public operations of an object's components written to the platform log, and a component that
// does so for its own object on its first frame. The operations are the ones each class names in its
// table of named operations (the ones scenes and messages call); there are no parameter names at run
// time, so each argument is written as "arg". Depends on: eng core and log, BRVExtensions.
#pragma once

#include "eng/core.hpp"

class InfoDump {
  public:
    // Dump for each component of the object but its plain transform, in component order.
    static void DumpSceneObject(const eng::GameObject& object);
    // One information line per named operation of the target's class, nearest class first:
    // "Type@ Name ( )" without argument, "Type@ Name ((ArgType)arg,  )" with one.
    static void Dump(const eng::Component& target);
    // The target's run-time type, then the classes of the tables its operations fall back to, one line
    // each and at most n lines; when the chain ends first, one line "null" and nothing more.
    static void ClassDump(const eng::Component& target, int n);
};

class InfoDumpHelper : public eng::Behaviour {
  public:
    // Whether the next frame dumps this object (cleared when it has).
    bool logData = true;
    void Update() override;
};
