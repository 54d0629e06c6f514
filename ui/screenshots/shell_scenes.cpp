// The skinned frame in both modes, and the about box.
#include "ui/screenshots/scene.h"

#include "ui/analysis/main_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/face_form.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Shows the frame as the focused window, so that its caption band has the active look, and waits
// until a mode switch's reveal has ended.
QWidget* ActiveFrame(TSceneKeep& keep, std::int32_t mode) {
    auto frame = std::make_unique<TfaceForm>();
    frame->show();
    frame->FrmPet()->SwitchMode(mode);
    QEventLoop settle;
    QTimer::singleShot(400, &settle, &QEventLoop::quit);
    settle.exec();
    QApplication::setActiveWindow(frame.get());
    keep.push_back(std::move(frame));
    return keep.back().get();
}

} // namespace

std::vector<TScene> ShellScenes() {
    return {
        {"frame-prediction.png", [](TSceneKeep& keep) { return ActiveFrame(keep, 0); }},
        {"frame-analysis.png", [](TSceneKeep& keep) { return ActiveFrame(keep, 1); }},
        {"about-box.png",
         [](TSceneKeep& keep) {
             keep.push_back(std::make_unique<TAboutBox>());
             return keep.back().get();
         }},
    };
}
