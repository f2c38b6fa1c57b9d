#include "generateur.h"
#include "qt_pictures.h"
#include "start_up.h"
#include "tfm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    planibus::window::useWholeNumberScaling();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(planibus::pictures::applicationQIcon());

    planibus::GenerateurHorloge generateur;
    planibus::Tfm fm(generateur);
    planibus::window::showAtStart(fm);
    // Ends when fm, the last window, closes.
    return QApplication::exec();
}
