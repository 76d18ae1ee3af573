#pragma once
// Encodes and decodes a record in binary or JSON text, inside the checked envelope. The record type lists
// its fields once, in `template <class A> void serialize(A&)`, with cereal::make_nvp names; the fields are
// written at the top level, so a JSON record reads as one plain object.
//
// Binary records go through cereal. JSON records go through nlohmann-json, in the layout cereal's JSON
// archive gave them (so files written by earlier builds load unchanged): an object per record, fields in
// their listed order, lists as arrays, maps as arrays of {"key", "value"} objects, enumerations as numbers,
// four blanks of indentation. cereal's JSON archive is not used: its reader sits on RapidJSON, whose
// number parser reads out of bounds on crafted input, and it cut texts at an embedded NUL.
//
// Decoding never throws: a failure of any kind gives false and the cause, naming the field for JSON.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <cereal/archives/binary.hpp>
#include <cereal/cereal.hpp>
#include <nlohmann/json.hpp>

#include "engine/storage/CappedBinaryInputArchive.h"
#include "engine/storage/RecordEnvelope.h"

namespace engine {

class RecordArchive {
public:
    static constexpr int MaxJsonNesting = 32; // the records are a few levels deep; more is damage

    template <class T>
    static std::string Encode(T& record, RecordFormat format)
    {
        if (format == RecordFormat::Binary) {
            std::ostringstream out(std::ios::binary);
            {
                cereal::BinaryOutputArchive archive(out);
                record.serialize(archive);
            }
            return RecordEnvelope::Wrap(format, out.str());
        }
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        JsonOutput archive(object);
        record.serialize(archive);
        return RecordEnvelope::Wrap(format, DumpJson(object));
    }

    template <class T>
    static bool Decode(std::string_view bytes, T& record, std::string& error,
                       std::size_t maxPayload = RecordEnvelope::DefaultMaxPayload)
    {
        RecordFormat format = RecordFormat::Binary;
        std::string_view payload;
        if (!RecordEnvelope::Unwrap(bytes, maxPayload, format, payload, error))
            return false;
        try {
            if (format == RecordFormat::Binary) {
                CappedBinaryInputArchive archive(payload);
                record.serialize(archive);
                if (archive.Remaining() != 0) {
                    error = std::to_string(archive.Remaining()) + " bytes are left over after the record";
                    return false;
                }
            } else {
                nlohmann::json object;
                if (!ParseJson(payload, object, error))
                    return false;
                JsonInput archive(object, {});
                record.serialize(archive);
            }
        } catch (const std::exception& e) {
            error = std::string("the record cannot be decoded: ") + e.what();
            return false;
        }
        return true;
    }

    // Whether JSON text opens no more than maxDepth arrays and objects inside each other.
    static bool NestingWithin(std::string_view text, int maxDepth);

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};

    template <class A, class T>
    static void SerializeClass(A& archive, T& value)
    {
        if constexpr (requires { value.serialize(archive); })
            value.serialize(archive);
        else
            serialize(archive, value); // a free function found beside the type
    }
    template <class A, class T>
    static constexpr bool IsRecord = requires(A& archive, T& value) { value.serialize(archive); } || requires(A& archive, T& value) {
        serialize(archive, value);
    };

    // Writes the fields of a serialize list into one JSON object, in their order.
    class JsonOutput {
    public:
        using is_loading = std::false_type;
        using is_saving = std::true_type;

        explicit JsonOutput(nlohmann::ordered_json& object) : m_Object(object) {}

        template <class... Fields>
        void operator()(Fields&&... fields)
        {
            (Field(fields), ...);
        }

    private:
        template <class T>
        void Field(cereal::NameValuePair<T>& field)
        {
            m_Object[field.name] = Value(field.value);
        }

        template <class T>
        static nlohmann::ordered_json Value(T& value)
        {
            using V = std::remove_cv_t<T>;
            if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
                return value;
            } else if constexpr (std::is_enum_v<V>) {
                return static_cast<std::underlying_type_t<V>>(value);
            } else if constexpr (std::is_integral_v<V>) {
                return value;
            } else if constexpr (IsVector<V>::value) {
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (auto& item : value)
                    list.push_back(Value(item));
                return list;
            } else if constexpr (IsMap<V>::value) {
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (auto& [key, item] : value) {
                    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
                    entry["key"] = Value(key);
                    entry["value"] = Value(item);
                    list.push_back(std::move(entry));
                }
                return list;
            } else if constexpr (IsRecord<JsonOutput, V>) {
                nlohmann::ordered_json object = nlohmann::ordered_json::object();
                JsonOutput nested(object);
                SerializeClass(nested, value);
                return object;
            } else {
                static_assert(sizeof(V) == 0, "no JSON form for this field type");
            }
        }

        nlohmann::ordered_json& m_Object;
    };

    // Reads the fields of a serialize list from one JSON object by name. A missing field, a value of
    // another shape and an integer its field cannot hold all fail the record, naming the field.
    class JsonInput {
    public:
        using is_loading = std::true_type;
        using is_saving = std::false_type;

        JsonInput(const nlohmann::json& object, std::string path) : m_Object(object), m_Path(std::move(path)) {}

        template <class... Fields>
        void operator()(Fields&&... fields)
        {
            (Field(fields), ...);
        }

    private:
        template <class T>
        void Field(cereal::NameValuePair<T>& field)
        {
            const std::string path = m_Path.empty() ? std::string(field.name) : m_Path + "." + field.name;
            const auto it = m_Object.find(field.name);
            if (it == m_Object.end())
                Fail(path, "missing");
            Read(*it, field.value, path);
        }

        template <class T>
        static void Read(const nlohmann::json& j, T& value, const std::string& path)
        {
            if constexpr (std::is_same_v<T, bool>) {
                if (!j.is_boolean())
                    Fail(path, "expected true or false, got " + Shape(j));
                value = j.get<bool>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!j.is_string())
                    Fail(path, "expected a text, got " + Shape(j));
                value = j.get_ref<const std::string&>();
            } else if constexpr (std::is_enum_v<T>) {
                std::underlying_type_t<T> number{};
                Read(j, number, path);
                value = static_cast<T>(number); // whether it names a value is the record owner's check
            } else if constexpr (std::is_integral_v<T>) {
                bool fits = false;
                if (j.is_number_unsigned())
                    fits = std::in_range<T>(j.get<std::uint64_t>());
                else if (j.is_number_integer())
                    fits = std::in_range<T>(j.get<std::int64_t>());
                if (!fits)
                    Fail(path, "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to "
                                   + std::to_string(std::numeric_limits<T>::max()) + ", got " + Shape(j));
                value = j.is_number_unsigned() ? static_cast<T>(j.get<std::uint64_t>()) : static_cast<T>(j.get<std::int64_t>());
            } else if constexpr (IsVector<T>::value) {
                if (!j.is_array())
                    Fail(path, "expected a list, got " + Shape(j));
                T list;
                list.reserve(j.size());
                for (std::size_t i = 0; i < j.size(); ++i) {
                    typename T::value_type item{};
                    Read(j[i], item, path + "[" + std::to_string(i) + "]");
                    list.push_back(std::move(item));
                }
                value = std::move(list);
            } else if constexpr (IsMap<T>::value) {
                if (!j.is_array())
                    Fail(path, "expected a list of {\"key\", \"value\"} entries, got " + Shape(j));
                T map;
                for (std::size_t i = 0; i < j.size(); ++i) {
                    const std::string at = path + "[" + std::to_string(i) + "]";
                    const nlohmann::json& entry = j[i];
                    if (!entry.is_object() || !entry.contains("key") || !entry.contains("value"))
                        Fail(at, "expected an object with \"key\" and \"value\", got " + Shape(entry));
                    typename T::key_type key{};
                    typename T::mapped_type item{};
                    Read(entry["key"], key, at + ".key");
                    Read(entry["value"], item, at + ".value");
                    map.emplace(std::move(key), std::move(item)); // a repeated key keeps its first value, as before
                }
                value = std::move(map);
            } else if constexpr (IsRecord<JsonInput, T>) {
                if (!j.is_object())
                    Fail(path, "expected an object, got " + Shape(j));
                JsonInput nested(j, path);
                SerializeClass(nested, value);
            } else {
                static_assert(sizeof(T) == 0, "no JSON form for this field type");
            }
        }

        const nlohmann::json& m_Object;
        std::string m_Path;
    };

    [[noreturn]] static void Fail(const std::string& path, const std::string& what);
    static std::string Shape(const nlohmann::json& j);
    static std::string DumpJson(const nlohmann::ordered_json& object);
    static bool ParseJson(std::string_view payload, nlohmann::json& object, std::string& error);
};

} // namespace engine
