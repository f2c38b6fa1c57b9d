// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace planibus::window {

// While it lives, a tap leaves no control hovered. Qt turns a tap into a
// press and a release of the mouse at the finger, and no pointer ever leaves
// that spot: the tapped button kept its hover look after the finger lifted.
// Once the release of a tap has been handled, its window is told the pointer
// left it; the next move of a real mouse there enters it again first.
class TapsLeave final : public QObject {
public:
    TapsLeave();
    ~TapsLeave() override;
    TapsLeave(const TapsLeave&) = delete;
    TapsLeave& operator=(const TapsLeave&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leaveAfterTap(QWindow& window);
    QPointer<QWindow> left_; // the window a tap left, until a mouse enters it
};

} // namespace planibus::window
