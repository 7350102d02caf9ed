#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/SceneLoader.h"
#include "frame/ScriptableNodeObject.h"
#include "frame/assets/AssetContracts.h"
#include "frame/data/IData.h"

namespace game {

/// One scene of a set. Content may give just its address.
class LoadingParameters {
public:
    static void Describe(TypeBuilder<LoadingParameters>& type);

    AssetReference& GetAssetReference() { return _assetReference; }
    LoadSceneMode GetLoadSceneMode() const { return _loadSceneMode; }
    /// Whether it becomes the active scene once loaded.
    bool IsActive() const { return _isActive; }
    /// Set means that the scene is spared when its set is left.
    bool IsUnloadable() const { return _isUnloadable; }

private:
    AssetReference _assetReference;
    LoadSceneMode _loadSceneMode = LoadSceneMode::Additive;
    bool _isActive = false;
    bool _isUnloadable = false;
};

/// A set of scenes that are loaded together, and the templates to have ready before them.
class LoadingData : public ScriptableNodeObject, public virtual IData {
public:
    using Contracts = std::vector<std::shared_ptr<AddressableLoadContract<Template>>>;

    static void Describe(TypeBuilder<LoadingData>& type);

    std::vector<LoadingParameters>& GetLoadingParameters() { return _loadingParameters; }
    const Contracts& PreloadContracts() const { return _preloadContracts; }

private:
    std::vector<LoadingParameters> _loadingParameters;
    Contracts _preloadContracts;
};

/// The scene sets that belong to no level.
class LoadingConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<LoadingConfig>& type);

    const std::shared_ptr<LoadingData>& BasicsLoadingData() const { return _basicsLoadingData; }
    const std::shared_ptr<LoadingData>& MainMenuLoadingData() const { return _mainMenuLoadingData; }
    const std::shared_ptr<LoadingData>& TutorialLoadingData() const { return _tutorialLoadingData; }

private:
    std::shared_ptr<LoadingData> _basicsLoadingData;
    std::shared_ptr<LoadingData> _mainMenuLoadingData;
    std::shared_ptr<LoadingData> _tutorialLoadingData;
};

} // namespace game
