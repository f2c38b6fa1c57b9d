// What assistive tools read from the window: labels and buttons their text,
// glyph buttons and the edit box their hint, pictures a short name, and the
// message box its text.
#include "window_test_kit.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

QString spokenName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void aLabelIsReadWithItsCurrentCaption();
    void theMessageBoxIsReadWithItsText();
};

void AccessibilityTest::everyControlHasAName_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const QString typing =
        QStringLiteral("Ecrivez les coordonnées de A en respectant les conventions d'écriture");
    const auto row = [](const char* tag, Controle c, const QString& name, QAccessible::Role role) {
        QTest::newRow(tag) << int(c) << name << int(role);
    };
    row("repere", Controle::repere, QStringLiteral("Repère"), QAccessible::Graphic);
    row("pt", Controle::pt, QStringLiteral("Point A"), QAccessible::Graphic);
    row("corr", Controle::corr, QStringLiteral("Correction"), QAccessible::Graphic);
    row("haut", Controle::haut, QStringLiteral("Cliquez ici pour déplacer A vers le haut"),
        QAccessible::Button);
    row("gauche", Controle::gauche, QStringLiteral("Cliquez ici pour déplacer A vers la gauche"),
        QAccessible::Button);
    row("bas", Controle::bas, QStringLiteral("Cliquez ici pour déplacer A vers le bas"),
        QAccessible::Button);
    row("droite", Controle::droite, QStringLiteral("vers la droite"), QAccessible::Button);
    row("symv", Controle::symv,
        QStringLiteral(
            "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des abscisses"),
        QAccessible::Button);
    row("symh", Controle::symh,
        QStringLiteral(
            "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des ordonnées"),
        QAccessible::Button);
    row("nom", Controle::nom, QStringLiteral("A"), QAccessible::StaticText);
    row("corr2", Controle::corr2, QStringLiteral("A"), QAccessible::StaticText);
    row("consigne", Controle::consigne,
        QStringLiteral("Déplacer le point A pour que ses coordonnées soient :"),
        QAccessible::StaticText);
    row("accueil", Controle::accueil,
        QStringLiteral("Bienvenue dans Planibus. Vous allez devoir placer des points dans un "
                       "repère ou lire des coordonnées. Chaque bonne réponse rapporte 1 point. "
                       "Il y a dix questions en tout. Cliquez sur Nouvelle série."),
        QAccessible::StaticText);
    row("valid1", Controle::valid1, QStringLiteral("OK"), QAccessible::Button);
    row("valid2", Controle::valid2, QStringLiteral("OK"), QAccessible::Button);
    row("demarre", Controle::demarre, QStringLiteral("Nouvelle série"), QAccessible::Button);
    row("Button3", Controle::Button3, QStringLiteral("Quitter"), QAccessible::Button);
    row("rep", Controle::rep, typing, QAccessible::EditableText);
}

void AccessibilityTest::everyControlHasAName() {
    QFETCH(int, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    WindowUnderTest w;
    QVERIFY(w.show());
    QWidget* c = w.fm.control(Controle(control));
    QCOMPARE(spokenName(c), name);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(c)->role()), role);
}

void AccessibilityTest::aLabelIsReadWithItsCurrentCaption() {
    WindowUnderTest w;
    w.generateur.addSeries(placingSeriesFrom(3, -2));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(spokenName(w.fm.control(Controle::coord)), QStringLiteral("(3;-2)"));
}

void AccessibilityTest::theMessageBoxIsReadWithItsText() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QString name;
    pupil.whileUp = [&](QMessageBox& box) { name = spokenName(&box); };
    w.fm.ShowMessage("C'est terminé. Votre score est 10 sur 10");
    QCOMPARE(name, QStringLiteral("C'est terminé. Votre score est 10 sur 10"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
