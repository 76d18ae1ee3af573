/*
 * Turns failures, types and owners into words for log lines. Type names pass through Demangle,
 * which hands back the raw name when it cannot decode it.
 */
#include "engine/async/FailureText.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/async/TaskCanceled.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::async {
namespace {
std::string Demangle(const char* name)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}
} // namespace

std::string ReadableTypeName(std::type_index type) { return Demangle(type.name()); }

std::string OwnerText(ObjectHandle owner)
{
    const Object* object = Object::Resolve(owner);
    if (!object)
        return {};
    if (const auto* component = dynamic_cast<const Component*>(object))
        return component->Describe();
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object))
        return "the object \"" + sceneObject->Name() + "\"";
    return ReadableTypeName(typeid(*object));
}

std::string FailureText(const std::exception_ptr& failure)
{
    if (!failure)
        return "no failure";
    try {
        // An exception_ptr can only be looked into portably by rethrowing it; typeid on the caught
        // reference then gives the thrown type, not std::exception.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (const TaskCanceled& e) {
        return std::string("engine::async::TaskCanceled: ") + e.what();
    } catch (...) {
        // Works only inside a handler; it names thrown values that carry no message, such as an
        // int.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? Demangle(type->name()) : std::string("unknown failure");
    }
}

} // namespace engine::async
