// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/runner/suite_registry.h"

#include <QFileInfo>
#include <QTextStream>
#include <cstdlib>
#include <map>
#include <vector>

namespace planibus::test {

namespace {

std::map<QString, SuiteMain>& suites() {
    static std::map<QString, SuiteMain> registered;
    return registered;
}

QString& running() {
    static QString name;
    return name;
}

int usage(const char* program) {
    QTextStream err(stderr);
    err << "usage: " << program << " SUITE [Qt Test options and functions]\nsuites:";
    for (const auto& suite : suites())
        err << ' ' << suite.first;
    err << '\n';
    return 2;
}

} // namespace

SuiteRegistration::SuiteRegistration(const char* file, SuiteMain main) {
    const QString name = QFileInfo(QString::fromUtf8(file)).completeBaseName();
    // Two files of one name cannot be told apart on the command line.
    if (!suites().emplace(name, main).second) {
        QTextStream(stderr) << "two test suites named " << name << '\n';
        std::abort();
    }
}

QString runningSuite() {
    return running();
}

} // namespace planibus::test

int main(int argc, char** argv) {
    using namespace planibus::test;
    if (argc < 2)
        return usage(argv[0]);
    const auto suite = suites().find(QString::fromLocal8Bit(argv[1]));
    if (suite == suites().end())
        return usage(argv[0]);
    running() = suite->first;
    // The suite sees the command line its own program would: no suite name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return suite->second(argc - 1, arguments.data());
}
