// libztfindrdfxpcom: a record set as an RDF datasource for the reader's trees and menus.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztfindrdf/ztRDFDataSource.h"

namespace {

constexpr nsCID kRDFDataSourceCID = {
    0x8e26b4d1, 0x5a0f, 0x4c37, {0x9b, 0x62, 0xe1, 0x0d, 0x47, 0xa3, 0xc5, 0x98}};

const nsModuleComponentInfo kComponents[] = {
    {"ztRDFDataSource", kRDFDataSourceCID, ZT_CONTRACTID("zt_rdfdatasource;2"),
     &ztGenericConstructor<ztRDFDataSource>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindrdfModule", kComponents)
