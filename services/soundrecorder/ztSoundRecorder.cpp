/*
 * Forwards each interface call to the one ztRecorder it holds; every operation answers NS_OK, and
 * callers read the recorder's code through GetLastError.
 */
#include "services/soundrecorder/ztSoundRecorder.h"

nsresult ztSoundRecorder::Init(PRInt32 bits, PRInt32 channels, PRInt32 rate, PRInt32 seconds) {
  // The engine code Init answers is not kept here: NS_OK comes back even when the settings are
  // refused.
  m_recorder.Init(bits, channels, rate, seconds);
  return NS_OK;
}

nsresult ztSoundRecorder::Close() {
  return Run(&ztRecorder::Close);
}

nsresult ztSoundRecorder::Play() {
  return Run(&ztRecorder::Play);
}

nsresult ztSoundRecorder::Stop() {
  return Run(&ztRecorder::Stop);
}

nsresult ztSoundRecorder::Record() {
  return Run(&ztRecorder::Record);
}

nsresult ztSoundRecorder::GetLastError(PRInt32* code) {
  if (!code) return NS_ERROR_NULL_POINTER;
  *code = m_recorder.LastError();
  return NS_OK;
}

nsresult ztSoundRecorder::GetRecordedLength(PRUint32* length) {
  if (!length) return NS_ERROR_NULL_POINTER;
  *length = m_recorder.RecordedLength();
  return NS_OK;
}
