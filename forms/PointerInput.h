#pragma once
// The pointer on a picture: its buttons, the keys held with it, and the cursor it shows. Positions
// are picture pixels, whatever the display's scale.
#include <functional>
#include <string>

class TObject;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held, as a set of bits.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssTouch = 1u << 6; // a finger, not a mouse
constexpr TShiftState ssPen = 1u << 7;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// WheelDelta: 120 a notch, positive when the wheel turns away from the user (zoom in).
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, int X, int Y)>;
// A key pressed on the picture, named as shortcuts are ("Tab", "Shift+Tab", "Left", "Esc");
// true when the handler took it.
using TKeyNameEvent = std::function<bool(TObject* Sender, const std::string& Key)>;

enum class TCursor { crDefault, crHandPoint, crDrag };
