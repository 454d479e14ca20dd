/*
 * Builds one JSON object per hit, in the order the hits come, beside a total that is passed in
 * rather than counted from the hits.
 */
#include "tools/zt/work/ztSearchJson.h"

nlohmann::json ztSearchJson(PRUint32 total, const std::vector<ZTWorkHit>& hits) {
  nlohmann::json results = nlohmann::json::array();
  for (const ZTWorkHit& hit : hits) {
    results.push_back({{"doc", hit.m_uDocument},
                       {"title", hit.m_title},
                       {"path", hit.m_path},
                       {"score", hit.m_uScore},
                       {"snippet", hit.m_snippet}});
  }
  return {{"total", total}, {"results", results}};
}
