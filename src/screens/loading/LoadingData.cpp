/*
 * Ties the fields of the scene sets to the names under which content gives them. A LoadingConfig
 * points to LoadingData sets, each of which holds LoadingParameters and preload contracts.
 */
#include "screens/loading/LoadingData.h"

namespace game {

REGISTER_TYPES(LoadingData, LoadingConfig);

void LoadingParameters::Describe(TypeBuilder<LoadingParameters>& type)
{
    // A scene given by the shorthand keeps the defaults of the rest: additive, not made active,
    // and unloaded with its set.
    type.Field("_assetReference", &LoadingParameters::_assetReference)
        .Field("_loadSceneMode", &LoadingParameters::_loadSceneMode)
        .Field("_isActive", &LoadingParameters::_isActive)
        .Field("_isUnloadable", &LoadingParameters::_isUnloadable)
        .Shorthand("_assetReference");
}

void LoadingData::Describe(TypeBuilder<LoadingData>& type)
{
    type.Field("_loadingParameters", &LoadingData::_loadingParameters)
        .Field("_preloadContracts", &LoadingData::_preloadContracts);
}

void LoadingConfig::Describe(TypeBuilder<LoadingConfig>& type)
{
    type.Field("_basicsLoadingData", &LoadingConfig::_basicsLoadingData)
        .Field("_mainMenuLoadingData", &LoadingConfig::_mainMenuLoadingData)
        .Field("_tutorialLoadingData", &LoadingConfig::_tutorialLoadingData);
}

} // namespace game
