// The analysis windows' fixture files.
#pragma once

#include <QByteArray>
#include <QString>

// The content of tests/data/<name>.
QByteArray TestData(const QString& name);
