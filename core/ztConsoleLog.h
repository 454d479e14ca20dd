// The process-wide console log through which every engine message passes.
#ifndef CORE_ZTCONSOLELOG_H_
#define CORE_ZTCONSOLELOG_H_

#include <prlock.h>
#include <prtypes.h>

#include <cstdarg>

#include "core/ZTCoreExport.h"

class ZTCORE_API ztConsoleLog {
 public:
  // Creates the log's lock once per process and returns it. Until then messages only reach
  // standard error.
  static PRLock* Init();

  // Prints the message and a line feed on standard error; once Init was called, also appends
  // them to the accumulated text and to the file named by ZT_LOG_FILE (process environment).
  // Appending costs the same whatever the text's length; beyond kMaxLogBytes the oldest lines
  // leave, down to half of it, and the text begins with kDroppedMarker.
  static void vLog(const char* format, va_list args);
  static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Like Log with "[ztdebug] " in front of the message.
  static void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Stores a new copy of the accumulated text (free with PL_strfree), or null when nothing
  // was accumulated or Init was never called.
  static void GetLog(char** ppcLog);
  static void ClearLog();

  // The most the accumulated text keeps (a single longer message is kept whole).
  static constexpr PRUint32 kMaxLogBytes = 1u << 20;
  // The first line of a text that lost its oldest lines.
  static const char kDroppedMarker[];

 private:
  // Appends length bytes of line to the accumulated text (lock held).
  static void Append(const char* line, PRUint32 length);
  // Drops the oldest lines so that incoming more bytes fit in half the bound (lock held).
  static void DropOldest(PRUint32 incoming);

  static char* m_pcLog;
  static PRUint32 m_uLogLength;    // bytes of m_pcLog before its NUL
  static PRUint32 m_uLogCapacity;  // bytes allocated for m_pcLog
  static PRLock* m_pLock;
};

#endif  // CORE_ZTCONSOLELOG_H_
