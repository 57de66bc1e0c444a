#pragma once
// The component types that templates may name, each with the fields a template may set.
//
//   // in Body.cpp
//   void Body::describe(eng::Fields<Body>& f) {
//       f.add("speed", &Body::speed);
//       f.add("target", &Body::target);       // Ref<Node> or Ref<SomeComponent>: a relative path
//   }
//   ENG_REGISTER_COMPONENT(Body);
//
// References are relative node paths from the node that carries the component ("arm/hand",
// "..", "."); a component reference takes the first component of that type on that node.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {

using Json = nlohmann::json;

// Collects reference fields while a template is built; they are resolved once the whole
// instance exists, so a field may point at a node that is built later.
class BuildContext {
  public:
    using Resolve = std::function<void(Node* target)>;
    std::string where;  // "file: /json/pointer" of the value being read, for messages
    // Roots of what is being built; a path that starts with "/" is looked up from them.
    std::vector<Node*> roots;
    void later(Node* from, std::string path, std::string where, Resolve resolve) {
        pending_.push_back({from, std::move(path), std::move(where), std::move(resolve)});
    }
    // Resolves every collected reference; a path that names no node is an error.
    void resolveAll();

  private:
    struct Pending {
        Node* from;
        std::string path;
        std::string where;
        Resolve resolve;
    };
    std::vector<Pending> pending_;
};

// Reads one JSON value into a field; throws AssetError naming ctx.where on a wrong type.
namespace fields {
void read(const Json& j, bool& v, BuildContext& ctx);
void read(const Json& j, int& v, BuildContext& ctx);
void read(const Json& j, float& v, BuildContext& ctx);
void read(const Json& j, double& v, BuildContext& ctx);
void read(const Json& j, std::string& v, BuildContext& ctx);
void read(const Json& j, Vec2& v, BuildContext& ctx);
void read(const Json& j, Vec3& v, BuildContext& ctx);
void read(const Json& j, Color& v, BuildContext& ctx);
[[noreturn]] void fail(const BuildContext& ctx, const std::string& expected);
[[noreturn]] void failAt(const std::string& where, const std::string& expected);
}  // namespace fields

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Item = T;
};

// Names of an enumeration's members, for enum fields written as text in templates.
template <class E>
using EnumNames = std::vector<std::pair<const char*, E>>;

template <class T>
class Fields {
  public:
    using Setter = std::function<void(T&, const Json&, BuildContext&)>;

    // Plain values, Ref<Node>, Ref<Component type>, and vectors of those.
    template <class V>
    void add(const char* name, V T::*member) {
        setters_[name] = [member](T& obj, const Json& j, BuildContext& ctx) {
            readInto(obj, obj.*member, j, ctx);
        };
    }
    // Enumerations: from a member name (or its number).
    template <class E>
    void addEnum(const char* name, E T::*member, EnumNames<E> names) {
        setters_[name] = [member, names](T& obj, const Json& j, BuildContext& ctx) {
            if (j.is_number_integer()) {
                obj.*member = static_cast<E>(j.get<int>());
                return;
            }
            if (j.is_string())
                for (auto& [n, e] : names)
                    if (j.get<std::string>() == n) {
                        obj.*member = e;
                        return;
                    }
            fields::fail(ctx, "one of the member names of the enumeration");
        };
    }
    // Anything else: a reader of one's own.
    void custom(const char* name, Setter setter) { setters_[name] = std::move(setter); }

    const std::map<std::string, Setter>& setters() const { return setters_; }

  private:
    template <class V>
    static void readInto(T& obj, V& field, const Json& j, BuildContext& ctx) {
        if constexpr (IsRef<V>::value) {
            using Target = typename IsRef<V>::Target;
            if (j.is_null()) {
                field.reset();
                return;
            }
            if (!j.is_string()) fields::fail(ctx, "a node path (text)");
            V* slot = &field;
            Ref<T> self(&obj);
            ctx.later(obj.node(), j.get<std::string>(), ctx.where,
                      [slot, self, where = ctx.where](Node* n) {
                          if (!self) return;
                          if constexpr (std::is_same_v<Target, Node>) {
                              *slot = V(n);
                          } else {
                              Target* t = n->get<Target>();
                              if (!t)
                                  fields::failAt(where,
                                                 "a node that carries the referenced component");
                              *slot = V(t);
                          }
                      });
        } else if constexpr (IsVector<V>::value) {
            using Item = typename IsVector<V>::Item;
            if (!j.is_array()) fields::fail(ctx, "a list");
            field.clear();
            field.resize(j.size());
            const std::string base = ctx.where;
            for (std::size_t i = 0; i < j.size(); ++i) {
                ctx.where = base + "/" + std::to_string(i);
                readItem<Item>(obj, field, i, j[i], ctx);
            }
            ctx.where = base;
        } else {
            fields::read(j, field, ctx);
        }
    }
    template <class Item>
    static void readItem(T& obj, std::vector<Item>& list, std::size_t i, const Json& j,
                         BuildContext& ctx) {
        if constexpr (IsRef<Item>::value) {
            using Target = typename IsRef<Item>::Target;
            if (!j.is_string()) fields::fail(ctx, "a node path (text)");
            std::vector<Item>* vec = &list;
            Ref<T> self(&obj);
            ctx.later(obj.node(), j.get<std::string>(), ctx.where,
                      [vec, i, self, where = ctx.where](Node* n) {
                          if (!self) return;
                          if constexpr (std::is_same_v<Target, Node>) {
                              (*vec)[i] = Item(n);
                          } else {
                              Target* t = n->get<Target>();
                              if (!t)
                                  fields::failAt(where,
                                                 "a node that carries the referenced component");
                              (*vec)[i] = Item(t);
                          }
                      });
        } else {
            Item v{};
            fields::read(j, v, ctx);
            list[i] = v;
        }
    }

    std::map<std::string, Setter> setters_;
};

struct ComponentType {
    std::string name;
    std::type_index cppType = typeid(void);   // the C++ class registered under name
    std::function<Component*(Node&)> create;  // adds a fresh component to the node
    std::function<void(Component&, const std::string& field, const Json&, BuildContext&)> set;
    std::function<bool(const std::string& field)> hasField;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& instance();

    template <class T>
    bool registerType(const char* name, void (*describe)(Fields<T>&) = nullptr) {
        auto f = std::make_shared<Fields<T>>();
        if (describe) describe(*f);
        ComponentType type;
        type.name = name;
        type.cppType = std::type_index(typeid(T));
        type.create = [](Node& n) -> Component* { return n.add<T>(); };
        type.set = [f](Component& c, const std::string& field, const Json& j, BuildContext& ctx) {
            auto it = f->setters().find(field);
            if (it != f->setters().end()) it->second(static_cast<T&>(c), j, ctx);
        };
        type.hasField = [f](const std::string& field) { return f->setters().count(field) > 0; };
        types_[name] = std::move(type);
        return true;
    }

    const ComponentType* find(const std::string& name) const;
    // The entry of a C++ class, or nullptr when it was never registered.
    const ComponentType* findByType(std::type_index type) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, ComponentType> types_;
};

}  // namespace eng

// Registers a component type under its class name. With a static `describe(Fields<T>&)`:
#define ENG_REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool kEngRegistered_##Type = \
        ::eng::ComponentRegistry::instance().registerType<Type>(#Type, &Type::describe)
// Without fields:
#define ENG_REGISTER_COMPONENT_PLAIN(Type)                     \
    [[maybe_unused]] static const bool kEngRegistered_##Type = \
        ::eng::ComponentRegistry::instance().registerType<Type>(#Type)
