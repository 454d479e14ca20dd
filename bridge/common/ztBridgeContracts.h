// The contract IDs of the bridge's components: the vendor prefix of every contract ID of the
// system followed by the component part.
#ifndef BRIDGE_COMMON_ZTBRIDGECONTRACTS_H_
#define BRIDGE_COMMON_ZTBRIDGECONTRACTS_H_

#include "platform/xpcom/ztPlatformContracts.h"

#define ZT_XREF_COUNT_CONTRACTID ZT_CONTRACTID("zt_xref_count;3")
#define ZT_BINARY_CONTRACTID ZT_CONTRACTID("zt_binary;3")
#define ZT_CORE_SERVICE_CONTRACTID ZT_CONTRACTID("zt_core_service;3")
#define ZT_LOGGER_CONTRACTID ZT_CONTRACTID("zt_logger;3")
#define ZT_STRING_SIMPLIFIER_CONTRACTID ZT_CONTRACTID("zt_string_simplifier;3")
#define ZT_FACTORY_CONTRACTID ZT_CONTRACTID("zt_factory;3")

#endif  // BRIDGE_COMMON_ZTBRIDGECONTRACTS_H_
