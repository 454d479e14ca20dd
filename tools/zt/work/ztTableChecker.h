// The structure of one native table of a work, read whole: every record of its record file,
// every DATA value (which inflates every compressed block and checks it against its catalog),
// every link within the table it leads to, and the keys of a sorted table in order and found
// by its lookup index.
#ifndef TOOLS_ZT_WORK_ZTTABLECHECKER_H_
#define TOOLS_ZT_WORK_ZTTABLECHECKER_H_

#include <prtypes.h>

#include <string>

class ZTIField;
class ZTIRecordSet;

class ztTableChecker {
 public:
  // Checks the table in directory. 0 when it is sound, else the code of the first fault,
  // *pReason saying what it is.
  int Check(const std::string& directory, std::string* pReason);

 private:
  int CheckField(ZTIField* field, bool lookup);
  int CheckData(ZTIField* field, bool lookup);
  int CheckNumbers(ZTIField* field, bool lookup);
  int CheckLinks(ZTIField* field);
  int CheckLookup(ZTIField* field);
  int CheckKey(ZTIField* field, PRUint32 record);
  int Fault(int code, const std::string& reason);

  ZTIRecordSet* m_pSet = nullptr;
  PRUint32 m_uCount = 0;
  std::string m_name;    // of the field being checked
  std::string m_reason;  // of the first fault
};

#endif  // TOOLS_ZT_WORK_ZTTABLECHECKER_H_
