#pragma once
#include "graphics/NearestScale.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class TImage;

// Shows a TImage's bitmap: straight from its memory at a device-pixel ratio of 1, and otherwise
// scaled by nearest neighbour to fill its whole device area (k x k blocks at a whole ratio k),
// never smoothed. While the image is full screen, a second one shows it over the whole screen.
class TPictureWidget : public QWidget {
public:
    // fullScreen: the top-level view over the whole screen, the picture as large as it fits.
    TPictureWidget(TImage& image, QWidget* parent, bool fullScreen = false);
    ~TPictureWidget() override;
    // Tells screen readers what the picture now shows.
    void UpdateDescription();
    // The cursor and the note over the picture, as the model has them.
    void SyncPointer();
    // The full-screen view shown or hidden, as the model has it (FullScreen.cpp).
    void SyncFullScreen();
    // Drawn again, and its full-screen view too.
    void Repaint();

protected:
    void paintEvent(QPaintEvent*) override;
    // The pointer and the keys, handed to the model (PicturePointer.cpp).
    bool event(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // The full-screen view's own menu and close (FullScreen.cpp).
    void contextMenuEvent(QContextMenuEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    // Where the picture lies, in device pixels: the whole widget, or on the full screen as
    // large as it fits.
    TScreenPlace Place() const;
    // The picture pixel under a point of the widget.
    QPoint PictureAt(QPointF logical) const;
    // A key on the full-screen view; true when the model took it.
    bool FullScreenKey(const QKeyEvent& event);

    TImage& image_;
    const bool fullScreen_;
    TPictureWidget* view_ = nullptr; // the full-screen view, made on first use
    QLabel* note_ = nullptr;         // made on first use
    QImage scaled_;                  // the last scaled picture's memory, reused
    bool painted_ = false;
};
