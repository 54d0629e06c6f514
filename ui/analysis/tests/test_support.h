// The analysis windows' fixture files and the pet most of their tests type.
#pragma once

#include <QByteArray>
#include <QString>

struct TMainWindowControls;

// The content of tests/data/<name>.
QByteArray TestData(const QString& name);

// Types a pet caught at level 1 with its BP known into the main window's prediction boxes; a
// prediction for species grades 39, 40, 44, 36, 30 gives the seven rows of predict_rows.out.
void TypeKnownPrediction(const TMainWindowControls& c);
