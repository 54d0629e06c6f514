// One screenshot: a file name and the window to render into it.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Everything a scene creates, the window it shows included; freed after the shot.
using TSceneKeep = std::vector<std::unique_ptr<QWidget>>;

struct TScene {
    QString fileName; // under the output folder, e.g. "main-prediction.png"
    // Builds the window to render, ready to show, and answers it; it and every widget it needs
    // alive go into `keep`.
    std::function<QWidget*(TSceneKeep& keep)> make;
};

// The scenes of each window folder.
std::vector<TScene> AnalysisScenes();
std::vector<TScene> CatalogueScenes();
std::vector<TScene> ShellScenes();
