/*
 * Registers the dialogue data types and ties the field names that content uses to their members,
 * from the list of dialogues down to the single speech and its voice key.
 */
#include "progression/narrative/NarrativeData.h"

namespace game {

REGISTER_TYPES(NarrativeDialogData, NarrativeGlobalConfig);

void SpeechParameters::Describe(TypeBuilder<SpeechParameters>& type)
{
    type.Field("Speech", &SpeechParameters::speech).Field("VoiceKey", &SpeechParameters::voiceKey);
}

void NarrativeDialogData::Describe(TypeBuilder<NarrativeDialogData>& type)
{
    type.Field("ID", &NarrativeDialogData::id).Field("NarrativeSteps", &NarrativeDialogData::narrativeSteps);
}

void NarrativeGlobalConfig::Describe(TypeBuilder<NarrativeGlobalConfig>& type)
{
    type.Field("Dialogs", &NarrativeGlobalConfig::dialogs);
}

} // namespace game
