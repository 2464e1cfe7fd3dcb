#pragma once
#include <QWidget>

class TForm;

// The top-level window of a form: its close box asks the form, which decides; it opens the form's
// context menu and answers the form's shortcuts.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form);
    TForm& Form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TForm& form_;
    bool painted_ = false;
};
