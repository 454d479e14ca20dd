// ztRecordFilterHtml: keeps the documents whose hits lie in the wanted titles
// (ZTRecordFilterHtml).
#ifndef BRIDGE_FINDFEINDEX_ZTRECORDFILTERHTML_H_
#define BRIDGE_FINDFEINDEX_ZTRECORDFILTERHTML_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "frontends/index/ZTRecordFilterHtml.h"

// Builds on ztRecordFilterLevel with false as its third argument and adds three setters, each
// forwarded unchanged to ZTRecordFilterHtml.
class ztRecordFilterHtml final
    : public ztRecordFilterLevel<ztIXRecordFilterHtml, ZTRecordFilterHtml, false> {
 public:
  nsresult SetCheckMainTitle(PRInt32 check) override {
    return Call(&ZTRecordFilterHtml::SetCheckMainTitle, check);
  }
  nsresult SetCheckTitleLevel(PRUint32 level) override {
    return Call(&ZTRecordFilterHtml::SetCheckTitleLevel, level);
  }
  // name is passed as given, wrapped in neither ztRequired nor ztMayBeNull, so a null name is
  // handled, if at all, by the engine.
  nsresult SetStructureFieldName(const char* name) override {
    return Call(&ZTRecordFilterHtml::SetStructureFieldName, name);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordFilterHtml, ZTRecordFilterHtml)
};

#endif  // BRIDGE_FINDFEINDEX_ZTRECORDFILTERHTML_H_
