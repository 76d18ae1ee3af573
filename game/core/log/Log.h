#pragma once
// The game's one logging entry point. Texts go to the engine log unchanged; iDebug writes only in a
// development build with the build settings' IsCanDebug set, and formats its value only then. Callers on
// per-frame paths pass a callable that builds the text, so nothing is built when debug lines are off:
// Log::iDebug([&] { return "Play " + clip.Name(); });
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/BuildInfo.h"
#include "engine/log/Log.h"

namespace durnhold {

class Log {
public:
    static void e(std::string_view text) { engine::Logger::Write(engine::Severity::Error, text); }
    static void w(std::string_view text) { engine::Logger::Write(engine::Severity::Warning, text); }
    static void i(std::string_view text) { engine::Logger::Write(engine::Severity::Info, text); }

    template <class T>
    static void iDebug(const T& value)
    {
        if (!engine::BuildInfo::IsDevelopmentBuild() || !IsCanDebug())
            return;
        if constexpr (std::is_invocable_v<const T&>)
            i(ToText(value()));
        else
            i(ToText(value));
    }

    // The build settings switch, read through the named settings loader.
    static bool IsCanDebug();

    template <class T>
    static std::string ToText(const T& value)
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

} // namespace durnhold
