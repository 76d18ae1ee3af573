/*
 * Defines the key and mouse button enums and, for each, a table of names tied to it by position.
 * InputExtensions::GetKeys searches a table for a name and casts the index found to the enum, so
 * both orders must stay equal.
 */
#pragma once
// Keys and mouse buttons by the names prompts and tip tables use ("Space", "Digit1", "LeftShift"; "Left").
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

// Values run from 0 without gaps; a key added in the middle needs its name at the same place in
// the table. Digit0 follows Digit9, so Digit1 minus one is Z.
enum class Key {
    None, Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
    Minus, Equals, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, Escape, LeftArrow, RightArrow, UpArrow, DownArrow,
    Backspace, Delete, Home, End, PageUp, PageDown, Insert,
};

enum class MouseButton { Left, Right, Middle, Forward, Back };

} // namespace durnhold

namespace engine::assets {
template <>
struct EnumNames<durnhold::Key> {
    // Indices run from None at 0 to Insert at 68. With too few names the array still compiles and
    // ends in empty ones.
    static constexpr std::array<std::string_view, 69> Names{
        "None", "Space", "Enter", "Tab", "Backquote", "Quote", "Semicolon", "Comma", "Period", "Slash", "Backslash",
        "LeftBracket", "RightBracket", "Minus", "Equals", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
        "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Digit1", "Digit2", "Digit3", "Digit4",
        "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0", "LeftShift", "RightShift", "LeftAlt", "RightAlt",
        "LeftCtrl", "RightCtrl", "Escape", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Backspace", "Delete",
        "Home", "End", "PageUp", "PageDown", "Insert"};
};
template <>
struct EnumNames<durnhold::MouseButton> {
    // KeyName strips "Button", hence the bare names: "<Mouse>/rightButton" becomes "Right", index
    // 1.
    static constexpr std::array<std::string_view, 5> Names{"Left", "Right", "Middle", "Forward", "Back"};
};
} // namespace engine::assets
