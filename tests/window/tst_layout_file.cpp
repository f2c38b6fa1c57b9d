// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored layout as the build writes it for the readers outside the program
// (window/tools; the end-to-end tests and tools/desktop): one object per
// control, in stored order, each with its row's name, kind, place and first
// visibility.
#include "tests/runner/test_runner.h"
#include "window/layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace planibus;
using namespace planibus::window;

namespace {

// The names the file gives the kinds, which its readers look for.
QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Image:
        return "Image";
    case Kind::Label:
        return "Label";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::PushButton:
        return "PushButton";
    case Kind::EditBox:
        return "EditBox";
    }
    return {};
}

QRect rectOf(const QJsonObject& object) {
    return {object["left"].toInt(-1), object["top"].toInt(-1), object["width"].toInt(-1),
            object["height"].toInt(-1)};
}

} // namespace

class LayoutFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void thereIsOneObjectPerControl();
    void eachObjectTellsItsRowInStoredOrder_data();
    void eachObjectTellsItsRowInStoredOrder();

private:
    QJsonArray objects_;
};

void LayoutFileTest::initTestCase() {
    QFile file(QStringLiteral(PLANIBUS_LAYOUT_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), "cannot read " PLANIBUS_LAYOUT_FILE);
    QJsonParseError parsing{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsing);
    QVERIFY2(parsing.error == QJsonParseError::NoError, qPrintable(parsing.errorString()));
    objects_ = document.object()["controls"].toArray();
}

void LayoutFileTest::thereIsOneObjectPerControl() {
    QCOMPARE(objects_.size(), qsizetype(nombreDeControles));
}

void LayoutFileTest::eachObjectTellsItsRowInStoredOrder_data() {
    QTest::addColumn<int>("index");
    const auto rows = storedLayout();
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(nomDe(rows[i].id)) << int(i);
}

void LayoutFileTest::eachObjectTellsItsRowInStoredOrder() {
    QFETCH(int, index);
    QVERIFY(index < objects_.size());
    const ControlLayout& row = storedLayout()[std::size_t(index)];
    const QJsonObject object = objects_[index].toObject();
    QCOMPARE(object["name"].toString(), QString::fromLatin1(nomDe(row.id)));
    QCOMPARE(object["kind"].toString(), kindName(row.kind));
    QCOMPARE(rectOf(object), row.rect);
    QCOMPARE(object["visibleAtStart"].toBool(!row.visibleAtStart), row.visibleAtStart);
    // Only there is the stored width a start, not the control's width.
    const bool fitsText = row.kind == Kind::Label && row.sizing == Sizing::FitsText;
    QCOMPARE(object["fitsText"].toBool(!fitsText), fitsText);
}

PLANIBUS_TEST_GUILESS_MAIN(LayoutFileTest);

#include "tst_layout_file.moc"
