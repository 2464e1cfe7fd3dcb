#pragma once
#include <QWidget>

class TForm;

// The top-level window of a form: its close box asks the form, which decides.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form);
    TForm& Form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& form_;
};
