#pragma once
// A cereal input archive over a byte buffer that refuses, before anything is allocated, a size that the
// remaining bytes cannot hold: a damaged or hostile length inside a record can then at most cost as many
// elements as the record has bytes. Bools must be 0 or 1. Reads what cereal::BinaryOutputArchive writes.
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include <cereal/archives/binary.hpp>
#include <cereal/cereal.hpp>

namespace engine {

static_assert(std::endian::native == std::endian::little, "binary records are stored little-endian");

class CappedBinaryInputArchive : public cereal::InputArchive<CappedBinaryInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit CappedBinaryInputArchive(std::string_view data)
        : cereal::InputArchive<CappedBinaryInputArchive, cereal::AllowEmptyClassElision>(this), m_Data(data)
    {
    }

    void loadBinary(void* const out, std::size_t size)
    {
        if (size > Remaining())
            throw cereal::Exception("the record ends early: " + std::to_string(size) + " bytes wanted at offset " + std::to_string(m_Position)
                                    + ", " + std::to_string(Remaining()) + " left");
        if (size > 0)
            std::memcpy(out, m_Data.data() + m_Position, size);
        m_Position += size;
    }

    std::size_t Remaining() const { return m_Data.size() - m_Position; }

private:
    std::string_view m_Data;
    std::size_t m_Position = 0;
};

} // namespace engine

namespace cereal {

// Records are written with the plain binary archive; cereal pairs archives to find minimal serializers.
namespace traits::detail {
template <>
struct get_output_from_input<engine::CappedBinaryInputArchive> {
    using type = BinaryOutputArchive;
};
} // namespace traits::detail

template <class T>
inline std::enable_if_t<std::is_arithmetic_v<T>> CEREAL_LOAD_FUNCTION_NAME(engine::CappedBinaryInputArchive& ar, T& t)
{
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char byte = 0;
        ar.loadBinary(&byte, 1);
        if (byte > 1)
            throw Exception("a flag holds " + std::to_string(byte) + ", not 0 or 1");
        t = byte != 0;
    } else {
        ar.loadBinary(std::addressof(t), sizeof(t));
    }
}

template <class T>
inline void CEREAL_SERIALIZE_FUNCTION_NAME(engine::CappedBinaryInputArchive& ar, NameValuePair<T>& t)
{
    ar(t.value);
}

template <class T>
inline void CEREAL_LOAD_FUNCTION_NAME(engine::CappedBinaryInputArchive& ar, SizeTag<T>& t)
{
    ar(t.size);
    // Every element of a list, text or map takes at least one byte of the record.
    if (static_cast<unsigned long long>(t.size) > ar.Remaining())
        throw Exception("a size of " + std::to_string(t.size) + " is more than the " + std::to_string(ar.Remaining()) + " bytes left");
}

template <class T>
inline void CEREAL_LOAD_FUNCTION_NAME(engine::CappedBinaryInputArchive& ar, BinaryData<T>& bd)
{
    ar.loadBinary(bd.data, static_cast<std::size_t>(bd.size));
}

} // namespace cereal
