/*
 * Turns a path, a component name and a method name from data into a call on a live object. The
 * names are checked when the data is read, but the target is looked up afresh at each Invoke, so
 * the tree may change in between. Failed lookups are logged and returned as false, while an
 * exception from the called method leaves Invoke and is caught in InvokeAll.
 */
#include "engine/ui/PersistentCall.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/templates/ComponentMethods.h"

namespace engine::ui {

void PersistentCall::Validate(assets::FieldReader& reader)
{
    if (!templates::ComponentMethods::Main().Find(Component, Method))
        reader.Error(reader.FieldPath("Method"), "no method \"" + Method + "\" of a component \"" + Component + "\" can be called from data; the call does nothing");
}

SceneObject* PersistentCall::Resolve(SceneObject& from, std::string_view path)
{
    SceneObject* at = &from;
    // For "../Window" the first turn steps to the parent and the second looks for Window among its
    // children. An empty path yields the start itself; stepping above the root yields null.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" means "A/B" and a leading slash does not lead to the
        // root.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            at = at->Parent();
            continue;
        }
        SceneObject* next = nullptr;
        // Among children of the same name the first live one wins, and inactive ones are found
        // too.
        for (SceneObject* child : at->Children())
            if (!child->IsDestroyed() && child->Name() == part) {
                next = child;
                break;
            }
        at = next;
    }
    return at;
}

bool PersistentCall::Invoke(SceneObject& from, std::string_view eventName) const
{
    const auto where = [&] { return std::string(eventName) + " of \"" + from.Name() + "\": " + Component + "." + Method; };
    const templates::ComponentMethods::Call* call = templates::ComponentMethods::Main().Find(Component, Method);
    if (!call) {
        Logger::Error(where() + " cannot be called from data");
        return false;
    }
    SceneObject* target = Resolve(from, Target);
    if (!target) {
        Logger::Error(where() + ": no object at \"" + Target + "\"");
        return false;
    }
    if (!(*call)(*target)) {
        Logger::Error(where() + ": \"" + target->Name() + "\" has no " + Component);
        return false;
    }
    return true;
}

void PersistentCall::InvokeAll(const std::vector<PersistentCall>& calls, SceneObject& from, std::string_view eventName)
{
    for (const PersistentCall& c : calls) {
        // A failing handler is reported; the other calls of the event still run.
        try {
            c.Invoke(from, eventName);
        } catch (const std::exception& e) {
            Logger::Error(std::string(eventName) + " of \"" + from.Name() + "\": " + c.Component + "." + c.Method + " failed: " + e.what());
        }
    }
}

} // namespace engine::ui
