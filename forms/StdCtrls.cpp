#include "StdCtrls.h"

#include "Application.h"

void TButton::Click() {
    TApplication::Current().HandleEvent([this] {
        if (OnClick) OnClick(this);
    });
}

TBitmap* TPicture::Bitmap() {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}
