/*
 * Opens a table directory as a native record set and runs CheckField over its fields in turn,
 * stopping at the first failure. The set, its record count and the current field's name sit in
 * members that the per-field checks read, so they hold only while Check runs. Data fields are read
 * in chunks through a visitor, numeric fields through extracted cursors, and link fields record by
 * record against the size of the table they lead to. The lookup field's keys are also checked for
 * order and sampled through the lookup index. Fault keeps the first reason; Check otherwise falls
 * back to the log or the bare code.
 */
#include "tools/zt/work/ztTableChecker.h"

#include <plstr.h>

#include <algorithm>

#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "core/ztConsoleLog.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "tools/zt/work/ztLastLogLine.h"

namespace {

const PRUint32 kChunk = 4096;     // records read in one go
const PRUint32 kLookupStep = 97;  // every so many keys are looked up through the index

// A null value gives "" whatever length says; one trailing NUL is dropped, so "ab\0" and "ab" make
// the same key.
std::string KeyOf(const PRUint8* value, PRUint32 length) {
  std::string key(reinterpret_cast<const char*>(value), value ? length : 0);
  if (!key.empty() && key.back() == '\0') key.pop_back();
  return key;
}

// Reads every value; with order, checks that each key follows the one before.
class ValueVisitor : public ZTIDataValueVisitor {
 public:
  explicit ValueVisitor(bool order) : m_bOrder(order) {}
  // Record 0 never fails, so an m_uUnordered of 0 also means no fault; an equal key passes, and
  // only a smaller one than its predecessor is out of order.
  int VisitDataValue(PRUint32 uRecord, const PRUint8* value, PRUint32 length) override {
    if (!m_bOrder) return ZT_OK;
    std::string key = KeyOf(value, length);  // compare() orders bytes as unsigned
    if (uRecord > 0 && m_previous.compare(key) > 0) {
      m_uUnordered = uRecord;
      return ZT_E_INVALID;
    }
    // Swapped rather than copied, since key is not read again.
    m_previous.swap(key);
    return ZT_OK;
  }
  PRUint32 m_uUnordered = 0;  // the first record whose key is out of order

 private:
  bool m_bOrder;
  std::string m_previous;
};

// "?" when the engine gives no name; the string it allocates is freed here either way.
std::string FieldName(ZTIField* field) {
  char* name = nullptr;
  std::string text = field->GetName(&name) == ZT_OK && name ? name : "?";
  if (name) PL_strfree(name);
  return text;
}

}  // namespace

// Only the first reason is kept, so a later failure on the way out cannot replace the one that
// stopped the check; the code is passed through for rc = Fault(...).
int ztTableChecker::Fault(int code, const std::string& reason) {
  if (m_reason.empty()) m_reason = reason;
  return code;
}

int ztTableChecker::Check(const std::string& directory, std::string* pReason) {
  m_reason.clear();
  // Cleared first so that, on failure, ztLastLogLine reports what this check logged rather than an
  // older message.
  ztConsoleLog::ClearLog();
  ZTIRecordSet* set = nullptr;
  int rc = ztCreateRecordSet(("native:" + directory).c_str(), &set);
  // Stored even when creation failed; the field loop then never runs and the set is released
  // below.
  m_pSet = set;
  ZTIFldCollection* fields = nullptr;
  PRUint32 count = 0;
  if (rc == ZT_OK) rc = set->GetCount(&m_uCount);
  if (rc == ZT_OK) rc = set->GetFldCollection(&fields);
  if (rc == ZT_OK) rc = fields->GetFieldCount(&count);
  ZTIField* lookup = nullptr;
  // Empty when the set has no lookup field or any earlier step failed.
  const std::string lookupName =
      rc == ZT_OK && set->GetLookupField(&lookup) == ZT_OK && lookup ? FieldName(lookup) : "";
  ztRelease(lookup);
  // Each field's name goes into m_name before its check, for the reasons that check may give.
  for (PRUint32 i = 0; rc == ZT_OK && i < count; ++i) {
    ZTIField* field = nullptr;
    rc = fields->GetField(i, &field);
    if (rc == ZT_OK) {
      m_name = FieldName(field);
      rc = CheckField(field, m_name == lookupName);
    }
    ztRelease(field);
  }
  ztRelease(fields);
  ztRelease(set);
  // Cleared after release so no later call reads a freed set.
  m_pSet = nullptr;
  // Reason order: a Fault, then the engine's last log line, then the bare code, such as "error
  // 10".
  if (rc != ZT_OK && m_reason.empty()) m_reason = ztLastLogLine();
  if (rc != ZT_OK && m_reason.empty()) m_reason = "error " + std::to_string(rc);
  *pReason = m_reason;
  return rc;
}

// Types other than data, unsigned number and link are not checked.
int ztTableChecker::CheckField(ZTIField* field, bool lookup) {
  ztfFieldType type = ztfFieldUnknown;
  int rc = field->GetFieldType(&type);
  if (rc == ZT_OK && type == ztfFieldData) rc = CheckData(field, lookup);
  if (rc == ZT_OK && type == ztfFieldUNum) rc = CheckNumbers(field, lookup);
  if (rc == ZT_OK && type == ztfFieldLink) rc = CheckLinks(field);
  // Runs only after CheckData has read every value and found the keys in order.
  if (rc == ZT_OK && lookup && type == ztfFieldData) rc = CheckLookup(field);
  return rc;
}

int ztTableChecker::CheckData(ZTIField* field, bool lookup) {
  ValueVisitor visitor(lookup);
  int rc = ZT_OK;
  // Chunks of kChunk records: with 10000 records the visits are (0, 4096), (4096, 4096) and (8192,
  // 1808).
  for (PRUint32 first = 0; rc == ZT_OK && first < m_uCount; first += kChunk) {
    rc = m_pSet->VisitDataValues(field, first, std::min(kChunk, m_uCount - first), &visitor);
  }
  // Only an order fault gets a reason here; other read failures leave theirs to the log, which
  // Check picks up.
  if (rc != ZT_OK && visitor.m_uUnordered) {
    return Fault(rc, "the keys of " + m_name + " are out of order at record " +
                         std::to_string(visitor.m_uUnordered));
  }
  return rc;
}

int ztTableChecker::CheckNumbers(ZTIField* field, bool lookup) {
  int rc = ZT_OK;
  // Carried across chunks, so the first value of one chunk is compared with the last of the one
  // before.
  PRUint32 previous = 0;
  for (PRUint32 first = 0; rc == ZT_OK && first < m_uCount; first += kChunk) {
    ZTCursor* values = nullptr;
    rc = m_pSet->ExtractCursor(field, first, std::min(kChunk, m_uCount - first), &values);
    // The array is read only after this succeeds; without the lookup flag, values are extracted
    // but not compared.
    if (rc == ZT_OK) rc = values->ComputeCursorForm();
    for (PRUint32 k = 0; rc == ZT_OK && lookup && k < values->GetCount(); ++k) {
      // Record 0 has nothing before it; equal numbers pass.
      if (first + k > 0 && values->GetArray()[k] < previous) {
        rc = Fault(ZT_E_INVALID, "the keys of " + m_name + " are out of order at record " +
                                     std::to_string(first + k));
      }
      previous = values->GetArray()[k];
    }
    ztRelease(values);
  }
  return rc;
}

// Each record's range lies within the table the field leads to, and ranges never run
// backwards.
int ztTableChecker::CheckLinks(ZTIField* field) {
  int rc = ZT_OK;
  // A first pass reads every record's link counts, which fails on a link file that cannot be read,
  // before any range is looked at.
  for (PRUint32 first = 0; rc == ZT_OK && first < m_uCount; first += kChunk) {
    ZTCursor* counts = nullptr;
    rc = m_pSet->ExtractLinkCounts(field, first, std::min(kChunk, m_uCount - first), &counts);
    ztRelease(counts);
  }
  for (PRUint32 n = 0; rc == ZT_OK && n < m_uCount; ++n) {
    ZTIRecord* record = nullptr;
    ZTIRecordSet* linked = nullptr;
    PRUint32 start = 0, count = 0, size = 0;
    rc = m_pSet->GetRecord(n, &record);
    if (rc == ZT_OK) rc = record->GetLinkFieldRange(field, &linked, &start, &count);
    if (rc == ZT_OK) rc = linked->GetCount(&size);
    // Written so nothing wraps: start > size is tested first, then count against what remains;
    // start 5, count 6, size 10 gives 6 > 5 and a fault.
    if (rc == ZT_OK && (start > size || count > size - start)) {
      rc = Fault(ZT_E_INVALID, "the link " + m_name + " of record " + std::to_string(n) +
                                   " leads past the " + std::to_string(size) +
                                   " records of its table");
    }
    ztRelease(linked);
    ztRelease(record);
  }
  return rc;
}

// Some keys, and the last, are looked up through the lookup index: each must find its own run.
int ztTableChecker::CheckLookup(ZTIField* field) {
  int rc = ZT_OK;
  // Records 0, 97, 194 and so on; an empty table checks none.
  for (PRUint32 n = 0; rc == ZT_OK && n < m_uCount; n += kLookupStep) rc = CheckKey(field, n);
  // The last record too: 100 records check 0, 97 and 99; with 98 records record 97 is checked
  // twice.
  return rc == ZT_OK && m_uCount > 0 ? CheckKey(field, m_uCount - 1) : rc;
}

// The lookup gives the run [begin, end) of records holding the key, so n must fall inside it: keys
// shared by records 10 to 12 pass n = 11 with begin 10, end 13.
int ztTableChecker::CheckKey(ZTIField* field, PRUint32 n) {
  ZTIRecord* record = nullptr;
  ZTBinary* value = nullptr;
  PRUint32 begin = 0, end = 0;
  int rc = m_pSet->GetRecord(n, &record);
  if (rc == ZT_OK) rc = record->GetDataFieldValue(field, &value);
  // "" only when reading failed, and then no lookup is made.
  const std::string key = rc == ZT_OK ? KeyOf(value->GetData(), value->GetLength()) : "";
  if (rc == ZT_OK) rc = m_pSet->LookupTextRun(key.c_str(), &begin, &end);
  if (rc == ZT_OK && (n < begin || n >= end)) {
    rc = Fault(ZT_E_INVALID, "the lookup index does not find the key of record " +
                                 std::to_string(n) + " of " + m_name);
  }
  ztRelease(value);
  ztRelease(record);
  return rc;
}
