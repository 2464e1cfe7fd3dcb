#pragma once
// The standard controls the program's forms are made of.
#include "Bitmap.h"
#include "Canvas.h"
#include "Controls.h"

#include <functional>
#include <memory>
#include <string>

struct TControlFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels
    enum class TCharset { Default, Symbol, EastEurope } Charset = TCharset::Default;
};

class TButton : public TControl {
public:
    using TControl::TControl;
    TNotifyEvent OnClick;
    int TabOrder = 0;
    // Presses the button: OnClick runs under the application's exception guard.
    void Click();
};

class TStaticText : public TControl {
public:
    using TControl::TControl;
    TControlFont Font;
    int TabOrder = 0;
};

class TPanel : public TControl {
public:
    using TControl::TControl;
};

class TPicture {
public:
    // Made on first access.
    TBitmap* Bitmap();

private:
    std::unique_ptr<TBitmap> bitmap_;
};

class TImage : public TControl {
public:
    using TControl::TControl;
    bool AutoSize = false;
    TPicture* const Picture = &picture_;
    TCanvas* Canvas() { return picture_.Bitmap()->Canvas(); }
    // The picture in words, for screen readers; asked again after every event.
    std::function<std::string()> Describe;

private:
    TPicture picture_;
};
