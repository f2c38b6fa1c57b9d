// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace planibus::window {

namespace {

QLabel* textLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

constexpr Qt::WindowFlags boxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

MessageBox::MessageBox(const QString& text, const QString& title, const QMargins& frameEstimate)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, nullptr, boxFlags),
      frameEstimate_(frameEstimate) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    QAbstractButton* ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon()); // some styles decorate standard buttons
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setAccessibleName(text);
}

int MessageBox::wrapWidth() const {
    return screen()->geometry().width() / 2;
}

void MessageBox::showEvent(QShowEvent* event) {
    // QMessageBox wraps at its own limit (500 pixels at most); a minimum width
    // for the text, up to half the screen, makes it wrap there instead.
    if (QLabel* label = textLabel(*this)) {
        const QMargins margins = label->contentsMargins();
        const int oneLine = QFontMetrics(label->font()).horizontalAdvance(text()) + margins.left() +
                            margins.right() + std::max(0, label->indent()) + 1;
        label->setMinimumWidth(std::min(oneLine, wrapWidth()));
    }
    QMessageBox::showEvent(event); // takes its fixed size from the text
    centreOnScreen();
}

bool MessageBox::event(QEvent* event) {
    // Some desktops place a new box themselves; once it is up and framed, it
    // is put back in the middle.
    if (event->type() == QEvent::WindowActivate && placedByDesktop_) {
        placedByDesktop_ = false;
        centreOnScreen();
    }
    return QMessageBox::event(event);
}

void MessageBox::centreOnScreen() {
    const QMargins frame = windowHandle() && !windowHandle()->frameMargins().isNull()
                               ? windowHandle()->frameMargins()
                               : frameEstimate_;
    QRect framed(QPoint(), size().grownBy(frame));
    framed.moveCenter(screen()->geometry().center());
    move(framed.topLeft()); // a window's position is its frame's
}

void showMessage(const QString& text, const QString& title, const QMargins& frameEstimate) {
    MessageBox box(text, title, frameEstimate);
    box.exec();
}

} // namespace planibus::window
