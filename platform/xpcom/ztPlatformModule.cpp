/*
 * Builds the module that registers the platform's components. Each row of kComponents ties one
 * class to a display name, a class ID and the contract ID from the contracts header. kModuleInfo
 * wraps that table together with its row count, and ztNewPlatformModule hands it to the generic
 * module factory. With this module registered, the components can be reached by contract ID
 * through ztGetService or ztCreateInstance, or by class ID.
 */
#include "platform/xpcom/ztPlatformModule.h"

#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztAutoCompleteItem.h"
#include "platform/xpcom/ztAutoCompleteResults.h"
#include "platform/xpcom/ztCaseConversion.h"
#include "platform/xpcom/ztDirectoryService.h"
#include "platform/xpcom/ztIOService.h"
#include "platform/xpcom/ztInputStreamChannel.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztObserverService.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPrefService.h"
#include "platform/xpcom/ztRDFService.h"
#include "platform/xpcom/ztStandardURL.h"
#include "platform/xpcom/ztStorageStream.h"
#include "platform/xpcom/ztSupportsArray.h"

namespace {

// Class IDs of the platform's components.
constexpr nsCID kObserverServiceCID = {
    0x6a0b1c59, 0x1e5d, 0x4c8b, {0x9d, 0x31, 0x0f, 0x52, 0x6b, 0x7e, 0x21, 0x90}};
constexpr nsCID kDirectoryServiceCID = {
    0x3b5e8d27, 0x7f0c, 0x4a61, {0xb4, 0x0e, 0x88, 0x2d, 0x15, 0xc6, 0x93, 0x4a}};
constexpr nsCID kLocalFileCID = {
    0x91c4f0a2, 0x5d36, 0x4e7b, {0x8a, 0x17, 0x6c, 0x03, 0xe9, 0x5b, 0x42, 0xd8}};
constexpr nsCID kPrefServiceCID = {
    0xe0d27b45, 0x3c98, 0x41f6, {0xa5, 0x6b, 0x2e, 0x81, 0x0d, 0x74, 0xc3, 0x1f}};
// These two class IDs, and the one for autocomplete results, come from macros defined outside this
// file, so other code can create those components by class ID. The other class IDs are local to
// this file.
constexpr nsCID kStandardURLCID = ZT_STANDARDURL_CID;
constexpr nsCID kInputStreamChannelCID = ZT_INPUTSTREAMCHANNEL_CID;
constexpr nsCID kStorageStreamCID = {
    0x7c2e91b4, 0x0a6d, 0x4f38, {0x95, 0x1e, 0xd4, 0x63, 0xb8, 0x0f, 0x27, 0xc9}};
constexpr nsCID kRDFServiceCID = {
    0x52e0c7a9, 0x3b16, 0x4d84, {0x9f, 0x2a, 0x60, 0xd1, 0x8e, 0x47, 0xb3, 0x05}};
constexpr nsCID kSupportsArrayCID = {
    0xa81f4d36, 0x07e9, 0x4c52, {0xb6, 0x3d, 0x95, 0x2c, 0x1f, 0x80, 0xe7, 0x4b}};
constexpr nsCID kCaseConversionCID = {
    0x0d5c7e21, 0x6a4f, 0x4e83, {0x9b, 0x17, 0xc2, 0x40, 0x8e, 0xf5, 0x3a, 0x96}};
constexpr nsCID kAutoCompleteItemCID = {
    0x8b41f6c3, 0x2d07, 0x49ea, {0xb5, 0x92, 0x1e, 0x6c, 0x0a, 0xd8, 0x47, 0x3f}};
constexpr nsCID kAutoCompleteResultsCID = ZT_AUTOCOMPLETERESULTS_CID;
constexpr nsCID kIOServiceCID = {
    0x3f8d6a15, 0xc247, 0x4e90, {0xa0, 0x5b, 0x71, 0xe9, 0x2c, 0x34, 0x8d, 0x06}};

// One row for each component, thirteen in all. To add a component, write its class ID above,
// define its contract in ztPlatformContracts.h and add a row here. The row count below follows the
// table on its own.
const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztObserverService>("Observer Service", kObserverServiceCID,
                                      ZT_OBSERVER_SERVICE_CONTRACTID),
    ztComponentRow<ztDirectoryService>("Directory Service", kDirectoryServiceCID,
                                       ZT_DIRECTORY_SERVICE_CONTRACTID),
    ztComponentRow<ztLocalFile>("Local File", kLocalFileCID, ZT_LOCAL_FILE_CONTRACTID),
    ztComponentRow<ztPrefService>("Preferences Service", kPrefServiceCID,
                                  ZT_PREF_SERVICE_CONTRACTID),
    ztComponentRow<ztStandardURL>("Standard URL", kStandardURLCID, ZT_STANDARD_URL_CONTRACTID),
    ztComponentRow<ztStorageStream>("Storage Stream", kStorageStreamCID,
                                    ZT_STORAGE_STREAM_CONTRACTID),
    ztComponentRow<ztInputStreamChannel>("Input Stream Channel", kInputStreamChannelCID,
                                         ZT_INPUT_STREAM_CHANNEL_CONTRACTID),
    ztComponentRow<ztRDFService>("RDF Service", kRDFServiceCID, ZT_RDF_SERVICE_CONTRACTID),
    ztComponentRow<ztSupportsArray>("Supports Array", kSupportsArrayCID,
                                    ZT_SUPPORTS_ARRAY_CONTRACTID),
    ztComponentRow<ztCaseConversion>("Case Conversion", kCaseConversionCID,
                                     ZT_CASE_CONVERSION_CONTRACTID),
    ztComponentRow<ztAutoCompleteItem>("Autocomplete Item", kAutoCompleteItemCID,
                                       ZT_AUTOCOMPLETE_ITEM_CONTRACTID),
    ztComponentRow<ztAutoCompleteResults>("Autocomplete Results", kAutoCompleteResultsCID,
                                          ZT_AUTOCOMPLETE_RESULTS_CONTRACTID),
    ztComponentRow<ztIOService>("IO Service", kIOServiceCID, ZT_IO_SERVICE_CONTRACTID),
};

// The count is taken from the array's size, so adding or removing rows needs no other change here.
const nsModuleInfo kModuleInfo = {NS_MODULEINFO_VERSION,
                                  "ztPlatformModule",
                                  kComponents,
                                  sizeof kComponents / sizeof kComponents[0],
                                  nullptr,
                                  nullptr};

}  // namespace

// The generic module is built from kModuleInfo, which lives for the whole program, and on success
// it is stored in *result.
nsresult ztNewPlatformModule(nsIModule** result) {
  return NS_NewGenericModule2(&kModuleInfo, result);
}
