#pragma once
// The component types that templates and scenes may name by "$type". A registered type is a Component that
// is also Describable: its Describe list gives the fields designers set, read with the same FieldReader as
// designer data, and its public Inject(...), if any, is served by a container when a copy is made through one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace engine::templates {

// What the template code needs of one component type, without knowing it statically.
struct ComponentType {
    std::string_view Name;
    Component& (*Add)(SceneObject& object);                 // attaches a fresh one
    std::unique_ptr<Component> (*CreateDetached)();         // outside any scene, to check a template's fields once
    assets::Describable& (*Fields)(Component& component);   // its field list
    void (*Inject)(Component& component, di::Container& container);
};

class ComponentRegistry {
public:
    template <class T>
    void Register()
    {
        m_Types[std::string(T::StaticTypeName)] = &TypeOf<T>();
    }
    // Null when no type of that name was registered.
    const ComponentType* Find(std::string_view name) const;
    bool IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

    // One description per type, alive for the whole process, so nodes read from templates may point at it.
    template <class T>
    static const ComponentType& TypeOf()
    {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<assets::Describable, T>,
                      "a template component is a Component with a Describe list (DURN_DESCRIBABLE)");
        static const ComponentType type{
            T::StaticTypeName,
            [](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](Component& c) -> assets::Describable& { return static_cast<T&>(c); },
            [](Component& c, di::Container& container) { container.Inject(static_cast<T&>(c)); },
        };
        return type;
    }

    // The registry templates are read against: the one set by SetMain (tests set their own), else the
    // process-wide one the game fills at boot.
    static ComponentRegistry& Main();
    static void SetMain(ComponentRegistry* registry) { s_Main = registry; }

private:
    std::map<std::string, const ComponentType*, std::less<>> m_Types;
    static inline ComponentRegistry* s_Main = nullptr;
};

} // namespace engine::templates
