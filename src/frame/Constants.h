#pragma once

#include "engine/serial/SaveProfile.h"

#include <string>
#include <vector>

/// The keys and ids that several parts of the game must spell alike.
namespace game::Constants {

// Keys of the data registry; the units' keys are also their ids.
inline constexpr char CellsController[] = "Cells Controller";
inline constexpr char EnemiesSpawnController[] = "Enemies Spawn Controller";
inline constexpr char SharkPathController[] = "Shark Path Controller";
inline constexpr char Player[] = "Player";
inline constexpr char KatanaBoy[] = "Katana Boy";
inline constexpr char RageKatanaBoy[] = "Rage Katana Boy Skill";
inline constexpr char KunaiGirl[] = "Kunai Girl";
inline constexpr char RageKunaiGirl[] = "Rage Kunai Girl Skill";
inline constexpr char PlayerLevelController[] = "Player Level Controller";
inline constexpr char CowboyGirl[] = "Cowboy Girl";
inline constexpr char RageCowboyGirl[] = "Rage Cowboy Girl Skill";

/// The height of the plane that the battle is fought on.
inline constexpr float GameFiledY = 0.5f;

// Level sequences.
inline constexpr char BaseSequence[] = "Base";
inline constexpr char TutorialSequence[] = "Tutorial";

// Save keys.
inline constexpr char AvatarKey[] = "Avatar";
inline constexpr char PlayerNameKey[] = "Player Name";
inline constexpr char HintKey[] = "Hint Key";
inline constexpr char GachaUnlockShown[] = "Gacha Unlock Shown";

// Talents.
inline constexpr char EmptyTalentId[] = "Empty Talent";
inline constexpr char GeneralStepDamageTalentID[] = "Meta Step Damage Talent";

// Scripted tutorials.
inline constexpr char InitialTutorial[] = "Initial Gameplay Tutorial";
inline constexpr char BlockerTutorial[] = "Blocker Tutorial";
inline constexpr char ExtraUnitsTutorial[] = "Extra Units Tutorial";
inline constexpr char AdvancedMergeUnitsTutorial[] = "Advanced Merge Tutorial";

// Currencies.
inline constexpr char Coins[] = "Coins";
inline constexpr char Token[] = "Token";

inline constexpr engine::SaveProfile SerializerSettings = engine::SaveProfile::Typed;

std::vector<std::string> DataManagerKeys();
std::vector<std::string> GachaGroupsKeys();

} // namespace game::Constants
