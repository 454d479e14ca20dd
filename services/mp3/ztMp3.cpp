/*
 * Plays MP3 data taken from a ztIXBinary. Load keeps a reference to the binary's ZTBinary. Play
 * decodes all of it with ztMp3Decoder first, then writes the samples block by block to an SDL
 * audio device, either on the caller's thread or on a new thread that owns the decoder.
 * RunPlayback holds m_lock for the whole playback and stores the outcome in m_status. Stop clears
 * m_bPlaying, which the loop checks between blocks. Load, Play and the destructor all call
 * StopAndWait before they replace or release m_pData.
 */
#include "services/mp3/ztMp3.h"

#include <algorithm>
#include <memory>
#include <new>
#include <system_error>

#include "bridge/interfaces/ztIXBinary.h"
#include "core/ZTErrors.h"
#include "platform/audio/ztSdlAudioDevice.h"

// The playback thread's lambda captures this, so it must be joined before the members are
// destroyed.
ztMp3::~ztMp3() {
  StopAndWait();
  ztRelease(m_pData);
}

void ztMp3::StopAndWait() {
  // The flag is cleared before the join so that the running loop ends at its next block instead of
  // playing to the end.
  m_bPlaying = false;
  if (m_thread.joinable()) m_thread.join();
  // A playback running on the thread of another caller.
  std::lock_guard<std::mutex> wait(m_lock);
}

nsresult ztMp3::Load(ztIXBinary* data) {
  if (!data) return NS_ERROR_NULL_POINTER;
  StopAndWait();
  ZTBinary* taken = nullptr;
  // If the binary yields nothing, the old data stays loaded, but its playback has already been
  // stopped.
  if (NS_FAILED(data->GetZTBinary(&taken)) || !taken) return NS_ERROR_FAILURE;
  ztRelease(m_pData);
  m_pData = taken;
  return NS_OK;
}

nsresult ztMp3::Play(PRBool asynchronous) {
  // With nothing loaded, Play does nothing and still reports success.
  if (!m_pData) return NS_OK;
  StopAndWait();
  // The nothrow new turns an allocation failure into NS_ERROR_OUT_OF_MEMORY rather than an
  // exception.
  std::unique_ptr<ztMp3Decoder> decoded(new (std::nothrow) ztMp3Decoder());
  if (!decoded) return NS_ERROR_OUT_OF_MEMORY;
  if (decoded->Decode(m_pData->GetData(), m_pData->GetLength()) != ztMp3Decoder::kDecoded) {
    ZTError(ZT_E_INVALID, "[ztMp3::Play] the data cannot be played: %s",
            decoded->Message().c_str());
    m_status = NS_ERROR_FAILURE;
    return NS_ERROR_FAILURE;
  }
  // The flag is set before the thread starts; otherwise PlaySamples could find it false and play
  // nothing.
  m_bPlaying = true;
  if (!asynchronous) {
    RunPlayback(decoded.get());
    return m_status;
  }
  try {
    // The decoder is moved into the lambda, so its samples live exactly as long as the thread that
    // plays them.
    m_thread = std::thread([this, samples = std::move(decoded)] {
      RunPlayback(samples.get());
      ztAudioDevice::ThreadEnds();
    });
  } catch (const std::system_error&) {
    // The thread never started, so the flag is reset to keep GetPlaying from reporting a playback.
    m_bPlaying = false;
    return NS_ERROR_FAILURE;
  }
  return NS_OK;
}

void ztMp3::RunPlayback(const ztMp3Decoder* decoded) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_status = PlaySamples(*decoded);
  m_bPlaying = false;
}

nsresult ztMp3::PlaySamples(const ztMp3Decoder& decoded) {
  ztSdlAudioDevice device;
  // Signed 16-bit little-endian matches the decoder's output; channels and rate come from the
  // decoded stream.
  int format = ztAudioDevice::kFormatS16LE;
  int channels = decoded.Channels();
  int rate = static_cast<int>(decoded.Rate());
  int block = 0;
  if (device.Open(nullptr, ztAudioDevice::kPlayback) != 0 || device.SetFormat(&format) != 0 ||
      device.SetChannels(&channels) != 0 || device.SetRate(&rate) != 0 ||
      device.GetBlockSize(&block) != 0 || block <= 0) {
    ZTError(ZT_E_FAILED, "[ztMp3::Play] no sound device: %s", SDL_GetError());
    return NS_ERROR_NOT_AVAILABLE;
  }
  const std::vector<unsigned char>& samples = decoded.Samples();
  // Blocks follow the device's block size; with 4096 and 10000 bytes, the writes are 4096, 4096
  // and 1808 bytes.
  for (size_t at = 0; at < samples.size() && m_bPlaying; at += static_cast<size_t>(block)) {
    const size_t length = std::min(samples.size() - at, static_cast<size_t>(block));
    // A write that moves fewer bytes than asked counts as a device failure.
    if (device.Write(samples.data() + at, length) != static_cast<long>(length)) {
      ZTError(ZT_E_FAILED, "[ztMp3::Play] the sound device failed: %s", SDL_GetError());
      return NS_ERROR_NOT_AVAILABLE;
    }
  }
  // A stopped playback is silenced at once; one that ended is heard to its last block.
  if (!m_bPlaying) device.Reset();
  device.Close();
  return NS_OK;
}

// Stop only clears the flag and does not wait; Pause does the same and keeps no position to resume
// from.
nsresult ztMp3::Stop() {
  m_bPlaying = false;
  return NS_OK;
}

nsresult ztMp3::Pause() {
  return Stop();
}

nsresult ztMp3::GetPlaying(PRBool* playing) {
  if (!playing) return NS_ERROR_NULL_POINTER;
  *playing = m_bPlaying;
  return NS_OK;
}

nsresult ztMp3::GetStatus(PRUint32* status) {
  if (!status) return NS_ERROR_NULL_POINTER;
  *status = m_status;
  return NS_OK;
}
