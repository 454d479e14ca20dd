// The contract IDs of the desktop services' components.
#ifndef SERVICES_COMMON_ZTSERVICECONTRACTS_H_
#define SERVICES_COMMON_ZTSERVICECONTRACTS_H_

#include "platform/xpcom/ztPlatformContracts.h"

// Each ID must match, character for character and spelling included, wherever its component
// registers or is looked up.
#define ZT_ATTACHEMENT_CONTRACTID ZT_CONTRACTID("zt_attachement;1")
// The document opener's contract; the shell-execute test creates it and also asks for it as a
// service through the script gateway.
#define ZT_SHELL_EXECUTE_CONTRACTID ZT_CONTRACTID("zt_shell_execute;1")
#define ZT_SPELLER_CONTRACTID ZT_CONTRACTID("zt_speller;1")
#define ZT_SPELL_RESULT_CONTRACTID ZT_CONTRACTID("zt_spell_result;1")
#define ZT_SPELL_DOC_CONTRACTID ZT_CONTRACTID("zt_spell_doc;1")
#define ZT_MP3_CONTRACTID ZT_CONTRACTID("zt_mp3;1")
#define ZT_SOUND_RECORDER_CONTRACTID ZT_CONTRACTID("zt_sound_recorder;1")

#endif  // SERVICES_COMMON_ZTSERVICECONTRACTS_H_
