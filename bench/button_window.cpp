// Baseline for clicks: a maximised window with a plain button that updates a
// label, and a plain button that opens a message box.
//   bench_button_window [clicks]
#include "click_steps.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = planibus::bench::repetitions(argc, argv, 10);
    QWidget window;
    window.setWindowTitle(QStringLiteral("button"));
    auto* count = new QLabel(QStringLiteral("0"), &window);
    auto* toLabel = new QPushButton(QStringLiteral("Plus un"), &window);
    auto* toBox = new QPushButton(QStringLiteral("Message"), &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(count), static_cast<QWidget*>(toLabel),
                       static_cast<QWidget*>(toBox)})
        layout->addWidget(w, 0, Qt::AlignLeft);
    layout->addStretch();
    int clicked = 0;
    QObject::connect(toLabel, &QPushButton::clicked,
                     [&] { count->setText(QString::number(++clicked)); });
    QObject::connect(toBox, &QPushButton::clicked, [&] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("button"),
                        QStringLiteral("Non, regardez la reponse..."), QMessageBox::Ok);
        box.exec();
    });
    window.showMaximized();
    // The layout has placed the buttons once the window is shown.
    QApplication::processEvents();
    for (int i = 0; i < clicks; ++i) {
        planibus::bench::listClick(*toLabel, "button_label");
        planibus::bench::listClick(*toBox, "button_box");
        planibus::bench::listKey("Return", "-");
    }
    planibus::bench::endSteps();
    return QApplication::exec();
}
