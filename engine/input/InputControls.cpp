/*
 * Holds the name tables of the input controls and translates between names and numbers in both
 * directions. A control number has meaning only together with its layout. For the mouse, gamepad
 * and touchscreen it is the row in that layout's table; for the keyboard it is an SDL scancode
 * below KeyCount, and from KeyCount on a row of the synthetic keys. Lookups by name ignore case
 * and give nullopt on a miss, while lookups by number fall back to an empty name or to Button.
 */
#include "engine/input/InputControls.h"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>
#include <cctype>

namespace engine::input {
namespace {

// Pairs a key's name in control paths with its scancode. Scancodes stand for the physical place of
// a key, so "w" is the key at the W position of a US keyboard whatever letter the user's layout
// puts there.
struct KeyName {
    std::string_view name;
    SDL_Scancode scancode;
};

// Searched from the top in both directions, so row order carries no meaning here, unlike in the
// tables below. A scancode without a row cannot be named in a path.
constexpr KeyName KeyNames[] = {
    {"a", SDL_SCANCODE_A}, {"b", SDL_SCANCODE_B}, {"c", SDL_SCANCODE_C}, {"d", SDL_SCANCODE_D}, {"e", SDL_SCANCODE_E},
    {"f", SDL_SCANCODE_F}, {"g", SDL_SCANCODE_G}, {"h", SDL_SCANCODE_H}, {"i", SDL_SCANCODE_I}, {"j", SDL_SCANCODE_J},
    {"k", SDL_SCANCODE_K}, {"l", SDL_SCANCODE_L}, {"m", SDL_SCANCODE_M}, {"n", SDL_SCANCODE_N}, {"o", SDL_SCANCODE_O},
    {"p", SDL_SCANCODE_P}, {"q", SDL_SCANCODE_Q}, {"r", SDL_SCANCODE_R}, {"s", SDL_SCANCODE_S}, {"t", SDL_SCANCODE_T},
    {"u", SDL_SCANCODE_U}, {"v", SDL_SCANCODE_V}, {"w", SDL_SCANCODE_W}, {"x", SDL_SCANCODE_X}, {"y", SDL_SCANCODE_Y},
    {"z", SDL_SCANCODE_Z},
    {"1", SDL_SCANCODE_1}, {"2", SDL_SCANCODE_2}, {"3", SDL_SCANCODE_3}, {"4", SDL_SCANCODE_4}, {"5", SDL_SCANCODE_5},
    {"6", SDL_SCANCODE_6}, {"7", SDL_SCANCODE_7}, {"8", SDL_SCANCODE_8}, {"9", SDL_SCANCODE_9}, {"0", SDL_SCANCODE_0},
    {"enter", SDL_SCANCODE_RETURN}, {"escape", SDL_SCANCODE_ESCAPE}, {"backspace", SDL_SCANCODE_BACKSPACE},
    {"tab", SDL_SCANCODE_TAB}, {"space", SDL_SCANCODE_SPACE}, {"minus", SDL_SCANCODE_MINUS}, {"equals", SDL_SCANCODE_EQUALS},
    {"leftBracket", SDL_SCANCODE_LEFTBRACKET}, {"rightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {"backslash", SDL_SCANCODE_BACKSLASH}, {"semicolon", SDL_SCANCODE_SEMICOLON}, {"quote", SDL_SCANCODE_APOSTROPHE},
    {"backquote", SDL_SCANCODE_GRAVE}, {"comma", SDL_SCANCODE_COMMA}, {"period", SDL_SCANCODE_PERIOD},
    {"slash", SDL_SCANCODE_SLASH}, {"capsLock", SDL_SCANCODE_CAPSLOCK},
    {"f1", SDL_SCANCODE_F1}, {"f2", SDL_SCANCODE_F2}, {"f3", SDL_SCANCODE_F3}, {"f4", SDL_SCANCODE_F4},
    {"f5", SDL_SCANCODE_F5}, {"f6", SDL_SCANCODE_F6}, {"f7", SDL_SCANCODE_F7}, {"f8", SDL_SCANCODE_F8},
    {"f9", SDL_SCANCODE_F9}, {"f10", SDL_SCANCODE_F10}, {"f11", SDL_SCANCODE_F11}, {"f12", SDL_SCANCODE_F12},
    {"printScreen", SDL_SCANCODE_PRINTSCREEN}, {"scrollLock", SDL_SCANCODE_SCROLLLOCK}, {"pause", SDL_SCANCODE_PAUSE},
    {"insert", SDL_SCANCODE_INSERT}, {"home", SDL_SCANCODE_HOME}, {"pageUp", SDL_SCANCODE_PAGEUP},
    {"delete", SDL_SCANCODE_DELETE}, {"end", SDL_SCANCODE_END}, {"pageDown", SDL_SCANCODE_PAGEDOWN},
    {"rightArrow", SDL_SCANCODE_RIGHT}, {"leftArrow", SDL_SCANCODE_LEFT}, {"downArrow", SDL_SCANCODE_DOWN},
    {"upArrow", SDL_SCANCODE_UP}, {"numLock", SDL_SCANCODE_NUMLOCKCLEAR},
    {"numpadDivide", SDL_SCANCODE_KP_DIVIDE}, {"numpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
    {"numpadMinus", SDL_SCANCODE_KP_MINUS}, {"numpadPlus", SDL_SCANCODE_KP_PLUS}, {"numpadEnter", SDL_SCANCODE_KP_ENTER},
    {"numpad1", SDL_SCANCODE_KP_1}, {"numpad2", SDL_SCANCODE_KP_2}, {"numpad3", SDL_SCANCODE_KP_3},
    {"numpad4", SDL_SCANCODE_KP_4}, {"numpad5", SDL_SCANCODE_KP_5}, {"numpad6", SDL_SCANCODE_KP_6},
    {"numpad7", SDL_SCANCODE_KP_7}, {"numpad8", SDL_SCANCODE_KP_8}, {"numpad9", SDL_SCANCODE_KP_9},
    {"numpad0", SDL_SCANCODE_KP_0}, {"numpadPeriod", SDL_SCANCODE_KP_PERIOD}, {"contextMenu", SDL_SCANCODE_APPLICATION},
    {"leftCtrl", SDL_SCANCODE_LCTRL}, {"leftShift", SDL_SCANCODE_LSHIFT}, {"leftAlt", SDL_SCANCODE_LALT},
    {"leftMeta", SDL_SCANCODE_LGUI}, {"rightCtrl", SDL_SCANCODE_RCTRL}, {"rightShift", SDL_SCANCODE_RSHIFT},
    {"rightAlt", SDL_SCANCODE_RALT}, {"rightMeta", SDL_SCANCODE_RGUI},
};

// One row of an indexed table: the name used in paths, the text shown to the player and the kind
// of value the control gives.
struct ControlInfo {
    std::string_view name;
    std::string_view displayName;
    ControlKind kind;
};

// Keyboard controls that are no single scancode. They are numbered from KeyCount on, so "shift" is
// KeyCount + 1, and the table needs a row for each number from there up to Count.
constexpr ControlInfo KeyboardSynthetic[] = {
    {"anyKey", "Any Key", ControlKind::Button},
    {"shift", "Shift", ControlKind::Button},
    {"ctrl", "Ctrl", ControlKind::Button},
    {"alt", "Alt", ControlKind::Button},
};

// The row index is the control number: "position" is 0 and "leftButton" is 1. Moving a row changes
// what its number means, so the order has to agree with the MouseControl constants.
constexpr ControlInfo MouseControls[] = {
    {"position", "Position", ControlKind::Vector2},
    {"leftButton", "Left Button", ControlKind::Button},
    {"rightButton", "Right Button", ControlKind::Button},
    {"middleButton", "Middle Button", ControlKind::Button},
    {"forwardButton", "Forward", ControlKind::Button},
    {"backButton", "Back", ControlKind::Button},
    {"press", "Press", ControlKind::Button},
};
// Checks the number of rows only; two swapped rows would still compile.
static_assert(std::size(MouseControls) == MouseControl::Count);

// Indexed like the mouse table, so "dpad/up" is 10 and "leftStick" is 16. The slash is just part
// of the name: a stick or pad as a whole and each of its directions are separate controls with
// their own rows.
constexpr ControlInfo GamepadControls[] = {
    {"buttonSouth", "Button South", ControlKind::Button},
    {"buttonEast", "Button East", ControlKind::Button},
    {"buttonWest", "Button West", ControlKind::Button},
    {"buttonNorth", "Button North", ControlKind::Button},
    {"leftShoulder", "Left Shoulder", ControlKind::Button},
    {"rightShoulder", "Right Shoulder", ControlKind::Button},
    {"start", "Start", ControlKind::Button},
    {"select", "Select", ControlKind::Button},
    {"leftStickPress", "Left Stick Press", ControlKind::Button},
    {"rightStickPress", "Right Stick Press", ControlKind::Button},
    {"dpad/up", "D-Pad Up", ControlKind::Button},
    {"dpad/down", "D-Pad Down", ControlKind::Button},
    {"dpad/left", "D-Pad Left", ControlKind::Button},
    {"dpad/right", "D-Pad Right", ControlKind::Button},
    {"leftTrigger", "Left Trigger", ControlKind::Button},
    {"rightTrigger", "Right Trigger", ControlKind::Button},
    {"leftStick", "Left Stick", ControlKind::Vector2},
    {"rightStick", "Right Stick", ControlKind::Vector2},
    {"dpad", "D-Pad", ControlKind::Vector2},
    {"leftStick/up", "Left Stick Up", ControlKind::Button},
    {"leftStick/down", "Left Stick Down", ControlKind::Button},
    {"leftStick/left", "Left Stick Left", ControlKind::Button},
    {"leftStick/right", "Left Stick Right", ControlKind::Button},
    {"leftStick/x", "Left Stick X", ControlKind::Axis},
    {"leftStick/y", "Left Stick Y", ControlKind::Axis},
    {"rightStick/up", "Right Stick Up", ControlKind::Button},
    {"rightStick/down", "Right Stick Down", ControlKind::Button},
    {"rightStick/left", "Right Stick Left", ControlKind::Button},
    {"rightStick/right", "Right Stick Right", ControlKind::Button},
    {"rightStick/x", "Right Stick X", ControlKind::Axis},
    {"rightStick/y", "Right Stick Y", ControlKind::Axis},
};
// A new gamepad constant needs its row at the same position, or the build stops here.
static_assert(std::size(GamepadControls) == GamepadControl::Count);

// Shares names with the mouse but not numbers: "press" is 1 here and 6 there.
constexpr ControlInfo TouchscreenControls[] = {
    {"position", "Position", ControlKind::Vector2},
    {"press", "Press", ControlKind::Button},
};
static_assert(std::size(TouchscreenControls) == TouchscreenControl::Count);

// In the order of DeviceLayout, because LayoutName and FindLayout cast between the index and the
// enum value.
constexpr std::string_view LayoutNames[] = {"Keyboard", "Mouse", "Gamepad", "Touchscreen"};
static_assert(std::size(LayoutNames) == static_cast<size_t>(DeviceLayout::Count));

// The named table of a layout other than the keyboard's scancodes.
const ControlInfo* Table(DeviceLayout layout, std::uint16_t control)
{
    // Every layout has its own case and there is no default, so a compiler that warns about
    // unhandled enum values can point here when a layout is added.
    switch (layout) {
    case DeviceLayout::Keyboard:
        // A plain scancode gives null, since keys have no ControlInfo row; callers deal with them
        // first or skip the null.
        if (control >= KeyboardControl::KeyCount && control < KeyboardControl::Count)
            return &KeyboardSynthetic[control - KeyboardControl::KeyCount];
        return nullptr;
    case DeviceLayout::Mouse:
        return control < MouseControl::Count ? &MouseControls[control] : nullptr;
    case DeviceLayout::Gamepad:
        return control < GamepadControl::Count ? &GamepadControls[control] : nullptr;
    case DeviceLayout::Touchscreen:
        return control < TouchscreenControl::Count ? &TouchscreenControls[control] : nullptr;
    case DeviceLayout::Count:
        break;
    }
    return nullptr;
}

} // namespace

// Compares byte by byte, which suits the plain ASCII names in the tables. Differing lengths fail
// at once, so "dpad" never matches "dpad/up".
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts to unsigned char are needed because tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* LayoutName(DeviceLayout layout)
{
    const auto i = static_cast<size_t>(layout);
    // data() can serve as a C string only because the views cover whole string literals, which end
    // in a null character. An entry cut from a longer text would break this.
    return i < std::size(LayoutNames) ? LayoutNames[i].data() : "";
}

// The inverse of LayoutName. An empty name matches nothing, as no layout name is empty.
std::optional<DeviceLayout> FindLayout(std::string_view name)
{
    for (size_t i = 0; i < std::size(LayoutNames); ++i)
        if (EqualsNoCase(LayoutNames[i], name))
            return static_cast<DeviceLayout>(i);
    return std::nullopt;
}

// One past the highest control number of the layout. For the keyboard this covers both the
// scancodes and the synthetic keys.
std::uint16_t ControlCount(DeviceLayout layout)
{
    switch (layout) {
    case DeviceLayout::Keyboard: return KeyboardControl::Count;
    case DeviceLayout::Mouse: return MouseControl::Count;
    case DeviceLayout::Gamepad: return GamepadControl::Count;
    case DeviceLayout::Touchscreen: return TouchscreenControl::Count;
    case DeviceLayout::Count: break;
    }
    return 0;
}

// The name as written in paths, without the layout. It is empty for a number outside the layout
// and for a scancode that KeyNames does not list, such as F13.
std::string_view ControlName(DeviceLayout layout, std::uint16_t control)
{
    if (layout == DeviceLayout::Keyboard && control < KeyboardControl::KeyCount) {
        for (const KeyName& k : KeyNames)
            if (k.scancode == control)
                return k.name;
        return {};
    }
    const ControlInfo* info = Table(layout, control);
    return info ? info->name : std::string_view{};
}

// Key names come from SDL and can differ from the path name: the key "enter" is shown as "Return".
// The other controls use the text in their table row.
std::string_view ControlDisplayName(DeviceLayout layout, std::uint16_t control)
{
    if (layout == DeviceLayout::Keyboard && control < KeyboardControl::KeyCount)
        return SDL_GetScancodeName(static_cast<SDL_Scancode>(control)); // a static table; SDL need not be started
    const ControlInfo* info = Table(layout, control);
    return info ? info->displayName : std::string_view{};
}

// All scancodes are buttons and need no table. A number outside the layout also gives Button, so
// the result does not prove that the control exists.
ControlKind KindOf(DeviceLayout layout, std::uint16_t control)
{
    if (layout == DeviceLayout::Keyboard && control < KeyboardControl::KeyCount)
        return ControlKind::Button;
    const ControlInfo* info = Table(layout, control);
    return info ? info->kind : ControlKind::Button;
}

// The inverse of ControlName. The whole name has to match, apart from case.
std::optional<std::uint16_t> FindControl(DeviceLayout layout, std::string_view name)
{
    if (layout == DeviceLayout::Keyboard)
        for (const KeyName& k : KeyNames)
            if (EqualsNoCase(k.name, name))
                return static_cast<std::uint16_t>(k.scancode);
    // The real keys were searched above, so for the keyboard the loop starts at the synthetic
    // ones. "shift" matches no key name, only "leftShift" and "rightShift" being there, and is
    // found here as KeyCount + 1.
    const std::uint16_t first = layout == DeviceLayout::Keyboard ? KeyboardControl::KeyCount : 0;
    for (std::uint16_t c = first; c < ControlCount(layout); ++c)
        if (const ControlInfo* info = Table(layout, c); info && EqualsNoCase(info->name, name))
            return c;
    return std::nullopt;
}

} // namespace engine::input
