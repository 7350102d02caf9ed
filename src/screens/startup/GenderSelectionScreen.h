/*
 * Declares a screen whose two portrait handlers share one Choose, which keeps the pick in memory
 * until the confirm button saves it.
 */
#pragma once

#include "engine/math/Color.h"
#include "interface/elements/UiElement.h"
#include "screens/startup/AvatarGender.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Button;
class DatabaseManager;
class LevelsManager;
class LoadingManager;
class UiManager;

/// The first screen of a new player: choose an avatar, then on to the tutorial.
class GenderSelectionScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<GenderSelectionScreen>& type);
    void Construct(DatabaseManager& databaseManager, UiManager& uiManager, LoadingManager& loadingManager,
                   LevelsManager& levelsManager);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBoySelectedHandler() { Choose(AvatarGender::Boy); }
    void OnGirlSelectedHandler() { Choose(AvatarGender::Girl); }
    Async<> OnConfirmHandler();
    void Choose(AvatarGender gender);
    void Highlight(Ref<Image> portrait, Ref<Image> light, bool isChosen) const;

    Ref<Button> _girlAvatar;
    Ref<Button> _boyAvatar;
    Ref<Image> _lightGirl;
    Ref<Image> _lightBoy;
    Ref<Image> _girl;
    Ref<Image> _boy;
    Ref<Image> _hand;
    Ref<Text> _selectText;
    Ref<Button> _confirm;
    float _duration = 0.25f; // seconds
    // White with zero alpha: a lit portrait's light is white too, so only the opacity changes in
    // the fade.
    Color _transparent{1, 1, 1, 0};
    DatabaseManager* _databaseManager = nullptr;
    UiManager* _uiManager = nullptr;
    LoadingManager* _loadingManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    // What the confirm saves. Each tap on a portrait overwrites it, and enabling the screen again
    // does not reset it.
    AvatarGender _avatarGender = AvatarGender::Boy;
    // Set by the first confirm to shut out further ones.
    bool _isConfirmed = false;
};

} // namespace game
