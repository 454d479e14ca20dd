/*
 * Implements the Open Sound System device over one file descriptor. Open opens the path read-only
 * for capture or write-only for playback. Each setting and query goes through Control as one ioctl
 * on that descriptor, and Read and Write retry only when interrupted. m_fd is -1 whenever the
 * device is closed; Open and the destructor both call Close first, so reopening releases the
 * earlier descriptor.
 */
#include "platform/audio/ztOssAudioDevice.h"

#include <fcntl.h>
#include <linux/soundcard.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

ztOssAudioDevice::~ztOssAudioDevice() {
  Close();
}

// Refuses with EBADF while closed. Requests such as reset and sync carry no value, but ioctl still
// gets a valid pointer: a scratch int. The ioctl's own errno is kept on failure.
int ztOssAudioDevice::Control(unsigned long request, int* value) {
  if (m_fd < 0) {
    errno = EBADF;
    return -1;
  }
  int unused = 0;
  return ioctl(m_fd, request, value ? value : &unused) < 0 ? -1 : 0;
}

int ztOssAudioDevice::Open(const char* path, Direction direction) {
  Close();
  // O_CLOEXEC keeps the descriptor from passing into child processes.
  m_fd = open(path, (direction == kCapture ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
  return m_fd < 0 ? -1 : 0;
}

int ztOssAudioDevice::Reset() {
  return Control(SNDCTL_DSP_RESET, nullptr);
}

int ztOssAudioDevice::Sync() {
  return Control(SNDCTL_DSP_SYNC, nullptr);
}

int ztOssAudioDevice::SetFormat(int* format) {
  return Control(SNDCTL_DSP_SETFMT, format);
}

int ztOssAudioDevice::SetChannels(int* channels) {
  return Control(SNDCTL_DSP_CHANNELS, channels);
}

int ztOssAudioDevice::SetRate(int* rate) {
  return Control(SNDCTL_DSP_SPEED, rate);
}

int ztOssAudioDevice::GetBlockSize(int* size) {
  return Control(SNDCTL_DSP_GETBLKSIZE, size);
}

// A read interrupted by a signal is started again. A short read is returned as it stands and is
// not completed.
long ztOssAudioDevice::Read(void* buffer, size_t size) {
  ssize_t got;
  while ((got = read(m_fd, buffer, size)) < 0 && errno == EINTR) {
  }
  return static_cast<long>(got);
}

// Like Read: only EINTR is retried, and the byte count the kernel took is returned.
long ztOssAudioDevice::Write(const void* buffer, size_t size) {
  ssize_t put;
  while ((put = write(m_fd, buffer, size)) < 0 && errno == EINTR) {
  }
  return static_cast<long>(put);
}

// Safe to call twice: the descriptor is closed once, then marked -1, which makes Control answer
// EBADF.
void ztOssAudioDevice::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}
