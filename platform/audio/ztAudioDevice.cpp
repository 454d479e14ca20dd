#include "platform/audio/ztAudioDevice.h"

#include <SDL.h>
#include <sys/stat.h>

#include "platform/audio/ztOssAudioDevice.h"
#include "platform/audio/ztSdlAudioDevice.h"

std::unique_ptr<ztAudioDevice> ztAudioDevice::ForPath(const char* path) {
  struct stat info;
  if (path && stat(path, &info) == 0 && S_ISCHR(info.st_mode)) {
    return std::make_unique<ztOssAudioDevice>();
  }
  return std::make_unique<ztSdlAudioDevice>();
}

void ztAudioDevice::ThreadEnds() {
  // SDL keeps its error text per thread, and frees it by itself only for its own threads.
  SDL_TLSCleanup();
}
