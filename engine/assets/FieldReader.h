#pragma once
// Reads a Describe list from JSON. Every field is optional: a missing one keeps its default; a field of the
// wrong shape logs "<file>: field '<path>': expected <what>" and keeps its default; unknown fields are
// reported the same way so a misspelt name does not pass unnoticed.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Math.h"

namespace engine::assets {

class AssetRegistry;
class Asset;

// Specialise to let designers write an enum by name; numbers always work.
template <class E>
struct EnumNames {
    static constexpr std::array<std::string_view, 0> Names{};
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsStdMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The decoded fields of one object, in the order its Describe list visits them, kept so that copies made
// from the same data take the values over instead of reading the JSON again (see FieldReader::CopyFrom).
struct FieldSnapshot {
    struct Entry {
        const void* Type = nullptr;  // the field's C++ type (FieldReader::TypeKey)
        std::string_view Name;       // as the Describe list spells it
        const void* Source = nullptr; // the field in the decoded object, which must outlive the snapshot's use
        bool Present = false;        // written in the JSON; an absent field keeps the copy's default
        bool Copyable = false;       // plain data: assigned; otherwise (owned polymorphic parts) read again
    };
    std::vector<Entry> Entries;
};

class FieldReader {
public:
    FieldReader(AssetRegistry* registry, std::string file, const nlohmann::json& object, std::string path = {});

    // The visitor call a Describe list makes: reader("Name", m_Name).
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if (m_Copy && TryCopy(name, field))
            return;
        if (s_TrustedDepth == 0)
            m_Described.insert(std::string(name));
        const bool isObject = m_Object.is_object();
        auto it = isObject ? m_Object.find(name) : m_Object.end();
        const bool present = isObject && it != m_Object.end();
        if (m_Record)
            m_Record->Entries.push_back({TypeKey<T>(), name, &field, present, IsPlain(field)});
        if (!present)
            return;
        Read(*it, field, Join(name));
    }

    // While reading, notes every field of this object (not of nested ones) into snapshot, pointing at the
    // fields being read: the object read must stay alive and unchanged as long as the snapshot is used.
    void RecordInto(FieldSnapshot& snapshot) { m_Record = &snapshot; }
    // Takes the fields over from a snapshot of the same JSON read into an object of the same type, rather
    // than decoding them again; a field that is not plain data is read from the JSON as usual. Should the
    // Describe list visit other fields than the snapshot holds, the rest is read from the JSON.
    void CopyFrom(const FieldSnapshot& snapshot)
    {
        m_Copy = &snapshot;
        m_CopyIndex = 0;
    }
    // Fields taken over from a snapshot, and whether the snapshot matched the Describe list to its end.
    size_t CopiedCount() const { return m_Copied; }
    bool CopyMatched() const { return m_Copy != nullptr; }

    template <class T>
    static const void* TypeKey()
    {
        static const char key = 0;
        return &key;
    }

    // Reports JSON keys that no Describe entry asked for. Call after Describe.
    void ReportUnknownFields();

    size_t ErrorCount() const { return *m_Errors; }
    const std::string& File() const { return m_File; }
    AssetRegistry* Registry() const { return m_Registry; }
    // The full path of a field of this object, as error lines spell it.
    std::string FieldPath(std::string_view name) const { return Join(name); }

    // While one is alive on this thread, errors are counted but not logged: for data re-read after its
    // errors were already reported once (every copy made from a template).
    // While one is alive on this thread, the data read is known to have been checked already (a template's
    // copy, whose tree was checked when it was read): no field names are collected and no unknown field is
    // looked for, which makes copying a template much cheaper.
    class TrustedScope {
    public:
        TrustedScope() { ++s_TrustedDepth; }
        ~TrustedScope() { --s_TrustedDepth; }
        TrustedScope(const TrustedScope&) = delete;
        TrustedScope& operator=(const TrustedScope&) = delete;
    };

    class QuietScope {
    public:
        QuietScope() { ++s_QuietDepth; }
        ~QuietScope() { --s_QuietDepth; }
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;
    };

    template <class T>
    void Read(const nlohmann::json& j, T& field, const std::string& path)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) field = j.get<bool>(); else Error(path, "true or false", j);
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(j, field, path);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(j, field, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (j.is_number()) field = static_cast<T>(j.get<double>()); else Error(path, "a number", j);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) field = j.get<std::string>(); else Error(path, "a text", j);
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            field = j; // kept as written, for data that a reader of its own interprets later (components by type)
        } else if constexpr (std::is_same_v<T, Vec2>) {
            ReadNumbers(j, path, {&field.x, &field.y});
        } else if constexpr (std::is_same_v<T, Vec2Int>) {
            ReadInts(j, path, {&field.x, &field.y});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            ReadNumbers(j, path, {&field.x, &field.y, &field.z});
        } else if constexpr (std::is_same_v<T, Vec3Int>) {
            ReadInts(j, path, {&field.x, &field.y, &field.z});
        } else if constexpr (std::is_same_v<T, Color>) {
            ReadColor(j, field, path);
        } else if constexpr (std::is_pointer_v<T>) {
            ReadReference(j, field, path);
        } else if constexpr (IsUniquePtr<T>::value) {
            ReadInline(j, field, path);
        } else if constexpr (IsSharedPtr<T>::value) {
            // Inline like a unique one, for lists that are copied with what holds them.
            std::unique_ptr<typename T::element_type> made;
            ReadInline(j, made, path);
            field = std::move(made);
        } else if constexpr (IsStdVector<T>::value) {
            ReadVector(j, field, path);
        } else if constexpr (IsStdMap<T>::value) {
            ReadMap(j, field, path);
        } else if constexpr (requires(T& t, FieldReader& r) { t.Describe(r); }) {
            if (!j.is_object()) {
                Error(path, "an object", j);
                return;
            }
            FieldReader nested(m_Registry, m_File, j, path, m_Errors);
            field.Describe(nested);
            nested.ReportUnknownFields();
        } else {
            static_assert(sizeof(T) == 0, "no JSON reading for this field type");
        }
    }

    void Error(const std::string& path, std::string_view expected, const nlohmann::json& got);
    void Error(const std::string& path, const std::string& message);

private:
    FieldReader(AssetRegistry* registry, std::string file, const nlohmann::json& object, std::string path,
                std::shared_ptr<size_t> errors);

    std::string Join(std::string_view name) const { return m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name); }

    template <class T>
    bool TryCopy(std::string_view name, T& field)
    {
        if (m_CopyIndex >= m_Copy->Entries.size()) {
            m_Copy = nullptr;
            return false;
        }
        const FieldSnapshot::Entry& entry = m_Copy->Entries[m_CopyIndex++];
        const bool sameName = (entry.Name.data() == name.data() && entry.Name.size() == name.size()) || entry.Name == name;
        if (entry.Type != TypeKey<T>() || !sameName) {
            m_Copy = nullptr; // the list took another way than when it was recorded: trust only the JSON now
            return false;
        }
        if (!entry.Present)
            return true;
        if constexpr (IsPlainType<T>()) {
            if (entry.Copyable) {
                field = *static_cast<const T*>(entry.Source);
                ++m_Copied;
                return true;
            }
        }
        return false;
    }

    // Whether a copy of a field of this type equals reading it again from the same JSON: values, texts,
    // references to shared assets and lists or maps of them. Owned polymorphic parts (unique and shared
    // pointers) and nested Describe structs (which may hold such parts) are read again.
    template <class T>
    static constexpr bool IsPlainType()
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, nlohmann::json> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2Int> ||
                      std::is_same_v<T, Vec3> || std::is_same_v<T, Vec3Int> || std::is_same_v<T, Color>) {
            return true;
        } else if constexpr (IsStdVector<T>::value) {
            return IsPlainType<typename T::value_type>();
        } else if constexpr (IsStdMap<T>::value) {
            return IsPlainType<typename T::key_type>() && IsPlainType<typename T::mapped_type>();
        } else {
            return false;
        }
    }
    template <class T>
    static bool IsPlain(const T&)
    {
        return IsPlainType<T>();
    }

    enum class IntegerFit { Fits, NotAnInteger, OutOfRange };

    // Whether j is a whole number that T holds; only then is out written. A cast of a number that does not
    // fit would wrap (5000000000 into an int reads 705032704) or, from a float, be undefined.
    template <class T>
    static IntegerFit FitInteger(const nlohmann::json& j, T& out)
    {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (!std::in_range<T>(v))
                return IntegerFit::OutOfRange;
            out = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<T>(v))
                return IntegerFit::OutOfRange;
            out = static_cast<T>(v);
        } else if (j.is_number_float()) {
            const double v = j.get<double>();
            if (v != std::trunc(v)) // also NaN
                return IntegerFit::NotAnInteger;
            // The upper bound as max + 1, which a double holds exactly for every integer type.
            const double above = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            if (v < static_cast<double>(std::numeric_limits<T>::min()) || v >= above)
                return IntegerFit::OutOfRange;
            out = static_cast<T>(v);
        } else {
            return IntegerFit::NotAnInteger;
        }
        return IntegerFit::Fits;
    }

    template <class T>
    static std::string IntegerRange()
    {
        return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " + std::to_string(std::numeric_limits<T>::max());
    }

    template <class T>
    void ReadInteger(const nlohmann::json& j, T& field, const std::string& path)
    {
        T value{};
        switch (FitInteger(j, value)) {
        case IntegerFit::Fits: field = value; break;
        case IntegerFit::NotAnInteger: Error(path, "an integer", j); break;
        case IntegerFit::OutOfRange: Error(path, "expected " + IntegerRange<T>() + ", got " + j.dump()); break;
        }
    }

    template <class E>
    void ReadEnum(const nlohmann::json& j, E& field, const std::string& path)
    {
        using U = std::underlying_type_t<E>;
        const auto& names = EnumNames<E>::Names;
        if (j.is_number()) {
            // With names listed, the numbers are their positions; without, any number of the underlying type.
            U value{};
            const IntegerFit fit = FitInteger(j, value);
            if (fit == IntegerFit::Fits && (names.empty() || (std::cmp_greater_equal(value, 0) && std::cmp_less(value, names.size())))) {
                field = static_cast<E>(value);
                return;
            }
            if (fit != IntegerFit::NotAnInteger) {
                Error(path, "expected " + (names.empty() ? IntegerRange<U>() : EnumValues(names)) + ", got " + j.dump());
                return;
            }
        }
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) {
                    field = static_cast<E>(i);
                    return;
                }
        }
        Error(path, names_hint(names.size()), j);
    }
    static std::string names_hint(size_t count) { return count ? "one of the enumeration's names or its number" : "an enumeration number"; }
    template <size_t N>
    static std::string EnumValues(const std::array<std::string_view, N>& names)
    {
        std::string out = "one of ";
        for (size_t i = 0; i < N; ++i)
            out += (i ? ", " : "") + std::string(names[i]);
        return out + " or a number from 0 to " + std::to_string(N - 1);
    }

    void ReadNumbers(const nlohmann::json& j, const std::string& path, std::initializer_list<float*> out);
    void ReadInts(const nlohmann::json& j, const std::string& path, std::initializer_list<int*> out);
    void ReadColor(const nlohmann::json& j, Color& c, const std::string& path);

    Asset* ResolveReference(const nlohmann::json& j, const std::string& path);
    std::unique_ptr<Describable> CreateInline(const nlohmann::json& j, const std::string& path);

    template <class T>
    void ReadReference(const nlohmann::json& j, T& field, const std::string& path)
    {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (j.is_null()) {
            field = nullptr;
            return;
        }
        Asset* asset = ResolveReference(j, path);
        if (!asset)
            return;
        if (auto* typed = dynamic_cast<Target*>(asset))
            field = typed;
        else
            Error(path, "an asset of the field's type, got " + std::string(AssetTypeName(asset)));
    }
    static std::string_view AssetTypeName(Asset* asset);

    template <class T>
    void ReadInline(const nlohmann::json& j, std::unique_ptr<T>& field, const std::string& path)
    {
        if (j.is_null()) {
            field.reset();
            return;
        }
        auto made = CreateInline(j, path);
        if (!made)
            return;
        if (auto* typed = dynamic_cast<T*>(made.get())) {
            made.release();
            field.reset(typed);
            FieldReader nested(m_Registry, m_File, j, path, m_Errors);
            field->ReadFields(nested);
            nested.ReportUnknownFields();
        } else {
            Error(path, "a \"$type\" of the field's type, got " + std::string(made->TypeName()));
        }
    }

    template <class V>
    void ReadVector(const nlohmann::json& j, V& field, const std::string& path)
    {
        if (!j.is_array()) {
            Error(path, "a list", j);
            return;
        }
        V result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename V::value_type item{};
            Read(j[i], item, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(item));
        }
        field = std::move(result);
    }

    template <class M>
    void ReadMap(const nlohmann::json& j, M& field, const std::string& path)
    {
        using K = typename M::key_type;
        M result;
        if constexpr (std::is_same_v<K, std::string>) {
            if (!j.is_object()) {
                Error(path, "an object", j);
                return;
            }
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename M::mapped_type value{};
                Read(it.value(), value, path + "." + it.key());
                result.emplace(it.key(), std::move(value));
            }
        } else {
            // Other keys are written as a list of {"Key": ..., "Value": ...} entries.
            if (!j.is_array()) {
                Error(path, "a list of {\"Key\", \"Value\"} entries", j);
                return;
            }
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (!j[i].is_object() || !j[i].contains("Key") || !j[i].contains("Value")) {
                    Error(at, "an object with \"Key\" and \"Value\"", j[i]);
                    continue;
                }
                K key{};
                typename M::mapped_type value{};
                Read(j[i]["Key"], key, at + ".Key");
                Read(j[i]["Value"], value, at + ".Value");
                result.emplace(std::move(key), std::move(value));
            }
        }
        field = std::move(result);
    }

    AssetRegistry* m_Registry;
    std::string m_File;
    const nlohmann::json& m_Object;
    std::string m_Path;
    std::set<std::string> m_Described;
    std::shared_ptr<size_t> m_Errors;
    FieldSnapshot* m_Record = nullptr;
    const FieldSnapshot* m_Copy = nullptr;
    size_t m_CopyIndex = 0;
    size_t m_Copied = 0;
    static inline thread_local int s_QuietDepth = 0;
    static inline thread_local int s_TrustedDepth = 0;
};

} // namespace engine::assets
