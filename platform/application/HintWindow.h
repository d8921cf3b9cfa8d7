#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The tip: a small frameless window above all others that takes no input, its text on the tip
// colour inside a raised edge one pixel wide, sized to the text plus a narrow margin. Its window
// title is its text, so that the tip can be told apart from outside.
class HintWindow : public QWidget {
public:
    HintWindow();

    void SetText(const QString& text);
    QString Text() const { return text_; }
    void SetColour(const QColor& background);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor background_;
};
