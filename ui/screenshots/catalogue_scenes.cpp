// The species selection dialog on a species of the sample catalogue, and the species editor on it.
#include "ui/screenshots/scene.h"

#include "catalogue/config.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/catalogue/sel_pet.h"

namespace {

// A species of the sample catalogue in a family with several species.
constexpr std::int32_t ShownSpecies = 302;

} // namespace

std::vector<TScene> CatalogueScenes() {
    return {
        {"species-selection.png",
         [](TSceneKeep& keep) -> QWidget* {
             auto dialog = std::make_unique<TDlgSelPet>();
             dialog->ChosenPet = ostravo::ConfigInfo().Pets.FindByID(ShownSpecies);
             keep.push_back(std::move(dialog));
             return keep.back().get();
         }},
        {"species-editor.png",
         [](TSceneKeep& keep) -> QWidget* {
             auto dialog = std::make_unique<TDlgPet>();
             dialog->EditedPet = ostravo::ConfigInfo().Pets.FindByID(ShownSpecies);
             dialog->SetNumberLocked(true);
             keep.push_back(std::move(dialog));
             return keep.back().get();
         }},
    };
}
