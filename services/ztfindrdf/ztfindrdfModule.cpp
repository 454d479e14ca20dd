// libztfindrdfxpcom: a record set as an RDF datasource for the reader's trees and menus.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztfindrdf/ztRDFDataSource.h"

namespace {

// The class ID is the IID of the component's own interface, as for every bridge component.
const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztRDFDataSource>(" ***** ztRDFDataSource Component *****",
                                    ztIXRDFDataSource::kIID, ZT_CONTRACTID("zt_rdfdatasource;2")),
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindRDFModule", kComponents)
