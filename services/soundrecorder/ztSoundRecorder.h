// ztSoundRecorder, the sound recorder component. Its operations answer success whatever
// happens (the failures are logged); LastError tells what went wrong.
#ifndef SERVICES_SOUNDRECORDER_ZTSOUNDRECORDER_H_
#define SERVICES_SOUNDRECORDER_ZTSOUNDRECORDER_H_

#include "services/common/ztServiceComponent.h"
#include "services/soundrecorder/ztISoundRecorder.h"
#include "services/soundrecorder/ztRecorder.h"

class ztSoundRecorder final : public ztServiceComponent<ztISoundRecorder> {
 public:
  static constexpr nsCID kCID = {
      0xdd285601, 0xbc0b, 0x4f97, {0x9c, 0xb9, 0x58, 0xa7, 0x27, 0x1c, 0x40, 0xcf}};

  NS_DECL_ZTISOUNDRECORDER
  // The platform's completion of a new component, beside the interface's Init.
  using ztServiceComponent<ztISoundRecorder>::Init;

 private:
  ~ztSoundRecorder() override = default;
  // Runs the recorder's operation: its failure is logged and kept for LastError, the status
  // is success.
  nsresult Run(int (ztRecorder::*operation)()) {
    (m_recorder.*operation)();
    return NS_OK;
  }

  ztRecorder m_recorder;
};

#endif  // SERVICES_SOUNDRECORDER_ZTSOUNDRECORDER_H_
