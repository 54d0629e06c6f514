// The main window in both modes with the rows of a real run, and the growth simulation of a row.
#include "ui/screenshots/scene.h"

#include "engine/growth_model.h"
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/growth_chart.h"
#include "ui/analysis/main_window.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <array>

using namespace ostravo;

namespace {

// Pets of species 64 of the sample catalogue (grades 20, 24, 23, 25, 8), built forward through the
// growth model so that the runs find them. Catalogue order: vitality, strength, toughness,
// quickness, magic.
constexpr TFive SpeciesGrades = {20, 24, 23, 25, 8};

struct TScenePet {
    TFive drops;
    TFive random;
    std::int32_t catchLevel;
    std::int32_t rate;
    std::int32_t currentLevel;
    int addAttribute; // every add point goes here

    std::int32_t Grade(int a) const { return SpeciesGrades[a] - drops[a]; }
    TFive CatchBp() const {
        TFive bp{};
        const std::int32_t scale = 200 + rate * (catchLevel - 1);
        for (int a = 0; a < 5; ++a)
            bp[a] = (Grade(a) + random[a]) * scale;
        return bp;
    }
    TFive CurrentBp() const {
        TFive bp = CatchBp();
        const std::int32_t gained = currentLevel - catchLevel;
        for (int a = 0; a < 5; ++a)
            bp[a] += GrowthPerLevel[Grade(a)] * gained + (a == addAttribute ? 1000 * gained : 0);
        return bp;
    }
};

// Whole stats as the game shows them, HP, MP, attack, defence, agility, from BP in catalogue order.
std::array<QString, 5> ShownStats(const TFive& bp) {
    TFive statOrder{};
    for (int a = 0; a < 5; ++a)
        statOrder[CatalogueToStat[a]] = bp[a];
    // StatFromBp numbers the stats HP, attack, defence, agility, MP.
    const int shownOrder[5] = {0, 4, 1, 2, 3};
    std::array<QString, 5> stats;
    for (int i = 0; i < 5; ++i)
        stats[i] = QString::number(StatFromBp(shownOrder[i], statOrder) / 10000);
    return stats;
}

// A control of the main window, found as a player finds it: by the name the players' descriptions use.
template <typename T> T* Control(const TFrmPet& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The window's boxes with the given names, in that order.
template <std::size_t N>
std::array<QLineEdit*, N> Boxes(const TFrmPet& window, const char* const (&names)[N]) {
    std::array<QLineEdit*, N> boxes{};
    for (std::size_t i = 0; i < N; ++i)
        boxes[i] = Control<QLineEdit>(window, names[i]);
    return boxes;
}

void RunAndWait(TFrmPet& window) {
    QEventLoop loop;
    QObject::connect(&window, &TFrmPet::runFinished, &loop, &QEventLoop::quit);
    Control<QToolButton>(window, "Button1")->click();
    if (window.IsRunning())
        loop.exec();
}

TFrmPet* PredictionWindow(TSceneKeep& keep) {
    const TScenePet pet{{1, 0, 2, 0, 1}, {2, 3, 1, 2, 2}, 1, 45, 1, -1};
    auto window = std::make_unique<TFrmPet>();
    TFrmPet& w = *window;
    const auto stats = ShownStats(pet.CatchBp());
    const auto current = Boxes(w, {"E_HP", "E_MP", "E_AT", "E_DF", "E_SP"});
    for (int i = 0; i < 5; ++i)
        current[i]->setText(stats[i]);
    // The BP as the game shows them, top to bottom: vitality, strength, toughness, quickness, magic.
    const auto bpBoxes = Boxes(w, {"E_HP_B", "E_AT_B", "E_DF_B", "E_SP_B", "E_MP_B"});
    for (int a = 0; a < 5; ++a)
        bpBoxes[a]->setText(QString::number(pet.CatchBp()[a] / 1000));
    RunAndWait(w);
    keep.push_back(std::move(window));
    return &w;
}

TFrmPet* AnalysisWindow(TSceneKeep& keep) {
    const TScenePet pet{{0, 1, 1, 2, 0}, {3, 1, 2, 2, 2}, 5, 44, 30, 3};
    auto window = std::make_unique<TFrmPet>();
    TFrmPet& w = *window;
    w.SwitchMode(1);
    const auto currentStats = ShownStats(pet.CurrentBp());
    const auto catchStats = ShownStats(pet.CatchBp());
    const auto current = Boxes(w, {"E_HP", "E_MP", "E_AT", "E_DF", "E_SP"});
    const auto atCatch = Boxes(w, {"E_HP_B", "E_AT_B", "E_DF_B", "E_SP_B", "E_MP_B"});
    for (int i = 0; i < 5; ++i) {
        current[i]->setText(currentStats[i]);
        atCatch[i]->setText(catchStats[i]);
    }
    Control<QLineEdit>(w, "E_Level")->setText(QString::number(pet.catchLevel));
    Control<QLineEdit>(w, "E_Level_N")->setText(QString::number(pet.currentLevel));
    Control<QComboBox>(w, "CB_AddPoint")->setCurrentIndex(pet.addAttribute);
    RunAndWait(w);
    keep.push_back(std::move(window));
    return &w;
}

QWidget* GrowthDialog(TSceneKeep& keep) {
    TFrmPet* window = PredictionWindow(keep);
    TPet& row = window->ActiveCalc()->Results.Items(0);
    row.EnumerateDrops(*window->SelectedPet());
    auto dialog = std::make_unique<TDlgGrow>();
    dialog->GrowRow = &row;
    dialog->GrowPet = window->SelectedPet();
    dialog->StartLevel = 1;
    dialog->show();
    dialog->CB_Add->setCurrentIndex(4); // 敏: every point on quickness
    dialog->E_Level_T->setText("60");
    dialog->Button1Click();
    keep.push_back(std::move(dialog));
    return keep.back().get();
}

// The chart of a record in which every point went to quickness, over the faint curves of the
// record without add points, and the values at level 60 under the mouse.
QWidget* GrowthChart(TSceneKeep& keep) {
    ForgetEarlierGrowthRecord();
    auto* dialog = static_cast<TDlgGrow*>(GrowthDialog(keep));
    dialog->CB_Add->setCurrentIndex(0);
    dialog->E_Level_T->setText("120");
    dialog->Button1Click();
    dialog->CB_Add->setCurrentIndex(4);
    dialog->Button1Click();
    auto* tools = dialog->findChild<TGrowthTools*>();
    tools->ChartButton()->click();
    tools->ChartPanel()->ValueLabel()->setText(
        tools->ChartPanel()->ValueText(60).section(QLatin1Char('\n'), 0, 0));
    return dialog;
}

// The recent pets after the two runs of the main window scenes, at fixed times so that the picture
// stays the same.
QWidget* RecentPets(TSceneKeep& keep) {
    static TRecentPets store;
    TRecentRun runs[2] = {CaptureRun(*AnalysisWindow(keep)), CaptureRun(*PredictionWindow(keep))};
    runs[0].time = QDateTime(QDate(2026, 3, 14), QTime(20, 5));
    runs[1].time = QDateTime(QDate(2026, 3, 14), QTime(21, 40));
    (void)store.Clear();
    for (const TRecentRun& run : runs)
        (void)store.Add(run);
    keep.push_back(std::make_unique<TDlgRecentPets>(store));
    return keep.back().get();
}

} // namespace

std::vector<TScene> AnalysisScenes() {
    return {
        {"main-prediction.png", PredictionWindow}, {"main-analysis.png", AnalysisWindow},
        {"growth-simulation.png", GrowthDialog},   {"growth-chart.png", GrowthChart},
        {"recent-pets.png", RecentPets},
    };
}
