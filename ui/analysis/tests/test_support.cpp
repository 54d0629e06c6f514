#include "test_support.h"

#include <QFile>

#include <stdexcept>

QByteArray TestData(const QString& name) {
    QFile source(QStringLiteral(ANALYSIS_TEST_DATA "/") + name);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing test data " + name.toStdString());
    return source.readAll();
}
