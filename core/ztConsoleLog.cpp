/*
 * Every message is formatted with NSPR, given a line feed and written to standard error; once Init
 * has created the lock, the same line is appended, under that lock, to an in-memory text and to
 * the ZT_LOG_FILE file. The text lives in static storage grown by doubling, and DropOldest trims
 * whole leading lines when it would pass kMaxLogBytes.
 */
#include "core/ztConsoleLog.h"

#include <plstr.h>
#include <prenv.h>
#include <prio.h>
#include <prmem.h>
#include <prprf.h>

#include <cstring>

#include "core/ZTErrors.h"

char* ztConsoleLog::m_pcLog = nullptr;
PRUint32 ztConsoleLog::m_uLogLength = 0;
PRUint32 ztConsoleLog::m_uLogCapacity = 0;
PRLock* ztConsoleLog::m_pLock = nullptr;
const char ztConsoleLog::kDroppedMarker[] = "[ztConsoleLog] Earlier messages were dropped\n";

PRLock* ztConsoleLog::Init() {
  if (!m_pLock) m_pLock = PR_NewLock();
  return m_pLock;
}

namespace {

// PR_Write may write only part of the text, so the loop resumes after what was written and gives
// up silently on an error.
void WriteAll(PRFileDesc* fd, const char* text) {
  PRInt32 length = static_cast<PRInt32>(std::strlen(text));
  while (length > 0) {
    PRInt32 written = PR_Write(fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= written;
  }
}

void AppendToLogFile(const char* line) {
  const char* path = PR_GetEnv("ZT_LOG_FILE");
  if (!path || !*path) return;
  PRFileDesc* fd = PR_Open(path, PR_WRONLY | PR_CREATE_FILE | PR_APPEND, 0644);
  if (!fd) return;
  WriteAll(fd, line);
  PR_Close(fd);
}

}  // namespace

void ztConsoleLog::vLog(const char* format, va_list args) {
  char* message = PR_vsmprintf(format, args);
  char* line = message ? PR_smprintf("%s\n", message) : nullptr;
  if (message) PR_smprintf_free(message);
  // A message that cannot be formatted is dropped everywhere, standard error included.
  if (!line) return;
  WriteAll(PR_GetSpecialFD(PR_StandardError), line);
  if (m_pLock) {
    PR_Lock(m_pLock);
    Append(line, static_cast<PRUint32>(std::strlen(line)));
    AppendToLogFile(line);
    PR_Unlock(m_pLock);
  }
  PR_smprintf_free(line);
}

void ztConsoleLog::DropOldest(PRUint32 incoming) {
  const PRUint32 marker = static_cast<PRUint32>(sizeof(kDroppedMarker) - 1);
  const PRUint32 start =
      m_uLogLength >= marker && std::memcmp(m_pcLog, kDroppedMarker, marker) == 0 ? marker : 0;
  const PRUint32 keep =
      kMaxLogBytes / 2 > incoming + marker ? kMaxLogBytes / 2 - incoming - marker : 0;
  // With the 45-byte marker, a 1048500-byte text and a 105-byte line: keep is 524288 - 105 - 45 =
  // 524138, the cut lands at 524362 and then moves past the next line feed, so the new line ends
  // within 524288. When incoming plus marker reach half the bound, keep is 0 and only the marker
  // stays.
  PRUint32 cut = m_uLogLength - keep > start ? m_uLogLength - keep : start;
  const void* end = std::memchr(m_pcLog + cut, '\n', m_uLogLength - cut);
  cut = end ? static_cast<PRUint32>(static_cast<const char*>(end) - m_pcLog) + 1 : m_uLogLength;
  std::memmove(m_pcLog + marker, m_pcLog + cut, m_uLogLength - cut);
  std::memcpy(m_pcLog, kDroppedMarker, marker);
  m_uLogLength = marker + m_uLogLength - cut;
  m_pcLog[m_uLogLength] = '\0';
}

void ztConsoleLog::Append(const char* line, PRUint32 length) {
  if (m_pcLog && m_uLogLength + length > kMaxLogBytes) DropOldest(length);
  if (m_uLogLength + length + 1 > m_uLogCapacity) {
    PRUint32 capacity = m_uLogCapacity ? m_uLogCapacity : 256;
    while (capacity < m_uLogLength + length + 1) capacity *= 2;
    char* grown = static_cast<char*>(PR_Realloc(m_pcLog, capacity));
    // On failure this line is left out of the text, but the text already held stays.
    if (!grown) return;
    m_pcLog = grown;
    m_uLogCapacity = capacity;
  }
  // The NUL is copied too, so m_pcLog stays a C string for GetLog.
  std::memcpy(m_pcLog + m_uLogLength, line, length + 1);
  m_uLogLength += length;
}

void ztConsoleLog::Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vLog(format, args);
  va_end(args);
}

void ztConsoleLog::DebugLog(const char* format, ...) {
  char* debugFormat = PR_smprintf("[ztdebug] %s", format);
  if (!debugFormat) return;
  va_list args;
  va_start(args, format);
  vLog(debugFormat, args);
  va_end(args);
  PR_smprintf_free(debugFormat);
}

void ztConsoleLog::GetLog(char** ppcLog) {
  if (!ppcLog) return;
  *ppcLog = nullptr;
  if (!m_pLock) return;
  PR_Lock(m_pLock);
  if (m_pcLog) *ppcLog = PL_strdup(m_pcLog);
  PR_Unlock(m_pLock);
}

void ztConsoleLog::ClearLog() {
  if (!m_pLock) return;
  PR_Lock(m_pLock);
  PR_Free(m_pcLog);
  m_pcLog = nullptr;
  m_uLogLength = 0;
  m_uLogCapacity = 0;
  PR_Unlock(m_pLock);
}

int ZTvError(int code, const char* format, va_list args) {
  ztConsoleLog::vLog(format, args);
  return code;
}

int ZTError(int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  ZTvError(code, format, args);
  va_end(args);
  return code;
}
