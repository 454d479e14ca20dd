/*
 * Forwards the bit-field filter's setup to the wrapped ZTRecordFilterUNumBitField. The setup
 * covers the field, optionally reached through a link, a default accept policy, rules given by a
 * shift, mask and minimum-to-maximum bounds, and single values or ranges to accept or reject.
 * Clear is passed on as a plain call. Checking records itself comes from the shared
 * ztRecordFilterLevel, not from this file.
 */
#include "bridge/findcommon/ztRecordFilterUNumBitField.h"

ZT_LEVEL_ACCESSORS(ztRecordFilterUNumBitField, RecordFilterUNumBitField, ZTRecordFilterUNumBitField)

nsresult ztRecordFilterUNumBitField::SetOptionalLink(const char* linkFieldName,
                                                     ztIXRecordSet* recordSet, PRInt32 flag) {
  return Call(&ZTRecordFilterUNumBitField::SetOptionalLink, linkFieldName, recordSet, flag);
}

// The field is named here, whereas the in-cursor filter takes a field object.
nsresult ztRecordFilterUNumBitField::SetField(const char* name) {
  return Call(&ZTRecordFilterUNumBitField::SetField, name);
}

nsresult ztRecordFilterUNumBitField::Clear() {
  return Call(&ZTRecordFilterUNumBitField::Clear);
}

nsresult ztRecordFilterUNumBitField::SetDefaultPolicy(PRInt32 accept) {
  return Call(&ZTRecordFilterUNumBitField::SetDefaultPolicy, accept);
}

nsresult ztRecordFilterUNumBitField::AddRule(PRInt32 accept, PRUint32 shift, PRUint32 mask,
                                             PRUint32 minimum, PRUint32 maximum) {
  // A lambda calling filter->AddRule lets ordinary overload resolution pick the engine's AddRule
  // from these five argument types, which a bare member pointer could not do.
  return Call([](ZTRecordFilterUNumBitField* filter, PRInt32 a, PRUint32 s, PRUint32 m,
                 PRUint32 low, PRUint32 high) { return filter->AddRule(a, s, m, low, high); },
              accept, shift, mask, minimum, maximum);
}

nsresult ztRecordFilterUNumBitField::AddAcceptedValue(PRUint32 value) {
  return Call(&ZTRecordFilterUNumBitField::AddAcceptedValue, value);
}

nsresult ztRecordFilterUNumBitField::AddAcceptedRange(PRUint32 first, PRUint32 last) {
  return Call(&ZTRecordFilterUNumBitField::AddAcceptedRange, first, last);
}

nsresult ztRecordFilterUNumBitField::AddRejectedValue(PRUint32 value) {
  return Call(&ZTRecordFilterUNumBitField::AddRejectedValue, value);
}

nsresult ztRecordFilterUNumBitField::AddRejectedRange(PRUint32 first, PRUint32 last) {
  return Call(&ZTRecordFilterUNumBitField::AddRejectedRange, first, last);
}
