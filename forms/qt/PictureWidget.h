#pragma once
#include <QWidget>

class TImage;

// Shows a TImage's bitmap straight from its memory, one bitmap pixel to k x k device pixels
// with k the whole part of the screen's scale: never smoothed.
class TPictureWidget : public QWidget {
public:
    TPictureWidget(TImage& image, QWidget* parent);
    // Tells screen readers what the picture now shows.
    void UpdateDescription();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TImage& image_;
};
