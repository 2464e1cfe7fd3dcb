#pragma once
#include <QImage>
#include <QWidget>

class TImage;

// Shows a TImage's bitmap: straight from its memory at a device-pixel ratio of 1, and otherwise
// scaled by nearest neighbour to fill its whole device area (k x k blocks at a whole ratio k),
// never smoothed.
class TPictureWidget : public QWidget {
public:
    TPictureWidget(TImage& image, QWidget* parent);
    // Tells screen readers what the picture now shows.
    void UpdateDescription();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TImage& image_;
    QImage scaled_; // the last scaled picture's memory, reused
    bool painted_ = false;
};
