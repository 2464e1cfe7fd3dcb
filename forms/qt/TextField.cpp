// TEdit as a QLineEdit, or with MultiLine a QPlainTextEdit. A bad value is marked by a red frame,
// and its reason becomes the field's accessible description, which screen readers read with the
// field.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// A one-line field whose text runs past its end says so there while it is not being typed in: an
// ellipsis over its last characters, so that a number cut off does not pass for a whole one. With
// the focus the text scrolls, as in any field; leaving it shows the text from its start again.
class TLineField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Not for a menu or another window for a moment: the place typed at stays.
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
            event->reason() == Qt::MouseFocusReason)
            setCursorPosition(0);
    }
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (hasFocus()) return;
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        // Qt's own margin each side of the text.
        const int room = inside.width() - 4;
        if (fontMetrics().horizontalAdvance(text()) <= room) return;
        const QString more = QStringLiteral("\u2026");
        const int width = fontMetrics().horizontalAdvance(more) + 4;
        const QRect mark(inside.right() - width + 1, inside.top(), width, inside.height());
        QPainter painter(this);
        painter.fillRect(mark, palette().color(QPalette::Base));
        painter.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::PlaceholderText));
        painter.drawText(mark, Qt::AlignCenter, more);
    }
};

// Set while the program itself changes a text area's text, whose textChanged is not the user's.
bool syncing = false;

void MarkProblem(TEdit& edit, QWidget& field, const char* type) {
    const QString problem = QString::fromStdString(edit.Problem());
    if (field.accessibleDescription() == problem) return;
    field.setAccessibleDescription(problem);
    field.setStyleSheet(problem.isEmpty()
                            ? QString()
                            : QString::fromLatin1(type) + QStringLiteral(" { border: 2px solid "
                                                                         "#c00000; }"));
    QAccessibleEvent event(&field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// Qt draws a read-only field as an editable one: it gets the window's background instead, as on
// the other platforms, so that it does not invite typing.
void LookReadOnly(QWidget& field, bool readOnly) {
    const QPalette standard = QApplication::palette(&field);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, standard.color(readOnly ? QPalette::Window : QPalette::Base));
    if (palette != field.palette()) field.setPalette(palette);
}

} // namespace

QWidget* BuildTextField(TEdit& edit, QWidget* parent) {
    if (edit.MultiLine) {
        auto* area = new QPlainTextEdit(parent);
        // Tab moves on, as in every other field; Enter starts a new line.
        area->setTabChangesFocus(true);
        QObject::connect(area, &QPlainTextEdit::textChanged, [&edit, area] {
            if (!syncing) edit.UserEdited(area->toPlainText().toStdString());
        });
        return area;
    }
    auto* line = new TLineField(parent);
    // textEdited, not textChanged: only typing, pasting and cutting are the user's.
    QObject::connect(line, &QLineEdit::textEdited,
                     [&edit](const QString& text) { edit.UserEdited(text.toStdString()); });
    return line;
}

void SyncTextField(TEdit& edit, QWidget& widget) {
    const QString text = QString::fromStdString(edit.Text());
    if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
        if (area->toPlainText() != text) {
            syncing = true;
            area->setPlainText(text);
            syncing = false;
        }
        area->setReadOnly(edit.ReadOnly());
        LookReadOnly(*area, edit.ReadOnly());
        MarkProblem(edit, *area, "QPlainTextEdit");
        return;
    }
    auto& line = static_cast<QLineEdit&>(widget);
    if (line.text() != text) {
        line.setText(text);
        line.setCursorPosition(0);
    }
    line.setReadOnly(edit.ReadOnly());
    LookReadOnly(line, edit.ReadOnly());
    MarkProblem(edit, line, "QLineEdit");
}
