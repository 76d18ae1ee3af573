/*
 * Converts JSON values into numbers, colours, asset pointers and inline objects for the class
 * being filled. The number and colour readers check a value whole before writing, so a bad one
 * leaves its target as it was. Failures go through Error, which adds to a count that readers can
 * share and logs a line unless logging is quieted. References go to the registry, which may read
 * further files in turn. ReportUnknownFields belongs after the fields have been read, when the
 * described keys are known.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

namespace engine::assets {
namespace {
std::string Shape(const nlohmann::json& j)
{
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a number";
    }
}
} // namespace

// Starts a new error count at zero. The other constructor takes an existing one, so that several
// readers add to the same total.
FieldReader::FieldReader(AssetRegistry* registry, std::string file, const nlohmann::json& object, std::string path)
    : FieldReader(registry, std::move(file), object, std::move(path), std::make_shared<size_t>(0))
{
}

FieldReader::FieldReader(AssetRegistry* registry, std::string file, const nlohmann::json& object, std::string path,
                         std::shared_ptr<size_t> errors)
    : m_Registry(registry), m_File(std::move(file)), m_Object(object), m_Path(std::move(path)), m_Errors(std::move(errors))
{
}

void FieldReader::Error(const std::string& path, std::string_view expected, const nlohmann::json& got)
{
    Error(path, "expected " + std::string(expected) + ", got " + Shape(got));
}

void FieldReader::Error(const std::string& path, const std::string& message)
{
    // Counted before the quiet test, so the total grows even while nothing is logged.
    ++*m_Errors;
    if (s_QuietDepth > 0)
        return;
    Logger::Error(m_File + ": field '" + path + "': " + message);
}

void FieldReader::ReportUnknownFields()
{
    if (s_TrustedDepth > 0 || !m_Object.is_object())
        return;
    for (auto it = m_Object.begin(); it != m_Object.end(); ++it) {
        // "$type" picks the class and is not a field of it, so it is never reported.
        if (it.key() == "$type" || m_Described.count(it.key()))
            continue;
        Error(Join(it.key()), "unknown field");
    }
}

void FieldReader::ReadNumbers(const nlohmann::json& j, const std::string& path, std::initializer_list<float*> out)
{
    if (!j.is_array() || j.size() != out.size()) {
        Error(path, "a list of " + std::to_string(out.size()) + " numbers", j);
        return;
    }
    size_t i = 0;
    // Every element is checked before the first write: [1, "x"] changes neither of two targets.
    for (const auto& v : j)
        if (!v.is_number()) {
            Error(path, "a list of " + std::to_string(out.size()) + " numbers", j);
            return;
        }
    for (float* f : out)
        *f = static_cast<float>(j[i++].get<double>());
}

void FieldReader::ReadInts(const nlohmann::json& j, const std::string& path, std::initializer_list<int*> out)
{
    if (!j.is_array() || j.size() != out.size()) {
        Error(path, "a list of " + std::to_string(out.size()) + " integers", j);
        return;
    }
    // Values are gathered here and copied out only once all fit, so a bad last element cannot
    // leave the targets half changed.
    std::vector<int> values(out.size());
    for (size_t i = 0; i < values.size(); ++i) {
        switch (FitInteger(j[i], values[i])) {
        case IntegerFit::Fits: break;
        case IntegerFit::NotAnInteger:
            Error(path, "a list of " + std::to_string(out.size()) + " integers", j);
            return;
        case IntegerFit::OutOfRange:
            // Names the single element, such as "size[1]", and prints the number itself, where
            // Shape would say only "a number".
            Error(path + "[" + std::to_string(i) + "]", "expected " + IntegerRange<int>() + ", got " + j[i].dump());
            return;
        }
    }
    size_t i = 0;
    for (int* v : out)
        *v = values[i++];
}

void FieldReader::ReadColor(const nlohmann::json& j, Color& c, const std::string& path)
{
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        // The digit check comes before std::stoi, which throws on text that does not start with a
        // hex digit and stops quietly at a later bad one.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // Reads two hex digits as 0 to 1: "#ff8000" gives 255/255 = 1, 128/255 = about 0.5,
            // and 0, with alpha 1 for want of a fourth pair.
            auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
            c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return;
        }
        Error(path, "a colour \"#rrggbb\" or [r, g, b, a]", j);
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j)
            if (!v.is_number()) {
                Error(path, "a colour \"#rrggbb\" or [r, g, b, a]", j);
                return;
            }
        // List components are taken as written, neither divided by 255 nor clamped.
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return;
    }
    Error(path, "a colour \"#rrggbb\" or [r, g, b, a]", j);
}

Asset* FieldReader::ResolveReference(const nlohmann::json& j, const std::string& path)
{
    if (!j.is_string()) {
        Error(path, "an asset path", j);
        return nullptr;
    }
    if (!m_Registry) {
        Error(path, "no asset registry to resolve \"" + j.get<std::string>() + "\"");
        return nullptr;
    }
    // In a reference cycle this returns an asset whose own fields are still being read, so its
    // pointer and type can be relied on here but not its contents.
    Asset* asset = m_Registry->Load(j.get<std::string>());
    // Load has logged why the file failed; this line adds which field asked for it.
    if (!asset)
        Error(path, "no asset at \"" + j.get<std::string>() + "\"");
    return asset;
}

std::string_view FieldReader::AssetTypeName(Asset* asset) { return asset->TypeName(); }

// Only creates the object, and the caller owns it; its fields are not read here. Without a
// registry every type is reported as unknown.
std::unique_ptr<Describable> FieldReader::CreateInline(const nlohmann::json& j, const std::string& path)
{
    if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string()) {
        Error(path, "an object with a \"$type\"", j);
        return nullptr;
    }
    const std::string type = j["$type"].get<std::string>();
    auto made = m_Registry ? m_Registry->Create(type) : nullptr;
    if (!made)
        Error(path + ".$type", "unknown type \"" + type + "\"");
    return made;
}

} // namespace engine::assets
