// The JSON form of a full-text search's answer, shared by `zt search --json` and the reader
// window: {"total", "results": [{"doc", "title", "path", "score", "snippet"}]}.
#ifndef TOOLS_ZT_WORK_ZTSEARCHJSON_H_
#define TOOLS_ZT_WORK_ZTSEARCHJSON_H_

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/zt/work/ZTWork.h"

nlohmann::json ztSearchJson(PRUint32 total, const std::vector<ZTWorkHit>& hits);

#endif  // TOOLS_ZT_WORK_ZTSEARCHJSON_H_
