#pragma once

// The numbers of these enumerations are kept in saved bindings and their names are shown in prompts:
// add new ones at the end only.

// clang-format off
enum class Key {
    None,
    Space, Enter, Escape, Tab, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, CapsLock,
    Insert, Delete, Home, End, PageUp, PageDown,
    Backquote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, FullStop, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    NumEnter, NumPlus, NumMinus, NumTimes, NumDivide, NumPoint,
};

enum class MouseButton { None, Left, Right, Middle };

/// The face buttons are named by their place, whatever is printed on them.
enum class GamepadButton {
    North, South, East, West,
    Start, Select,
    LeftShoulder, RightShoulder,
    LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,
    None,
};
// clang-format on

enum class Stick { Left, Right };

/// What the arrow keys and the left stick say together. Right and up are positive.
enum class RawAxis { Horizontal, Vertical };
