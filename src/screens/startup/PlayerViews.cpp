/*
 * Puts the saved avatar and name on screen when their views are enabled, both read through
 * DatabaseManager. The avatar is only read, while the name view also writes each edit back under
 * the same key until it is disabled.
 */
#include "screens/startup/PlayerViews.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/TextField.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "screens/startup/AvatarGender.h"

namespace game {

REGISTER_TYPES(PlayerAvatarView, PlayerNameView);

void PlayerAvatarView::Describe(TypeBuilder<PlayerAvatarView>& type)
{
    type.Field("_playerIcon", &PlayerAvatarView::_playerIcon)
        .Field("_genderSprites", &PlayerAvatarView::_genderSprites);
}

void PlayerAvatarView::Construct(DatabaseManager& databaseManager)
{
    _databaseManager = &databaseManager;
}

void PlayerNameView::Describe(TypeBuilder<PlayerNameView>& type)
{
    type.Field("_nameField", &PlayerNameView::_nameField);
}

void PlayerNameView::Construct(DatabaseManager& databaseManager)
{
    _databaseManager = &databaseManager;
}

void PlayerAvatarView::OnEnable()
{
    // Without a saved avatar the icon keeps the sprite it has. The list needs two sprites, Boy's
    // first: at() throws on a missing one.
    if (const auto gender = _databaseManager->Load<AvatarGender>(Constants::AvatarKey))
        _playerIcon->SetSprite(_genderSprites.at(*gender == AvatarGender::Boy ? 0 : 1));
}

void PlayerNameView::OnEnable()
{
    if (const auto saved = _databaseManager->LoadText(Constants::PlayerNameKey)) {
        // The field keeps what fits in it; a longer saved name is cut to that, for good.
        _nameField->SetText(*saved);
        // Nothing is subscribed yet, so SetText alone saves nothing: if the field holds 10
        // characters and the saved name has 12, this call writes the cut one.
        if (_nameField->GetText() != *saved)
            OnTextChanged(_nameField->GetText());
    }
    _nameField->OnValueChanged.Subscribe(this, &PlayerNameView::OnTextChanged);
}

void PlayerNameView::OnDisable()
{
    if (_nameField)
        _nameField->OnValueChanged.Unsubscribe(this, &PlayerNameView::OnTextChanged);
}

void PlayerNameView::OnTextChanged(const std::string& value)
{
    _databaseManager->ProvideImmediatly(Constants::PlayerNameKey, value);
}

} // namespace game
