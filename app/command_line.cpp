// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/planibus_version.h"
#include "app/qt_french.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace planibus::app {

namespace {

const QString help = QStringLiteral("help");
const QString showVersion = QStringLiteral("version");

// Single-dash words are whole options, so that Qt's "-reverse" or
// "-stylesheet" is not read as a cluster of letters holding -v or -h. The
// options are our own rather than Qt's built-in ones, whose descriptions
// have no French translation.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), help}, QStringLiteral("Afficher cette aide.")});
    parser.addOption(
        {{QStringLiteral("v"), showVersion}, QStringLiteral("Afficher la version de Planibus.")});
}

void print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

} // namespace

StartRequest startRequest(const QStringList& arguments) {
    if (arguments.size() <= 1)
        return StartRequest::Run; // the usual start: nothing to parse
    QCommandLineParser parser;
    describeOptions(parser);
    // Unknown options make parse() report an error; they are ignored on purpose.
    (void)parser.parse(arguments);
    if (parser.isSet(help))
        return StartRequest::ShowHelp;
    if (parser.isSet(showVersion))
        return StartRequest::ShowVersion;
    return StartRequest::Run;
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> answerCommandLine(int& argc, char** argv) {
    switch (startRequest(argumentList(argc, argv))) {
    case StartRequest::Run:
        return std::nullopt;
    case StartRequest::ShowHelp: {
        // Only for the help, whose words Qt translates: the window's
        // application object comes after it.
        QCoreApplication application(argc, argv);
        installQtFrench(application);
        QCommandLineParser parser;
        describeOptions(parser);
        print(parser.helpText());
        return 0;
    }
    case StartRequest::ShowVersion:
        print(QStringLiteral("%1 %2\n").arg(QString::fromUtf8(programName),
                                            QString::fromUtf8(version)));
        return 0;
    }
    return std::nullopt;
}

} // namespace planibus::app
