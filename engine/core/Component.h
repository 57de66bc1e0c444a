#pragma once
// Components hang on nodes. A Behaviour is a component with an enabled flag and the
// lifecycle hooks the game builds on:
//   onCreated    once, the first time its node is active in the scene
//   onActivated  each time it becomes active and enabled (also through a parent)
//   onStarted    once, before its first onFrame, after the whole scene was activated
//   onFrame      every frame while active and enabled
//   onLateFrame  every frame after physics, while active and enabled
//   onContactBegin  a collider of its node started touching another
//   onDeactivated   each time it stops being active and enabled, and before destruction
//   onDestroyed  once, when it is destroyed (only if onCreated ran)
#include <string>

#include "engine/core/Object.h"

namespace eng {

class Node;
class Scene;
struct Contact;
class Routine;
class RoutineHandle;

class Component : public Object {
  public:
    ~Component() override;
    Node* node() const { return node_; }
    template <class T>
    T* get() const;  // a sibling component (defined in Node.h)
    // A Behaviour (what dynamic_cast<Behaviour*> would tell, without the search).
    bool isBehaviour() const { return behaviour_; }

  protected:
    Component() = default;

  private:
    friend class Node;
    friend class Scene;
    friend class Behaviour;
    Node* node_ = nullptr;
    bool behaviour_ = false;
};

class Behaviour : public Component {
  public:
    Behaviour() { behaviour_ = true; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the scene and enabled: the state in which it gets frame calls.
    bool isActiveAndEnabled() const { return live_; }

    // Starts a routine owned by this behaviour. It runs at once up to its first wait and is
    // ended when this behaviour's node is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

  protected:
    virtual void onCreated() {}
    virtual void onActivated() {}
    virtual void onStarted() {}
    // The defaults do nothing and note so: the scene then stops calling them. An override
    // must not call them.
    virtual void onFrame() { noFrame_ = true; }
    virtual void onLateFrame() { noLateFrame_ = true; }
    virtual void onContactBegin(const Contact&) {}
    virtual void onDeactivated() {}
    virtual void onDestroyed() {}

  private:
    friend class Node;
    friend class Scene;
    void handleNodeActive();    // node became (or is) active in the scene
    void handleNodeInactive();  // node stopped being active in the scene
    void handleDestroy();

    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool registered_ = false;
    bool noFrame_ = false;      // onFrame is the default
    bool noLateFrame_ = false;  // onLateFrame is the default
};

}  // namespace eng
