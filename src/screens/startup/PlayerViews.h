#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class DatabaseManager;

/// Shows the avatar that the player chose.
class PlayerAvatarView : public Component {
public:
    static void Describe(TypeBuilder<PlayerAvatarView>& type);
    void Construct(DatabaseManager& databaseManager);

private:
    void OnEnable() override;

    Ref<Image> _playerIcon;
    std::vector<std::shared_ptr<Sprite>> _genderSprites; // the boy, then the girl
    DatabaseManager* _databaseManager = nullptr;
};

/// Lets the player type a name, and saves every edit.
class PlayerNameView : public Component {
public:
    static void Describe(TypeBuilder<PlayerNameView>& type);
    void Construct(DatabaseManager& databaseManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTextChanged(const std::string& value);

    Ref<TextField> _nameField;
    DatabaseManager* _databaseManager = nullptr;
};

} // namespace game
