/*
 * Turns an asset's JSON text into action maps, then finds, switches and evaluates them as one set.
 * For each map the loader reads the actions first and the bindings second, because a binding looks
 * up its action in the map just filled. A bad entry is logged and loading goes on, so it does not
 * cost the rest. The maps own their actions, and a flat list of raw pointers to them serves
 * queries over the whole asset. The asset is registered with its input system from construction to
 * destruction.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine::input {
namespace {
using nlohmann::json;

// Gives an empty string both for a missing key and for a value of another type, so callers only
// test for empty. The is_string check has to come before get, which would throw on a number or a
// null.
std::string Text(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts: a missing key, the number 1 or a quoted "true" all read as false.
bool Flag(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// The result points into the caller's JSON tree and is valid only while that tree lives. Null
// stands for a missing key and for a value that is not an array.
const json* List(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}
} // namespace

// Keeps a reference to the system and uses it again in the destructor, so the system must outlive
// the asset. The asset has no maps yet when it registers.
InputActionAsset::InputActionAsset(std::string name, InputSystem& system) : m_Name(std::move(name)), m_System(system)
{
    m_System.Register(this);
}

InputActionAsset::~InputActionAsset()
{
    // Runs before the members are destroyed, so the maps and actions still exist while the system
    // lets go of the asset.
    m_System.Unregister(this);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view source, InputSystem& system)
{
    const std::string where(source);
    // With exceptions off, a syntax error comes back as a discarded value. The next check catches
    // that together with valid JSON of the wrong shape, such as a list.
    const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions*/ false);
    if (root.is_discarded() || !root.is_object()) {
        Logger::Error(where + ": not an input action asset (expected a JSON object with \"maps\"); no actions are bound");
        return std::make_unique<InputActionAsset>(std::string(source), system);
    }
    auto asset = std::make_unique<InputActionAsset>(Text(root, "name"), system);
    const json* maps = List(root, "maps");
    if (!maps) {
        Logger::Error(where + ": field 'maps' is missing or not a list; no actions are bound");
        return asset;
    }
    for (size_t m = 0; m < maps->size(); ++m) {
        const json& mapJson = (*maps)[m];
        // An entry that is not an object gets an empty name here, so the single check below covers
        // both cases.
        const std::string mapName = mapJson.is_object() ? Text(mapJson, "name") : std::string();
        if (mapName.empty()) {
            Logger::Error(where + ": maps[" + std::to_string(m) + "] has no name; the map is left out");
            continue;
        }
        if (asset->FindActionMap(mapName)) {
            Logger::Error(where + ": map '" + mapName + "' appears twice; the second is left out");
            continue;
        }
        // The map stays in this local pointer while it is filled and joins the asset only at the
        // end of the loop body.
        auto map = std::make_unique<InputActionMap>(mapName, Text(mapJson, "id"), asset.get());
        const std::string mapWhere = where + ": map '" + mapName + "'";
        if (const json* actions = List(mapJson, "actions")) {
            for (size_t a = 0; a < actions->size(); ++a) {
                const json& actionJson = (*actions)[a];
                const std::string actionName = actionJson.is_object() ? Text(actionJson, "name") : std::string();
                if (actionName.empty()) {
                    Logger::Error(mapWhere + ", actions[" + std::to_string(a) + "]: no name; the action is left out");
                    continue;
                }
                const std::string actionWhere = mapWhere + ", action '" + actionName + "'";
                if (map->FindAction(actionName)) {
                    Logger::Error(actionWhere + ": appears twice in the map; the second is left out");
                    continue;
                }
                const std::string type = Text(actionJson, "type");
                // Case matters here: "button" is rejected, although layout and control names in
                // paths match in any case.
                if (type != "Button" && type != "Value") {
                    Logger::Error(actionWhere + ": field 'type' is '" + type + "', expected Button or Value; the action is left out");
                    continue;
                }
                std::string control = Text(actionJson, "expectedControlType");
                if (!Text(actionJson, "interactions").empty() || !Text(actionJson, "processors").empty())
                    Logger::Warning(actionWhere + ": interactions and processors are not supported and are ignored");
                // Without an expected control type the type name takes its place, so a Value
                // action gets "Value".
                map->AddAction(std::make_unique<InputAction>(actionName, type == "Button" ? InputActionType::Button : InputActionType::Value,
                                                             control.empty() ? type : control, Flag(actionJson, "initialStateCheck"),
                                                             Text(actionJson, "id")));
            }
        }
        if (const json* bindings = List(mapJson, "bindings")) {
            for (size_t b = 0; b < bindings->size(); ++b) {
                const json& bindingJson = (*bindings)[b];
                if (!bindingJson.is_object()) {
                    Logger::Error(mapWhere + ", bindings[" + std::to_string(b) + "]: not an object; the binding is left out");
                    continue;
                }
                const std::string actionName = Text(bindingJson, "action");
                const std::string path = Text(bindingJson, "path");
                // An empty action name finds nothing, since loaded names are never empty and the
                // lookup skips empty ids.
                InputAction* action = map->FindAction(actionName);
                if (!action) {
                    Logger::Error(mapWhere + ", bindings[" + std::to_string(b) + "] ('" + path + "'): names no action '" + actionName
                                  + "' of the map; the binding is left out");
                    continue;
                }
                // The number is how many bindings the action already holds, not the position in
                // the JSON list: with two in place, the messages say binding 2.
                const std::string bindingWhere = mapWhere + ", action '" + actionName + "', binding "
                                                 + std::to_string(action->Bindings().size()) + " ('" + path + "')";
                if (Flag(bindingJson, "isComposite") || Flag(bindingJson, "isPartOfComposite")) {
                    Logger::Error(bindingWhere + ": composite bindings are not supported; the binding is left out");
                    continue;
                }
                InputBinding binding;
                binding.name = Text(bindingJson, "name");
                binding.id = Text(bindingJson, "id");
                binding.path = path;
                binding.action = actionName;
                binding.groups = Text(bindingJson, "groups");
                binding.resolved = InputControlPath::Parse(path);
                if (!binding.resolved)
                    Logger::Error(bindingWhere + ": the path names no control; the binding binds nothing");
                action->AddBinding(std::move(binding));
            }
        }
        // These raw pointers stay valid when the map moves into m_Maps and when the vectors grow,
        // because each action is a heap object held by a unique_ptr. Filling the list map by map
        // gives it the order in which evaluation runs.
        for (const auto& action : map->Actions())
            asset->m_AllActions.push_back(action.get());
        asset->m_Maps.push_back(std::move(map));
    }
    return asset;
}

// The first match in load order wins. The test for an empty id keeps an empty search text from
// matching a map that has no id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const
{
    for (const auto& m : m_Maps)
        if (m->Name() == nameOrId || (!m->Id().empty() && m->Id() == nameOrId))
            return m.get();
    if (throwIfNotFound)
        throw InputActionNotFound("input actions '" + m_Name + "' have no map '" + std::string(nameOrId) + "'");
    return nullptr;
}

// A map that is already enabled ignores the call, so this also completes a set that is only partly
// enabled.
void InputActionAsset::Enable()
{
    for (const auto& m : m_Maps)
        m->Enable();
}

void InputActionAsset::Disable()
{
    for (const auto& m : m_Maps)
        m->Disable();
}

// Compares addresses, not names: the action of the same name in another asset made from the same
// text is not contained.
bool InputActionAsset::Contains(const InputAction& action) const
{
    for (const InputAction* a : m_AllActions)
        if (a == &action)
            return true;
    return false;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    // "Map/Action" names one action exactly, for names that several maps use ("Drop").
    if (const size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        // "Player/Drop" looks for "Drop" in the map "Player". A miss falls through to the search
        // below with the whole text, so an action whose own name holds a slash can still be found.
        // Without a slash, the first map that has the action wins.
        if (const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* a = map->FindAction(nameOrId.substr(slash + 1)))
                return a;
    }
    for (const auto& m : m_Maps)
        if (InputAction* a = m->FindAction(nameOrId))
            return a;
    if (throwIfNotFound)
        throw InputActionNotFound("input actions '" + m_Name + "' have no action '" + std::string(nameOrId) + "'");
    return nullptr;
}

void InputActionAsset::Evaluate(unsigned layoutMask)
{
    // Callbacks can run inside this loop, and going by index keeps no iterator open across them.
    for (size_t i = 0; i < m_Maps.size(); ++i)
        m_Maps[i]->Evaluate(m_System, layoutMask);
}

} // namespace engine::input
