/*
 * Implements a find service with no state of its own. It opens record sets through the component
 * factory, builds cursors from a start and count or from raw bitmap bytes, resolves cursors
 * through number or link fields, and highlights a zero-ended document. The wrapped object is a
 * plain ZTRefCount, so every method passes Call a lambda that ignores it and works only on the
 * converted arguments. The codes 10 and 12 come from these lambdas; other codes pass through from
 * the factory, environment, cursor and hiliter.
 */
#include "bridge/findcommon/ztFindService.h"

#include <prprf.h>

#include <cstring>
#include <new>
#include <vector>

#include "core/ZTBinary.h"
#include "core/ZTEnvir.h"
#include "core/ZTFactory.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ZTIRecordSet.h"
#include "find/ztResolveRS.h"
#include "modules/hiliter/ztFilterHilite.h"

ZT_LEVEL_ACCESSORS(ztFindService, FindService, ZTRefCount)

namespace {

// The record set of the component URL "recordset:" + args, created with the environment
// locked until the created reference is given up; 10 when the object is not a record set.
int CreateRecordSet(const char* args, ZTIRecordSet** recordSet) {
  ZTFactory* factory = nullptr;
  ZTEnvir* envir = nullptr;
  int rc = ZTFactory::GetFactory(&factory);
  if (rc == 0) rc = ZTEnvir::GetEnvir(&envir);
  // A failure to get the factory or the environment returns before any URL is allocated or any
  // lock is taken.
  if (rc) return rc;
  char* url = PR_smprintf("recordset:%s", args);
  // Returns 12 when PR_smprintf cannot allocate the URL. For example, args "x" gives the URL
  // "recordset:x". The lock has not been taken yet, so there is nothing to undo.
  if (!url) return 12;
  envir->Lock();
  ZTRefCount* made = nullptr;
  rc = factory->CreateInstance(url, &made);
  // A module's create function that reports success without an object made nothing.
  if (rc == 0 && (!made || made->QueryZTInterface(ZTIRecordSet::GetZTIID(),
                                                  reinterpret_cast<void**>(recordSet)))) {
    rc = 10;
  }
  // The factory's reference is dropped on every path. On success the caller keeps the record set
  // reference obtained from QueryZTInterface.
  ztRelease(made);
  // The unlock comes only after that release, and the URL is freed last, on every path that
  // reached the lock.
  envir->Unlock();
  PR_smprintf_free(url);
  return rc;
}

// The words of a bitmap, read from bytes that need not be aligned.
int CursorFromBytes(const ZTBinary* buffer, ZTCursor** cursor) {
  // Trailing bytes that do not fill a whole word are dropped: a 10-byte buffer gives 2 words, and
  // a 3-byte buffer gives none.
  std::vector<PRUint32> words(buffer->GetLength() / sizeof(PRUint32));
  // The copy into the vector gives aligned words. It is skipped for an empty vector, whose data()
  // may be null.
  if (!words.empty()) std::memcpy(words.data(), buffer->GetData(), words.size() * sizeof(PRUint32));
  const int rc =
      ZTCursor::_CreateInstance(static_cast<PRUint32>(words.size()), words.data(), 1, cursor);
  return rc;
}

}  // namespace

nsresult ztFindService::NewCursor(PRUint32 start, PRUint32 count, ztIXCursor** cursor) {
  return Call(
      [](ZTRefCount*, PRUint32 first, PRUint32 n, ZTCursor** out) {
        // nothrow new yields null instead of throwing, so an allocation failure becomes code 12.
        ZTCursor* made = new (std::nothrow) ZTCursor();
        if (!made) return 12;
        const int rc = made->InitStartCount(first, n);
        if (rc == 0) *out = made;
        // If the start and count are refused, the new cursor is released and *out is left
        // untouched. On success the cursor is handed to *out with no extra release.
        if (rc) made->Release();
        return rc;
      },
      start, count, cursor);
}

nsresult ztFindService::OpenRecordSet(const char* args, ztIXRecordSet** recordSet) {
  return Call(
      [](ZTRefCount*, const char* a, ZTIRecordSet** out) { return CreateRecordSet(a, out); },
      ztRequired(args), recordSet);
}

nsresult ztFindService::ResolveRSUNum(ztIXCursor* cursor, ztIXRecordSet* recordSet,
                                      ztIXField* field, PRInt32 keepOrder, ztIXCursor** result) {
  return Call([](ZTRefCount*, ZTCursor* c, ZTIRecordSet* r, ZTIField* f, PRInt32 keep,
                 ZTCursor** out) { return ztResolveRSUNum(c, r, f, keep, nullptr, out); },
              cursor, recordSet, field, keepOrder, result);
}

nsresult ztFindService::ResolveRSLink(ztIXCursor* cursor, ztIXRecordSet* recordSet,
                                      ztIXField* linkField, ztIXField* targetField,
                                      PRInt32 keepOrder, ztIXCursor** result) {
  return Call(
      [](ZTRefCount*, ZTCursor* c, ZTIRecordSet* r, ZTIField* link, ZTIField* target, PRInt32 keep,
         ZTCursor** out) { return ztResolveRSLink(c, r, link, target, keep, nullptr, out); },
      cursor, recordSet, linkField, targetField, keepOrder, result);
}

nsresult ztFindService::CursorFromBinary(ztIXBinary* buffer, ztIXCursor** cursor) {
  return Call([](ZTRefCount*, ZTBinary* b, ZTCursor** out) { return CursorFromBytes(b, out); },
              buffer, cursor);
}

// The document must end with its zero byte (10 otherwise), as the hiliter reads it.
nsresult ztFindService::HiliteBinary(ztIXBinary* document, ztIXCursor* positions,
                                     const PRUnichar* start, const PRUnichar* stop,
                                     ztIXBinary** result) {
  return Call(
      [](ZTRefCount*, ZTBinary* text, ZTCursor* words, const char* before, const char* after,
         ZTBinary** out) {
        const PRUint32 length = text->GetLength();
        // For example, the bytes 'a', 'b', 0 (length 3) pass, while 'a', 'b' or an empty buffer
        // return 10 before the hiliter runs.
        if (length == 0 || text->GetData()[length - 1] != 0) return 10;
        // The start and stop strings arrive as PRUnichar, but the lambda takes char strings, so
        // Call converts them before this point.
        return ztFilterHilite(text, words, before, after, out);
      },
      document, positions, start, stop, result);
}
