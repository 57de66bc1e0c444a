#pragma once
// A scene owns its root nodes and runs their lifecycle: start calls, frame calls, routines
// and deferred destruction. Which scene is loaded, and the frame loop, live in Engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Creates an active node, under parent or as a root.
    Node* createNode(std::string name, Node* parent = nullptr);
    // Takes a node tree built outside any scene; activation calls run at once when it ends
    // up active in the scene.
    Node* adopt(std::unique_ptr<Node> node, Node* parent = nullptr);

    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // "a/b/c" from the roots.
    Node* find(std::string_view path) const;

    // The first object of type T that is active in the scene, or nullptr. Walks the whole
    // scene: callers cache the answer.
    template <class T>
    T* findActive() const {
        for (const auto& r : roots_)
            if (T* t = r->getInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAllActive() const {
        std::vector<T*> out;
        for (const auto& r : roots_) r->collectInChildren(out, false);
        return out;
    }

    // Deferred destruction: the object lives until the end of the frame.
    void destroy(Node* node);
    void destroy(Component* component);
    // Destroys every node now (scene unload).
    void clear();

    // --- frame steps, called by the engine in this order -------------------------
    void runStarts();
    void runFrame();
    void runRoutines();
    void runLateFrame();
    void flushDestroys();

    // --- routines -----------------------------------------------------------------
    RoutineHandle startRoutine(Behaviour* owner, Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutinesOf(const Behaviour* owner);
    std::size_t routineCount() const;

    // The scene being built or run; set while the engine runs it.
    static Scene* current();
    static void setCurrent(Scene* scene);

  private:
    friend class Node;
    friend class Behaviour;
    void registerBehaviour(Behaviour* b);
    void queueStart(Behaviour* b);
    std::unique_ptr<Node> takeRoot(Node* node);
    void destroyNow(Node* node);

    struct RoutineEntry {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        Routine::Handle handle;
    };
    // Resumes h and follows nested routines; returns true when the root routine is done.
    bool resumeChain(Routine::Handle h);
    static void destroyChain(Routine::Handle root);
    // Calls `call` on each live, started behaviour of `callees` and drops those gone or whose
    // call turned out to be the default (`unused` raised).
    static void runCallees(std::vector<Ref<Behaviour>>& callees, void (Behaviour::*call)(),
                           bool Behaviour::*unused);

    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
    // Every behaviour ever activated, in that order, less those found not to implement the
    // call: the frame loops walk only the behaviours that do something each frame.
    std::vector<Ref<Behaviour>> frameCallees_;
    std::vector<Ref<Behaviour>> lateFrameCallees_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    bool clearing_ = false;
};

// Deferred destruction in whatever scene the object lives.
void destroy(Node* node);
void destroy(Component* component);

}  // namespace eng
