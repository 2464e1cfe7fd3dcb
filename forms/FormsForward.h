#pragma once
// The forms model's classes by name only, for the backends' headers that pass them around.
class TControl;
class TForm;
class TButton;
class TEdit;
class TLabel;
class TComboBox;
class TCheckBox;
class TTrackBar;
class TStaticText;
class TImage;
class TPopupMenu;
class TBitmap;
class TTimer;
struct TControlFont;
