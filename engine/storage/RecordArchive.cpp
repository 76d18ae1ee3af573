#include "engine/storage/RecordArchive.h"

namespace engine {

bool RecordArchive::NestingWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

std::string RecordArchive::DumpJson(const nlohmann::ordered_json& object)
{
    // Texts that are not UTF-8 cannot be JSON: their bad bytes become U+FFFD rather than the whole save failing.
    return object.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool RecordArchive::ParseJson(std::string_view payload, nlohmann::json& object, std::string& error)
{
    // The parser itself keeps its own stack, but a deep nest is still damage and costs a node per level.
    if (!NestingWithin(payload, MaxJsonNesting)) {
        error = "the JSON text nests deeper than " + std::to_string(MaxJsonNesting) + " levels";
        return false;
    }
    try {
        object = nlohmann::json::parse(payload.begin(), payload.end());
    } catch (const nlohmann::json::exception& e) {
        // The parser quotes the token it stopped at, which a crafted file makes a megabyte long.
        constexpr std::size_t MaxCause = 200;
        std::string cause = e.what();
        if (cause.size() > MaxCause)
            cause = cause.substr(0, MaxCause) + "...";
        error = "the record cannot be decoded: not valid JSON: " + cause;
        return false;
    }
    if (!object.is_object()) {
        error = "the record cannot be decoded: the JSON text is " + Shape(object) + ", not an object";
        return false;
    }
    return true;
}

void RecordArchive::Fail(const std::string& path, const std::string& what)
{
    throw std::runtime_error("field '" + path + "': " + what);
}

std::string RecordArchive::Shape(const nlohmann::json& j)
{
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return j.dump();
    default: return "something else";
    }
}

} // namespace engine
