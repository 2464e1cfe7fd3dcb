#pragma once
#include <QImage>
#include <QWidget>

class QLabel;
class TImage;

// Shows a TImage's bitmap: straight from its memory at a device-pixel ratio of 1, and otherwise
// scaled by nearest neighbour to fill its whole device area (k x k blocks at a whole ratio k),
// never smoothed.
class TPictureWidget : public QWidget {
public:
    TPictureWidget(TImage& image, QWidget* parent);
    // Tells screen readers what the picture now shows.
    void UpdateDescription();
    // The cursor and the note over the picture, as the model has them.
    void SyncPointer();

protected:
    void paintEvent(QPaintEvent*) override;
    // The pointer and the keys, handed to the model (PicturePointer.cpp).
    bool event(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    TImage& image_;
    QLabel* note_ = nullptr; // made on first use
    QImage scaled_;          // the last scaled picture's memory, reused
    bool painted_ = false;
};
